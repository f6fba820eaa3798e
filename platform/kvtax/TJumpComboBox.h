// The jump-list combo of a form's jump toolbar: the places of the form that the person can jump to.
#pragma once
#include <vector>
#include "kvtax/ToolBarProperties.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CWnd.h"

class TJumpComboBox : public CWnd, public CBarControl {
 public:
  // Keeps the list it is handed (the module's lists are static).
  explicit TJumpComboBox(const JumpListEntry* list) : m_pList(list) { CreateHandle(); }
  const JumpListEntry* GetList() const { return m_pList; }
  // The rows before the closing row.
  std::vector<JumpListEntry> GetEntries() const {
    std::vector<JumpListEntry> rows;
    for (const JumpListEntry* e = m_pList; e && !(e->m_Titel.IsEmpty() && e->m_SeitenKommando == 0); ++e)
      rows.push_back(*e);
    return rows;
  }

 private:
  const JumpListEntry* m_pList;
};
