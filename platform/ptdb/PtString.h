// The object database's string type; texts are UTF-8.
#pragma once
#include <string>
#include "mfc/CString.h"

class PtString {
 public:
  PtString() = default;
  PtString(const char* s) : m_s(s ? s : "") {}
  PtString(const std::string& s) : m_s(s) {}
  PtString(const CString& s) : m_s(s.str()) {}
  // A number as text with the decimals asked (0 to 10), rounded half away from zero, with a decimal comma and no
  // grouping ("40", "33,33"); a value that is no number gives "0".
  PtString(double wert, int nachkommastellen);
  // A number as the shortest "C" text that reads back to the same double, never in exponent form ("0.5", "3",
  // "1234.56"); a value that is no number gives "0".
  explicit PtString(double wert);

  operator const char*() const { return m_s.c_str(); }
  operator CString() const { return CString(m_s); }
  const char* c_str() const { return m_s.c_str(); }
  const std::string& str() const { return m_s; }
  size_t Length() const { return m_s.size(); }
  bool IsEmpty() const { return m_s.empty(); }

  PtString& operator=(const char* s) { m_s = s ? s : ""; return *this; }
  PtString& operator=(const CString& s) { m_s = s.str(); return *this; }
  PtString& operator=(const std::string& s) { m_s = s; return *this; }
  PtString& operator+=(const char* s) { m_s += (s ? s : ""); return *this; }

  friend bool operator==(const PtString& a, const PtString& b) { return a.m_s == b.m_s; }
  friend bool operator==(const PtString& a, const char* b) { return a.m_s == (b ? b : ""); }

 private:
  std::string m_s;
};
