/*
 * Prints, page by page, how the minimum land values come about, reading the amounts from the
 * record and from the steps its valuation kept. The constructor turns codes into display texts
 * once. Obj_Inhalt then builds the numbered group, followed by a section for an entry of
 * kNutzungen that has an owned area. A section is filled by a lambda that DruckeAbschnitt calls
 * with a row writer, and false travels back up when something did not fit. Progress lives in the
 * static s_Zustand, so it survives from page to page and is shared by instances of the class.
 */
#include "reports/CTORMIKBBW202009VereinfachteBewertungReport.h"

#include "kvutil/Bundeslaender.h"
#include "records/TabellenZeile.h"
#include "reports/Berechnungszeilen.h"

namespace {
using Z = Berechnungszeilen;
using N = CTORMIKBBW202009VereinfachteBewertungReport::Nutzung;

CTORMIKBBW202009VereinfachteBewertungReport::Zustand s_Zustand;

constexpr const char* kTitel =
    "Ermittlung der Mindestwerte nach § 164 BewG für den Grund und Boden nach dem vereinfachten Bewertungsverfahren "
    "nach Abschnitt 30 Abs. 9 AEBewLuF\n";

// Row 0 for a value outside the table.
const char* const kGroessen[] = {"", "Kleinbetrieb", "Mittelbetrieb", "Großbetrieb"};

// Must stay sorted by schritt: Obj_Inhalt stores the number of the last finished entry and skips
// what is not above it, so with 5 stored the entries 2 to 5 are passed over. The index picks the
// owned area in the record and also the step in Schritte().nutzungen, so it has to follow their
// order.
const N kNutzungen[] = {
    {2, 0, "Forstwirtschaftliche Nutzung", "Mindestwert forstwirtschaftliche Nutzung"},
    {3, 1, "Weinbauliche Nutzung", "Mindestwert weinbauliche Nutzung"},
    {4, 2, "Gärtnerische Nutzung - Gartenland", "Mindestwert Gärtnerische Nutzung - Gartenland"},
    {5, 3, "Gärtnerische Nutzung - Anbauflächen unter Glas",
     "Mindestwert Gärtnerische Nutzung - Anbaufläche unter Glas"},
    {6, 4, "Gärtnerische Nutzung - Baumschule", "Mindestwert Gärtnerische Nutzung - Baumschule"},
    {7, 5, "Gärtnerische Nutzung - Obstplantage", "Mindestwert Gärtnerische Nutzung - Obstplantage"},
    {8, 6, "Sondernutzungen - Spargel", "Mindestwert Sondernutzungen - Spargel"},
    {9, 7, "Sondernutzungen - Hopfen und Tabak", "Mindestwert Sondernutzungen - Hopfen und Tabak"},
    {10, 8, "Flächen der sonstigen land- und forstwirtschaftlichen Nutzungen",
     "Mindestwert sonstige land- und forstwirtschaftlichen Nutzungen"},
    {11, 9, "Abbauland", "Mindestwert Abbauland"},
    {12, 10, "Geringstland", "Mindestwert Geringstland"},
    {13, 11, "Unland", "Mindestwert Unland"},
};

// The Länder whose Regierungsbezirke the master data offer.
bool MitRegierungsbezirken(int32_t land) {
  // Codes for which the constructor asks the record for the name of the Regierungsbezirk. For
  // another code the text stays empty and section 2 leaves out that row.
  for (int l : {1, 2, 7, 9, 10, 13, 14})
    if (land == l) return true;
  return false;
}

// For valuation steps, which have no record field behind them; record fields go through the Betrag
// overload that also takes the record.
CString Zahl(const Wert& w, int stellen) { return Z::Betrag(w, stellen); }
}  // namespace

// Resolves the codes into texts that sections 1 to 4 use. With a null record it stops after the
// reset and the texts stay empty.
CTORMIKBBW202009VereinfachteBewertungReport::CTORMIKBBW202009VereinfachteBewertungReport(
    CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer, ORMIKStamm* stamm,
    ORMIKBBW202009* bbw202009)
    : CTORMIKLandUndForstReport(parent, layout, info, printer, stamm, kTitel, bbw202009), m_pBBW202009(bbw202009) {
  // The position is static, so a printout broken off halfway would otherwise leave its step behind
  // and this one would start in the middle. Inside a constructor the virtual call reaches this
  // class's own version.
  ZustandZuruecksetzen();
  if (!m_pBBW202009) return;
  const ORMIKBBW202009& r = *m_pBBW202009;
  if (MitRegierungsbezirken(r.m_Bundesland)) r.GetRegierungsbezirk(m_TextRegierungsbezirk);
  // The stored size counts from 0 while row 0 is the empty text, hence the shift by one: 0 gives
  // row 1, Kleinbetrieb, and 2 gives row 3, Großbetrieb. Through the unsigned cast -1 wraps round
  // to row 0, and lower values become huge indexes outside the table.
  m_TextBetriebsgroesse = r.IsNichtBekannt(&r.m_Betriebsgroesse)
                              ? NichtBekannt
                              : TabellenZeile(kGroessen, static_cast<uint32_t>(r.m_Betriebsgroesse) + 1u);
  // Unknown is tested first, because the last branch takes whatever is left: code 1 and codes
  // above 2 print as Pflanzen-Verbund.
  if (r.IsNichtBekannt(&r.m_Betriebsform))
    m_TextBetriebsform = NichtBekannt;
  else if (r.m_Betriebsform == 0)
    m_TextBetriebsform = "Ackerbau";
  else if (r.m_Betriebsform == 2)
    m_TextBetriebsform = "Futterbau";
  else
    m_TextBetriebsform = "Pflanzen-Verbund";
}

// Gives up the report's hold on the record, which the sections read until the last page is done.
CTORMIKBBW202009VereinfachteBewertungReport::~CTORMIKBBW202009VereinfachteBewertungReport() {
  if (m_pBBW202009) m_pBBW202009->Forget();
}

void CTORMIKBBW202009VereinfachteBewertungReport::ZustandZuruecksetzen() { s_Zustand = Zustand{}; }


// Sections 4 and 5 add no rows when this is false. One of the two areas is enough. Land codes
// start at 1, but 0 is a valid Regierungsbezirk: Land 7 with Regierungsbezirk 0 passes, Land 0
// does not.
bool CTORMIKBBW202009VereinfachteBewertungReport::MitParameter() const {
  const ORMIKBBW202009& r = *m_pBBW202009;
  bool flaeche = NichtNull(r, r.m_FlaecheGruenlandVereinfacht) || NichtNull(r, r.m_FlaecheAckerlandVereinfacht);
  return flaeche && r.m_Bundesland >= 1 && r.m_Regierungsbezirk >= 0;
}


// A group or section that did not fit ends the page; the next page goes on with it, and what finished before is not
// printed again.
bool CTORMIKBBW202009VereinfachteBewertungReport::Obj_Inhalt(RepObj* body) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  RepObj* haupt = body->FindObj("Hauptabschnitt");
  RepObj* abschnitt = RepObj::FindObj(haupt, "Abschnitt");
  // A reference into the static state, so a step set here is what the next page finds.
  int& schritt = s_Zustand.nSchritt;
  // The five sections form one step: if it does not finish, schritt stays 0 and the next page
  // builds the group again from section 1. A record with neither area skips it and keeps 0, which
  // is still below the first use's 2.
  if (schritt < 1 && (NichtNull(r, r.m_FlaecheGruenlandVereinfacht) || NichtNull(r, r.m_FlaecheAckerlandVereinfacht))) {
    if (haupt) {
      SetObjText(haupt, "Titel", "Landwirtschaftliche Nutzung", 1);
      // Sections 1 to 4 print their lines; whether the group is done, section 5 says.
      Obj_Betriebsform(abschnitt);
      Obj_Pachtpreise(abschnitt);
      Obj_Betriebsgroesse(abschnitt);
      Obj_Bewertungsparameter(abschnitt);
      bool fertig = Obj_Bewertung(abschnitt);
      // PrintObj comes first in the test, so the main section is printed even when section 5 did
      // not finish.
      if (!haupt->PrintObj(1) || !fertig) return false;
    }
    // Also reached when the layout has no Hauptabschnitt: nothing is printed and the step counts
    // as done.
    schritt = 1;
  }
  for (const Nutzung& n : kNutzungen) {
    // If the forest (2) was printed and the Weinbau (3) did not fit, the next page skips 2 and
    // goes on with 3. A use without an area is passed over without touching schritt.
    if (schritt >= n.schritt || !NichtNull(r, r.m_EigentumsflaecheVereinfacht[n.index])) continue;
    if (haupt) {
      bool fertig = Obj_Nutzung(abschnitt, n);
      if (!haupt->PrintObj(1) || !fertig) return false;
    }
    schritt = n.schritt;
  }
  return true;
}

unsigned char CTORMIKBBW202009VereinfachteBewertungReport::Obj_Betriebsform(RepObj* abschnitt) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  return DruckeAbschnitt(abschnitt, "1. Ermittlung der Betriebsform: ", [&](const Z& z) {
    // With no row to write to, the section reports success instead of asking for another page. The
    // other sections begin with the same test.
    if (!z.HatZeile()) return true;
    if (NichtNull(r, r.m_FlaecheGruenlandVereinfacht))
      z.Zeile("Fläche Grünland", Z::Betrag(r, r.m_FlaecheGruenlandVereinfacht, 4));
    if (NichtNull(r, r.m_FlaecheAckerlandVereinfacht))
      z.Zeile("Fläche Ackerland", Z::Betrag(r, r.m_FlaecheAckerlandVereinfacht, 4));
    z.Summe("Summe der landwirtschaftlichen Fläche", Zahl(Schritte().flaecheLandwirtschaft, 4));
    z.Drucke();
    return z.Zeile("Landwirtschaftliche Nutzung: " + CString(m_TextBetriebsform.c_str()));
  });
}

unsigned char CTORMIKBBW202009VereinfachteBewertungReport::Obj_Pachtpreise(RepObj* abschnitt) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  return DruckeAbschnitt(abschnitt, "2. Einstufung der Pachtpreise:", [&](const Z& z) {
    if (!z.HatZeile()) return true;
    z.Zeile("Bundesland: " + CString(Bundeslaender::GetName(r.m_Bundesland)));
    if (!m_TextRegierungsbezirk.IsEmpty())
      z.Zeile("Zuständiger Regierungsbezirk: " + CString(m_TextRegierungsbezirk.c_str()));
    z.Zeile("Sich hieraus ergebender durchschnittlicher Standarddeckungsbeitrag",
            Z::Betrag(r, r.m_DurchschnittlicherStandarddeckungsbeitrag));
    z.Zeile("Multipliziert mit der landwirtschaftlich genutzten Fläche", Zahl(Schritte().flaecheLandwirtschaft, 4));
    // The record's stored sum, not a product formed from the two rows above.
    return z.Summe("Gesamtstandarddeckungsbeitrag für die landwirtschaftliche Nutzung",
                   Z::Betrag(r, r.m_SummeStandarddeckungsbeitraege));
  });
}

unsigned char CTORMIKBBW202009VereinfachteBewertungReport::Obj_Betriebsgroesse(RepObj* abschnitt) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  return DruckeAbschnitt(abschnitt, "3. Ermittlung der Betriebsgröße", [&](const Z& z) {
    if (!z.HatZeile()) return true;
    z.Zeile("Betriebsgröße in EGE");
    // The division is only text and its result comes from the valuation: a sum of 60.000 stands
    // beside 50,00. The divisor is a literal here, so a change in the valuation has to be repeated
    // in this text.
    z.Zeile(Z::Betrag(r, r.m_SummeStandarddeckungsbeitraege) + " / 1.200", Zahl(Schritte().ege, 2));
    return z.Zeile("Betriebsgröße: " + CString(m_TextBetriebsgroesse.c_str()));
  });
}

unsigned char CTORMIKBBW202009VereinfachteBewertungReport::Obj_Bewertungsparameter(RepObj* abschnitt) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  return DruckeAbschnitt(abschnitt, "4. Bewertungsparameter Anlage 14 zum BewG", [&](const Z& z) {
    if (!z.HatZeile() || !MitParameter()) return true;
    CString text = "Pachtpreis / ha - " + CString(m_TextRegierungsbezirk.c_str()) + ", " +
                   CString(m_TextBetriebsgroesse.c_str()) + ", " + CString(m_TextBetriebsform.c_str());
    return z.Zeile(text, Z::Betrag(r, r.m_PachtpreisAnlage14, 2));
  });
}

// Shared by section 5 and the use sections. The rows are chained with &&, so the first one that
// does not fit ends the section and its false becomes a page break in Obj_Inhalt. The amounts
// arrive as text, since some come from record fields and others from steps.
bool CTORMIKBBW202009VereinfachteBewertungReport::Faktoren(const Berechnungszeilen& z, const CString& pachtpreis,
                                                           const CString& flaeche, const char* text,
                                                           const CString& mindestwert) const {
  return z.Zeile("Pachtpreis in EUR / ha", pachtpreis) && z.Zeile("* Eigentumsfläche", flaeche) &&
         z.Zeile("* Kapitalisierungsfaktor", Zahl(Schritte().kapitalisierungsfaktor, 1)) && z.Summe(text, mindestwert);
}

unsigned char CTORMIKBBW202009VereinfachteBewertungReport::Obj_Bewertung(RepObj* abschnitt) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  return DruckeAbschnitt(abschnitt, "5. Bewertung des Betriebs", [&](const Z& z) {
    if (!z.HatZeile() || !MitParameter()) return true;
    return Faktoren(z, Z::Betrag(r, r.m_PachtpreisAnlage14, 2), Zahl(Schritte().flaecheLandwirtschaft, 4),
                    "Mindestwert Grund und Boden landwirtschaftliche Nutzung", Z::Betrag(r, r.m_WerteNutzung[0][1]));
  });
}

unsigned char CTORMIKBBW202009VereinfachteBewertungReport::Obj_Nutzung(RepObj* abschnitt, const Nutzung& n) {
  const ORMIKBBW202009& r = *m_pBBW202009;
  return DruckeAbschnitt(abschnitt, n.titel, [&](const Z& z) {
    // Bound by reference so that NichtNull and Betrag receive the record's own field; the record
    // identifies a field by its address, as IsNichtBekannt shows.
    const double& flaeche = r.m_EigentumsflaecheVereinfacht[n.index];
    if (!z.HatZeile() || !NichtNull(r, flaeche)) return true;
    const VereinfachteBewertung2009::Zeile& schritt = Schritte().nutzungen[n.index];
    // The price is shown with two decimals, the area with four and the minimum value with none, so
    // multiplying the printed factors by hand can differ slightly from the printed result.
    return Faktoren(z, Zahl(schritt.pachtpreis, 2), Z::Betrag(r, flaeche, 4), n.mindestwertText,
                    Zahl(schritt.mindestwert, 0));
  });
}
