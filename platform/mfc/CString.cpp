/*
 * Carries out the string operations on a std::string, clamping lengths to the text and answering
 * -1 where a search finds nothing. Both Format methods end in FormatStringV. Positions and lengths
 * count bytes, so a cut can fall inside a multi-byte character.
 */
#include "mfc/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

std::string FormatStringV(const char* fmt, va_list args) {
  if (!fmt) return {};
  va_list copy;
  // The measuring pass uses up its argument list, so it gets a copy and `args` stays fresh for the
  // writing pass. For "abc" n is 3 and the buffer has 4 bytes, one for the terminator. An error or
  // an empty result gives an empty string.
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n <= 0) return {};
  std::vector<char> buf(static_cast<size_t>(n) + 1);
  std::vsnprintf(buf.data(), buf.size(), fmt, args);
  return std::string(buf.data(), static_cast<size_t>(n));
}

std::string FormatString(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string s = FormatStringV(fmt, args);
  va_end(args);
  return s;
}

// The new text is complete before it is assigned, so an argument may point into this string's old
// text.
void CString::FormatV(LPCTSTR fmt, va_list args) { m_s = FormatStringV(fmt, args); }

void CString::Format(LPCTSTR fmt, ...) {
  va_list args;
  va_start(args, fmt);
  FormatV(fmt, args);
  va_end(args);
}

CString CString::Left(int n) const { return CString(m_s.substr(0, static_cast<size_t>(std::clamp(n, 0, GetLength())))); }

CString CString::Right(int n) const {
  n = std::clamp(n, 0, GetLength());
  return CString(m_s.substr(m_s.size() - static_cast<size_t>(n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int n) const {
  // `first` is clamped before n, so the remaining length cannot be negative. On "abcdef", Mid(4,
  // 10) becomes first 4 and n 2, giving "ef".
  first = std::clamp(first, 0, GetLength());
  n = std::clamp(n, 0, GetLength() - first);
  return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(n)));
}

int CString::Find(char c, int start) const {
  if (start < 0 || start > GetLength()) return -1;
  size_t p = m_s.find(c, static_cast<size_t>(start));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

// An empty `sub` is found at `start` itself, even at the end of the text.
int CString::Find(LPCTSTR sub, int start) const {
  if (!sub || start < 0 || start > GetLength()) return -1;
  size_t p = m_s.find(sub, static_cast<size_t>(start));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char c) const {
  size_t p = m_s.rfind(c);
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

CString& CString::TrimLeft() {
  size_t p = 0;
  while (p < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[p]))) ++p;
  m_s.erase(0, p);
  return *this;
}

CString& CString::TrimRight() {
  while (!m_s.empty() && std::isspace(static_cast<unsigned char>(m_s.back()))) m_s.pop_back();
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::MakeUpper() {
  std::transform(m_s.begin(), m_s.end(), m_s.begin(), [](unsigned char c) { return std::toupper(c); });
  return *this;
}

CString& CString::MakeLower() {
  std::transform(m_s.begin(), m_s.end(), m_s.begin(), [](unsigned char c) { return std::tolower(c); });
  return *this;
}

int CString::Replace(LPCTSTR from, LPCTSTR to) {
  if (!from || !*from) return 0;
  // Copies are taken because `from` or `to` may point into this string, which changes in the loop.
  std::string f(from), t(to ? to : "");
  int count = 0;
  // The search resumes behind the inserted text, so replacing "a" by "aa" ends: "aba" becomes
  // "aabaa" with count 2.
  for (size_t p = m_s.find(f); p != std::string::npos; p = m_s.find(f, p + t.size())) {
    m_s.replace(p, f.size(), t);
    ++count;
  }
  return count;
}

int CString::CompareNoCase(LPCTSTR s) const {
  CString a(*this), b(s);
  a.MakeLower();
  b.MakeLower();
  return a.Compare(b);
}
