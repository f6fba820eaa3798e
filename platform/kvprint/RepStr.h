// A text member of the report engine (the job text of a report).
#pragma once
#include <string>

class RepStr {
 public:
  RepStr& operator=(const char* s) {
    m_s = s ? s : "";
    return *this;
  }
  operator const char*() const { return m_s.c_str(); }
  const std::string& str() const { return m_s; }
  bool IsEmpty() const { return m_s.empty(); }

 private:
  std::string m_s;
};
