// The host's string: a byte string (UTF-8 here) with the MFC operations the module uses.
#pragma once
#include <cstdarg>
#include <string>
#include <string_view>
#include "win/WinTypes.h"

// Null character pointers count as empty text in construction, assignment, joining and comparison.
// The trimming and case methods change the string in place and return it for chaining, while Left,
// Right and Mid return new strings.
class CString {
 public:
  CString() = default;
  CString(const char* s) : m_s(s ? s : "") {}
  CString(const std::string& s) : m_s(s) {}
  CString(std::string_view s) : m_s(s) {}
  // A count of zero or less gives an empty string.
  CString(char c, int count = 1) : m_s(count > 0 ? count : 0, c) {}

  int GetLength() const { return static_cast<int>(m_s.size()); }
  bool IsEmpty() const { return m_s.empty(); }
  void Empty() { m_s.clear(); }
  // An index outside the text gives '\0', so a scan may run up to the length and stop there.
  char GetAt(int i) const { return (i >= 0 && i < GetLength()) ? m_s[i] : '\0'; }
  char operator[](int i) const { return GetAt(i); }
  // The pointer holds only until the string changes or is destroyed; taken from a temporary, it
  // ends with the full expression.
  operator LPCTSTR() const { return m_s.c_str(); }
  LPCTSTR GetString() const { return m_s.c_str(); }
  const std::string& str() const { return m_s; }

  void Format(LPCTSTR fmt, ...);
  void FormatV(LPCTSTR fmt, va_list args);
  CString Left(int n) const;
  CString Right(int n) const;
  CString Mid(int first) const;
  CString Mid(int first, int n) const;
  int Find(char c, int start = 0) const;
  int Find(LPCTSTR sub, int start = 0) const;
  int ReverseFind(char c) const;
  CString& Trim();
  CString& TrimLeft();
  CString& TrimRight();
  CString& MakeUpper();
  CString& MakeLower();
  int Replace(LPCTSTR from, LPCTSTR to);
  int Compare(LPCTSTR s) const { return m_s.compare(s ? s : ""); }
  int CompareNoCase(LPCTSTR s) const;

  CString& operator=(const char* s) { m_s = s ? s : ""; return *this; }
  CString& operator=(const std::string& s) { m_s = s; return *this; }
  CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
  CString& operator+=(const char* s) { m_s += (s ? s : ""); return *this; }
  CString& operator+=(char c) { m_s += c; return *this; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
  friend CString operator+(const CString& a, const char* b) { return CString(a.m_s + (b ? b : "")); }
  friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_s); }
  // The exact match for char is needed: otherwise the call would be ambiguous between turning the
  // char into a CString and adding it to the LPCTSTR pointer.
  friend CString operator+(const CString& a, char b) { return CString(a.m_s + b); }
  friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
  // Settles the same ambiguity for ==, where the other reading would compare addresses and not
  // text.
  friend bool operator==(const CString& a, const char* b) { return a.m_s == (b ? b : ""); }
  friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }

 private:
  std::string m_s;
};

// printf into a std::string of any length (the stand-ins' one formatting helper).
std::string FormatString(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Uses up `args`: the caller still has to call va_end and must not read further arguments from it.
std::string FormatStringV(const char* fmt, va_list args);
