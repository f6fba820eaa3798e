/*
 * Lets the person pick one acquirer of a set from a grid and reports the row as a zero-based
 * position. CreateItem puts the grid into its place, OnInitDialog ties a data source over the set
 * to it, and OnOK turns the selected range into m_nAuswahl, which the caller reads after the
 * dialog ends.
 */
#include "esbbw1/src/ESErwerberAuswahlDialog.h"

#include "frame/betrieb/ORMIKBBW1ErwerberData.h"
#include "frame/betrieb/ORMIKBBW1ErwerberGrid.h"
#include "records/ORMIKErwerberSet.h"

namespace {
constexpr UINT kGrid = 20010;
}  // namespace

BEGIN_MESSAGE_MAP(ESErwerberAuswahlDialog, ORMIKDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

ESErwerberAuswahlDialog::ESErwerberAuswahlDialog() : ORMIKDialog("*4F.RRC", nullptr), m_pSet(nullptr) {}

ESErwerberAuswahlDialog::ESErwerberAuswahlDialog(CWnd* parent, ORMIKErwerberSet* set)
    : ORMIKDialog("*4F.RRC", parent), m_pSet(set) {}

ESErwerberAuswahlDialog::~ESErwerberAuswahlDialog() {
  // The dialog owns both objects; deleting null is harmless if the grid was never built.
  delete m_pData;
  delete m_pGrid;
}

int ESErwerberAuswahlDialog::CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id,
                                        DWORD style) {
  if (id != kGrid) return ORMIKDialog::CreateItem(item, name, rect, parent, id, style);
  // The data source belongs to the previous grid, so it goes first; OnInitDialog makes a new one.
  delete m_pData;
  m_pData = nullptr;
  return ORMIKBBW1ErwerberGrid::ErzeugeIn(m_pGrid, item, style, rect, parent, kGrid);
}

BOOL ESErwerberAuswahlDialog::OnInitDialog() {
  BOOL ok = ORMIKDialog::OnInitDialog();
  FindItemOfKind(kGrid, ItemKind::Grid);
  if (!ok || !m_pSet || !m_pGrid) return FALSE;
  m_pData = new ORMIKBBW1ErwerberData(*m_pSet);
  m_pGrid->Einrichten(m_pData);
  SendMessage(DM_SETDEFID, IDOK, 0);
  SetWindowText("Erwerber des Betriebsvermögens");
  SetLayer(2, 0);
  SetLayer(3, 1);
  if (CNItemBase* ok1 = FindItem(IDOK)) ok1->SetText("OK");
  return FALSE;
}

void ESErwerberAuswahlDialog::OnOK() {
  // Without exactly one range of whole rows there is no choice: -1, never the first acquirer.
  m_nAuswahl = -1;
  CGXRangeList* list = m_pGrid ? m_pGrid->GetParam()->GetRangeList() : nullptr;
  if (list && list->GetCount() == 1 && list->IsAnyCellFromCol(0)) {
    CGXRange r = list->GetAt(0);
    r.ExpandRange(0, 0, m_pGrid->GetRowCount(), 0);
    // Row 0 is the header, so grid row 3 gives position 2, and a range at the header keeps -1.
    if (r.top >= 1) m_nAuswahl = static_cast<int32_t>(r.top) - 1;
  }
  ORMIKDialog::OnOK();
}
