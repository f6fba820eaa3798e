// The loader's list of loaded modules and the version resources that the modules carry.
#pragma once
#include <string>
#include "win/WinTypes.h"
#include "win/VersionInfo.h"

HMODULE LoadLibraryA(LPCSTR fileName);
BOOL FreeLibrary(HMODULE module);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
HMODULE GetModuleHandleA(LPCSTR fileName);
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

namespace win {
// What LoadLibraryA does after mapping a module: makes it known under its Windows file name.
void RegisterModule(const std::string& fileName, const std::string& path, HMODULE handle);
void UnregisterModule(const std::string& fileName);
// A module's version resource, as its build compiles it in; keyed by the module's file name.
void RegisterVersionResource(const std::string& fileName, const VS_FIXEDFILEINFO& info);
void RemoveVersionResource(const std::string& fileName);
// The shared object that stands for a Windows module name ("tormik.dll" -> "libtormik.so").
std::string SharedObjectName(const std::string& fileName);
}
