// What a document tells the print dialog about itself: its name and the names of its pages.
#pragma once
#include <vector>
#include "mfc/CString.h"

class CNDocInfo {
 public:
  CString m_strTitle;
  std::vector<CString> m_Pages;
  CNDocInfo& operator<<(LPCTSTR title) { m_strTitle = title; return *this; }
  void AddPage(LPCTSTR name) { m_Pages.emplace_back(name); }
};
