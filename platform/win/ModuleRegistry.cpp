/*
 * Implements the Windows module and version functions on top of dlopen and two process-wide maps,
 * one for loaded modules and one for version resources. Both use the lower-case file name as key,
 * so a module is found whatever its directory or case. LoadLibraryA maps a shared object and
 * registers it; the handle and path functions then read that entry. Version data is registered
 * separately, copied out as a tagged block and read through VerQueryValueA. The maps have no lock.
 */
#include "win/ModuleRegistry.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

namespace {

struct LoadedModule {
  std::string path;
  HMODULE handle = nullptr;
  // Loads not yet matched by FreeLibrary; the entry goes when this reaches zero.
  int refs = 0;
};

// Keys are lower-case file names without directory: Windows compares them so.
std::string Key(const std::string& name) {
  std::string base = name.substr(name.find_last_of("/\\") == std::string::npos ? 0 : name.find_last_of("/\\") + 1);
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char can have.
  std::transform(base.begin(), base.end(), base.begin(), [](unsigned char c) { return std::tolower(c); });
  return base;
}

std::map<std::string, LoadedModule>& Modules() {
  // Built on first use, so a module may register during static initialisation.
  static std::map<std::string, LoadedModule> modules;
  return modules;
}

std::map<std::string, VS_FIXEDFILEINFO>& Resources() {
  static std::map<std::string, VS_FIXEDFILEINFO> resources;
  return resources;
}

// The version block as GetFileVersionInfoA hands it out: a tag, then the fixed information.
struct VersionBlock {
  // Holds the 15 characters of the tag and its terminator, and is compared in full.
  char tag[16];
  VS_FIXEDFILEINFO info;
};
const char kBlockTag[16] = "VS_VERSION_INFO";

}  // namespace

namespace win {

std::string SharedObjectName(const std::string& fileName) {
  std::string stem = Key(fileName);
  const std::string ext = ".dll";
  // The strict comparison keeps a name that is nothing but ".dll" from shrinking to an empty stem.
  if (stem.size() > ext.size() && stem.compare(stem.size() - ext.size(), ext.size(), ext) == 0)
    stem.resize(stem.size() - ext.size());
  return "lib" + stem + ".so";
}

void RegisterModule(const std::string& fileName, const std::string& path, HMODULE handle) {
  LoadedModule& m = Modules()[Key(fileName)];
  m.path = path;
  m.handle = handle;
  // Registering again replaces path and handle but keeps a higher count, so earlier loads stay
  // counted.
  m.refs = std::max(m.refs, 1);
}

void UnregisterModule(const std::string& fileName) { Modules().erase(Key(fileName)); }

void RegisterVersionResource(const std::string& fileName, const VS_FIXEDFILEINFO& info) {
  Resources()[Key(fileName)] = info;
}

void RemoveVersionResource(const std::string& fileName) { Resources().erase(Key(fileName)); }

}  // namespace win

HMODULE LoadLibraryA(LPCSTR fileName) {
  if (!fileName) return nullptr;
  auto it = Modules().find(Key(fileName));
  if (it != Modules().end()) {
    // A known module is counted once more and not opened again.
    ++it->second.refs;
    return it->second.handle;
  }
  // RTLD_NOW makes an unresolved symbol fail here and not at the first call; RTLD_GLOBAL offers
  // the symbols to libraries loaded later.
  void* so = dlopen(win::SharedObjectName(fileName).c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!so) return nullptr;
  std::string path = win::SharedObjectName(fileName);
  link_map* map = nullptr;
  // The link map knows the path the loader really found; without it the bare library name stays.
  if (dlinfo(so, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name) path = map->l_name;
  win::RegisterModule(fileName, path, so);
  return so;
}

BOOL FreeLibrary(HMODULE module) {
  for (auto it = Modules().begin(); it != Modules().end(); ++it) {
    if (it->second.handle != module) continue;
    // Returning right after the erase matters, as the iterator is invalid then.
    if (--it->second.refs <= 0) Modules().erase(it);
    return TRUE;
  }
  return FALSE;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  // A null handle has to be stopped here, because dlsym may take it as a search through the whole
  // process.
  if (!module || !name) return nullptr;
  return reinterpret_cast<FARPROC>(dlsym(module, name));
}

HMODULE GetModuleHandleA(LPCSTR fileName) {
  if (!fileName) return nullptr;
  auto it = Modules().find(Key(fileName));
  return it == Modules().end() ? nullptr : it->second.handle;
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  for (const auto& [name, m] : Modules()) {
    if (m.handle != module) continue;
    // As Windows: a path that does not fit is cut and the result is the buffer size.
    DWORD n = static_cast<DWORD>(std::min<size_t>(m.path.size(), size - 1));
    // n leaves one byte for the terminator: a size of 5 copies four characters.
    std::memcpy(buffer, m.path.data(), n);
    buffer[n] = '\0';
    return m.path.size() < size ? n : size;
  }
  return 0;
}

DWORD GetFileVersionInfoSizeA(LPCSTR path, DWORD* handle) {
  if (handle) *handle = 0;
  if (!path) return 0;
  // Callers may pass the shared object's path. If it belongs to a registered module, its key is
  // swapped for the module's name, under which resources are filed.
  std::string key = Key(path);
  for (const auto& [name, m] : Modules())
    if (Key(m.path) == key) key = name;
  return Resources().count(key) ? sizeof(VersionBlock) : 0;
}

BOOL GetFileVersionInfoA(LPCSTR path, DWORD, DWORD length, LPVOID data) {
  // A larger buffer is fine; only the size of one VersionBlock is written.
  if (!path || !data || length < sizeof(VersionBlock)) return FALSE;
  std::string key = Key(path);
  for (const auto& [name, m] : Modules())
    if (Key(m.path) == key) key = name;
  auto it = Resources().find(key);
  if (it == Resources().end()) return FALSE;
  VersionBlock block;
  std::memcpy(block.tag, kBlockTag, sizeof block.tag);
  block.info = it->second;
  std::memcpy(data, &block, sizeof block);
  return TRUE;
}

// The result points into the caller's block and is valid only as long as that block. The tag is
// checked first, so a block not filled by GetFileVersionInfoA is refused.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* length) {
  if (!block || !subBlock || !buffer || !length) return FALSE;
  auto* vb = static_cast<const VersionBlock*>(block);
  if (std::memcmp(vb->tag, kBlockTag, sizeof kBlockTag) != 0) return FALSE;
  if (std::strcmp(subBlock, "\\") != 0) return FALSE;
  *buffer = const_cast<VS_FIXEDFILEINFO*>(&vb->info);
  *length = sizeof(VS_FIXEDFILEINFO);
  return TRUE;
}
