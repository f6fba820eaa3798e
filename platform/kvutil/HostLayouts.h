// The host's layout files by name: names compare without case. `Tag` keeps a second map of the same kind apart.
#pragma once
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

template <class Decl, class Tag = void>
class HostLayouts {
 public:
  static void Declare(const std::string& name, Decl layout) { Map()[Key(name)] = std::move(layout); }
  static void Forget(const std::string& name) { Map().erase(Key(name)); }
  static void ForgetAll() { Map().clear(); }
  static const Decl* Find(const std::string& name) {
    auto it = Map().find(Key(name));
    return it == Map().end() ? nullptr : &it->second;
  }
  static bool Empty() { return Map().empty(); }
  // The names as keys: upper case, in order.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, decl] : Map()) names.push_back(name);
    return names;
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
