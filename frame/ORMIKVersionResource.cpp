// The library's file-version resource, compiled in with the version the build gives it.
#include "win/ModuleRegistry.h"

namespace {
struct ORMIKVersionResource {
  ORMIKVersionResource() {
    VS_FIXEDFILEINFO info;
    info.dwFileVersionMS = (DWORD(ORMIK_VERSION_MAJOR) << 16) | DWORD(ORMIK_VERSION_MINOR);
    info.dwFileVersionLS = (DWORD(ORMIK_VERSION_BUILD) << 16) | DWORD(ORMIK_VERSION_REVISION);
    info.dwProductVersionMS = info.dwFileVersionMS;
    info.dwProductVersionLS = info.dwFileVersionLS;
    win::RegisterVersionResource("tormik.dll", info);
  }
} const theVersionResource;
}  // namespace
