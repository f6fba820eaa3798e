#include <vector>

#include "records/Abhaengigkeiten.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/Ergebnisfeld.h"
#include "records/FuerJedesElement.h"
#include "records/LandUndForstBis2008Listen.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKNutzungenPacht.h"
#include "records/Rechtsstand.h"

bool ORMIKBBW20::IstRechtAb2007(const PtDate& stichtag) { return IstRechtAb(stichtag, DatumAb2007); }

std::optional<PtDate> ORMIKBBW20::Rechtsdatum(const PtDate& stichtag) {
  if (stichtag.IsEmpty() || IstRechtAb(stichtag, DatumAb2009)) return std::nullopt;
  return stichtag;
}

void ORMIKBBW20::LegeNutzungenAn() {
  if (m_setNutzungenPacht.GetNum() > 0) return;
  struct Zeile {
    int32_t nutzungsart, gebiet;
  };
  std::vector<Zeile> zeilen;
  for (int32_t code = Nutzungsart::Landwirtschaft; code <= Nutzungsart::WeinbauFlaschenwein; ++code)
    zeilen.push_back({code, 0});
  // The second Weinbau block, then the Gärtnerei.
  for (int32_t code = Nutzungsart::WeinbauTrauben; code <= Nutzungsart::WeinbauFlaschenwein; ++code)
    zeilen.push_back({code, 1});
  for (int32_t code = Nutzungsart::GemueseFreiland; code <= Nutzungsart::Obstbau; ++code) zeilen.push_back({code, 0});
  for (const Zeile& z : zeilen) {
    auto* zeile = new ORMIKNutzungenPacht(GetBase());
    zeile->m_Nutzungsart = z.nutzungsart;
    zeile->m_Gebiet = z.gebiet;
    m_setNutzungenPacht.Append(zeile);
    // The set holds the row: the pin as its creator goes.
    zeile->Forget();
  }
}

namespace {
// How often a return of this kind was calculated in this program: what a keystroke costs shows in it.
unsigned long g_berechnungen = 0;
}  // namespace

unsigned long ORMIKBBW20::Berechnungen() { return g_berechnungen; }

// Recalculates the return for the Stichtag. Fills:
//   m_objWohnteil and every Einlageblatt  ORMIKBBW20b::Berechnen with this return's m_Bebauung and the special
//                          case of its own Grundstück (m_objWohnteil.m_Sonderfall)
//   every use row          ORMIKNutzungenPacht::Berechnen (its standard shares)
//   m_Grundbesitzwert, the values of the parts and of the Erbbaurecht  not known: nothing values the return yet,
//                          and without a law date (Rechtsdatum) nothing would
void ORMIKBBW20::Berechnen(const PtDate& stichtag) {
  ++g_berechnungen;
  const uint32_t sonderfall = m_objWohnteil.m_Sonderfall;
  m_objWohnteil.Berechnen(stichtag, m_Bebauung, sonderfall);
  FuerJedesElement<ORMIKBBW20b>(m_setEinlageblaetter,
                                [&](ORMIKBBW20b& blatt) { blatt.Berechnen(stichtag, m_Bebauung, sonderfall); });
  FuerJedesElement<ORMIKNutzungenPacht>(m_setNutzungenPacht, [](ORMIKNutzungenPacht& z) { z.Berechnen(); });

  for (double* f : {&m_Grundbesitzwert, &m_WertWohnteil, &m_WertBetriebswohnungen, &m_WertBetriebsteil})
    Schreibe(*this, *f, Wert());
  for (double (*f)[2] : {&m_ErbbaurechtBodenwert, &m_ErbbaurechtErtragswert, &m_ErbbaurechtAnteilErtragswert,
                         &m_ErbbaurechtGrundbesitzwert})
    for (double& teil : *f) Schreibe(*this, teil, Wert());
}

namespace {
void Teile(ORMIKBBW20& r, const PtDate&) { ERBVermoegensgegenstand::CalcPosten(r.m_setVermoegensgegenstand); }

// The return's asset item follows it, whichever of its forms, annexes or sheets stored it; no other record takes a
// value from it.
const bool g_registriert = Abhaengigkeiten::Registriere<ORMIKBBW20>(
    [](ORMIKBBW20& r, const PtDate& stichtag) { r.Berechnen(stichtag); }, &Teile, nullptr, nullptr);
}  // namespace
