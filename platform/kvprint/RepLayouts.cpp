/*
 * Forwards each call to the registry that HostLayouts keeps for RepLayoutDecl, so that users of
 * RepLayouts need not include the template.
 */
#include "kvprint/RepLayouts.h"

#include "kvutil/HostLayouts.h"

using Registry = HostLayouts<RepLayoutDecl>;

void RepLayouts::Declare(const std::string& name, RepLayoutDecl layout) { Registry::Declare(name, std::move(layout)); }
void RepLayouts::Forget(const std::string& name) { Registry::Forget(name); }
void RepLayouts::ForgetAll() { Registry::ForgetAll(); }
const RepLayoutDecl* RepLayouts::Find(const std::string& name) { return Registry::Find(name); }
