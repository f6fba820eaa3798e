// The name of a stored column, held once in the program: the rows of a class share their names, a copy costs
// nothing and two names are compared by where they are held.
#pragma once
#include <string>
#include <string_view>

class PtName {
 public:
  PtName();
  PtName(std::string_view name);
  PtName(const std::string& name) : PtName(std::string_view(name)) {}
  PtName(const char* name) : PtName(std::string_view(name)) {}
  const std::string& str() const { return *m_name; }
  operator const std::string&() const { return *m_name; }
  friend bool operator==(const PtName& a, const PtName& b) { return a.m_name == b.m_name; }
  friend bool operator==(const PtName& a, const std::string& b) { return *a.m_name == b; }
  friend bool operator==(const PtName& a, const char* b) { return *a.m_name == b; }

 private:
  const std::string* m_name;
};
