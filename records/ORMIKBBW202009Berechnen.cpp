#include "records/Abhaengigkeiten.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW202009.h"
#include "records/Ergebnisfeld.h"
#include "records/Rechtsstand.h"
#include "records/bewertung/Aufteilung2009.h"
#include "records/bewertung/Betrieb2009.h"
#include "records/bewertung/VereinfachteBewertung2009.h"
#include "records/bewertung/Wirtschaftsteil2009.h"
#include "records/recht/LandTabellensatz.h"
#include "records/recht/Regierungsbezirke.h"

namespace {
// How often a record of this kind was calculated in this program: what a keystroke costs shows in it.
unsigned long g_berechnungen = 0;

double Summe(const double (&flaechen)[2]) { return flaechen[0] + flaechen[1]; }

using W = Wirtschaftsteil2009;
using V = VereinfachteBewertung2009;
using B = Betrieb2009;
using A = Aufteilung2009;

// m_Bewertungsverfahren 4 and 8.
bool IstVereinfacht(uint32_t verfahren) { return verfahren == 4 || verfahren == 8; }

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

// Where the landwirtschaftliche Nutzung stands in Anlage 14, by either method.
void SchreibeEinstufung(ORMIKBBW202009& r, const Wert& summe, const Wert& durchschnitt,
                        const std::optional<int>& groesse, const std::optional<int>& form, const Wert& pachtpreis) {
  Schreibe(r, r.m_SummeStandarddeckungsbeitraege, summe);
  Schreibe(r, r.m_DurchschnittlicherStandarddeckungsbeitrag, durchschnitt);
  Schreibe(r, r.m_Betriebsgroesse, groesse);
  Schreibe(r, r.m_Betriebsform, form);
  Schreibe(r, r.m_PachtpreisAnlage14, pachtpreis);
}

// Every result field is written on every run, so nothing of an earlier run stays.
void SchreibeErgebnisse(ORMIKBBW202009& r, const W::Ergebnisse& e) {
  SchreibeEinstufung(r, e.summeDeckungsbeitraege, e.durchschnittlicherDeckungsbeitrag, e.betriebsgroesse,
                     e.betriebsform, e.anlage14.m_Pachtpreis);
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
V::Eingaben VereinfachtEingaben(const ORMIKBBW202009& r, const PtDate& stichtag) {
  V::Eingaben e;
  e.stichtag = stichtag;
  e.bundesland = r.m_Bundesland;
  e.regierungsbezirk = r.m_Regierungsbezirk;
  e.flaecheGruenland = LiesWert(r, r.m_FlaecheGruenlandVereinfacht);
  e.flaecheAckerland = LiesWert(r, r.m_FlaecheAckerlandVereinfacht);
  e.eigentumsflaechen = Lies(r, r.m_EigentumsflaecheVereinfacht);
  e.verbindlichkeiten = LiesWert(r, r.m_VerbindlichkeitenMindestwert);
  // The Betriebsform and the average margin of the simplified method are the AEBewLuF's: not known.
  return e;
}

// The simplified method fills the Mindestwerte of the Grund und Boden; the regular valuation's Reingewinne and
// Besatzkapital are not its figures and stay 0 (not known where nothing is valued).
void SchreibeVereinfacht(ORMIKBBW202009& r, const V::Ergebnisse& v) {
  const Wert null = v.bewertet ? Wert(0.0) : Wert();
  for (auto& nutzung : r.m_WerteNutzung)
    for (double& f : nutzung) Schreibe(r, f, null);
  for (double& f : r.m_WerteAbbauGeringstland) Schreibe(r, f, null);
  Schreibe(r, r.m_SummeWirtschaftswerte, null);
  Schreibe(r, r.m_MindestwertBesatzkapital, null);
  SchreibeEinstufung(r, v.summeDeckungsbeitraege, v.durchschnittlicherDeckungsbeitrag, v.betriebsgroesse,
                     v.betriebsform, v.pachtpreisAnlage14);
  // Each use's Mindestwert is its Grund und Boden: the Verbindlichkeiten come off the whole.
  auto nutzung = [&](size_t u, const Wert& w) {
    Schreibe(r, r.m_WerteNutzung[u][1], w);
    Schreibe(r, r.m_WerteNutzung[u][3], w);
  };
  nutzung(W::Landwirtschaft, v.mindestwertLandwirtschaft);
  nutzung(W::Forst, v.nutzungen[V::Forst].mindestwert);
  nutzung(W::Weinbau, v.nutzungen[V::Weinbau].mindestwert);
  nutzung(W::Gartenbau, v.nutzungen[V::Gartenland].mindestwert);
  nutzung(W::SonstigeNutzung, v.nutzungen[V::Sonstige].mindestwert);
  const V::Nutzung sonder[] = {V::UnterGlas, V::Baumschule, V::Obstplantage, V::Spargel, V::HopfenTabak};
  for (size_t i = 0; i < std::size(sonder); ++i)
    Schreibe(r, r.m_MindestwertGartenbauSonder[i], v.nutzungen[sonder[i]].mindestwert);
  Schreibe(r, r.m_WerteAbbauGeringstland[1], v.nutzungen[V::Abbauland].mindestwert);
  Schreibe(r, r.m_WerteAbbauGeringstland[3], v.nutzungen[V::Geringstland].mindestwert);
  Schreibe(r, r.m_MindestwertPachtpreis, v.mindestwertPachtpreis);
  Schreibe(r, r.m_MindestwertPachtpreisBesatzkapital, v.mindestwertPachtpreis);
}

// A linked real-estate return valued as a farm dwelling (§ 167 Abs. 1 and 2): its own calculation with the
// five-fold land, then again as real estate, so that the return itself keeps its whole land.
Wert AlsWohnteil(ORMIKBBW2& b, const PtDate& stichtag) {
  b.Berechnen(stichtag, Bewertungsart::Wohnteil);
  Wert wert = b.GetWohnteilWert();
  b.Berechnen(stichtag);
  return wert;
}

// The links that count, role by role; a return that is gone or a role without its share counts nothing.
B::Eingaben BetriebEingaben(ORMIKBBW202009& r, const PtDate& stichtag, bool vereinfacht) {
  B::Eingaben e;
  e.stichtag = stichtag;
  e.vereinfacht = vereinfacht;
  e.summeWirtschaftswerte = LiesWert(r, r.m_SummeWirtschaftswerte);
  e.mindestwert = LiesWert(r, vereinfacht ? r.m_MindestwertPachtpreis : r.m_MindestwertPachtpreisBesatzkapital);
  e.nachgewiesenerGemeinerWert = r.m_NachgewiesenerGemeinerWert;
  if (stichtag.IsEmpty() || RechtsstandAm(stichtag) == Rechtsstand::Bis2008) return e;
  for (long i = 0; i < r.m_setBBW2Verbindungen.GetNum(); ++i) {
    ORMIKBBW2* b = r.m_setBBW2Verbindungen.At(i);
    if (!b) continue;
    bool betriebswohnung = B::Anteil(b->m_BetriebswohnungZaehler, b->m_BetriebswohnungNenner).has_value();
    bool wohnteil = B::Anteil(b->m_WohnteilZaehler, b->m_WohnteilNenner).has_value();
    if (!betriebswohnung && !wohnteil) continue;
    Wert wert = AlsWohnteil(*b, stichtag);
    if (betriebswohnung)
      e.verbindungen[B::Betriebswohnung].push_back(
          {wert, b->m_BetriebswohnungZaehler, b->m_BetriebswohnungNenner, b->m_BetriebswohnungKennzeichen != 0,
           b->m_BetriebswohnungWert, b->m_BetriebswohnungBetrag, b->m_AuswahlP13c != 0});
    if (wohnteil)
      e.verbindungen[B::Wohnteil].push_back({wert, b->m_WohnteilZaehler, b->m_WohnteilNenner,
                                             b->m_WohnteilKennzeichen != 0, b->m_WohnteilWert, b->m_WohnteilBetrag,
                                             b->m_AuswahlP13c != 0});
  }
  return e;
}

void SchreibeBetrieb(ORMIKBBW202009& r, const B::Ergebnisse& b) {
  Schreibe(r, r.m_Fortfuehrungswert, b.fortfuehrungswert);
  Schreibe(r, r.m_WertWirtschaftsteil, b.wertWirtschaftsteil);
  Schreibe(r, r.m_WertBetriebswohnungen, b.wertBetriebswohnungen);
  Schreibe(r, r.m_WertWohnteil, b.wertWohnteil);
  Schreibe(r, r.m_AbschlagRaeumlicheVerbindung, b.abschlagRaeumlicheVerbindung);
  Schreibe(r, r.m_Steuerbefreiung13c, b.steuerbefreiung13c);
}

// The acquirer's share: the percentage, else the fraction; none given is 0.
double AnteilErwerber(const ORMIKBBW202009& r) {
  if (r.m_AnteilErwerberProzent != 0.0) return r.m_AnteilErwerberProzent / 100.0;
  return B::Anteil(r.m_AnteilErwerberZaehler, r.m_AnteilErwerberNenner).value_or(0.0);
}

A::Eingaben AufteilungEingaben(const ORMIKBBW202009& r) {
  A::Eingaben e;
  e.flaecheGesamthandseigentum = LiesWert(r, r.m_FlaecheGesamthandseigentum);
  e.flaecheAlleineigentum = LiesWert(r, r.m_FlaecheAlleineigentum);
  e.flaecheUebrigeGesellschafter = LiesWert(r, r.m_FlaecheUebrigeGesellschafter);
  e.mindestwertPachtpreis = LiesWert(r, r.m_MindestwertPachtpreis);
  e.mindestwertBesatzkapital = LiesWert(r, r.m_MindestwertBesatzkapital);
  e.anteilErwerber = AnteilErwerber(r);
  e.prozent = Lies(r, r.m_AnteilProzentAufteilung);
  e.verbindlichkeitenDerGesellschaft = LiesWert(r, r.m_AufteilungEingabe1);
  e.verbindlichkeitenGesellschafter = LiesWert(r, r.m_VerbindlichkeitenGesellschafter);
  e.fortfuehrungswert = LiesWert(r, r.m_Fortfuehrungswert);
  e.betriebswohnungAlleineigentum = Lies(r, r.m_AufteilungEingabe2);
  e.wohnteilAlleineigentum = Lies(r, r.m_AufteilungEingabe3);
  return e;
}

void SchreibeAufteilung(ORMIKBBW202009& r, const A::Ergebnisse& a) {
  Schreibe(r, r.m_EigentumsflaecheGesamt, a.eigentumsflaecheGesamt);
  Schreibe(r, r.m_AnteilGrundUndBoden[0], a.anteilGrundUndBodenGesellschaft);
  Schreibe(r, r.m_AnteilGrundUndBoden[1], a.anteilGrundUndBodenAlleineigentum);
  Schreibe(r, r.m_AnteilBesatzkapital[0], a.anteilBesatzkapitalGesamthandseigentum);
  Schreibe(r, r.m_AnteilBesatzkapital[1], a.anteilBesatzkapitalAlleineigentum);
  Schreibe(r, r.m_VerbindlichkeitenGesellschaft, a.verbindlichkeitenGesellschaft);
  Schreibe(r, r.m_AnteilMindestwertErwerber, a.anteilMindestwertErwerber);
  Schreibe(r, r.m_AufteilungBetriebswohnung, a.aufteilungBetriebswohnung);
  Schreibe(r, r.m_AufteilungWohnteil, a.aufteilungWohnteil);
}
}  // namespace

unsigned long ORMIKBBW202009::Berechnungen() { return g_berechnungen; }

// The Stichtag chooses the law: from 2009 the engines of the Wirtschaftsteil (the regular valuation or the
// simplified method), of the farm's Grundbesitzwert with its dwellings and of the split; without a Stichtag or
// before 2009 they value nothing, and every result is not known. Each engine's results are written in one place,
// all of them on every run, and its steps are kept.
void ORMIKBBW202009::Berechnen(const PtDate& stichtag) {
  ++g_berechnungen;
  BerechnenFlaechen();
  BerechnenVieheinheiten(stichtag);
  const bool vereinfacht = IstVereinfacht(m_Bewertungsverfahren);
  W::Ergebnisse w;
  V::Ergebnisse v;
  if (vereinfacht) {
    v = V::Berechne(VereinfachtEingaben(*this, stichtag));
    SchreibeVereinfacht(*this, v);
  } else {
    w = W::Berechne(Eingaben(*this, stichtag));
    SchreibeErgebnisse(*this, w);
  }
  SetWirtschaftsteilSchritte(std::move(w));
  SetVereinfachteSchritte(std::move(v));
  B::Ergebnisse b = B::Berechne(BetriebEingaben(*this, stichtag, vereinfacht));
  SchreibeBetrieb(*this, b);
  SetBetriebSchritte(std::move(b));
  A::Ergebnisse a = A::Berechne(AufteilungEingaben(*this));
  SchreibeAufteilung(*this, a);
  SetAufteilungSchritte(std::move(a));
}

// The chain of the Fortführungswert section as the fields hold it, in the order the printout adds it.
Wert ORMIKBBW202009::Grundbesitzwert() const {
  Wert wb = LiesWert(*this, m_WertBetriebswohnungen), wt = LiesWert(*this, m_WertWohnteil);
  Wert a = LiesWert(*this, m_AbschlagRaeumlicheVerbindung), s = LiesWert(*this, m_Steuerbefreiung13c);
  Wert ww = LiesWert(*this, m_WertWirtschaftsteil);
  return WertPlus(WertMinus(WertMinus(WertPlus(wb, wt), a), s), ww);
}

const MapSet* ORMIKBBW202009::GetVermoegensgegenstandSet() const { return &m_setVermoegensgegenstand; }

// The self-determined Grundbesitzwert where given, else the chain's; times the share in the property: the
// percentage, else the fraction (0 / 0 is none), else the whole.
double ORMIKBBW202009::GetVermoegenswert() const {
  if (IsVermoegenswertNichtBekannt()) return 0.0;
  double wert = m_GrundbesitzwertManuell != 0.0 ? m_GrundbesitzwertManuell : *Grundbesitzwert();
  if (m_AnteilProzent != 0.0) return wert * m_AnteilProzent / 100.0;
  if (m_AnteilNenner != 0) return wert * m_AnteilZaehler / m_AnteilNenner;
  return wert;
}

bool ORMIKBBW202009::IsVermoegenswertNichtBekannt() const {
  return m_GrundbesitzwertManuell == 0.0 && !Grundbesitzwert();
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
// Its asset item, and those of its linked returns, which carry what the farm does not count of them.
void Teile(ORMIKBBW202009& r, const PtDate&) {
  ERBVermoegensgegenstand::CalcPosten(r.m_setVermoegensgegenstand);
  for (long i = 0; i < r.m_setBBW2Verbindungen.GetNum(); ++i)
    if (ORMIKBBW2* b = r.m_setBBW2Verbindungen.At(i)) ERBVermoegensgegenstand::CalcPosten(b->m_setVermoegensgegenstand);
}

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
