/*
 * Prints how the value of the Betriebsteil is made up: the use rows of the record first, then the
 * forest and the other sections, and the total last. Obj_Inhalt is entered again for a further
 * page and resumes from the static s_zustand, which holds the row position and the number of the
 * last finished section. Amounts come from the valuation's steps, matched to the rows by position,
 * or from record fields. The methods share one Hauptabschnitt, its Abschnitt and its Listzeile, so
 * a section that stops early has to clear or print them before the next one uses them.
 */
#include "reports/CTORMIKBBW20BetriebsteilReport.h"

#include <iterator>

#include "kvutil/StrmFmt.h"
#include "records/LandUndForstBis2008Listen.h"
#include "records/ORMIKNutzungenPacht.h"
#include "reports/Berechnungszeilen.h"
#include "reports/LandUndForstBis2008Druck.h"

namespace {
// Two positions in one: zeilen follows the use rows and remembers which groups were printed, while
// nSchritt numbers the finished sections, 9 for the forest and 10 to 14 for what follows the rows.
CTORMIKBBW20BetriebsteilReport::Zustand s_zustand;

using namespace LandUndForstBis2008Druck;
using Z = Berechnungszeilen;
using Ergebnis = Betriebsteil2008::NutzungErgebnis;

// A row the last calculation did not reach (the set changed since): nothing of it is known.
const Ergebnis kUnbewertet{};

// A share can be absent, which is not the same as 0: an absent one prints the text for unknown, 0
// prints as 0,00 %.
CString Prozent(const Wert& anteil) {
  return anteil ? Z::Betrag(*anteil, 2) + " %" : CString(CTORMIKReport::NichtBekannt);
}

CString Flaeche(double ha) { return Z::Betrag(ha, 2); }

// "Ertragswert 1.000 EMZ * 0,35 EUR" for code 0, "Ertragswert 2,00 ha * 57 EUR/Ar" for the other uses.
CString Ertragswerttext(const Ergebnis& e, double emz, double flaeche) {
  // The landwirtschaftliche Nutzung is measured in EMZ, the other uses by area. The area is in
  // hectares and the rate per Ar, so 2,00 ha at 57 EUR/Ar stand for 200 * 57 = 11.400 EUR.
  if (e.nutzungsart == Nutzungsart::Landwirtschaft)
    return "Ertragswert " + Z::Betrag(emz, 0) + " EMZ * " + Z::Betrag(e.satz, 2) + " EUR";
  return "Ertragswert " + Flaeche(flaeche) + " ha * " + Z::Betrag(e.satz, 0) + " EUR/Ar";
}

// Lets a caller find out before the first line whether a table has anything to print, so that a
// title does not end up above nothing. N is deduced from the array, so a table can grow without a
// change here.
template <size_t N>
bool EinerVorhanden(const ORMIKBBW20& b, const Betrag (&tabelle)[N]) {
  for (const Betrag& t : tabelle)
    if (Vorhanden(b, b.*t.feld)) return true;
  return false;
}

// A line of its text and amount for each amount of the table that is present; false when one did not fit.
template <size_t N>
bool Betragszeilen(RepObj* zeile, const ORMIKBBW20& b, const Betrag (&tabelle)[N]) {
  // The table holds pointers to members, and b.*t.feld yields the record's own field, which
  // Vorhanden and Betrag take together with the record.
  for (const Betrag& t : tabelle)
    if (Vorhanden(b, b.*t.feld) && !DruckeZeile(zeile, {{"Spalte 1", t.text}, {"Spalte 3", Z::Betrag(b, b.*t.feld)}}))
      return false;
  return true;
}
}  // namespace

CTORMIKBBW20BetriebsteilReport::CTORMIKBBW20BetriebsteilReport(CWnd* parent, const char* layout,
                                                               const CTKDXProtokollInfo& info, PrinterInfo* printer,
                                                               ORMIKStamm* stamm, ORMIKBBW20* bbw20)
    : CTORMIKLandUndForstReport(parent, layout, info, printer, stamm,
                                "Land- und forstwirtschaftlicher Grundbesitzwert - Wert des Betriebsteils\n", bbw20),
      m_pBBW20(bbw20) {
  // A printout that was ended early must not make this one start in the middle.
  ZustandZuruecksetzen();
}

// The use rows and valuation steps are reached through this record, so it is released only when
// the report ends.
CTORMIKBBW20BetriebsteilReport::~CTORMIKBBW20BetriebsteilReport() {
  if (m_pBBW20) m_pBBW20->Forget();
}

void CTORMIKBBW20BetriebsteilReport::ZustandZuruecksetzen() { s_zustand = {}; }

bool CTORMIKBBW20BetriebsteilReport::Obj_Inhalt(RepObj* body) {
  RepObj* haupt = RepObj::FindObj(body, "Hauptabschnitt");
  RepObj* abschnitt = RepObj::FindObj(haupt, "Abschnitt");
  // A layout without these two objects has nowhere to print, and true ends the report instead of
  // asking for another page.
  if (!haupt || !abschnitt) return true;
  RepObj* zeile = abschnitt->FindObj("Listzeile");
  Zustand& s = s_zustand;
  const std::vector<Ergebnis>& ergebnisse = m_pBBW20->GetBetriebsteilSchritte().nutzungen;
  // Row and result belong together by position, so the set must still have the order in which it
  // was valued. With 18 results and 20 rows, the rows at index 18 and 19 are printed with
  // kUnbewertet.
  bool zeilen = s.zeilen.DruckeZeilen(m_pBBW20->m_setNutzungenPacht, haupt, [&](const ORMIKNutzungenPacht& z) {
    const size_t i = static_cast<size_t>(s.zeilen.Zeile());
    return Nutzungszeile(haupt, abschnitt, zeile, z, i < ergebnisse.size() ? ergebnisse[i] : kUnbewertet);
  });
  if (!zeilen) return false;
  struct Abschnitt {
    int schritt;
    bool (CTORMIKBBW20BetriebsteilReport::*drucke)(RepObj*);
  };
  // Pairs the step with the method that completes it. The numbers must rise in list order, because
  // a stored step also marks the lower ones as finished.
  for (const Abschnitt& a : {Abschnitt{10, &CTORMIKBBW20BetriebsteilReport::Obj_GeringstAbbau},
                             Abschnitt{11, &CTORMIKBBW20BetriebsteilReport::Obj_LaFoSonstige},
                             Abschnitt{12, &CTORMIKBBW20BetriebsteilReport::Obj_Nebenbetriebe}}) {
    if (s.nSchritt >= a.schritt) continue;
    if (!(this->*a.drucke)(haupt)) {
      // Drops what the unfinished section left in the shared main section. The step is not
      // advanced, so the next page starts that section again from its beginning.
      haupt->ClearObj();
      return false;
    }
    s.nSchritt = a.schritt;
  }
  return Schluss(haupt, abschnitt, zeile);
}

// The last three value lines, each closing its own main section. An absent amount only advances
// the step. The final line needs no step: if it does not fit, nSchritt is 14 and the next page
// prints just this line.
bool CTORMIKBBW20BetriebsteilReport::Schluss(RepObj* haupt, RepObj* abschnitt, RepObj* zeile) {
  const ORMIKBBW20& b = *m_pBBW20;
  Zustand& s = s_zustand;
  // Takes the amount by reference so that Betrag is given the record's field and not a copy.
  auto wertzeile = [&](const char* text, const double& wert) {
    return DruckeZeile(zeile, {{"Text", text}, {"Wert", Z::Betrag(b, wert)}}) && abschnitt->PrintObj(1);
  };
  if (s.nSchritt < 13) {
    if (Vorhanden(b, b.m_AnteileGemeinschaftlicheTierhaltung) &&
        !Schliesse(haupt,
                   wertzeile("Anteile an gemeinschaftlicher Tierhaltung", b.m_AnteileGemeinschaftlicheTierhaltung)))
      return false;
    s.nSchritt = 13;
  }
  if (s.nSchritt < 14) {
    if (Vorhanden(b, b.m_EinzelertragswertBetriebsteil) &&
        !Schliesse(haupt,
                   wertzeile("Einzelertragswert für den gesamten Betriebsteil", b.m_EinzelertragswertBetriebsteil)))
      return false;
    s.nSchritt = 14;
  }
  return Schliesse(haupt, wertzeile("Wert des Betriebsteils", b.m_WertBetriebsteil));
}

// Prints one row of the use set in up to three blocks (own land, land let, land leased in),
// preceded by the forest or followed by a group sum where the code calls for it. False means that
// the page is full.
bool CTORMIKBBW20BetriebsteilReport::Nutzungszeile(RepObj* haupt, RepObj* abschnitt, RepObj* zeile,
                                                   const ORMIKNutzungenPacht& z, const Ergebnis& e) {
  const int32_t code = z.m_Nutzungsart;
  const Nutzung* nutzung = NutzungMitCode(code);
  // A code the use table does not have is valued at nothing and prints nothing.
  if (!nutzung) return true;
  Zustand& s = s_zustand;
  // The forest comes before the first row after the landwirtschaftliche Nutzung, also when that row prints nothing.
  if (code >= Nutzungsart::WeinbauTrauben && s.nSchritt < 9) {
    if (!Obj_Forstwirtschaft(haupt)) return false;
    s.nSchritt = 9;
  }
  const bool landwirtschaft = code == Nutzungsart::Landwirtschaft;
  // For the landwirtschaftliche Nutzung an EMZ alone opens the block, even without an area; for
  // other uses the area decides.
  const bool eigen =
      (landwirtschaft && z.m_EMZSelbstbewirtschaftet != 0.0) || Vorhanden(z, z.m_FlaecheSelbstbewirtschaftet);
  const bool verpachtet = (landwirtschaft && z.m_EMZVerpachtet != 0.0) || Vorhanden(z, z.m_FlaecheVerpachtet);
  const bool zupacht = Vorhanden(z, z.m_FlaecheZupacht);
  // Intensive use is a matter of the other uses only. There the leased EMZ is the part to be
  // deducted, so either figure is enough to show the calculation.
  const bool intensiv = !landwirtschaft && (Vorhanden(z, z.m_FlaecheIntensivnutzung) || Vorhanden(z, z.m_EMZZupacht));
  // Wider than zupacht: a use with no leased area but 2,00 ha of intensive use still gets the
  // block, which then holds just the intensive lines.
  const bool zupachtBlock = zupacht || Vorhanden(z, z.m_EMZZupacht) || Vorhanden(z, z.m_FlaecheIntensivnutzung);

  if (eigen || verpachtet || zupachtBlock) {
    s.zeilen.Ueberschrift(haupt, *nutzung, e.weinbaugebiet);

    if (eigen) {
      SetObjText(abschnitt, "Titel", "Eigentumsflächen selbst bewirtschaftet", 1);
      if (!DruckeZeile(zeile,
                       {{"Spalte 1", Ertragswerttext(e, z.m_EMZSelbstbewirtschaftet, z.m_FlaecheSelbstbewirtschaftet)},
                        {"Spalte 4", Z::Betrag(e.eigen)}}) ||
          !abschnitt->PrintObj(1))
        return false;
    }
    if (verpachtet) {
      SetObjText(abschnitt, "Titel", "Eigentumsflächen verpachtet", 1);
      if (!Pachtzeilen(zeile, e, e.verpachtet, z.m_EMZVerpachtet, z.m_FlaecheVerpachtet) || !abschnitt->PrintObj(1))
        return false;
    }
    if (zupachtBlock) {
      SetObjText(abschnitt, "Titel", "Zupachtflächen", 1);
      // From here ok carries the result along instead of returning at once, so that the section is
      // closed in one place, by Schliesse below.
      bool ok = !zupacht || Pachtzeilen(zeile, e, e.zupacht, z.m_EMZZupacht, z.m_FlaecheZupacht);
      if (ok && intensiv) {
        // An empty line, then the extra value step by step: the yield of the intensive area, less
        // what the same land counts for by EMZ, gives the Mehrwert. A yield of 11.400 less 1.400
        // reads 10.000 in the last line. The three amounts are taken from the result, none is
        // computed here.
        ok = DruckeZeile(zeile, {{"Spalte 1", " "}}) &&
             DruckeZeile(zeile, {{"Spalte 1", "Ertragswert " + Flaeche(z.m_FlaecheIntensivnutzung) + " ha * " +
                                                  Z::Betrag(e.satz, 0) + " EUR/Ar"},
                                 {"Spalte 3", Z::Betrag(e.intensivErtragswert)}}) &&
             DruckeZeile(zeile, {{"Spalte 1", "- EW landw. Nutzung " + Z::Betrag(z.m_EMZZupacht, 2) + " EMZ * " +
                                                  Z::Betrag(e.satzJeEMZ, 2) + " EUR"},
                                 {"Spalte 3", Z::Betrag(e.intensivAbzug)}}) &&
             DruckeZeile(zeile, {{"Spalte 1", "Mehrwert für die Intensivnutzung"},
                                 {"Spalte 4", Z::Betrag(e.intensivMehrwert)}});
      }
      if (!Schliesse(abschnitt, ok)) return false;
    }
  }

  // The line of the group the row closes: the group's sum of rounded row totals, as the valuation summed it.
  const Betriebsteil2008::Ergebnisse& schritte = m_pBBW20->GetBetriebsteilSchritte();
  const char* gruppentext = nullptr;
  const Wert* gruppe = nullptr;
  // Outside the block above, so the sum is printed even when the closing row itself has nothing to
  // show. It hangs on the row with the closing code, so the rows must come in group order for the
  // sum to stand below its group. The landwirtschaftliche sum depends on its value, the other two
  // on whether rows of their group were printed.
  if (code == Nutzungsart::Spargel && NichtNullWert(schritte.landwirtschaftlich)) {
    gruppentext = "Ertragswert landwirtschaftliche Nutzung";
    gruppe = &schritte.landwirtschaftlich;
  } else if (code == Nutzungsart::WeinbauFlaschenwein && s.zeilen.WeinGedruckt() && s.zeilen.ZweiteWeingruppe()) {
    gruppentext = "Ertragswert weinbauliche Nutzung";
    gruppe = &schritte.weinbaulich;
  } else if (code == Nutzungsart::Obstbau && s.zeilen.GartenGedruckt()) {
    gruppentext = "Ertragswert gärtnerische Nutzung";
    gruppe = &schritte.gaertnerisch;
  }
  // The line is skipped when gruppe is null, that is, for rows that close no group.
  if (gruppe && !(DruckeZeile(zeile, {{"Text", gruppentext}, {"Wert", Z::Betrag(*gruppe)}}) && abschnitt->PrintObj(1)))
    return false;
  return haupt->PrintObj(1);
}

// Shows how much of a yield value counts for leased land: the full value, the share of the items
// marked as counted, and their total. Serves both land let and land leased in, with p as the
// matching result.
bool CTORMIKBBW20BetriebsteilReport::Pachtzeilen(RepObj* zeile, const Ergebnis& e,
                                                 const Betriebsteil2008::PachtErgebnis& p, double emz,
                                                 double flaeche) const {
  const bool landwirtschaft = e.nutzungsart == Nutzungsart::Landwirtschaft;
  // The quantity that the first line names. If it is 0, the loop prints no item, while the lines
  // before and after it still appear.
  const double menge = landwirtschaft ? emz : flaeche;
  if (!DruckeZeile(zeile, {{"Spalte 1", Ertragswerttext(e, emz, flaeche)}, {"Spalte 2", Z::Betrag(p.ertragswert)}}) ||
      !DruckeZeile(zeile, {{"Spalte 1", "davon anzusetzen Anteile für "}}))
    return false;
  for (size_t k = 0; k < Betriebsteil2008::kWirtschaftsgueter; ++k) {
    // A Wirtschaftsgut not counted leaves its line empty.
    if (menge == 0.0 || !p.markiert[k]) continue;
    if (!DruckeZeile(zeile, {{"Spalte 1", Wirtschaftsgut(static_cast<int32_t>(k))},
                             {"Spalte 2", Prozent(p.anteil[k])},
                             {"Spalte 3", Z::Betrag(p.anteilWert[k])}}))
      return false;
  }
  return DruckeZeile(zeile, {{"Text", "Anteil am Ertragswert"}, {"Spalte 4", Z::Betrag(p.anteilAmErtragswert)}});
}

// Finds the shared objects for a section and sets its title. False means that the layout offers
// nothing to print on, which callers turn into true, a finished section. The title is set before
// the check, so a main section lacking its parts is cleared again.
bool CTORMIKBBW20BetriebsteilReport::Oeffne(RepObj* haupt, const char* titel, RepObj*& abschnitt, RepObj*& zeile) {
  abschnitt = RepObj::FindObj(haupt, "Abschnitt");
  zeile = RepObj::FindObj(abschnitt, "Listzeile");
  if (!haupt) return false;
  if (titel) SetObjText(haupt, "Titel", titel, 1);
  if (abschnitt && zeile) return true;
  haupt->ClearObj();
  return false;
}

bool CTORMIKBBW20BetriebsteilReport::Obj_Forstwirtschaft(RepObj* haupt) {
  RepObj *abschnitt, *zeile;
  if (!Oeffne(haupt, "Forstwirtschaftliche Nutzung", abschnitt, zeile)) return true;
  const ORMIKBBW20& b = *m_pBBW20;
  const Betriebsteil2008::Ergebnisse& schritte = b.GetBetriebsteilSchritte();
  bool gedruckt = false;
  // The index ties the table to schritte.forst, so both must keep the same order. A line without
  // an area is skipped but still uses up its index.
  for (size_t i = 0; i < std::size(Forstzeilen); ++i) {
    const Forstzeile& f = Forstzeilen[i];
    const double& flaeche = b.*f.flaeche;
    if (!Vorhanden(b, flaeche)) continue;
    gedruckt = true;
    if (!DruckeZeile(zeile, {{"Spalte 1", f.text},
                             {"Spalte 2", Flaeche(flaeche) + " ha"},
                             {"Spalte 3l", f.satz},
                             {"Spalte 4", Z::Betrag(schritte.forst[i].wert)}}))
      return false;
  }
  if (Vorhanden(b, b.m_ErtragswertForstManuell)) {
    gedruckt = true;
    if (!DruckeZeile(
            zeile, {{"Spalte 1", "selbst ermittelter Wert"}, {"Spalte 4", Z::Betrag(b, b.m_ErtragswertForstManuell)}}))
      return false;
  }
  // Without a forest line the title set by Oeffne must not stay in the main section, which the use
  // row prints next. Whether the section fitted is kept before the clearing and returned.
  if (!gedruckt) {
    bool passt = abschnitt->PrintObj(1);
    haupt->ClearObj();
    return passt;
  }
  // An own value of 0 prints its line and leaves the computed value as the forest's.
  return DruckeZeile(zeile, {{"Text", "Ertragswert forstwirtschaftliche Nutzung"},
                             {"Wert", Z::Betrag(schritte.forstwirtschaftlich)}}) &&
         abschnitt->PrintObj(1) && haupt->PrintObj(1);
}

// Prints up to two titled blocks, one for each kind of land that is present, and then the main
// section.
bool CTORMIKBBW20BetriebsteilReport::Obj_GeringstAbbau(RepObj* haupt) {
  // The main section gets no title of its own.
  RepObj *abschnitt, *zeile;
  if (!Oeffne(haupt, nullptr, abschnitt, zeile)) return true;
  const ORMIKBBW20& b = *m_pBBW20;
  const Betriebsteil2008::Ergebnisse& schritte = b.GetBetriebsteilSchritte();
  struct Land {
    const char* titel;
    const double& flaeche;
    const char* satz;
    const Betriebsteil2008::Zeile& schritt;
  };
  // The rates stand in the label texts, while the amounts come from the valuation, so a changed
  // rate has to be changed in both places. By its label, 2,00 ha of Geringstland are 200 Ar * 0,26
  // EUR = 52 EUR.
  for (const Land& l : {Land{"Geringstland", b.m_FlaecheGeringstland, " ha * 0,26 EUR/Ar", schritte.geringstland},
                        Land{"Abbauland", b.m_FlaecheAbbauland, " ha * 5,0 EUR/Ar", schritte.abbauland}}) {
    if (!Vorhanden(b, l.flaeche)) continue;
    SetObjText(abschnitt, "Titel", l.titel, 1);
    if (!DruckeZeile(
            zeile, {{"Spalte 1", "Ertragswert " + Flaeche(l.flaeche) + l.satz}, {"Wert", Z::Betrag(l.schritt.wert)}}) ||
        !abschnitt->PrintObj(1))
      return false;
  }
  return haupt->PrintObj(1);
}

bool CTORMIKBBW20BetriebsteilReport::Obj_LaFoSonstige(RepObj* haupt) {
  RepObj *abschnitt, *zeile;
  if (!Oeffne(haupt, "Sonstige land- und forstwirtschaftliche Nutzung", abschnitt, zeile)) return true;
  const ORMIKBBW20& b = *m_pBBW20;
  const Betriebsteil2008::Ergebnisse& schritte = b.GetBetriebsteilSchritte();
  // Set as soon as a line is tried; it decides at the end between the sum line and clearing the
  // title.
  bool gedruckt = false;
  // One titled block of lines on the section.
  auto block = [&](const char* titel, const CString& text, const Wert& wert) {
    gedruckt = true;
    SetObjText(abschnitt, "Titel", titel, 1);
    return DruckeZeile(zeile, {{"Spalte 1", text}, {"Spalte 3", Z::Betrag(wert)}}) && abschnitt->PrintObj(1);
  };
  const bool eigentum = Vorhanden(b, b.m_FlaecheWeihnachtsbaumEigentum);
  const bool zupacht = Vorhanden(b, b.m_FlaecheWeihnachtsbaumZupacht);
  if (eigentum || zupacht) {
    SetObjText(abschnitt, "Titel", "Weihnachtsbaumkultur", 1);
    // Printed with the title alone, as a heading above the separate blocks for owned and leased
    // land. At least one of them follows, because the outer condition asked for either.
    if (!abschnitt->PrintObj(1)) return false;
    auto weihnachtsbaum = [&](const char* titel, double flaeche, const Betriebsteil2008::Zeile& s) {
      return block(titel, "Ertragswert " + Flaeche(flaeche) + " ha * " + Z::Betrag(s.satz, 0) + " EUR/Ar", s.wert);
    };
    if (eigentum &&
        !weihnachtsbaum("Eigentumsflächen", b.m_FlaecheWeihnachtsbaumEigentum, schritte.weihnachtsbaumEigentum))
      return false;
    if (zupacht && !weihnachtsbaum("Zupachtflächen", b.m_FlaecheWeihnachtsbaumZupacht, schritte.weihnachtsbaumZupacht))
      return false;
  }
  if (Vorhanden(b, b.m_AnzahlMutterschafe)) {
    // Counted by head and not by area: 100 Mutterschafe at a rate of 10 EUR would stand for 1.000
    // EUR. The rate is read from the step.
    const Betriebsteil2008::Zeile& s = schritte.wanderschaeferei;
    if (!block(
            "Wanderschäferei",
            "Ertragswert " + Z::Betrag(b.m_AnzahlMutterschafe, 0) + " Mutterschafe * " + Z::Betrag(s.satz, 0) + " EUR",
            s.wert))
      return false;
  }
  // These lines share one section, which is not printed here, so the sum line below is added to
  // the same section.
  if (EinerVorhanden(b, Einzelertragswerte)) {
    gedruckt = true;
    SetObjText(abschnitt, "Titel", "Einzelertragswerte", 1);
    if (!Betragszeilen(zeile, b, Einzelertragswerte)) return false;
  }
  // Nothing to print is not a lack of space: the title is cleared and true lets the report go on
  // on the same page.
  if (!gedruckt) {
    haupt->ClearObj();
    return true;
  }
  // This sum leaves out Geringst- and Abbauland, which have their own section before this one.
  return DruckeZeile(zeile, {{"Text", "Summe sonstige land- und forstwirtschaftliche Nutzung"},
                             {"Wert", Z::Betrag(schritte.summeSonstige)}}) &&
         abschnitt->PrintObj(1) && haupt->PrintObj(1);
}

bool CTORMIKBBW20BetriebsteilReport::Obj_Nebenbetriebe(RepObj* haupt) {
  RepObj *abschnitt, *zeile;
  if (!Oeffne(haupt, "Nebenbetriebe", abschnitt, zeile)) return true;
  const ORMIKBBW20& b = *m_pBBW20;
  // Asked before the first line, so an empty table leaves neither a title nor a sum of nothing.
  // The valuation's sum then closes the same section as the single amounts.
  if (!EinerVorhanden(b, Nebenbetriebe)) {
    haupt->ClearObj();
    return true;
  }
  if (!Betragszeilen(zeile, b, Nebenbetriebe)) return false;
  return DruckeZeile(zeile, {{"Text", "Summe Nebenbetriebe"},
                             {"Wert", Z::Betrag(b.GetBetriebsteilSchritte().summeNebenbetriebe)}}) &&
         abschnitt->PrintObj(1) && haupt->PrintObj(1);
}
