/*
 * Maps class names to functions that construct the class on a given database, filled by Register
 * and read by Create.
 */
#include "ptdb/PtFactory.h"

#include <map>

namespace {
std::map<std::string, PtFactory::Make>& Registry() {
  // Built on first use, because registrations run during static initialization, in no fixed order
  // across files.
  static std::map<std::string, PtFactory::Make> registry;
  return registry;
}
}  // namespace

void PtFactory::Register(const char* className, Make make) { Registry()[className] = make; }

PtObject* PtFactory::Create(const std::string& className, PtBase* base) {
  auto it = Registry().find(className);
  return it == Registry().end() ? nullptr : it->second(base);
}

bool PtFactory::Knows(const std::string& className) { return Registry().count(className) != 0; }

std::vector<std::string> PtFactory::Names() {
  std::vector<std::string> out;
  for (auto& [name, make] : Registry()) out.push_back(name);
  return out;
}
