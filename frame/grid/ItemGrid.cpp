/*
 * Creates the grid window and links the layout item once the window exists.
 */
#include "frame/grid/ItemGrid.h"

#include "kvform32/CNItemBase.h"

BOOL ItemGrid::Create(CNItemBase* item, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  m_pItem = item;
  if (!CGXGridWnd::Create(style, rect, parent, id)) return FALSE;
  if (item) item->LinkWnd(this);
  return TRUE;
}
