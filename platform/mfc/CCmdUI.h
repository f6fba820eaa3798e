// The state of one menu entry that the host asks a module about.
#pragma once
#include "mfc/CString.h"

class CCmdUI {
 public:
  UINT m_nID = 0;
  bool m_bEnabled = true;
  bool m_bChecked = false;
};
