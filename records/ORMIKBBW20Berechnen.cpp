#include <vector>

#include "records/Abhaengigkeiten.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/Ergebnisfeld.h"
#include "records/FuerJedesElement.h"
#include "records/LandUndForstBis2008Listen.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKNutzungenPacht.h"
#include "records/Rechtsstand.h"
#include "records/bewertung/Abrundung.h"
#include "records/bewertung/Erbbaurecht2006.h"
#include "records/bewertung/Erbbaurecht2008.h"
#include "records/bewertung/Wohnteil2009.h"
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

namespace {
using Schritte = BewertungsschritteBis2008;

bool SeiteErbbaurecht(uint32_t fall) { return fall == Sonderfall::Erbbaurecht || fall == Sonderfall::FremderGrund; }
bool IstSonderfall(uint32_t fall) {
  return SeiteErbbaurecht(fall) || fall == Sonderfall::ErbbaurechtBelastet || fall == Sonderfall::FremdesGebaeude;
}

// The Ertragswert of a part as the Gebäudewert reads it: § 146 Abs. 2 to 5, less 15 % where tied to the Hofstelle.
Wert ErtragswertDesTeils(const ORMIKBBW20b& o, int teil) {
  const Wohnteil2008::Ergebnisse& s = o.GetTeilSchritte(teil);
  if (s.pfad == Wohnteil2008::Pfad::Keiner) return LiesWert(o, o.m_AnzusetzenderWert[teil]);
  return s.abschlagProzent != 0.0 ? Wohnteil2009::Ermaessigt(s.ertragswert.ertragswert) : s.ertragswert.ertragswert;
}

// Before 2007 (§ 148 BewG in its form until 2006) a Grundstück's Erbbauzins counts in its Wohnteil when that has an
// Ausgangswert, else in its Betriebswohnungen; on the side of the Erbbaurecht a sheet deducts it only as a building
// on land of others.
bool ErbbauzinsImTeil(const ORMIKBBW20b& o, int teil) {
  const bool wohnteil = o.m_Ausgangswert[0] != 0.0;
  return wohnteil ? teil == 0 : teil == 1;
}

Schritte::ErbbaurechtTeil Erbbaurecht2006Teil(const std::vector<ORMIKBBW20b*>& objekte, int teil, uint32_t fall) {
  Schritte::ErbbaurechtTeil r;
  r.sonderfall = fall;
  r.seiteErbbaurecht = SeiteErbbaurecht(fall);
  Wert summe = 0.0;
  for (const ORMIKBBW20b* o : objekte) {
    Schritte::Erbbauzinsabzug& a = r.grundstuecke.emplace_back();
    a.wert = LiesWert(*o, o->m_AnzusetzenderWert[teil]);
    const bool eigenes = o == objekte.front();
    a.abgezogen = ErbbauzinsImTeil(*o, teil) &&
                  (!r.seiteErbbaurecht || eigenes || o->m_Sonderfall == Sonderfall::FremderGrund);
    a.kapitalisierterErbbauzins = Erbbaurecht2006::KapitalisierterErbbauzins(LiesWert(*o, o->m_Erbbauzins));
    if (r.seiteErbbaurecht) {
      Erbbaurecht2006::Eingaben e{Erbbaurecht2006::Seite::Erbbaurecht, a.wert, LiesWert(*o, o->m_Erbbauzins), false};
      a.ergebnis = a.abgezogen ? Erbbaurecht2006::Berechne(e).wert : a.wert;
    } else {
      a.ergebnis = a.abgezogen ? a.kapitalisierterErbbauzins : Wert(0.0);
    }
    summe = SummeWerte({summe, a.ergebnis});
  }
  r.wert = summe;
  return r;
}

Schritte::ErbbaurechtTeil Erbbaurecht2008Teil(const std::vector<ORMIKBBW20b*>& objekte, int teil, uint32_t fall,
                                               const ORMIKErbbaurecht& recht, const PtDate& datum) {
  Schritte::ErbbaurechtTeil r;
  r.sonderfall = fall;
  r.ab2007 = true;
  r.seiteErbbaurecht = SeiteErbbaurecht(fall);
  Wert ertragswert = 0.0, gesamt = 0.0;
  for (const ORMIKBBW20b* o : objekte) {
    ertragswert = SummeWerte({ertragswert, ErtragswertDesTeils(*o, teil)});
    gesamt = SummeWerte({gesamt, LiesWert(*o, o->m_AnzusetzenderWert[teil])});
  }
  r.ertragswert = ertragswert;
  r.gesamtwert = gesamt;
  r.gebaeudewert = Erbbaurecht2008::GebaeudewertNach146(ertragswert);
  if (!recht.IsRestlaufzeitNichtBekannt(datum)) {
    r.restlaufzeit = recht.CalcRestlaufzeit(datum);
    r.zeile = RestlaufzeitAnteilFuer(*r.restlaufzeit);
  }
  // The building on land of others falls whole to its owner (§ 148a Abs. 1 Satz 2).
  const bool fremderGrund = fall == Sonderfall::FremderGrund || fall == Sonderfall::FremdesGebaeude;
  r.anteil = fremderGrund ? Wert(100.0) : recht.GebaeudeanteilErbbaurecht(datum);
  Erbbaurecht2008::Eingaben e;
  e.seite = r.seiteErbbaurecht ? Erbbaurecht2008::Seite::Erbbaurecht : Erbbaurecht2008::Seite::Belastet;
  e.gesamtwert = gesamt;
  e.gebaeudewert = r.gebaeudewert;
  e.anteil = r.anteil;
  r.aufteilung = Erbbaurecht2008::Berechne(e);
  r.wert = r.aufteilung.wert;
  return r;
}

// The part's Erbbaurecht fields as the Wohnteil printout reads them: on the side of the Erbbaurecht the Gebäudewert
// as the basis of its share; on the burdened land the Ertragswert, the land value where it is the whole value,
// and the Gebäudewert subtracted from it. Without a split only the part's value.
void SchreibeErbbaurecht(ORMIKBBW20& hof, int teil, const Schritte::ErbbaurechtTeil& s, const Wert& wert) {
  Wert anteilErtragswert = 0.0, bodenwert = 0.0, ertragswert = 0.0;
  if (s.sonderfall != 0 && s.ab2007) {
    anteilErtragswert = s.seiteErbbaurecht ? s.gebaeudewert : s.ertragswert;
    ertragswert = s.seiteErbbaurecht ? s.ertragswert : s.gebaeudewert;
    bodenwert = s.seiteErbbaurecht ? s.aufteilung.bodenwert
                : !s.gesamtwert || !s.ertragswert ? std::nullopt
                : *s.gesamtwert > *s.ertragswert ? s.gesamtwert
                                                  : Wert(0.0);
  } else if (s.sonderfall != 0) {
    Wert abgezogen = 0.0, werte = 0.0;
    for (const Schritte::Erbbauzinsabzug& a : s.grundstuecke) {
      if (a.abgezogen) abgezogen = SummeWerte({abgezogen, a.kapitalisierterErbbauzins});
      werte = SummeWerte({werte, a.wert});
    }
    ertragswert = abgezogen;
    anteilErtragswert = s.seiteErbbaurecht ? werte : Wert(0.0);
  }
  Schreibe(hof, hof.m_ErbbaurechtAnteilErtragswert[teil], anteilErtragswert);
  Schreibe(hof, hof.m_ErbbaurechtBodenwert[teil], bodenwert);
  Schreibe(hof, hof.m_ErbbaurechtErtragswert[teil], ertragswert);
  Schreibe(hof, hof.m_ErbbaurechtGrundbesitzwert[teil], wert);
}
}  // namespace

// Recalculates the return for the Stichtag. Fills:
//   m_objWohnteil and every Einlageblatt  ORMIKBBW20b::Berechnen with this return's m_Bebauung and the special
//                          case of its own Grundstück (m_objWohnteil.m_Sonderfall): the values of their parts
//   every use row          ORMIKNutzungenPacht::Berechnen (its standard shares)
//   m_WertBetriebsteil     the Betriebswert by § 142 BewG (Betriebsteil2008) with its steps; not known while a
//                          share it needs is
//   m_WertWohnteil, m_WertBetriebswohnungen  the parts of every Grundstück summed (§ 143); for an anderes Grundstück
//                          the side of its special case after the split of §§ 148, 148a (before 2007 by the
//                          Erbbauzins, from 2007 by the Gebäudewert and the share of the Erbbaurecht)
//   m_Erbbaurecht…[2]      per part, the figures of that split (ErbbaurechtTeil); m_ErbbaurechtGrundbesitzwert the
//                          part's value, also where there is no split
//   m_Grundbesitzwert      § 144: the three values summed, unrounded; the self-determined value where one is given
// Without a law date (Rechtsdatum) every value is not known, and the steps say why.
void ORMIKBBW20::Berechnen(const PtDate& stichtag) {
  ++g_berechnungen;
  const uint32_t sonderfall = m_objWohnteil.m_Sonderfall;
  std::vector<ORMIKBBW20b*> objekte{&m_objWohnteil};
  m_objWohnteil.Berechnen(stichtag, m_Bebauung, sonderfall);
  FuerJedesElement<ORMIKBBW20b>(m_setEinlageblaetter, [&](ORMIKBBW20b& blatt) {
    blatt.Berechnen(stichtag, m_Bebauung, sonderfall);
    objekte.push_back(&blatt);
  });
  FuerJedesElement<ORMIKNutzungenPacht>(m_setNutzungenPacht, [](ORMIKNutzungenPacht& z) { z.Berechnen(); });

  Betriebsteil2008::Ergebnisse betriebsteil = Betriebsteil2008::Berechne(BetriebsteilEingaben(*this, stichtag));
  Schreibe(*this, m_WertBetriebsteil, betriebsteil.wert);

  Schritte::Grundbesitz g;
  g.rechtsdatum = Rechtsdatum(stichtag);
  g.betriebsteil = betriebsteil.wert;
  SetBetriebsteilSchritte(std::move(betriebsteil));
  const bool split = m_Bebauung == Bebauung::Anderes && IstSonderfall(sonderfall);
  for (int teil = 0; teil < 2; ++teil) {
    Schritte::ErbbaurechtTeil& e = g.erbbaurecht[static_cast<size_t>(teil)];
    Wert& wert = g.teile[static_cast<size_t>(teil)];
    if (!g.rechtsdatum) {
      wert = std::nullopt;
    } else if (split) {
      e = IstRechtAb(*g.rechtsdatum, DatumAb2007)
              ? Erbbaurecht2008Teil(objekte, teil, sonderfall, m_objErbbaurecht, *g.rechtsdatum)
              : Erbbaurecht2006Teil(objekte, teil, sonderfall);
      wert = e.wert;
    } else {
      wert = 0.0;
      for (const ORMIKBBW20b* o : objekte) wert = SummeWerte({wert, LiesWert(*o, o->m_AnzusetzenderWert[teil])});
    }
    SchreibeErbbaurecht(*this, teil, e, wert);
  }
  Schreibe(*this, m_WertWohnteil, g.teile[0]);
  Schreibe(*this, m_WertBetriebswohnungen, g.teile[1]);

  g.summe = g.rechtsdatum ? SummeWerte({g.betriebsteil, g.teile[0], g.teile[1]}) : std::nullopt;
  // A Grundbesitzwert of the person's own replaces the computed one, whatever that is.
  g.grundbesitzwert = m_GrundbesitzwertManuell != 0.0 ? Wert(m_GrundbesitzwertManuell) : g.summe;
  g.abrundung = g.rechtsdatum ? Abrundungsschritt(*g.rechtsdatum) : 0.0;
  g.gerundet = g.rechtsdatum && g.grundbesitzwert ? Wert(Abrunden(*g.grundbesitzwert, *g.rechtsdatum)) : std::nullopt;
  Schreibe(*this, m_Grundbesitzwert, g.grundbesitzwert);
  SetGrundbesitzSchritte(std::move(g));
}

const MapSet* ORMIKBBW20::GetVermoegensgegenstandSet() const { return &m_setVermoegensgegenstand; }

// The Grundbesitzwert rounded down by § 139 BewG times the share in it (0 / 0 is no fraction: the whole counts); a
// value that is not known carries 0 and IsVermoegenswertNichtBekannt says so.
double ORMIKBBW20::GetVermoegenswert() const {
  if (IsVermoegenswertNichtBekannt()) return 0.0;
  const double gerundet = *GetGrundbesitzSchritte().gerundet;
  if (m_AnteilNenner == 0) return gerundet;
  return gerundet * m_AnteilZaehler / m_AnteilNenner;
}

bool ORMIKBBW20::IsVermoegenswertNichtBekannt() const {
  return IsNichtBekannt(&m_Grundbesitzwert) || !GetGrundbesitzSchritte().gerundet;
}

namespace {
void Teile(ORMIKBBW20& r, const PtDate&) { ERBVermoegensgegenstand::CalcPosten(r.m_setVermoegensgegenstand); }

// The return's asset item follows it, whichever of its forms, annexes or sheets stored it; no other record takes a
// value from it.
const bool g_registriert = Abhaengigkeiten::Registriere<ORMIKBBW20>(
    [](ORMIKBBW20& r, const PtDate& stichtag) { r.Berechnen(stichtag); }, &Teile, nullptr, nullptr);
}  // namespace
