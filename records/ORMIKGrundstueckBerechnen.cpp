#include "records/Ergebnisfeld.h"
#include "records/ORMIKGrundstueck.h"
#include "records/bewertung/Bodenwert.h"
#include "records/bewertung/BodenwertAusRichtwert.h"

namespace {
using Regel = BodenwertAusRichtwert;
}  // namespace

// The Bodenrichtwert after the correction in force; the coefficients count only where the person entered them.
Wert ORMIKGrundstueck::KorrigierterBodenrichtwert() const {
  const bool eingegeben = m_Umrechnungskoeffizienten != 0;
  Regel::Eingaben e;
  e.bodenrichtwert = m_Bodenrichtwert;
  e.korrektur = m_Wertkorrektur;
  if (eingegeben) {
    e.koeffizientBewertung = LiesWert(*this, m_UmrechnungskoeffizientBewertung);
    e.koeffizientRichtwert = LiesWert(*this, m_UmrechnungskoeffizientRichtwert);
  }
  e.korrekturGroesse = m_KorrekturGroesse;
  return Regel::Korrigiert(e);
}

// The land value from the Bodenrichtwert: the whole area × the corrected value, rounded down to whole euros.
Wert ORMIKGrundstueck::WertAusBodenrichtwert() const {
  return Regel::Bodenwert(KorrigierterBodenrichtwert(), static_cast<double>(m_Grundstuecksflaeche));
}

// Fills m_WertGrundUndBoden (the land value from the Bodenrichtwert; the self-determined value with correction 4)
// and m_Bodenwert (that value under the law of the valuation date; `sonderfall` when the property is valued as a
// Sonderfall). Conversion coefficients derived from the Geschossflächenzahlen need the Gutachterausschuss's table,
// which this system does not have: without entered coefficients they, and the values that rest on them, are not
// known. Returns 0.
unsigned short ORMIKGrundstueck::Berechnen(const PtDate& stichtag, bool sonderfall) {
  for (double* f : {&m_UmrechnungskoeffizientBewertung, &m_UmrechnungskoeffizientRichtwert, &m_WertGrundUndBoden,
                    &m_Bodenwert})
    SetNichtBekannt(f, false);

  if (m_Wertkorrektur == Regel::KorrekturSelbstermittelt) {
    m_WertGrundUndBoden = m_SelbstermittelterBodenwert;
    m_Bodenwert = m_SelbstermittelterBodenwert;
    return 0;
  }
  if (m_Wertkorrektur == Regel::KorrekturGfz && m_Umrechnungskoeffizienten == 0) {
    Schreibe(*this, m_UmrechnungskoeffizientBewertung, Regel::KoeffizientAusGfz(m_GfzBewertungsgrundstueck));
    Schreibe(*this, m_UmrechnungskoeffizientRichtwert, Regel::KoeffizientAusGfz(m_GfzRichtwertgrundstueck));
  }
  Wert wert = WertAusBodenrichtwert();
  if (!wert) {
    for (double* f : {&m_WertGrundUndBoden, &m_Bodenwert}) SetNichtBekannt(f, true);
    m_WertGrundUndBoden = m_Bodenwert = 0.0;
    return 0;
  }
  m_WertGrundUndBoden = *wert;
  m_Bodenwert = Bodenwert(stichtag, *wert, sonderfall);
  return 0;
}
