/*
 * Derives the value after completion and the completed share of the building, then caps land plus
 * building at the former. An input not known leaves the results that need it not known.
 */
#include "records/bewertung/InBebauung2008.h"

#include <algorithm>

#include "records/recht/Bewertung2008.h"

InBebauung2008::Ergebnisse InBebauung2008::Berechne(const Eingaben& e) {
  Ergebnisse r;
  r.maximalwert = Falls(e.ertragswert && e.bodenwert, [&] { return std::max(*e.ertragswert, *e.bodenwert); });
  r.gebaeudewert = Falls(e.ertragswert && e.fertigstellungsgrad, [&] {
    return *e.ertragswert * RechtBis2008::Gebaeudewertanteil / 100.0 * *e.fertigstellungsgrad / 100.0;
  });
  // Land 100, Ertragswert 300 and 50 percent done give 100 + 120 = 220, under the cap of 300.
  r.wert = Falls(r.maximalwert && r.gebaeudewert && e.bodenwert,
                 [&] { return std::min(*e.bodenwert + *r.gebaeudewert, *r.maximalwert); });
  return r;
}

Wert InBebauung2008::Fertigstellungsgrad(double entstanden, double gesamt) {
  // Negated, so that a NaN ends here too.
  if (!(gesamt > 0.0)) return std::nullopt;
  if (!(entstanden > 0.0)) return 0.0;
  return Bekannt(std::min(100.0 * entstanden / gesamt, 100.0));
}
