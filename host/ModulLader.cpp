/*
 * Brings a library up in fixed order: load, find both entry points, attach, initialise; the first
 * failing step leaves its message in m_fehler and ends the sequence.
 */
#include "host/ModulLader.h"

#include "win/ModuleRegistry.h"

bool ModulLader::Laden(const char* fileName) {
  using DllMainFn = BOOL (*)(HINSTANCE, DWORD, LPVOID);
  using InitFn = void (*)();
  m_hModule = LoadLibraryA(fileName);
  if (!m_hModule) {
    m_fehler = std::string("Die Bibliothek ") + fileName + " wurde nicht gefunden.";
    return false;
  }
  auto dllMain = reinterpret_cast<DllMainFn>(GetProcAddress(m_hModule, "DllMain"));
  auto init = reinterpret_cast<InitFn>(GetProcAddress(m_hModule, "InitORMIKDLL"));
  // Both are checked before either is called, so a missing one stops the start early.
  if (!dllMain || !init) {
    m_fehler = "Die Einsprungpunkte der Bibliothek fehlen.";
    return false;
  }
  if (!dllMain(m_hModule, DLL_PROCESS_ATTACH, nullptr)) {
    m_fehler = "Die Bibliothek konnte nicht initialisiert werden.";
    return false;
  }
  init();
  return true;
}
