// A grid dialog of an Anlage Aufteilung over a list of rows (a designation and an amount each): Neu and Löschen
// change the grid only; OK writes every row into its own row record, deletes the records of removed rows, stores
// them and forms the total of the amounts. The member of the family (St13Liste) gives the title and the classes.
#pragma once
#include "frame/ORMIKDialog.h"

class ORMIKSt13Document;
class ORMIKVermoegensgegenstandSet;
class St13ListenData;
class St13ListenGrid;
struct St13Liste;

class ORMIKSt13ListenDialog : public ORMIKDialog {
 public:
  ~ORMIKSt13ListenDialog() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  int CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id, DWORD style) override;

  void OnNew();
  void OnDelete();
  // UpdateData on every view of the dialog's document when it is an Anlage Aufteilung; 0.
  int UpdateDocViews(int bSaveAndValidate);

  St13ListenGrid* GetGrid() const { return m_pGrid; }
  St13ListenData* GetData() const { return m_pData; }

  ORMIKVermoegensgegenstandSet* m_pSet;
  St13ListenGrid* m_pGrid = nullptr;
  St13ListenData* m_pData = nullptr;
  // The total of the amounts, formed on OK; 0 otherwise.
  double m_Summe;

 protected:
  ORMIKSt13ListenDialog(const St13Liste& art, ORMIKSt13Document* doc, CWnd* parent, ORMIKVermoegensgegenstandSet* set);

 private:
  ORMIKSt13Document* Dokument() const;

  const St13Liste& m_Art;

  DECLARE_MESSAGE_MAP()
};
