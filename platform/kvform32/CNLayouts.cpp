/*
 * Keeps installed and declared layouts in two separate stores and looks a name up among the
 * declared ones first.
 */
#include "kvform32/CNLayouts.h"

#include "kvutil/HostLayouts.h"

namespace {
// Only a tag, never defined: it makes Files a different instantiation from Declared, so each has
// static data of its own.
struct Installed;
using Declared = HostLayouts<CNLayoutDecl>;
using Files = HostLayouts<CNLayoutDecl, Installed>;
}  // namespace

bool CNLayouts::Install(const std::string& name, CNLayoutDecl layout) {
  Files::Declare(name, std::move(layout));
  return true;
}
std::vector<std::string> CNLayouts::InstalledNames() { return Files::Names(); }
bool CNLayouts::OpenAllowed() { return Files::Empty(); }
void CNLayouts::Declare(const std::string& name, CNLayoutDecl layout) { Declared::Declare(name, std::move(layout)); }
void CNLayouts::Forget(const std::string& name) { Declared::Forget(name); }
void CNLayouts::ForgetAll() { Declared::ForgetAll(); }
// Because neither store overwrites the other, forgetting a declared layout brings an installed one
// of the same name back.
const CNLayoutDecl* CNLayouts::Find(const std::string& name) {
  if (const CNLayoutDecl* own = Declared::Find(name)) return own;
  return Files::Find(name);
}
