// What the host needs to give a new form document its toolbars and jump list.
#pragma once
#include <vector>
#include "mfc/CString.h"

struct JumpListEntry {
  CString m_Titel;
  UINT m_nSeitenBefehl = 0;
  int m_nEins = 1;
  UINT m_nFormularItem = 0;
};

// The id under which the host puts the selection combo into a form's toolbar.
inline constexpr UINT kAuswahlComboId = 10462;

struct ToolBarProperties {
  UINT m_nToolBarId = 10008;
  CString m_ToolBarLayout;
  UINT m_nJumpToolBarId = 10009;
  std::vector<JumpListEntry> m_JumpList;
};
