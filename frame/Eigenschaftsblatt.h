// A property sheet that a dialog holds in an item of its layout, and the exchange every tabbed dialog of the module
// makes with it.
#pragma once
#include <memory>

#include "mfc/CRect.h"
#include "mfc/CWnd.h"

class CDataExchange;
class CNItemBase;
class CNPropertyPage;
class CNPropertySheet;

namespace Eigenschaftsblatt {

// The sheet made in the item's rectangle, moved by the parent's scroll position when there is a parent, placed
// there and linked to the item; null when its window cannot be made.
std::unique_ptr<CNPropertySheet> ImItem(CWnd* dialog, CNItemBase* item, CRect rect, CWnd* parent, UINT id,
                                        DWORD style);

// Saving: the active page saves; false when it refuses. Loading: the first tab enabled and the first page shown,
// every one of the `seiten` tabs reachable, and the first page loads.
bool Austauschen(CNPropertySheet* sheet, int seiten, CDataExchange* pDX);

}  // namespace Eigenschaftsblatt
