// The tab strip of a property sheet: which tabs the person can click.
#pragma once
#include <cstddef>
#include <vector>

class CNTabCtrl {
 public:
  void SetEnableTab(int tab, int enable) {
    if (tab < 0) return;
    if (tab >= static_cast<int>(m_enabled.size())) m_enabled.resize(static_cast<size_t>(tab) + 1, true);
    m_enabled[static_cast<size_t>(tab)] = enable != 0;
  }
  bool IsTabEnabled(int tab) const {
    return tab < 0 || tab >= static_cast<int>(m_enabled.size()) || m_enabled[static_cast<size_t>(tab)];
  }

 private:
  std::vector<bool> m_enabled;
};
