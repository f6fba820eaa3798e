/*
 * Links the parent before the window handle is made; without a parent nothing changes.
 */
#include "kvgrid/CGXGridWnd.h"

BOOL CGXGridWnd::Create(DWORD style, const CRect&, CWnd* parent, UINT id) {
  if (!parent) return FALSE;
  m_dwStyle = style;
  m_nID = id;
  SetParent(parent);
  CreateHandle();
  return TRUE;
}
