#include "kvform32/CNLayouts.h"

#include <algorithm>
#include <cctype>

namespace {
std::map<std::string, CNLayoutDecl>& Layouts() {
  static std::map<std::string, CNLayoutDecl> layouts;
  return layouts;
}
std::string Key(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}
}  // namespace

void CNLayouts::Declare(const std::string& name, CNLayoutDecl layout) { Layouts()[Key(name)] = std::move(layout); }
void CNLayouts::Forget(const std::string& name) { Layouts().erase(Key(name)); }
void CNLayouts::ForgetAll() { Layouts().clear(); }

const CNLayoutDecl* CNLayouts::Find(const std::string& name) {
  auto it = Layouts().find(Key(name));
  return it == Layouts().end() ? nullptr : &it->second;
}
