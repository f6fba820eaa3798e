/*
 * Fills a display page with the values that a derived class supplies through Berechne. Each
 * activation starts a load exchange, which picks the items by the kind of correction and writes
 * the values through Zeige.
 */
#include "frame/grundbesitz/BodenrichtwertBerechnungsseite.h"

#include "frame/ORMIKFormView.h"
#include "kvdoc/TDX.h"
#include "records/bewertung/BodenwertAusRichtwert.h"

BodenrichtwertBerechnungsseite::BodenrichtwertBerechnungsseite(const char* layout, CWnd* parent)
    : Bodenrichtwertseite(layout, parent, "Berechnung") {}

// Shown anew each time the page comes up, from what the other pages saved.
BOOL BodenrichtwertBerechnungsseite::OnSetActive() {
  UpdateData(FALSE);
  return TRUE;
}

// An empty Wert shows the not-known text instead of a number.
void BodenrichtwertBerechnungsseite::Zeige(UINT id, const Wert& wert) {
  SetFormItemText(id, wert ? FormatBetrag(*wert, 2) : CString(ORMIKFormView::kNichtBekannt));
}

void BodenrichtwertBerechnungsseite::DoDataExchange(CDataExchange* pDX) {
  Berechnung b;
  // The direction is tested first, so a save does not even run the calculation.
  if (pDX->m_bSaveAndValidate || !Berechne(b)) return;
  if (b.korrektur == BodenwertAusRichtwert::KorrekturGfz) {
    Zeige(18470, b.bodenrichtwert);
    Zeige(18476, b.korrigiert);
    Zeige(18452, b.koeffBewertung);
    Zeige(18454, b.koeffRichtwert);
  } else if (b.korrektur == BodenwertAusRichtwert::KorrekturGroesse) {
    Zeige(18190, b.bodenrichtwert);
    Zeige(18478, b.korrigiert);
    Zeige(18456, b.korrekturGroesse);
  }
  // These three items are written for every kind of correction; without one they are the only
  // ones.
  Zeige(18480, b.korrigiert);
  Zeige(18474, b.bodenwert);
  SetFormItemText(18180, b.flaeche);
}
