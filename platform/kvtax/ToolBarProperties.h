// What the host needs to give a new form document its toolbars and jump list.
#pragma once
#include <cstdint>
#include "mfc/CString.h"

// One place of a form in the jump-list combo; a list ends with a row of an empty title and page command 0.
struct JumpListEntry {
  CString m_Titel;
  int32_t m_SeitenKommando;
  int32_t m_Flag;
  int32_t m_FeldId;
};

// The id under which the host puts the selection combo into a form's toolbar.
inline constexpr UINT kAuswahlComboId = 10462;

// The host copies what it needs while OpenDocumentSpecial runs; the jump list it keeps must be static.
struct ToolBarProperties {
  uint32_t m_ToolbarId;
  const char* m_ToolbarLayout;
  uint32_t m_JumpToolbarId;
  const JumpListEntry* m_JumpList;
};
