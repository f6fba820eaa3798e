// The form engine's string type.
#pragma once
#include "mfc/CString.h"

class CNString : public CString {
 public:
  using CString::CString;
  CNString() = default;
  CNString(const CString& s) : CString(s) {}
};
