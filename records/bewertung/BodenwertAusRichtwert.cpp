/*
 * Adjusts the Bodenrichtwert to the land valued, then multiplies it by the area; an adjusted value
 * that is not known leaves the land value not known.
 */
#include "records/bewertung/BodenwertAusRichtwert.h"

#include "kvutil/CTBetrag.h"

Wert BodenwertAusRichtwert::Korrigiert(const Eingaben& e) {
  const double r = e.bodenrichtwert;
  if (e.korrektur == KorrekturGfz) {
    if (!e.koeffizientBewertung || !e.koeffizientRichtwert || *e.koeffizientRichtwert == 0.0) return std::nullopt;
    return Falls(true, [&] {
      // Scaling by 100 makes the euro rounding cut at cents: 1.1 × 200 / 1.2 = 183.333 becomes
      // 183.33.
      return AbrundenAufEuro(*e.koeffizientBewertung * r / *e.koeffizientRichtwert * 100.0) / 100.0;
    });
  }
  if (e.korrektur == KorrekturGroesse && e.korrekturGroesse != 0.0) return Bekannt(e.korrekturGroesse * r);
  return Bekannt(r);
}

Wert BodenwertAusRichtwert::Bodenwert(const Wert& korrigiert, double flaeche) {
  return Falls(korrigiert.has_value(), [&] { return AbrundenAufEuro(flaeche * *korrigiert); });
}

Wert BodenwertAusRichtwert::KoeffizientAusGfz(double) { return std::nullopt; }
