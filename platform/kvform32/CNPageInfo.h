// The print pages a document offers, one name per line, in order.
#pragma once
#include <vector>
#include "mfc/CString.h"

class CNPageInfo {
 public:
  CNPageInfo& operator<<(LPCTSTR name) { m_pages.emplace_back(name); return *this; }
  CNPageInfo& operator+=(LPCTSTR name) { return *this << name; }
  int GetCount() const { return static_cast<int>(m_pages.size()); }
  CString GetAt(int i) const { return (i >= 0 && i < GetCount()) ? m_pages[static_cast<size_t>(i)] : CString(); }
  const std::vector<CString>& Pages() const { return m_pages; }
  void Clear() { m_pages.clear(); }

 private:
  std::vector<CString> m_pages;
};
