// The host's layout files by name: names compare without case; a name not declared is an open layout.
#pragma once
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

template <class Decl>
class HostLayouts {
 public:
  static void Declare(const std::string& name, Decl layout) { Map()[Key(name)] = std::move(layout); }
  static void Forget(const std::string& name) { Map().erase(Key(name)); }
  static void ForgetAll() { Map().clear(); }
  static const Decl* Find(const std::string& name) {
    auto it = Map().find(Key(name));
    return it == Map().end() ? nullptr : &it->second;
  }

 private:
  static std::string Key(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
  }
  static std::map<std::string, Decl>& Map() {
    static std::map<std::string, Decl> layouts;
    return layouts;
  }
};
