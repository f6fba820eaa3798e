// Loads the module library as the host does: maps it, runs its entry point, calls its initialiser.
#pragma once
#include <string>
#include "win/WinTypes.h"

class ModulLader {
 public:
  // False with a reason when the library or one of its entry points cannot be had.
  bool Laden(const char* fileName = "tormik.dll");
  HMODULE GetHandle() const { return m_hModule; }
  const std::string& GetFehler() const { return m_fehler; }

 private:
  HMODULE m_hModule = nullptr;
  std::string m_fehler;
};
