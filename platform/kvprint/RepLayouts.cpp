#include "kvprint/RepLayouts.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {
std::string Schluessel(const std::string& name) {
  std::string s = name;
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::map<std::string, RepLayoutDecl>& Layouts() {
  static std::map<std::string, RepLayoutDecl> layouts;
  return layouts;
}
}  // namespace

void RepLayouts::Declare(const std::string& name, RepLayoutDecl layout) { Layouts()[Schluessel(name)] = std::move(layout); }
void RepLayouts::Forget(const std::string& name) { Layouts().erase(Schluessel(name)); }
void RepLayouts::ForgetAll() { Layouts().clear(); }

const RepLayoutDecl* RepLayouts::Find(const std::string& name) {
  auto it = Layouts().find(Schluessel(name));
  return it == Layouts().end() ? nullptr : &it->second;
}
