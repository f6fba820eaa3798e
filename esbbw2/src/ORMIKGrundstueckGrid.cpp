/*
 * Sets up three columns sized to the window and passes double clicks on to the parent as a
 * command.
 */
#include "esbbw2/src/ORMIKGrundstueckGrid.h"

#include "mfc/Messages.h"

const GridSpalte GrundstueckSpalten[3] = {
    {"Fläche", 33, 2}, {"Bodenrichtwert", 33, 2}, {"Geschossflächenzahl", 34, 2}};

void ORMIKGrundstueckGrid::Initialize() {
  ItemGrid::Initialize();
  SetScrollBarMode(1, 1, 1);
  HideCols(0, 0, TRUE, nullptr, 2, 0);
  m_nStandardControl = GX_IDS_CTRL_STATIC;
  SetColCount(3, 2);
  SetRowCount(1, 2);
  // A client width of 400 gives 132, 132 and 136 pixels, together the full width.
  for (ROWCOL c = 1; c <= 3; ++c)
    SetColWidth(c, c, GrundstueckSpalten[c - 1].m_Breite * GetClientWidth() / 100, nullptr, 2, 0);
}

BOOL ORMIKGrundstueckGrid::OnLButtonDblClkRowCol(ROWCOL, ROWCOL, UINT, CPoint) {
  // The high word 2 is the notification code under which the parent's message map listens for this
  // grid.
  if (GetSafeHwnd() && GetParent()) GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 2), 0);
  return TRUE;
}
