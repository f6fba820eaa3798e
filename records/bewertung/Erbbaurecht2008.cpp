/*
 * Splits the Gesamtwert into land and building and the building between both sides; a missing
 * input makes only the parts that depend on it unknown.
 */
#include "records/bewertung/Erbbaurecht2008.h"

#include "records/recht/Bewertung2008.h"

Wert Erbbaurecht2008::GebaeudewertNach146(const Wert& ertragswert) {
  return Falls(ertragswert.has_value(), [&] { return *ertragswert * RechtBis2008::Gebaeudewertanteil / 100.0; });
}

Wert Erbbaurecht2008::Anteil(const Wert& gebaeudewert, double prozent) {
  return Falls(gebaeudewert.has_value(), [&] { return *gebaeudewert * prozent / 100.0; });
}

Erbbaurecht2008::Ergebnisse Erbbaurecht2008::Berechne(const Eingaben& e) {
  Ergebnisse r;
  r.bodenwert = Falls(e.gesamtwert && e.gebaeudewert, [&] { return *e.gesamtwert - *e.gebaeudewert; });
  r.gebaeudewertErbbaurecht = e.anteil ? Anteil(e.gebaeudewert, *e.anteil) : std::nullopt;
  // Taking the rest by subtraction keeps both sides adding up to the Gesamtwert: 200,000 with a
  // Gebäudewert of 160,000 and a share of 75 gives 120,000 and 40,000 + 40,000.
  r.gebaeudewertBelastet = Falls(e.gebaeudewert && r.gebaeudewertErbbaurecht,
                                 [&] { return *e.gebaeudewert - *r.gebaeudewertErbbaurecht; });
  if (e.seite == Seite::Erbbaurecht)
    r.wert = r.gebaeudewertErbbaurecht;
  else
    r.wert = Falls(r.bodenwert && r.gebaeudewertBelastet, [&] { return *r.bodenwert + *r.gebaeudewertBelastet; });
  return r;
}
