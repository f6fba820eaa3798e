// The grid kit's grid window: a grid that stands in a window of a dialog.
#pragma once
#include "kvgrid/CGXGridCore.h"
#include "mfc/CWnd.h"

class CGXGridWnd : public CWnd, public CGXGridCore {
 public:
  // Creates the window with the style, rectangle, parent and control id; FALSE without a parent.
  virtual BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  UINT GetDlgCtrlID() const { return m_nID; }
  DWORD GetStyle() const { return m_dwStyle; }

 private:
  UINT m_nID = 0;
  DWORD m_dwStyle = 0;
};
