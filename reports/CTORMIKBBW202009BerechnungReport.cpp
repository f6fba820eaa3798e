/*
 * Prints the farm's valuation as a run of sections, taking finished figures from the record and
 * calculating none itself. Obj_Inhalt is the entry point for a page: it walks the sections in
 * order and notes each finished one in the file-wide s_Zustand, from which the next page resumes.
 * A section method passes a callback to DruckeAbschnitt and writes its lines through
 * Berechnungszeilen; a false from a line that did not fit travels back up and ends the page. The
 * record's method code, tested by Regulaer and Vereinfacht, decides which lines and titles appear.
 */
#include "reports/CTORMIKBBW202009BerechnungReport.h"

#include <initializer_list>

#include "records/TabellenZeile.h"
#include "reports/Berechnungszeilen.h"

namespace {
using Z = Berechnungszeilen;

// Shared by all objects of the class and outlives each of them, so two printouts running at once
// would overwrite each other's position.
CTORMIKBBW202009BerechnungReport::Zustand s_Zustand;

constexpr const char* kTitel = "Land- und forstwirtschaftlicher Grundbesitzwert\n";

// The words of the Betriebsgröße in this printout; row 0 for a value outside the table.
const char* const kGroessen[] = {"", "klein", "mittel", "groß"};

// A line of a section: its text and the record's field.
struct Zeile {
  const char* text;
  // A reference to the record's own field, not a copy: the record identifies an unknown value by
  // the field's address, as in IsNichtBekannt(&r.m_Betriebsgroesse).
  const double& wert;
};

// The lines whose value is not 0, in order, each printed; false at the first that did not fit.
bool Zeilen(const Z& z, const ORMIKBBW202009& r, std::initializer_list<Zeile> zeilen) {
  for (const Zeile& l : zeilen) {
    // A value of 0 is passed over and counts as success, so a list of nothing but zeros prints no
    // line and still returns true.
    if (CTORMIKLandUndForstReport::NichtNull(r, l.wert) && !z.Zeile(l.text, Z::Betrag(r, l.wert))) return false;
  }
  return true;
}
}  // namespace

CTORMIKBBW202009BerechnungReport::CTORMIKBBW202009BerechnungReport(CWnd* parent, const char* layout,
                                                                   const CTKDXProtokollInfo& info,
                                                                   PrinterInfo* printer, ORMIKStamm* stamm,
                                                                   ORMIKBBW202009* bbw202009)
    : CTORMIKLandUndForstReport(parent, layout, info, printer, stamm, kTitel, bbw202009), m_pBBW202009(bbw202009) {
  // Needed because the previous printout leaves its last step behind: starting with nSchritt at 4,
  // every section would count as finished and be skipped.
  ZustandZuruecksetzen();
}

CTORMIKBBW202009BerechnungReport::~CTORMIKBBW202009BerechnungReport() {
  if (m_pBBW202009) m_pBBW202009->Forget();
}

void CTORMIKBBW202009BerechnungReport::ZustandZuruecksetzen() { s_Zustand = Zustand{}; }

// Regulaer and Vereinfacht never hold together, but both are false for a code other than 1, 2, 4
// or 8. Callers must allow for that third case.
bool CTORMIKBBW202009BerechnungReport::Regulaer() const {
  return m_pBBW202009->m_Bewertungsverfahren == 1 || m_pBBW202009->m_Bewertungsverfahren == 2;
}

bool CTORMIKBBW202009BerechnungReport::Vereinfacht() const {
  return m_pBBW202009->m_Bewertungsverfahren == 4 || m_pBBW202009->m_Bewertungsverfahren == 8;
}

// A section that did not fit ends the page; the next page goes on with it, and the sections finished before it are
// not printed again.
bool CTORMIKBBW202009BerechnungReport::Obj_Inhalt(RepObj* body) {
  RepObj* haupt = body->FindObj("Hauptabschnitt");
  // A layout without the main section has nothing to print, so the body reports itself finished
  // instead of asking for another page.
  if (!haupt) return true;
  const ORMIKBBW202009& r = *m_pBBW202009;
  RepObj* abschnitt = haupt->FindObj("Abschnitt");
  // Set outside the steps, so the title is filled in again on a continuation page.
  if (r.m_EigentumsflaecheLandwirtschaft > 0) {
    // The unsigned sum shifts the stored size by one row: 0 gives row 1, "klein", and 2 gives row
    // 3, "groß". A stored -1 wraps around to row 0, the empty text.
    CString groesse = r.IsNichtBekannt(&r.m_Betriebsgroesse)
                          ? CString(NichtBekannt)
                          : CString(TabellenZeile(kGroessen, static_cast<uint32_t>(r.m_Betriebsgroesse) + 1u));
    SetObjText(haupt, "Titel", "Betriebsform: " + Betriebsformtext(r) + " - Betriebsgröße: " + groesse, 1);
  }
  int& schritt = s_Zustand.nSchritt;
  // Runs section n unless it is already finished. A section that is not wanted still advances the
  // step, while one that did not fit leaves it unchanged. If section 2 fails, the step stays at 1,
  // and the next page passes over 1 and calls 2 again.
  auto abschnittFertig = [&](int n, bool drucken, auto section) {
    if (schritt >= n) return true;
    if (drucken && !section()) return false;
    schritt = n;
    return true;
  };
  bool ok = abschnittFertig(1, Regulaer(), [&] { return Obj_GrundbesitzwertReingewinn(abschnitt); }) &&
            abschnittFertig(2, true, [&] { return Obj_GrundbesitzwertMindestwert(abschnitt); }) &&
            abschnittFertig(3, true, [&] { return Obj_GrundbesitzwertFortfuehrungswert(abschnitt); });
  // PrintObj stands before ok so that it runs even after a section failed; the other way round, &&
  // would skip it and the lines that did fit on this page would be lost.
  ok = haupt->PrintObj(1) && ok;
  if (!ok) return false;
  // The self-determined value comes after the main section has printed, so it prints that section
  // once more for itself. Step 4 is reached only when both calls succeed.
  return abschnittFertig(4, r.m_GrundbesitzwertManuell != 0.0, [&] {
    return Obj_GrundbesitzwertManuell(abschnitt, r, r.m_GrundbesitzwertManuell) && haupt->PrintObj(1);
  });
}

unsigned char CTORMIKBBW202009BerechnungReport::Obj_GrundbesitzwertReingewinn(RepObj* abschnitt) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  return DruckeAbschnitt(abschnitt, "Wirtschaftswerte gemäß § 163 BewG (Reingewinnverfahren)", [&](const Z& z) {
    // Without a line object in the layout the section counts as done; returning false would
    // request a new page that could not help.
    if (!z.HatZeile()) return true;
    // The first index is the use, the second the kind of value: 0 Reingewinn, 1 Grund und Boden or
    // Pachtpreis, 3 the Mindestwert.
    const auto& w = r.m_WerteNutzung;
    return Zeilen(z, r,
                  {{"Reingewinn der landwirtschaftlichen Nutzung", w[0][0]},
                   {"Reingewinn der forstwirtschaftlichen Nutzung", w[1][0]},
                   {"Reingewinn der weinbaulichen Nutzung", w[2][0]},
                   {"Reingewinn der gärtnerischen Nutzung", w[3][0]},
                   {"Reingewinn der Sondernutzungen", w[4][0]},
                   {"Reingewinn der sonstigen Nutzungen", w[5][0]},
                   {"Reingewinn der Nebenbetriebe", w[6][0]},
                   {"Reingewinn des Abbaulands", r.m_WerteAbbauGeringstland[0]},
                   {"Reingewinn des Geringstlands", r.m_WerteAbbauGeringstland[2]}}) &&
           z.Summe("Summe der Wirtschaftswerte", Z::Betrag(r, r.m_SummeWirtschaftswerte));
  });
}

unsigned char CTORMIKBBW202009BerechnungReport::Obj_GrundbesitzwertMindestwert(RepObj* abschnitt) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  return DruckeAbschnitt(abschnitt, "Mindestwert gemäß § 164 BewG", [&](const Z& z) {
    const auto& w = r.m_WerteNutzung;
    const auto& ag = r.m_WerteAbbauGeringstland;
    // Another method code prints the title alone.
    if (!z.HatZeile() || (!Regulaer() && !Vereinfacht())) return true;
    // The regular method lists each use's whole Mindestwert from column 3; the simplified one
    // below takes column 1.
    if (Regulaer())
      return Zeilen(z, r,
                    {{"Mindestwert der landwirtschaftlichen Nutzung", w[0][3]},
                     {"Mindestwert der forstwirtschaftlichen Nutzung", w[1][3]},
                     {"Mindestwert der weinbaulichen Nutzung", w[2][3]},
                     {"Mindestwert der gärtnerischen Nutzung", w[3][3]},
                     {"Mindestwert der Sondernutzungen", w[4][3]},
                     {"Mindestwert der sonstigen Nutzungen", w[5][3]},
                     {"Mindestwert der Nebenbetriebe", w[6][3]},
                     {"Mindestwert des Abbaulands", ag[1]},
                     {"Mindestwert des Geringstlands", ag[3]}}) &&
             z.Summe("Mindestwert Pachtpreis und Besatzkapital",
                     Z::Betrag(r, r.m_MindestwertPachtpreisBesatzkapital));
    // Here the gardening and special uses are split by crop: w[3][1] covers only the Gartenland,
    // and the remaining crops come from this array.
    const auto& gs = r.m_MindestwertGartenbauSonder;
    bool ok = Zeilen(z, r,
                     {{"Mindestwert Grund und Boden landwirtschaftliche Nutzung", w[0][1]},
                      {"Mindestwert forstwirtschaftliche Nutzung", w[1][1]},
                      {"Mindestwert weinbauliche Nutzung", w[2][1]},
                      {"Mindestwert Gärtnerische Nutzung - Gartenland", w[3][1]},
                      {"Mindestwert Gärtnerische Nutzung - Anbaufläche unter Glas", gs[0]},
                      {"Mindestwert Gärtnerische Nutzung - Baumschule", gs[1]},
                      {"Mindestwert Gärtnerische Nutzung - Obstplantage", gs[2]},
                      {"Mindestwert Sondernutzungen - Spargel", gs[3]},
                      {"Mindestwert Sondernutzungen - Hopfen und Tabak", gs[4]},
                      {"Mindestwert sonstige land- und forstwirtschaftlichen Nutzungen", w[5][1]},
                      {"Mindestwert Abbauland", ag[1]},
                      {"Mindestwert Geringstland", ag[3]}});
    // Liabilities are listed only in the simplified method, as a negative amount ahead of the
    // total.
    if (ok && NichtNull(r, r.m_VerbindlichkeitenMindestwert))
      ok = z.Zeile("Verbindlichkeiten", Negativ(r, r.m_VerbindlichkeitenMindestwert));
    return ok && z.Summe("Mindestwert Pachtpreis", Z::Betrag(r, r.m_MindestwertPachtpreis));
  });
}

unsigned char CTORMIKBBW202009BerechnungReport::Obj_GrundbesitzwertFortfuehrungswert(RepObj* abschnitt) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  // No title is passed because it depends on the method; the callback sets it.
  return DruckeAbschnitt(abschnitt, nullptr, [&](const Z& z) {
    if (!z.HatZeile()) return true;
    bool ok = true;
    if (Regulaer()) {
      SetObjText(abschnitt, "Titel", "Bewertung des Wirtschaftsteil mit dem Fortführungswert nach § 165 BewG", 1);
      // These two lines print even at 0, unlike those that go through Zeilen.
      ok = z.Zeile("Summe der Wirtschaftswerte", Z::Betrag(r, r.m_SummeWirtschaftswerte)) &&
           z.Zeile("Mindestwert Pachtpreis und Besatzkapital", Z::Betrag(r, r.m_MindestwertPachtpreisBesatzkapital));
    } else if (Vereinfacht()) {
      SetObjText(abschnitt, "Titel",
                 "Bewertung des Wirtschaftsteil vereinfachtes Bewertungsverfahren nach Abschnitt 30 Abs. 9 AEBewLuF",
                 1);
    }
    if (ok && NichtNull(r, r.m_NachgewiesenerGemeinerWert))
      ok = z.Zeile("Nachgewiesener gemeiner Wert des Wirtschaftsteils ",
                   Z::Betrag(r, r.m_NachgewiesenerGemeinerWert));
    ok = ok && z.Zeile(" ") && z.Zeile("Wert des Wirtschaftsteils", Z::Betrag(r, r.m_WertWirtschaftsteil));
    // Once a line has not fitted, ok stays false and the later calls do nothing, so no line prints
    // out of order. With abzug set, the amount is shown as negative.
    auto zeile = [&](const char* text, const double& wert, bool abzug) {
      if (!ok || !NichtNull(r, wert)) return;
      ok = z.Zeile(text, abzug ? Negativ(r, wert) : Z::Betrag(r, wert));
    };
    zeile("Wert der Betriebswohnung abzüglich Verbindlichkeiten", r.m_WertBetriebswohnungen, false);
    zeile("Wert des Wohnteils abzüglich Verbindlichkeiten", r.m_WertWohnteil, false);
    zeile("Abschlag wegen räumlicher Verbindung zur Hofstelle", r.m_AbschlagRaeumlicheVerbindung, true);
    zeile("Steuerbefreiung für zu Wohnzwecken vermietete Grundstücke (§13 c ErbStG)", r.m_Steuerbefreiung13c, true);
    // The total is a computed result rather than a stored field, so Betrag gets no record to look
    // it up in.
    return ok &&
           z.Summe("Grundbesitzwert des Betriebs der Land- und Forstwirtschaft", Z::Betrag(r.Grundbesitzwert()));
  });
}
