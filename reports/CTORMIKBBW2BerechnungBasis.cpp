/*
 * Holds the parts that the calculation printouts build on: header data, title, the closing of a
 * section and the blocks for land parcels. Parzellenblock picks a block by the parcel's correction
 * code; the block sets its title, writes its rows through Berechnungszeilen and, except for the
 * self-determined value, hands the outcome to BodenwertTail for the result rows. The blocks end in
 * Schliesse, so a section either goes to print or is emptied, and the returned flag tells the
 * caller whether it still has to be printed on the next page.
 */
#include "reports/CTORMIKBBW2BerechnungBasis.h"

#include "records/Ergebnisfeld.h"
#include "records/ORMIKGrundstueck.h"
#include "records/Rechtsstand.h"
#include "records/bewertung/Bodenwert.h"
#include "records/bewertung/Unbebaut2008.h"
#include "reports/Berechnungszeilen.h"

namespace {
using Z = Berechnungszeilen;
// Stichtag() returns a reference, so the empty date for a missing main record has to outlive the
// call.
const PtDate kLeer;
}  // namespace

CTORMIKBBW2BerechnungBasis::CTORMIKBBW2BerechnungBasis(CWnd* parent, PrinterInfo* printer, ORMIKStamm* stamm,
                                                       ORMIKBBW2* bbw2)
    : CTORMIKReport(parent, printer, stamm), m_pBBW2(bbw2) {}

CTORMIKBBW2BerechnungBasis::~CTORMIKBBW2BerechnungBasis() {
  if (m_pBBW2) m_pBBW2->Forget();
}

bool CTORMIKBBW2BerechnungBasis::StichtagVor(const PtDate& stichtag, const PtDate& datum) { return stichtag < datum; }

const PtDate& CTORMIKBBW2BerechnungBasis::Stichtag() const { return m_pStamm ? m_pStamm->m_Stichtag : kLeer; }

bool CTORMIKBBW2BerechnungBasis::Schliesse(RepObj* obj, bool ok) {
  if (ok) return obj->PrintObj(1);
  obj->ClearObj();
  return false;
}

void CTORMIKBBW2BerechnungBasis::FillListKopfFuss(trListKopfFussInfo& info) {
  KopfQuelle quelle;
  quelle.pStamm = m_pStamm;
  // The Feststellung goes into the header only when the record is marked as belonging to one;
  // otherwise pFeststellung keeps its initial value.
  if (m_pBBW2 && m_pBBW2->m_ZurFeststellung) quelle.pFeststellung = m_pBBW2->m_objBBW1;
  quelle.bFeststellungAuchLeer = true;
  FuelleKopfFuss(info, quelle);
}

CString CTORMIKBBW2BerechnungBasis::Titel() const {
  CString titel = "Grundbesitzbewertung für das Grundstück\n";
  if (!m_pBBW2) return titel;
  const ORMIKBBW2& b = *m_pBBW2;
  if (!b.m_Plz.IsEmpty()) titel += (b.m_Plz.str() + " ").c_str();
  if (!b.m_Ort.IsEmpty()) titel += b.m_Ort.c_str();
  if (!b.m_Strasse.IsEmpty()) titel += (", " + b.m_Strasse.str()).c_str();
  if (!b.m_Hausnummer.IsEmpty()) titel += (" " + b.m_Hausnummer.str()).c_str();
  return titel;
}

bool CTORMIKBBW2BerechnungBasis::Schlussblock(RepObj* abschnitt, const char* titel, const char* text,
                                               const double& wert) {
  // A layout without the section counts as printed, so that the caller moves on instead of waiting
  // for a block that can never fit.
  if (!abschnitt) return true;
  SetObjText(abschnitt, "Titel", titel, 1);
  Z z(abschnitt);
  return Schliesse(abschnitt, z.Zeile(text, Z::Betrag(*m_pBBW2, wert)) && z.Drucke());
}

unsigned char CTORMIKBBW2BerechnungBasis::Parzellenblock(RepObj* abschnitt, ORMIKGrundstueck* g) {
  // Code 3, like any other code not listed, prints as a parcel without correction.
  switch (g->m_Wertkorrektur) {
    case 1: return Obj_BodenwertGFZAbweichend(abschnitt, g);
    case 2: return Obj_BodenwertGrdstKGroesseAbweichend(abschnitt, g);
    case 4: return Obj_BodenwertSonstige(abschnitt, g);
    default: return Obj_BodenwertOhneKorrektur(abschnitt, g);
  }
}

bool CTORMIKBBW2BerechnungBasis::BodenwertTail(RepObj* abschnitt, const Z& z, bool zeilen,
                                                const ORMIKGrundstueck& g) {
  // The rows come in as their result, so that the failing case is closed here once for the three
  // blocks that end in this tail.
  if (!zeilen) return Schliesse(abschnitt, false);
  Wert w = LiesWert(g, g.m_WertGrundUndBoden);
  Wert nachAbschlag = w;
  if (MitAbschlagBis2008()) {
    bool sonderfall = BodenwertMitSonderfallAbschlag(m_pBBW2->m_Bebauung, m_pBBW2->m_Bewertungsverfahren);
    // An unknown land value stays empty through both steps; the dereferences run only when w holds
    // a value.
    nachAbschlag = Falls(w.has_value(), [&] { return Unbebaut2008::Bodenwert(*w, sonderfall); });
    // Taken as the difference of the two printed values, not from the percentage, so that the
    // three rows add up even if the reduced value was rounded: 100 000 before and 80 000 after
    // show 20 000.
    Wert abschlag = Falls(w.has_value(), [&] { return *w - *nachAbschlag; });
    CString text = "- " + Z::Zahl(static_cast<long long>(Unbebaut2008::Abschlag(sonderfall))) + " % Abschlag";
    bool ok = z.Summe("Wert des Grund und Bodens vor Abschlag", Z::Betrag(w)) && z.Drucke() &&
              z.Zeile(text, Z::Betrag(abschlag));
    if (!ok) return Schliesse(abschnitt, false);
  }
  return Schliesse(abschnitt, z.Summe("Wert des Grund und Bodens", Z::Betrag(nachAbschlag)) && z.Drucke());
}

unsigned char CTORMIKBBW2BerechnungBasis::Obj_BodenwertGFZAbweichend(RepObj* abschnitt, ORMIKGrundstueck* g) {
  SetObjText(abschnitt, "Titel", "Ermittlung des Grundstückswerts bei abweichender GFZ", 1);
  Z z(abschnitt);
  bool zeilen = z.Zeile("Grundstücksfläche in qm", Z::Betrag(*g, g->m_Grundstuecksflaeche)) &&
                z.Zeile("/ Umrechnungskoeffizient des Richtwertgrundstück",
                        Z::Betrag(*g, g->m_UmrechnungskoeffizientRichtwert, 2)) &&
                z.Zeile("* Umrechnungskoeffizient des zu bewertenden Grundstücks",
                        Z::Betrag(*g, g->m_UmrechnungskoeffizientBewertung, 2)) &&
                z.Zeile("* Bodenrichtwert", Z::Betrag(*g, g->m_Bodenrichtwert, 2));
  return BodenwertTail(abschnitt, z, zeilen, *g);
}

unsigned char CTORMIKBBW2BerechnungBasis::Obj_BodenwertGrdstKGroesseAbweichend(RepObj* abschnitt,
                                                                                ORMIKGrundstueck* g) {
  SetObjText(abschnitt, "Titel", "Ermittlung des Grundstückswerts bei abweichender Grundstücksgröße", 1);
  Z z(abschnitt);
  bool zeilen = z.Zeile("Grundstücksfläche in qm", Z::Betrag(*g, g->m_Grundstuecksflaeche)) &&
                z.Zeile("/ Umrechnungskoeffizient des Richtwertgrundstücks", Z::Betrag(*g, g->m_KorrekturGroesse, 2)) &&
                z.Zeile("* Bodenrichtwert", Z::Betrag(*g, g->m_Bodenrichtwert, 2));
  return BodenwertTail(abschnitt, z, zeilen, *g);
}

unsigned char CTORMIKBBW2BerechnungBasis::Obj_BodenwertOhneKorrektur(RepObj* abschnitt, ORMIKGrundstueck* g) {
  SetObjText(abschnitt, "Titel", "Ermittlung des Grundstückswerts ohne Wertkorrekturen", 1);
  Z z(abschnitt);
  bool zeilen = z.Zeile("Grundstücksfläche in qm", Z::Betrag(*g, g->m_Grundstuecksflaeche)) &&
                z.Zeile("* Bodenrichtwert", Z::Betrag(*g, g->m_Bodenrichtwert, 2));
  return BodenwertTail(abschnitt, z, zeilen, *g);
}

unsigned char CTORMIKBBW2BerechnungBasis::Obj_BodenwertSonstige(RepObj* abschnitt, ORMIKGrundstueck* g) {
  SetObjText(abschnitt, "Titel", "Selbstermittelter Bodenwert", 1);
  Z z(abschnitt);
  // A self-determined value stands as entered: it bypasses BodenwertTail and so takes no deduction
  // here, even in the printout of the law until 2008.
  return Schliesse(abschnitt, z.Zeile("Bodenwert", Z::Betrag(*g, g->m_SelbstermittelterBodenwert)) && z.Drucke());
}
