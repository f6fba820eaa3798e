#include "kvform32/CNLayouts.h"

#include "kvutil/HostLayouts.h"

using Registry = HostLayouts<CNLayoutDecl>;

void CNLayouts::Declare(const std::string& name, CNLayoutDecl layout) { Registry::Declare(name, std::move(layout)); }
void CNLayouts::Forget(const std::string& name) { Registry::Forget(name); }
void CNLayouts::ForgetAll() { Registry::ForgetAll(); }
const CNLayoutDecl* CNLayouts::Find(const std::string& name) { return Registry::Find(name); }
