// "Wertermittlung aus Verkäufen": the sales of an Anlage Anteilsbewertung as the rows of a grid above the mean row
// "Durchschnitt", with Neu and Löschen; OK writes every row into the sale it shows, recalculates and stores each
// sale, stores the mean rounded down to whole euros and recalculates the record.
#pragma once
#include "frame/ORMIKDialog.h"

class ORMIKSt18Document;
class ORMIKVerkaufData;
class ORMIKVerkaufGrid;

class ORMIKVerkaufDialog : public ORMIKDialog {
  DECLARE_DYNCREATE(ORMIKVerkaufDialog)
 public:
  ORMIKVerkaufDialog(ORMIKSt18Document* document, CWnd* parent);
  ~ORMIKVerkaufDialog() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  int CreateItem(CNItemBase* item, const char* className, CRect rect, CWnd* parent, UINT id, DWORD style) override;

  void OnNew();
  void OnDelete();
  // Each view of the St18 document exchanges its page (TRUE: into the record). 0.
  int UpdateDocViews(int bSaveAndValidate);

  ORMIKVerkaufGrid* GetGrid() const { return m_pGrid; }
  ORMIKVerkaufData* GetData() const { return m_pData; }

 protected:
  ORMIKVerkaufDialog();

 private:
  ORMIKVerkaufGrid* m_pGrid = nullptr;
  ORMIKVerkaufData* m_pData = nullptr;

  DECLARE_MESSAGE_MAP()
};
