#include "records/ORMIKGrundstueck.h"
#include "records/bewertung/Bodenwert.h"

namespace {
constexpr uint32_t KorrekturGfz = 1;
constexpr uint32_t KorrekturGroesse = 2;
constexpr uint32_t KorrekturSelbstermittelt = 4;
}  // namespace

// Fills m_WertGrundUndBoden (area × Bodenrichtwert, corrected by the kind of correction; the self-determined
// value with correction 4) and m_Bodenwert (that value under the law of the valuation date; `sonderfall` when the
// property is valued as a Sonderfall). Conversion coefficients derived from the Geschossflächenzahlen need the
// Gutachterausschuss's table, which this system does not have: without entered coefficients they, and the values
// that rest on them, are not known; so are the values when the reference parcel's coefficient is entered as 0.
// Returns 0.
unsigned short ORMIKGrundstueck::Berechnen(const PtDate& stichtag, bool sonderfall) {
  for (double* f : {&m_UmrechnungskoeffizientBewertung, &m_UmrechnungskoeffizientRichtwert, &m_WertGrundUndBoden,
                    &m_Bodenwert})
    SetNichtBekannt(f, false);

  if (m_Wertkorrektur == KorrekturSelbstermittelt) {
    m_WertGrundUndBoden = m_SelbstermittelterBodenwert;
    m_Bodenwert = m_SelbstermittelterBodenwert;
    return 0;
  }

  double wert = m_Grundstuecksflaeche * m_Bodenrichtwert;
  if (m_Wertkorrektur == KorrekturGfz) {
    if (m_Umrechnungskoeffizienten == 0) {
      for (double* f : {&m_UmrechnungskoeffizientBewertung, &m_UmrechnungskoeffizientRichtwert})
        SetNichtBekannt(f, true);
      m_UmrechnungskoeffizientBewertung = m_UmrechnungskoeffizientRichtwert = 0.0;
    }
    if (m_Umrechnungskoeffizienten == 0 || m_UmrechnungskoeffizientRichtwert == 0.0) {
      for (double* f : {&m_WertGrundUndBoden, &m_Bodenwert}) SetNichtBekannt(f, true);
      m_WertGrundUndBoden = m_Bodenwert = 0.0;
      return 0;
    }
    wert = wert * m_UmrechnungskoeffizientBewertung / m_UmrechnungskoeffizientRichtwert;
  } else if (m_Wertkorrektur == KorrekturGroesse && m_KorrekturGroesse != 0.0) {
    wert *= m_KorrekturGroesse;
  }
  m_WertGrundUndBoden = wert;
  m_Bodenwert = Bodenwert(stichtag, wert, sonderfall);
  return 0;
}
