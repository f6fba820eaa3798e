/*
 * Computes the value of a farm part by the law until 2008 from the set of rates handed in. Each
 * use is valued from its own, let and leased areas, rounded, and added to its group; forest, other
 * land, sheep and side businesses follow as quantity times rate or as entered amounts. The group
 * sums make up the total unless a single Ertragswert stands in for the whole part.
 */
#include "records/bewertung/Betriebsteil2008.h"

#include <iterator>

#include "kvutil/CTBetrag.h"
#include "records/LandUndForstBis2008Listen.h"

namespace {
using B = Betriebsteil2008;

// A quantity of a row valued at its rate: the EMZ times the rate for code 0, else the area in ha times the rate per
// Ar times 100.
Wert Bewertet(const Wert& menge, const Wert& satz, bool jeEMZ) {
  return Falls(menge && satz, [&] { return *menge * *satz * (jeEMZ ? 1.0 : 100.0); });
}

// Values one block of let or leased land: the full Ertragswert first, then the percentage of it
// that falls on the marked Wirtschaftsgüter.
B::PachtErgebnis PachtBlock(const B::Pacht& p, const Wert& satz, bool jeEMZ) {
  B::PachtErgebnis r;
  r.menge = p.menge;
  r.ertragswert = Bewertet(p.menge, satz, jeEMZ);
  r.markiert = p.markiert;
  Wert summe = 0.0;
  for (size_t k = 0; k < B::kWirtschaftsgueter; ++k) {
    Wert anteil = 0.0;
    // Only a marked Wirtschaftsgut of leased areas needs a share; 0 typed for the block takes the standard share.
    if (!p.menge)
      anteil = std::nullopt;
    else if (p.markiert[k] && *p.menge != 0.0) {
      bool eigener = p.anteil[k] && *p.anteil[k] != 0.0;
      // Records that the standard share was used; it stays untouched for unmarked goods and for a
      // quantity of 0.
      r.standardanteil[k] = !eigener;
      anteil = eigener ? p.anteil[k] : p.standardanteil[k];
    }
    r.anteil[k] = anteil;
    // Shares are percentages, so for areas the division by 100 cancels the 100 Ar of a hectare.
    // Two ha at 3 per Ar are worth 600, and a share of 40 gives 40 × 3 × 2 = 240. For the EMZ
    // there is no such factor and the division remains.
    r.anteilWert[k] = Falls(anteil && p.menge && satz,
                            [&] { return *anteil * *satz * *p.menge / (jeEMZ ? 100.0 : 1.0); });
    summe = SummeWerte({summe, anteil});
  }
  r.anteilSumme = summe;
  // Computed from the summed percentages, not by adding the single amounts: shares of 40 and 10 on
  // those 600 give 300.
  r.anteilAmErtragswert =
      Falls(summe && p.menge && satz, [&] { return *p.menge * (*summe * *satz / (jeEMZ ? 100.0 : 1.0)); });
  return r;
}

// Rounding goes down for what is added and up for what is deducted. Both helpers pass an unknown
// value on.
Wert Ab(const Wert& w) { return Falls(w.has_value(), [&] { return AbrundenAufEuro(*w); }); }
Wert Auf(const Wert& w) { return Falls(w.has_value(), [&] { return AufrundenAufEuro(*w); }); }

B::Zeile Satzzeile(double satz, const Wert& menge, double je) {
  return {satz, menge, Falls(menge.has_value(), [&] { return *menge * satz * je; })};
}

// The Weinbaugebiet of a stored index; one outside the list is row 0 and takes the base rate.
int32_t Gebiet(int32_t index) { return index >= 0 && index < static_cast<int32_t>(std::size(Weinbaugebiete)) ? index : 0; }
}  // namespace

B::NutzungErgebnis Betriebsteil2008::BerechneNutzung(const Nutzung& n, const Wert& satz, double satzJeEMZ) {
  NutzungErgebnis r;
  r.nutzungsart = n.nutzungsart;
  r.satz = satz;
  r.satzJeEMZ = satzJeEMZ;
  if (!satz) {
    // A use the table does not have counts nothing.
    r.summe = 0.0;
    return r;
  }
  const bool jeEMZ = n.nutzungsart == Nutzungsart::Landwirtschaft;
  // The same rate is applied to the EMZ for Landwirtschaft and to hectares for the other uses, so
  // quantity and flag must be chosen together.
  r.eigen = Bewertet(jeEMZ ? n.emzSelbst : n.flaecheSelbst, satz, jeEMZ);
  r.verpachtet = PachtBlock(n.verpachtet, satz, jeEMZ);
  r.zupacht = PachtBlock(n.zupacht, satz, jeEMZ);
  if (jeEMZ) {
    // Known zeros, not unknown values: the sum below needs a known deduction.
    r.intensivErtragswert = r.intensivAbzug = r.intensivMehrwert = 0.0;
  } else {
    r.intensivErtragswert = Bewertet(n.flaecheIntensiv, satz, false);
    // Intensively used land counts at the rate of its use, less its agricultural value by EMZ. One
    // ha at 5 per Ar gives 500, an EMZ of 300 at 0.5 takes off 150, and the Mehrwert is 350.
    r.intensivAbzug = Bewertet(n.emzIntensiv, satzJeEMZ, true);
    r.intensivMehrwert = Falls(r.intensivErtragswert && r.intensivAbzug,
                               [&] { return *r.intensivErtragswert - *r.intensivAbzug; });
  }
  Wert abzug = Auf(r.intensivAbzug);
  // Each part is rounded before adding, while the stored fields keep their unrounded amounts.
  // Parts of 100.7 and 50.6 with a deduction of 20.2 give 100 + 50 − 21 = 129.
  Wert summe = SummeWerte({Ab(r.eigen), Ab(r.verpachtet.anteilAmErtragswert), Ab(r.zupacht.anteilAmErtragswert),
                           Ab(r.intensivErtragswert)});
  r.summe = Falls(summe && abzug, [&] { return *summe - *abzug; });
  return r;
}

Betriebsteil2008::Ergebnisse Betriebsteil2008::Berechne(const Eingaben& e) {
  Ergebnisse r;
  r.saetze = e.saetze;
  // Without rates only the reason is set; the remaining results keep their defaults.
  if (!e.saetze) {
    r.grund = e.ohneRecht;
    return r;
  }
  const Betriebswert2008Saetze& s = *e.saetze;

  // The rows of the first Weinbau block take m_Weinbaugebiet, those after its Flaschenwein row m_Weinbaugebiet2.
  bool zweiterBlock = false;
  r.landwirtschaftlich = r.weinbaulich = r.gaertnerisch = 0.0;
  for (const Nutzung& n : e.nutzungen) {
    const int32_t code = n.nutzungsart;
    const bool weinbau = code >= Nutzungsart::WeinbauTrauben && code <= Nutzungsart::WeinbauFlaschenwein;
    const int32_t gebiet = weinbau ? Gebiet(zweiterBlock ? e.weinbaugebiet2 : e.weinbaugebiet) : 0;
    // The reference points into the list that grows here, so it must not be kept beyond this pass
    // of the loop.
    NutzungErgebnis& ne = r.nutzungen.emplace_back(BerechneNutzung(n, SatzDerNutzung(s, code, gebiet), s.m_JeErtragsmesszahl));
    ne.weinbaugebiet = gebiet;
    // The groups are ranges of codes, so they depend on the numbering of Nutzungsart. A code
    // outside them is still listed as a row but enters no group sum.
    Wert* gruppe = code >= Nutzungsart::Landwirtschaft && code <= Nutzungsart::Spargel ? &r.landwirtschaftlich
                   : weinbau                                                           ? &r.weinbaulich
                   : code >= Nutzungsart::GemueseFreiland && code <= Nutzungsart::Obstbau ? &r.gaertnerisch
                                                                                           : nullptr;
    if (gruppe) *gruppe = SummeWerte({*gruppe, ne.summe});
    // Set after the row is valued, so the Flaschenwein row itself still uses the first Gebiet. The
    // input order of the rows therefore decides their rate, and the flag is not reset later.
    if (code == Nutzungsart::WeinbauFlaschenwein) zweiterBlock = true;
  }

  // The position links each rate to the forest quantity with the same index; the first and last
  // rows share one rate. Changing the order on one side alone would value the wrong stand.
  const double forstSaetze[7] = {s.m_ForstBis10ha,   s.m_Fichte60bis80,  s.m_Fichte80bis100, s.m_FichteUeber100,
                                 s.m_BucheUeber100, s.m_EicheUeber140, s.m_ForstBis10ha};
  Wert forst = 0.0;
  for (size_t i = 0; i < r.forst.size(); ++i) {
    r.forst[i] = Satzzeile(forstSaetze[i], e.forst[i], 100.0);
    forst = SummeWerte({forst, r.forst[i].wert});
  }
  // Kept separately, so the computed sum remains available when an entered value replaces it
  // below.
  r.forstBerechnet = forst;
  // A forest value of its own replaces the computed one; a 0, typed or not, leaves the computed one.
  r.forstwirtschaftlich = !e.forstManuell ? std::nullopt : *e.forstManuell != 0.0 ? e.forstManuell : forst;

  r.geringstland = Satzzeile(s.m_Geringstland, e.geringstland, 100.0);
  r.abbauland = Satzzeile(RechtBis2008::AbbaulandJeAr.m_Wert, e.abbauland, 100.0);
  r.weihnachtsbaumEigentum = Satzzeile(s.m_Weihnachtsbaum, e.weihnachtsbaumEigentum, 100.0);
  r.weihnachtsbaumZupacht = Satzzeile(s.m_Weihnachtsbaum, e.weihnachtsbaumZupacht, 100.0);
  // Counted per animal, hence the factor 1 instead of the 100 Ar per hectare of the rows above.
  r.wanderschaeferei = Satzzeile(s.m_Wanderschaeferei, e.mutterschafe, 1.0);
  Wert einzel = 0.0;
  for (const Wert& w : e.einzelertragswerte) einzel = SummeWerte({einzel, w});
  r.summeSonstige =
      SummeWerte({r.weihnachtsbaumEigentum.wert, r.weihnachtsbaumZupacht.wert, r.wanderschaeferei.wert, einzel});
  // Contains the previous sum, so only this one goes into the total; adding both would count the
  // other uses twice.
  r.summeSonstigeMitGeringstAbbauland = SummeWerte({r.summeSonstige, r.geringstland.wert, r.abbauland.wert});
  Wert neben = 0.0;
  for (const Wert& w : e.nebenbetriebe) neben = SummeWerte({neben, w});
  r.summeNebenbetriebe = neben;
  r.gemeinschaftlicheTierhaltung = e.gemeinschaftlicheTierhaltung;
  r.einzelertragswertBetriebsteil = e.einzelertragswertBetriebsteil;

  // With a single Ertragswert the group sums are bypassed but stay filled in the result, so they
  // need not add up to this value.
  r.wert = e.einzelertragswert
               ? e.einzelertragswertBetriebsteil
               : SummeWerte({r.landwirtschaftlich, r.forstwirtschaftlich, r.weinbaulich, r.gaertnerisch,
                             r.summeSonstigeMitGeringstAbbauland, r.summeNebenbetriebe, r.gemeinschaftlicheTierhaltung});
  return r;
}
