#include <vector>

#include "records/Abhaengigkeiten.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/Ergebnisfeld.h"
#include "records/FuerJedesElement.h"
#include "records/LandUndForstBis2008Listen.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKNutzungenPacht.h"
#include "records/Rechtsstand.h"
#include "records/recht/Betriebswert2008.h"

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

namespace {
const char* const kOhneStichtag = "Der Fall hat keinen Stichtag, und ohne Stichtag gilt kein Recht, nach dem bewertet würde.";
const char* const kAb2009 = "Das Recht dieser Erklärung gilt für Stichtage bis 31.12.2008.";

Betriebsteil2008::Nutzung NutzungAus(const ORMIKNutzungenPacht& z) {
  Betriebsteil2008::Nutzung n;
  const bool jeEMZ = z.m_Nutzungsart == Nutzungsart::Landwirtschaft;
  n.nutzungsart = z.m_Nutzungsart;
  n.flaecheSelbst = LiesWert(z, z.m_FlaecheSelbstbewirtschaftet);
  n.emzSelbst = LiesWert(z, z.m_EMZSelbstbewirtschaftet);
  n.verpachtet.menge = LiesWert(z, jeEMZ ? z.m_EMZVerpachtet : z.m_FlaecheVerpachtet);
  n.zupacht.menge = LiesWert(z, jeEMZ ? z.m_EMZZupacht : z.m_FlaecheZupacht);
  n.flaecheIntensiv = LiesWert(z, z.m_FlaecheIntensivnutzung);
  // On the rows of the special uses the EMZ of the leased-in areas is that of the intensively used area.
  n.emzIntensiv = jeEMZ ? Wert(0.0) : LiesWert(z, z.m_EMZZupacht);
  for (size_t k = 0; k < Betriebsteil2008::kWirtschaftsgueter; ++k) {
    n.verpachtet.markiert[k] = z.m_Verpachtung[k] != 0;
    n.zupacht.markiert[k] = z.m_Zupacht[k] != 0;
    n.verpachtet.anteil[k] = LiesWert(z, z.m_AnteilProzentVerpachtung[k]);
    n.zupacht.anteil[k] = LiesWert(z, z.m_AnteilProzentZupacht[k]);
    n.verpachtet.standardanteil[k] = n.zupacht.standardanteil[k] = LiesWert(z, z.m_AnteilProzent[k]);
  }
  return n;
}

bool IstJa(uint32_t antwort) { return antwort == JaNein::Ja; }

// The inputs of the Betriebsteil from the record, with the law of the Stichtag.
Betriebsteil2008::Eingaben BetriebsteilEingaben(ORMIKBBW20& r, const PtDate& stichtag) {
  Betriebsteil2008::Eingaben e;
  std::optional<PtDate> datum = ORMIKBBW20::Rechtsdatum(stichtag);
  const Betriebswert2008Fassung* fassung = datum ? Betriebswert2008FassungAm(*datum) : nullptr;
  e.saetze = fassung ? fassung->m_Saetze : nullptr;
  e.ohneRecht = stichtag.IsEmpty() ? kOhneStichtag : kAb2009;
  e.einzelertragswert = IstJa(r.m_Betriebswert);
  e.einzelertragswertBetriebsteil = LiesWert(r, r.m_EinzelertragswertBetriebsteil);
  FuerJedesElement<ORMIKNutzungenPacht>(r.m_setNutzungenPacht,
                                        [&](ORMIKNutzungenPacht& z) { e.nutzungen.push_back(NutzungAus(z)); });
  e.weinbaugebiet = r.m_Weinbaugebiet;
  e.weinbaugebiet2 = r.m_Weinbaugebiet2;
  const double* forst[7] = {&r.m_FlaecheForstBis10ha,  &r.m_FlaecheFichte60bis80, &r.m_FlaecheFichte80bis100,
                            &r.m_FlaecheFichteUeber100, &r.m_FlaecheBucheUeber100, &r.m_FlaecheEicheUeber140,
                            &r.m_FlaecheForstUebrige};
  for (size_t i = 0; i < e.forst.size(); ++i) e.forst[i] = LiesWert(r, *forst[i]);
  e.forstManuell = LiesWert(r, r.m_ErtragswertForstManuell);
  e.geringstland = LiesWert(r, r.m_FlaecheGeringstland);
  e.abbauland = LiesWert(r, r.m_FlaecheAbbauland);
  e.weihnachtsbaumEigentum = LiesWert(r, r.m_FlaecheWeihnachtsbaumEigentum);
  e.weihnachtsbaumZupacht = LiesWert(r, r.m_FlaecheWeihnachtsbaumZupacht);
  e.mutterschafe = LiesWert(r, r.m_AnzahlMutterschafe);
  const double* einzel[8] = {&r.m_BinnenfischereiWert, &r.m_TeichwirtschaftWert, &r.m_FischzuchtWert, &r.m_ImkereiWert,
                             &r.m_PilzanbauWert,       &r.m_SaatzuchtWert,       &r.m_BesamungWert,   &r.m_SonstigenutzungWert};
  for (size_t i = 0; i < e.einzelertragswerte.size(); ++i) e.einzelertragswerte[i] = LiesWert(r, *einzel[i]);
  const double* neben[6] = {&r.m_BrennereiWert,      &r.m_ForellenraeuchWert, &r.m_SaegewerkWert,
                            &r.m_KompostierungWert, &r.m_WinzersektWert,     &r.m_SonstNebenbetriebWert};
  for (size_t i = 0; i < e.nebenbetriebe.size(); ++i) e.nebenbetriebe[i] = LiesWert(r, *neben[i]);
  e.gemeinschaftlicheTierhaltung = LiesWert(r, r.m_AnteileGemeinschaftlicheTierhaltung);
  return e;
}
}  // namespace

double ORMIKBBW20::BerechneErtragswertNutzung(ORMIKNutzungenPacht* zeile, double satz) {
  const Betriebswert2008Saetze* saetze = GetBetriebsteilSchritte().saetze;
  if (!zeile || !saetze) return 0.0;
  Wert summe = Betriebsteil2008::BerechneNutzung(NutzungAus(*zeile), Bekannt(satz), saetze->m_JeErtragsmesszahl).summe;
  return summe.value_or(0.0);
}

// Recalculates the return for the Stichtag. Fills:
//   m_objWohnteil and every Einlageblatt  ORMIKBBW20b::Berechnen with this return's m_Bebauung and the special
//                          case of its own Grundstück (m_objWohnteil.m_Sonderfall)
//   every use row          ORMIKNutzungenPacht::Berechnen (its standard shares)
//   m_WertBetriebsteil     the Betriebswert by § 142 BewG (Betriebsteil2008) with its steps; not known without a law
//                          date (Rechtsdatum) or while a share it needs is
//   m_Grundbesitzwert, the values of the dwellings and of the Erbbaurecht  not known: nothing values them yet
void ORMIKBBW20::Berechnen(const PtDate& stichtag) {
  ++g_berechnungen;
  const uint32_t sonderfall = m_objWohnteil.m_Sonderfall;
  m_objWohnteil.Berechnen(stichtag, m_Bebauung, sonderfall);
  FuerJedesElement<ORMIKBBW20b>(m_setEinlageblaetter,
                                [&](ORMIKBBW20b& blatt) { blatt.Berechnen(stichtag, m_Bebauung, sonderfall); });
  FuerJedesElement<ORMIKNutzungenPacht>(m_setNutzungenPacht, [](ORMIKNutzungenPacht& z) { z.Berechnen(); });

  Betriebsteil2008::Ergebnisse betriebsteil = Betriebsteil2008::Berechne(BetriebsteilEingaben(*this, stichtag));
  Schreibe(*this, m_WertBetriebsteil, betriebsteil.wert);
  SetBetriebsteilSchritte(std::move(betriebsteil));

  for (double* f : {&m_Grundbesitzwert, &m_WertWohnteil, &m_WertBetriebswohnungen}) Schreibe(*this, *f, Wert());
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
