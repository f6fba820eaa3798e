// The jump-list combo of a form's jump toolbar: the places of the form that the person can jump to.
#pragma once
#include <vector>
#include "kvtax/ToolBarProperties.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CWnd.h"

class TJumpComboBox : public CWnd, public CBarControl {
 public:
  explicit TJumpComboBox(std::vector<JumpListEntry> entries) : m_entries(std::move(entries)) { CreateHandle(); }
  const std::vector<JumpListEntry>& GetEntries() const { return m_entries; }

 private:
  std::vector<JumpListEntry> m_entries;
};
