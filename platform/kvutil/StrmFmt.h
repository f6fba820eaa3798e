// The host's formatter for printouts: amounts with German grouping and decimal comma, dates as dd.mm.yyyy.
#pragma once
#include <string>
#include "mfc/CString.h"
#include "ptdb/PtDate.h"
#include "ptdb/PtString.h"

class StrmFmt {
 public:
  // An amount or percentage: `gruppieren` 1 groups thousands with "."; the decimals are rounded commercially.
  StrmFmt(double wert, int gruppieren, int nachkommastellen);
  // The default form: grouped, two decimals.
  explicit StrmFmt(double wert) : StrmFmt(wert, 1, 2) {}
  // A date in format 0 or 2 ("dd.mm.yyyy"; other formats print the same); the empty or an invalid date prints empty.
  StrmFmt(const PtDate& datum, int format);

  const char* GetString() const { return m_s.c_str(); }
  operator const char*() const { return m_s.c_str(); }
  operator CString() const { return CString(m_s); }
  operator PtString() const { return PtString(m_s); }
  const std::string& str() const { return m_s; }

 private:
  std::string m_s;
};
