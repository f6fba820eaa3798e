#include "records/ORMIKGrundstueck.h"
#include "records/Rechtsstand.h"

namespace {
// Until 2008 the land value is taken at the Bodenrichtwert reduced by 20 percent (§ 145 Abs. 3 BewG); from 2009 at
// the full Bodenrichtwert (§ 179 BewG).
constexpr double BodenrichtwertAnteilBis2008 = 0.8;

constexpr uint32_t KorrekturGfz = 1;
constexpr uint32_t KorrekturGroesse = 2;
constexpr uint32_t KorrekturSelbstermittelt = 4;
}  // namespace

// Fills m_WertGrundUndBoden (area × Bodenrichtwert, corrected by the kind of correction; the self-determined
// value with correction 4) and m_Bodenwert (that value under the law of the valuation date). Conversion
// coefficients derived from the Geschossflächenzahlen need the Gutachterausschuss's table, which this system does
// not have: without entered coefficients they, and the values that rest on them, are not known. Returns 0.
unsigned short ORMIKGrundstueck::Berechnen(const PtDate& stichtag) {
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
      for (double* f : {&m_UmrechnungskoeffizientBewertung, &m_UmrechnungskoeffizientRichtwert,
                        &m_WertGrundUndBoden, &m_Bodenwert})
        SetNichtBekannt(f, true);
      m_UmrechnungskoeffizientBewertung = m_UmrechnungskoeffizientRichtwert = 0.0;
      m_WertGrundUndBoden = m_Bodenwert = 0.0;
      return 0;
    }
    wert = m_UmrechnungskoeffizientRichtwert != 0.0
               ? wert * m_UmrechnungskoeffizientBewertung / m_UmrechnungskoeffizientRichtwert
               : 0.0;
  } else if (m_Wertkorrektur == KorrekturGroesse && m_KorrekturGroesse != 0.0) {
    wert *= m_KorrekturGroesse;
  }
  m_WertGrundUndBoden = wert;
  m_Bodenwert = IstRechtAb(stichtag, DatumAb2009) ? wert : BodenrichtwertAnteilBis2008 * wert;
  return 0;
}
