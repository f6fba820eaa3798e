#include "records/Abhaengigkeiten.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW202009.h"
#include "records/Ergebnisfeld.h"
#include "records/bewertung/Wirtschaftsteil2009.h"
#include "records/recht/LandTabellensatz.h"
#include "records/recht/Regierungsbezirke.h"

namespace {
// How often a record of this kind was calculated in this program: what a keystroke costs shows in it.
unsigned long g_berechnungen = 0;

double Summe(const double (&flaechen)[2]) { return flaechen[0] + flaechen[1]; }

using W = Wirtschaftsteil2009;

template <size_t N>
std::array<Wert, N> Lies(const ORMIKBBW202009& r, const double (&felder)[N]) {
  std::array<Wert, N> werte;
  for (size_t i = 0; i < N; ++i) werte[i] = LiesWert(r, felder[i]);
  return werte;
}

W::Eingaben Eingaben(const ORMIKBBW202009& r, const PtDate& stichtag) {
  W::Eingaben e;
  e.stichtag = stichtag;
  e.bundesland = r.m_Bundesland;
  e.regierungsbezirk = r.m_Regierungsbezirk;
  for (size_t i = 0; i < SDBKulturen; ++i) e.mengen[i] = LiesWert(r, r.m_FlaecheKultur[i]);
  e.mengen[SDBPositionGruenland] = LiesWert(r, r.m_FlaecheGruenland);
  e.mengen[SDBPositionWeideland] = LiesWert(r, r.m_FlaecheWeideland);
  e.mengen[SDBPositionSpargel] = LiesWert(r, r.m_FlaecheSpargel);
  for (size_t i = 0; i < SDBTierarten; ++i) e.mengen[SDBPositionTiere + i] = LiesWert(r, r.m_AnzahlTiere[i]);
  e.klassifizierung = BetriebsformklassifizierungZurBewertung(stichtag);
  e.eigentumsflaecheLandwirtschaft = LiesWert(r, r.m_EigentumsflaecheLandwirtschaft);
  e.besatzkapitalflaecheLandwirtschaft = LiesWert(r, r.m_BesatzkapitalflaecheLandwirtschaft);
  for (size_t b = 0; b < 4; ++b)
    for (size_t k = 0; k < 3; ++k) e.flaecheBaumart[b][k] = Lies(r, r.m_FlaecheBaumart[b][k]);
  e.flaecheForst = LiesWert(r, r.m_SummeFlaecheForst);
  e.nichtwirtschaftswald = LiesWert(r, r.m_FlaecheNichtwirtschaftswald);
  e.nichtwirtschaftswaldMindestwert = LiesWert(r, r.m_FlaecheNichtwirtschaftswaldMindestwert);
  e.eigentumWeinbau = Lies(r, r.m_EigentumsflaecheWeinbau);
  e.besatzWeinbau = Lies(r, r.m_BesatzkapitalflaecheWeinbau);
  e.eigentumGartenbau = Lies(r, r.m_EigentumsflaecheGartenbau);
  e.besatzGartenbau = Lies(r, r.m_BesatzkapitalflaecheGartenbau);
  e.eigentumSondernutzung = Lies(r, r.m_EigentumsflaecheSondernutzung);
  e.besatzSondernutzung = Lies(r, r.m_BesatzkapitalflaecheSondernutzung);
  e.reingewinnSonstige = Lies(r, r.m_ReingewinnSonstigeNutzung);
  e.eigentumSonstige = Lies(r, r.m_EigentumsflaecheSonstigeNutzung);
  e.besatzkapitalSonstige = Lies(r, r.m_BesatzkapitalSonstigeNutzung);
  e.reingewinnNebenbetrieb = Lies(r, r.m_ReingewinnNebenbetrieb);
  e.besatzkapitalNebenbetrieb = Lies(r, r.m_BesatzkapitalNebenbetrieb);
  e.sonstigeWirtschaftsgueter = Lies(r, r.m_FlaecheSonstigeWirtschaftsgueter);
  e.verbindlichkeiten = Lies(r, r.m_VerbindlichkeitenNutzung);
  e.verbindlichkeitenMindestwert = LiesWert(r, r.m_VerbindlichkeitenMindestwert);
  return e;
}

// Every result field is written on every run, so nothing of an earlier run stays.
void SchreibeErgebnisse(ORMIKBBW202009& r, const W::Ergebnisse& e) {
  Schreibe(r, r.m_SummeStandarddeckungsbeitraege, e.summeDeckungsbeitraege);
  Schreibe(r, r.m_DurchschnittlicherStandarddeckungsbeitrag, e.durchschnittlicherDeckungsbeitrag);
  Schreibe(r, r.m_Betriebsgroesse, e.betriebsgroesse);
  Schreibe(r, r.m_Betriebsform, e.betriebsform);
  Schreibe(r, r.m_PachtpreisAnlage14, e.anlage14.m_Pachtpreis);
  for (size_t u = 0; u < W::Nutzungen; ++u) {
    const W::NutzungErgebnis& n = e.nutzungen[u];
    Schreibe(r, r.m_WerteNutzung[u][0], n.reingewinn);
    Schreibe(r, r.m_WerteNutzung[u][1], n.pachtpreis);
    Schreibe(r, r.m_WerteNutzung[u][2], n.besatzkapital);
    Schreibe(r, r.m_WerteNutzung[u][3], n.mindestwert);
  }
  for (size_t i = 0; i < e.abbauGeringstland.size(); ++i)
    Schreibe(r, r.m_WerteAbbauGeringstland[i], e.abbauGeringstland[i]);
  for (size_t i = 0; i < e.mindestwertGartenbauSonder.size(); ++i)
    Schreibe(r, r.m_MindestwertGartenbauSonder[i], e.mindestwertGartenbauSonder[i]);
  Schreibe(r, r.m_SummeWirtschaftswerte, e.summeWirtschaftswerte);
  Schreibe(r, r.m_MindestwertPachtpreis, e.mindestwertPachtpreis);
  Schreibe(r, r.m_MindestwertBesatzkapital, e.mindestwertBesatzkapital);
  Schreibe(r, r.m_MindestwertPachtpreisBesatzkapital, e.mindestwertPachtpreisBesatzkapital);
}
}  // namespace

unsigned long ORMIKBBW202009::Berechnungen() { return g_berechnungen; }

// The Stichtag chooses the law: from 2009 the engine of the Wirtschaftsteil; without a Stichtag or before 2009 it
// values nothing, and every result is not known.
void ORMIKBBW202009::Berechnen(const PtDate& stichtag) {
  ++g_berechnungen;
  BerechnenFlaechen();
  BerechnenVieheinheiten(stichtag);
  W::Ergebnisse e = W::Berechne(Eingaben(*this, stichtag));
  SchreibeErgebnisse(*this, e);
  SetWirtschaftsteilSchritte(std::move(e));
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

// It takes the values of its Betriebswohnungen and its Wohnteil.
Abhaengigkeiten::Records Quellen(ORMIKBBW202009& r) {
  Abhaengigkeiten::Records q;
  for (long i = 0; i < r.m_setBBW2Verbindungen.GetNum(); ++i)
    if (ORMIKBBW2* b = r.m_setBBW2Verbindungen.At(i)) q.push_back(b);
  return q;
}

// The return's asset item follows it; no other record takes a value from it.
const bool g_registriert = Abhaengigkeiten::Registriere<ORMIKBBW202009>(
    [](ORMIKBBW202009& r, const PtDate& stichtag) { r.Berechnen(stichtag); }, &Teile, &Quellen, nullptr);
}  // namespace
