#include "reports/CTORMIKBBW20BerechnungReport.h"

#include <string>

#include "records/ERBVermoegensgegenstand.h"
#include "records/bewertung/Abrundung.h"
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
  auto teil = [&](int nach, bool drucken, auto drucke) {
    if (schritt >= nach) return true;
    if (drucken && !Schliesse(haupt, drucke())) return false;
    schritt = nach;
    return true;
  };
  return teil(1, NichtNull(b, b.m_WertWohnteil) || NichtNull(b, b.m_WertBetriebswohnungen),
              [&] { return Obj_GrundbesitzwertWohnen(abschnitt); }) &&
         teil(2, NichtNull(b, b.m_WertBetriebsteil), [&] { return Obj_GrundbesitzwertBetriebsteil(abschnitt); }) &&
         teil(3, NichtNull(b, b.m_GrundbesitzwertManuell),
              [&] { return Obj_GrundbesitzwertManuell(abschnitt, b, b.m_GrundbesitzwertManuell); }) &&
         teil(4, true, [&] { return Summe(abschnitt); }) &&
         teil(5, true, [&] { return Obj_GrundbesitzwertAnteil(abschnitt); });
}

unsigned char CTORMIKBBW20BerechnungReport::Obj_GrundbesitzwertWohnen(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW20& b = *m_pBBW20;
  Z z(abschnitt);
  bool ok = true;
  for (const auto& [text, wert] : {std::pair<const char*, const double&>{"Wert des Wohnteils", b.m_WertWohnteil},
                                   {"Wert der Betriebswohnungen", b.m_WertBetriebswohnungen}})
    if (ok && NichtNull(b, wert)) ok = z.Zeile(text, Z::Betrag(b, wert)) && z.Drucke();
  return Schliesse(abschnitt, ok);
}

unsigned char CTORMIKBBW20BerechnungReport::Obj_GrundbesitzwertBetriebsteil(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW20& b = *m_pBBW20;
  const Betriebsteil2008::Ergebnisse& s = b.GetBetriebsteilSchritte();
  Z z(abschnitt);
  bool ok = true;
  if (z.HatZeile()) {
    ok = z.Zeile("Wert des Betriebsteils") && z.Zeile(" ");
    // The use groups as the valuation summed them; Geringst- and Abbauland count with the other uses here.
    struct Gruppe {
      const char* text;
      const Wert& wert;
      bool drucken;
    };
    for (const Gruppe& g :
         {Gruppe{"Ertragswert landwirtschaftliche Nutzung", s.landwirtschaftlich, b.m_setNutzungenPacht.GetNum() > 0},
          Gruppe{"Ertragswert forstwirtschaftliche Nutzung", s.forstwirtschaftlich, true},
          Gruppe{"Ertragswert weinbauliche Nutzung", s.weinbaulich, true},
          Gruppe{"Ertragswert gärtnerische Nutzung", s.gaertnerisch, true},
          Gruppe{"Summe sonstige land- und forstwirtschaftliche Nutzung", s.summeSonstigeMitGeringstAbbauland, true},
          Gruppe{"Summe Nebenbetriebe", s.summeNebenbetriebe, true},
          Gruppe{"Anteile an gemeinschaftlicher Tierhaltung", s.gemeinschaftlicheTierhaltung, true}})
      if (ok && g.drucken && NichtNullWert(g.wert)) ok = z.Spalten(g.text, Z::Betrag(g.wert));
    ok = ok && z.Zeile(" ") && z.Zeile("Wert des Betriebsteils", Z::Betrag(b, b.m_WertBetriebsteil));
  }
  return Schliesse(abschnitt, ok && z.Drucke());
}

bool CTORMIKBBW20BerechnungReport::Summe(RepObj* abschnitt) {
  if (!abschnitt) return true;
  const ORMIKBBW20& b = *m_pBBW20;
  Z z(abschnitt);
  auto feld = [&b](const double& f) { return FeldWert(f, b.IsNichtBekannt(&f)); };
  // The three parts also beside a self-determined value; the rounded value is the record's, in which the
  // valuation has taken that value into account.
  Wert summe = SummeWerte({feld(b.m_WertWohnteil), feld(b.m_WertBetriebswohnungen), feld(b.m_WertBetriebsteil)});
  bool ok = z.Summe("Grundbesitzwert", Z::Betrag(summe)) && z.Drucke();
  if (ok && z.HatZeile()) {
    Wert gerundet =
        Falls(!b.IsNichtBekannt(&b.m_Grundbesitzwert), [&] { return AbrundenAuf(b.m_Grundbesitzwert, 500); });
    ok = z.Zeile("Grundbesitzwert, abgerundet auf volle 500 EUR", Z::Betrag(gerundet)) && z.Drucke();
  }
  return Schliesse(abschnitt, ok);
}

unsigned char CTORMIKBBW20BerechnungReport::Obj_GrundbesitzwertAnteil(RepObj* abschnitt) {
  if (!abschnitt) return 1;
  const ORMIKBBW20& b = *m_pBBW20;
  SetObjText(abschnitt, "Titel", "Anteil am land- und forstwirtschaftlichen Grundbesitzwert", 1);
  Z z(abschnitt);
  bool ok = true;
  if (z.HatZeile()) {
    CString bruchteil = Z::Zahl(b.m_AnteilZaehler) + "/" + Z::Zahl(b.m_AnteilNenner);
    CString betrag;
    ERBVermoegensgegenstand* posten = nullptr;
    ERBVermoegensgegenstandQSet& set = m_pBBW20->m_setVermoegensgegenstand;
    if (set.baseGet(posten, 0, MapSet::SeekFromStart) == 0 && posten) {
      betrag = Z::Betrag(*posten, posten->m_Wert);
      set.baseUnget(posten);
    } else {
      if (posten) set.baseUnget(posten);
      Wert wert = FeldWert(b.m_Grundbesitzwert, b.IsNichtBekannt(&b.m_Grundbesitzwert));
      if (wert && b.m_AnteilNenner != 0) *wert = *wert * b.m_AnteilZaehler / b.m_AnteilNenner;
      betrag = Z::Betrag(wert);
    }
    ok = z.Zeile("Bruchteil", bruchteil) && z.Zeile("Betrag", betrag) && z.Drucke();
  } else {
    ok = z.Drucke();
  }
  return Schliesse(abschnitt, ok);
}
