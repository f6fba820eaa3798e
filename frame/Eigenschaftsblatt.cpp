/*
 * Creates a property sheet inside a dialog item and carries the dialog's data exchange on to its
 * pages.
 */
#include "frame/Eigenschaftsblatt.h"

#include "kvform32/CNItemBase.h"
#include "kvform32/CNPropertyPage.h"
#include "kvform32/CNPropertySheet.h"
#include "mfc/CDataExchange.h"

namespace Eigenschaftsblatt {

std::unique_ptr<CNPropertySheet> ImItem(CWnd* dialog, CNItemBase* item, CRect rect, CWnd* parent, UINT id,
                                        DWORD style) {
  // Turns layout coordinates into visible ones: scrolled down by 40, the sheet sits 40 higher.
  if (parent) rect.OffsetRect(-parent->GetScrollPos(SB_HORZ), -parent->GetScrollPos(SB_VERT));
  auto sheet = std::make_unique<CNPropertySheet>("", dialog, -1);
  if (!sheet->CreateItem(nullptr, rect, parent, id, style)) return nullptr;
  sheet->MoveWindow(rect);
  if (item) item->LinkWnd(sheet.get());
  return sheet;
}

bool Austauschen(CNPropertySheet* sheet, int seiten, CDataExchange* pDX) {
  if (!sheet) return true;
  if (pDX->m_bSaveAndValidate) {
    CNPropertyPage* aktiv = sheet->GetActivePage();
    // Without an active page there is nothing to refuse, so saving succeeds.
    return !aktiv || aktiv->UpdateData(TRUE);
  }
  CNPropertyPage* erste = sheet->GetPage(0);
  if (!erste) return true;
  // The host's load step leaves the tabs disabled; every page stays reachable.
  CNTabCtrl* tabs = sheet->GetTabControl();
  // Tab 0 is enabled before its page is activated; the remaining tabs follow before the first page
  // loads.
  tabs->SetEnableTab(0, 1);
  sheet->SetActivePage(0, 1);
  for (int i = 0; i < seiten; ++i) tabs->SetEnableTab(i, 1);
  erste->UpdateData(FALSE);
  return true;
}

}  // namespace Eigenschaftsblatt
