/*
 * Sets up a list grid with scroll bars, the common base style and three columns fitted to the
 * client width. A cell the person leaves goes to the grid's St13ListenData first, and the base
 * class validates it only if that check passes.
 */
#include "esst13/src/St13ListenGrid.h"

#include "esst13/src/St13ListenData.h"
#include "frame/grid/Zellenart.h"
#include "kvform32/CNItemBase.h"

BOOL St13ListenGrid::Create(CNItemBase* item, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  m_pItem = item;
  if (!CGXGridWnd::Create(style, rect, parent, id)) return FALSE;
  if (item) item->LinkWnd(this);
  return TRUE;
}

void St13ListenGrid::Initialize() {
  CGXGridWnd::Initialize();
  SetScrollBarMode(1, 1, 1);
  GridGrundstile(*this);
  GridSpaltenEinrichten(*this, m_pSpalten, 3, GetClientWidth());
}

BOOL St13ListenGrid::OnValidateCell(ROWCOL row, ROWCOL col) {
  auto* data = dynamic_cast<St13ListenData*>(GetParam()->GetData());
  // Row 0 is the header, so its cells skip the check, as does a grid whose data is not a
  // St13ListenData.
  if (data && row > 0 && !data->PruefeZelle(*this, row, col)) return FALSE;
  return CGXGridWnd::OnValidateCell(row, col);
}
