#include "records/Abhaengigkeiten.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW202009.h"
#include "records/recht/Regierungsbezirke.h"

namespace {
// How often a record of this kind was calculated in this program: what a keystroke costs shows in it.
unsigned long g_berechnungen = 0;

double Summe(const double (&flaechen)[2]) { return flaechen[0] + flaechen[1]; }
}  // namespace

unsigned long ORMIKBBW202009::Berechnungen() { return g_berechnungen; }

void ORMIKBBW202009::Berechnen(const PtDate& stichtag) {
  ++g_berechnungen;
  BerechnenFlaechen();
  BerechnenVieheinheiten(stichtag);
}

void ORMIKBBW202009::BerechnenFlaechen() {
  m_EigentumsflaecheLandwirtschaft = m_FlaecheLandwirtschaft[0] + m_FlaecheLandwirtschaft[1];
  m_BesatzkapitalflaecheLandwirtschaft = m_FlaecheLandwirtschaft[2] + m_FlaecheLandwirtschaft[3];
  m_SummeFlaecheForst = Summe(m_FlaecheForst);
  m_SummeBesatzkapitalflaecheForst = Summe(m_FlaecheForstBesatzkapital);
  m_SummeFlaecheWeinbau = Summe(m_FlaecheWeinbau);
  m_SummeBesatzkapitalflaecheWeinbau = Summe(m_FlaecheWeinbauBesatzkapital);
  m_SummeFlaecheGartenbau = Summe(m_FlaecheGartenbau);
  m_SummeBesatzkapitalflaecheGartenbau = Summe(m_FlaecheGartenbauBesatzkapital);
  m_SummeFlaecheSondernutzung = Summe(m_FlaecheSondernutzung);
  m_SummeBesatzkapitalflaecheSondernutzung = Summe(m_FlaecheSondernutzungBesatzkapital);
}

// A stored record may pair a Land with a position its list does not have: then it names none.
void ORMIKBBW202009::GetRegierungsbezirk(PtString& out) const {
  const char* name = Regierungsbezirk(m_Bundesland, m_Regierungsbezirk);
  out = name ? name : "";
}

namespace {
void Teile(ORMIKBBW202009& r, const PtDate&) { ERBVermoegensgegenstand::CalcPosten(r.m_setVermoegensgegenstand); }

// The return's asset item follows it; no other record takes a value from it.
const bool g_registriert = Abhaengigkeiten::Registriere<ORMIKBBW202009>(
    [](ORMIKBBW202009& r, const PtDate& stichtag) { r.Berechnen(stichtag); }, &Teile, nullptr, nullptr);
}  // namespace
