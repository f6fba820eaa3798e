// "Erwerber des Betriebsvermögens": the acquirers of one Anlage Betriebsvermögen as the rows of a grid, with Neu,
// Löschen and the takeover of the main return's acquirers; OK writes every row into the acquirer it shows.
#pragma once
#include "frame/ORMIKDialog.h"

class ORMIKErwerberData;
class ORMIKErwerberGrid;
class ORMIKSt12;
class ORMIKSt12Document;

class ORMIKErwerberDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKErwerberDialog)
 public:
  ORMIKErwerberDialog();
  ORMIKErwerberDialog(ORMIKSt12Document* doc, CWnd* parent);
  ~ORMIKErwerberDialog() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  int CreateItem(CNItemBase* item, const char* className, CRect rect, CWnd* parent, UINT id, DWORD style) override;

  void OnNew();
  void OnDelete();
  void OnUebernahme();
  // Each view of the St12 document exchanges its page (TRUE: into the record). 0.
  int UpdateDocViews(int bSaveAndValidate);

  ORMIKErwerberGrid* GetGrid() const { return m_pGrid; }
  ORMIKErwerberData* GetData() const { return m_pData; }

 private:
  ORMIKSt12Document* Dokument() const;
  ORMIKSt12* Datensatz() const;

  ORMIKErwerberGrid* m_pGrid = nullptr;
  ORMIKErwerberData* m_pData = nullptr;

  DECLARE_MESSAGE_MAP()
};
