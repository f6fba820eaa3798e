// The state of one menu entry or toolbar button that the host asks a module or a view about.
#pragma once
#include "mfc/CString.h"

class CCmdTarget;

class CCmdUI {
 public:
  void Enable(BOOL on = TRUE) { m_bEnabled = on != FALSE; }
  // 0 unchecked, 1 checked.
  void SetCheck(int check = 1) { m_bChecked = check != 0; }
  // Asks the target's message map, as the host does before it shows the entry; true when a handler answered.
  bool DoUpdate(CCmdTarget* target);

  UINT m_nID = 0;
  bool m_bEnabled = true;
  bool m_bChecked = false;
};
