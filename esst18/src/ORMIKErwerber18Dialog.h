// "Erwerber der Anteile": the acquirers of the shares of an Anlage Anteilsbewertung as the rows of a grid, with
// Neu, Löschen and the takeover of the main return's acquirers; OK writes every row into the acquirer it shows.
#pragma once
#include "frame/ORMIKDialog.h"

class ORMIKErwerber18Data;
class ORMIKErwerber18Grid;
class ORMIKSt18Document;

class ORMIKErwerber18Dialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKErwerber18Dialog)
 public:
  ORMIKErwerber18Dialog(ORMIKSt18Document* document, CWnd* parent);
  ~ORMIKErwerber18Dialog() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  int CreateItem(CNItemBase* item, const char* className, CRect rect, CWnd* parent, UINT id, DWORD style) override;

  void OnNew();
  void OnDelete();
  void OnUebernahme();
  // Each view of the St18 document exchanges its page (TRUE: into the record). 0.
  int UpdateDocViews(int bSaveAndValidate);

  ORMIKErwerber18Grid* GetGrid() const { return m_pGrid; }
  ORMIKErwerber18Data* GetData() const { return m_pData; }

 protected:
  ORMIKErwerber18Dialog();

 private:
  ORMIKErwerber18Grid* m_pGrid = nullptr;
  ORMIKErwerber18Data* m_pData = nullptr;

  DECLARE_MESSAGE_MAP()
};
