// What a document tells the print dialog about itself: its title.
#pragma once
#include "mfc/CString.h"

class CNDocInfo {
 public:
  CString m_strTitle;
  CNDocInfo& operator<<(LPCTSTR title) { m_strTitle = title; return *this; }
};
