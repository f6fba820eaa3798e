/*
 * Shows a two-column list whose column widths are percentages of the client width, and passes a
 * double click on a data row on to the parent window. Einrichten lays out the grid before it
 * attaches the data.
 */
#include "frame/betrieb/ORMIKBBW1ErwerberGrid.h"

#include "frame/grid/GridImItem.h"
#include "mfc/Messages.h"
#include "frame/grid/GridDaten.h"

const GridSpalte BBW1ErwerberSpalten[2] = {{"Name", 70, 0}, {"Anteil", 30, 0}};

void ORMIKBBW1ErwerberGrid::Initialize() {
  ItemGrid::Initialize();
  SetScrollBarMode(1, 1, 1);
  HideCols(0, 0, TRUE, nullptr, 2, 0);
  m_nStandardControl = GX_IDS_CTRL_STATIC;
  SetColCount(2, 2);
  SetRowCount(1, 2);
  // Grid columns count from 1, the table from 0. A client width of 400 gives 280 and 120.
  for (ROWCOL c = 1; c <= 2; ++c)
    SetColWidth(c, c, BBW1ErwerberSpalten[c - 1].m_Breite * GetClientWidth() / 100, nullptr, 2, 0);
}

void ORMIKBBW1ErwerberGrid::Einrichten(CGXData* data) {
  Initialize();
  ZeigeDatenImGrid(*this, data, 0xfd);
  GetParam()->SetSpecialMode(1);
}

int ORMIKBBW1ErwerberGrid::ErzeugeIn(ORMIKBBW1ErwerberGrid*& grid, CNItemBase* item, DWORD style, const CRect& rect,
                                     CWnd* parent, UINT id) {
  return ErzeugeGridImItem(grid, item, style, rect, parent, id);
}

BOOL ORMIKBBW1ErwerberGrid::OnStartSelection(ROWCOL row, ROWCOL, UINT, CPoint) { return row != 0 ? TRUE : FALSE; }

BOOL ORMIKBBW1ErwerberGrid::OnLButtonDblClkRowCol(ROWCOL row, ROWCOL, UINT, CPoint) {
  // Low word the control ID, high word 2, the value of LBN_DBLCLK; lParam is 0, so a handler gets
  // no window handle.
  if (row > 0 && GetSafeHwnd() && GetParent()) GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 2), 0);
  return TRUE;
}
