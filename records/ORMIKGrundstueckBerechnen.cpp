#include "kvutil/CTBetrag.h"
#include "records/ORMIKGrundstueck.h"
#include "records/bewertung/Bodenwert.h"

namespace {
constexpr uint32_t KorrekturGfz = 1;
constexpr uint32_t KorrekturGroesse = 2;
constexpr uint32_t KorrekturSelbstermittelt = 4;
}  // namespace

// The Bodenrichtwert after the correction in force: by the conversion coefficients rounded down to whole cents, by
// the size factor unrounded (a factor of 0 is none entered), else as it is. Not known where the coefficients are not
// known or the reference parcel's coefficient is 0.
Wert ORMIKGrundstueck::KorrigierterBodenrichtwert() const {
  const double r = m_Bodenrichtwert;
  if (m_Wertkorrektur == KorrekturGfz) {
    if (m_Umrechnungskoeffizienten == 0 || IsNichtBekannt(&m_UmrechnungskoeffizientBewertung) ||
        IsNichtBekannt(&m_UmrechnungskoeffizientRichtwert) || m_UmrechnungskoeffizientRichtwert == 0.0)
      return std::nullopt;
    return Falls(true, [&] {
      return AbrundenAufEuro(m_UmrechnungskoeffizientBewertung * r / m_UmrechnungskoeffizientRichtwert * 100.0) /
             100.0;
    });
  }
  if (m_Wertkorrektur == KorrekturGroesse && m_KorrekturGroesse != 0.0) return Bekannt(m_KorrekturGroesse * r);
  return Bekannt(r);
}

// The land value from the Bodenrichtwert: the whole area × the corrected value, rounded down to whole euros.
Wert ORMIKGrundstueck::WertAusBodenrichtwert() const {
  Wert k = KorrigierterBodenrichtwert();
  return Falls(k.has_value(), [&] { return AbrundenAufEuro(static_cast<double>(m_Grundstuecksflaeche) * *k); });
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

  if (m_Wertkorrektur == KorrekturSelbstermittelt) {
    m_WertGrundUndBoden = m_SelbstermittelterBodenwert;
    m_Bodenwert = m_SelbstermittelterBodenwert;
    return 0;
  }
  if (m_Wertkorrektur == KorrekturGfz && m_Umrechnungskoeffizienten == 0) {
    for (double* f : {&m_UmrechnungskoeffizientBewertung, &m_UmrechnungskoeffizientRichtwert})
      SetNichtBekannt(f, true);
    m_UmrechnungskoeffizientBewertung = m_UmrechnungskoeffizientRichtwert = 0.0;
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
