/*
 * Reduces a parcel's land value by the percentage for its kind; the property takes the sum of such
 * values unchanged.
 */
#include "records/bewertung/Unbebaut2008.h"

#include "records/recht/Bewertung2008.h"

double Unbebaut2008::Abschlag(bool sonderfall) {
  return sonderfall ? RechtBis2008::AbschlagBodenrichtwertSonderfall : RechtBis2008::AbschlagBodenrichtwert;
}

double Unbebaut2008::Bodenwert(double wertGrundUndBoden, bool sonderfall) {
  // 200000 becomes 160000, or 140000 for a Sonderfall.
  return wertGrundUndBoden * (100.0 - Abschlag(sonderfall)) / 100.0;
}

Unbebaut2008::Ergebnisse Unbebaut2008::Berechne(const Eingaben& e) {
  Ergebnisse r;
  // Already reduced, so nothing is deducted again.
  r.grundstueckswert = Falls(e.bodenwert.has_value(), [&] { return *e.bodenwert; });
  return r;
}
