/*
 * Sets the list's look after the base grid's own setup and passes double clicks on to the parent
 * window.
 */
#include "esbbw202009/src/ORMIKBBW20Grid.h"

#include "mfc/Messages.h"

void ORMIKBBW20Grid::Initialize() {
  ItemGrid::Initialize();
  SetScrollBarMode(1, 1, 1);
  HideCols(0, 0, TRUE, nullptr, 2, 0);
  StandardStyle().SetControl(GX_IDS_CTRL_STATIC);
  ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
  SetColCount(1, 2);
  SetColWidth(1, 1, GetClientWidth() - 1, nullptr, 2, 0);
}

BOOL ORMIKBBW20Grid::OnLButtonDblClkRowCol(ROWCOL, ROWCOL, UINT, CPoint) {
  // Packed like a control notification: id in the low word, code 2 in the high word.
  if (GetSafeHwnd() && GetParent()) GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 2), 0);
  return TRUE;
}
