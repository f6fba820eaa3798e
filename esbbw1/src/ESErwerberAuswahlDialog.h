// "Erwerber des Betriebsvermögens": a read-only choice of one acquirer of a set, by the position of its row.
#pragma once
#include "frame/ORMIKDialog.h"

class ORMIKErwerberSet;
class ORMIKBBW1ErwerberData;
class ORMIKBBW1ErwerberGrid;

class ESErwerberAuswahlDialog : public ORMIKDialog {
 public:
  ESErwerberAuswahlDialog(CWnd* parent, ORMIKErwerberSet* set);
  ~ESErwerberAuswahlDialog() override;

  int CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id, DWORD style) override;
  BOOL OnInitDialog() override;
  // The chosen row's position in the set; -1 without exactly one chosen row.
  void OnOK() override;

  ORMIKBBW1ErwerberGrid* GetGrid() const { return m_pGrid; }

  ORMIKErwerberSet* m_pSet;
  ORMIKBBW1ErwerberGrid* m_pGrid = nullptr;
  ORMIKBBW1ErwerberData* m_pData = nullptr;
  int32_t m_nAuswahl = -1;

 protected:
  ESErwerberAuswahlDialog();

  DECLARE_MESSAGE_MAP()
};
