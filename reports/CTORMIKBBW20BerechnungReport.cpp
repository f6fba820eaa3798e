/*
 * Prints a calculation in five parts from figures that the record and its valuation already hold.
 * Obj_Inhalt goes through the parts in a fixed order and is entered again for a further page,
 * where the step in the static s_zustand tells it which part comes next. The part methods fill
 * their rows through DruckeAbschnitt and return false when space ran out, which stops the chain
 * without advancing the step. The record is read throughout and released in the destructor.
 */
#include "reports/CTORMIKBBW20BerechnungReport.h"

#include <string>

#include "records/ERBVermoegensgegenstand.h"
#include "reports/Berechnungszeilen.h"
#include "reports/LandUndForstBis2008Druck.h"

namespace {
CTORMIKBBW20BerechnungReport::Zustand s_zustand;

using Z = Berechnungszeilen;
using LandUndForstBis2008Druck::NichtNullWert;
using LandUndForstBis2008Druck::Schliesse;

}  // namespace

CTORMIKBBW20BerechnungReport::CTORMIKBBW20BerechnungReport(CWnd* parent, const char* layout,
                                                           const CTKDXProtokollInfo& info, PrinterInfo* printer,
                                                           ORMIKStamm* stamm, ORMIKBBW20* bbw20)
    : CTORMIKLandUndForstReport(parent, layout, info, printer, stamm,
                                "Land- und forstwirtschaftlicher Grundbesitzwert\n", bbw20),
      m_pBBW20(bbw20) {
  // A printout that was ended early must not make this one start in the middle.
  ZustandZuruecksetzen();
}

CTORMIKBBW20BerechnungReport::~CTORMIKBBW20BerechnungReport() {
  if (m_pBBW20) m_pBBW20->Forget();
}

void CTORMIKBBW20BerechnungReport::ZustandZuruecksetzen() { s_zustand = {}; }

// Each part prints once: a part that did not fit ends the page, and the next page goes on with it.
bool CTORMIKBBW20BerechnungReport::Obj_Inhalt(RepObj* body) {
  RepObj* haupt = RepObj::FindObj(body, "Hauptabschnitt");
  if (!haupt) return true;
  RepObj* abschnitt = haupt->FindObj("Abschnitt");
  const ORMIKBBW20& b = *m_pBBW20;
  int& schritt = s_zustand.nSchritt;
  // Runs one part: a step already reached is skipped, a part with nothing to show only advances
  // the step, and one that does not fit leaves it as it was. The part comes as a callable so that
  // no row is written before these tests. Without Wohn values the step moves silently to 1; if the
  // Betriebsteil then does not fit, it stays 1 and the next page begins with part 2.
  auto teil = [&](int nach, bool drucken, auto drucke) {
    if (schritt >= nach) return true;
    if (drucken && !Schliesse(haupt, drucke())) return false;
    schritt = nach;
    return true;
  };
  // The && chain keeps the order, so the sum is not reached before the values it follows are
  // finished. After part 5 a further call would print nothing and return true.
  return teil(1, NichtNull(b, b.m_WertWohnteil) || NichtNull(b, b.m_WertBetriebswohnungen),
              [&] { return Obj_GrundbesitzwertWohnen(abschnitt); }) &&
         teil(2, NichtNull(b, b.m_WertBetriebsteil), [&] { return Obj_GrundbesitzwertBetriebsteil(abschnitt); }) &&
         teil(3, NichtNull(b, b.m_GrundbesitzwertManuell),
              [&] { return Obj_GrundbesitzwertManuell(abschnitt, b, b.m_GrundbesitzwertManuell); }) &&
         teil(4, true, [&] { return Summe(abschnitt); }) &&
         teil(5, true, [&] { return Obj_GrundbesitzwertAnteil(abschnitt); });
}

unsigned char CTORMIKBBW20BerechnungReport::Obj_GrundbesitzwertWohnen(RepObj* abschnitt) {
  const ORMIKBBW20& b = *m_pBBW20;
  return DruckeAbschnitt(abschnitt, nullptr, [&](const Z& z) {
    // The pairs hold references, so NichtNull and Betrag see the record's own fields. A null value
    // gets no row: with a Wohnteil alone, one row appears.
    for (const auto& [text, wert] : {std::pair<const char*, const double&>{"Wert des Wohnteils", b.m_WertWohnteil},
                                     {"Wert der Betriebswohnungen", b.m_WertBetriebswohnungen}})
      if (NichtNull(b, wert) && !(z.Zeile(text, Z::Betrag(b, wert)) && z.Drucke())) return false;
    return true;
  });
}

unsigned char CTORMIKBBW20BerechnungReport::Obj_GrundbesitzwertBetriebsteil(RepObj* abschnitt) {
  const ORMIKBBW20& b = *m_pBBW20;
  const Betriebsteil2008::Ergebnisse& s = b.GetBetriebsteilSchritte();
  return DruckeAbschnitt(abschnitt, nullptr, [&](const Z& z) {
    if (!z.HatZeile()) return true;
    if (!(z.Zeile("Wert des Betriebsteils") && z.Zeile(" "))) return false;
    // The use groups as the valuation summed them; Geringst- and Abbauland count with the other uses here.
    struct Gruppe {
      const char* text;
      const Wert& wert;
      bool drucken;
    };
    // The list is in print order. The landwirtschaftliche row also needs at least one entry in
    // m_setNutzungenPacht; for the other rows the value alone decides.
    for (const Gruppe& g :
         {Gruppe{"Ertragswert landwirtschaftliche Nutzung", s.landwirtschaftlich, b.m_setNutzungenPacht.GetNum() > 0},
          Gruppe{"Ertragswert forstwirtschaftliche Nutzung", s.forstwirtschaftlich, true},
          Gruppe{"Ertragswert weinbauliche Nutzung", s.weinbaulich, true},
          Gruppe{"Ertragswert gärtnerische Nutzung", s.gaertnerisch, true},
          Gruppe{"Summe sonstige land- und forstwirtschaftliche Nutzung", s.summeSonstigeMitGeringstAbbauland, true},
          Gruppe{"Summe Nebenbetriebe", s.summeNebenbetriebe, true},
          Gruppe{"Anteile an gemeinschaftlicher Tierhaltung", s.gemeinschaftlicheTierhaltung, true}})
      if (g.drucken && NichtNullWert(g.wert) && !z.Spalten(g.text, Z::Betrag(g.wert))) return false;
    // The total is the record's field and is not added up from the rows above.
    return z.Zeile(" ") && z.Zeile("Wert des Betriebsteils", Z::Betrag(b, b.m_WertBetriebsteil));
  });
}

// The three parts also beside a self-determined value; the rounded value starts from the record's Grundbesitzwert,
// in which the valuation has taken that value into account, at the step of § 139 BewG of the Stichtag (500 EUR from
// 2002).
bool CTORMIKBBW20BerechnungReport::Summe(RepObj* abschnitt) {
  const BewertungsschritteBis2008::Grundbesitz& g = m_pBBW20->GetGrundbesitzSchritte();
  return DruckeAbschnitt(abschnitt, nullptr, [&](const Z& z) {
    // The sum goes out before HatZeile is asked, so only the rounded value depends on there being
    // a row.
    if (!(z.Summe("Grundbesitzwert", Z::Betrag(g.summe)) && z.Drucke())) return false;
    if (!z.HatZeile()) return true;
    // Serves the label only; the amount beside it is the valuation's own rounded value. A step of
    // 0 falls back to 500, and a sum of 123.750 rounded down to full 500 EUR reads 123.500.
    const double schritt = g.abrundung > 0.0 ? g.abrundung : 500.0;
    return z.Zeile("Grundbesitzwert, abgerundet auf volle " + Z::Betrag(schritt) + " EUR", Z::Betrag(g.gerundet));
  });
}

unsigned char CTORMIKBBW20BerechnungReport::Obj_GrundbesitzwertAnteil(RepObj* abschnitt) {
  ORMIKBBW20& b = *m_pBBW20;
  return DruckeAbschnitt(abschnitt, "Anteil am land- und forstwirtschaftlichen Grundbesitzwert", [&](const Z& z) {
    if (!z.HatZeile()) return true;
    CString bruchteil = Z::Zahl(b.m_AnteilZaehler) + "/" + Z::Zahl(b.m_AnteilNenner);
    // The asset item's value, or without one the record's: the rounded Grundbesitzwert times the share.
    CString betrag = b.IsVermoegenswertNichtBekannt() ? CString(NichtBekannt) : Z::Betrag(b.GetVermoegenswert());
    ERBVermoegensgegenstand* posten = nullptr;
    // A result of 0 means that the first asset item was found. It is held until baseUnget, so its
    // value is turned into text before the release.
    if (b.m_setVermoegensgegenstand.baseGet(posten, 0, MapSet::SeekFromStart) == 0 && posten)
      betrag = Z::Betrag(*posten, posten->m_Wert);
    // Tests the pointer and not the result code, so an item that was handed out is given back in
    // either case.
    if (posten) b.m_setVermoegensgegenstand.baseUnget(posten);
    return z.Zeile("Bruchteil", bruchteil) && z.Zeile("Betrag", betrag);
  });
}
