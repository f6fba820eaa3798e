/*
 * Keeps a table of document and view classes that Belege fills and Melde turns into print entries.
 * A place still empty when Melde runs is skipped, so filling comes first.
 */
#include "frame/DruckRegister.h"

#include <array>
#include <new>

#include "kvdoc/CTMDIChildWnd.h"
#include "kvtax/SteuerModul.h"

namespace {
struct Paar {
  CRuntimeClass* m_pDokument = nullptr;
  CRuntimeClass* m_pView = nullptr;
};
// Built on first use, so a static in another source file can call Belege before this file's
// statics are initialised.
std::array<Paar, DruckRegister::kPlaetze>& Plaetze() {
  static std::array<Paar, DruckRegister::kPlaetze> plaetze;
  return plaetze;
}
}  // namespace

// Places count from 1; filling one again replaces its pair.
bool DruckRegister::Belege(int platz, CRuntimeClass* dokument, CRuntimeClass* view) {
  if (platz < 1 || platz > kPlaetze) return false;
  Plaetze()[platz - 1] = Paar{dokument, view};
  return true;
}

void DruckRegister::Melde(SteuerModul& modul, std::initializer_list<int> plaetze) {
  for (int platz : plaetze) {
    if (platz < 1 || platz > kPlaetze) continue;
    const Paar& p = Plaetze()[platz - 1];
    if (!p.m_pDokument) continue;
    // The handler takes a failed allocation as null, as the host's own callers hand it.
    modul.GetFormularHandler().Add(new (std::nothrow) FormularPrintInfo(
        p.m_pDokument, p.m_pView, RUNTIME_CLASS(CTMDIChildWnd), 1, 0, 0, 0, nullptr));
  }
}

void DruckRegister::MeldeAlle(SteuerModul& modul) {
  for (int platz = 1; platz <= kPlaetze; ++platz) Melde(modul, {platz});
}
