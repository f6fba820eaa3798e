/*
 * Capitalises the Erbbauzins for both sides; the Erbbaurecht then takes the rest of the
 * Gesamtwert, or the whole without deduction.
 */
#include "records/bewertung/Erbbaurecht2006.h"

#include <algorithm>

#include "records/recht/Bewertung2008.h"

Wert Erbbaurecht2006::KapitalisierterErbbauzins(const Wert& erbbauzins) {
  return Falls(erbbauzins.has_value(), [&] { return *erbbauzins * RechtBis2008::ErbbauzinsVervielfaeltiger; });
}

Erbbaurecht2006::Ergebnisse Erbbaurecht2006::Berechne(const Eingaben& e) {
  Ergebnisse r;
  r.wertBelastet = KapitalisierterErbbauzins(e.erbbauzins);
  if (e.seite == Seite::Belastet) {
    r.wert = r.wertBelastet;
    return r;
  }
  if (e.ohneAbzug) {
    r.wert = e.gesamtwert;
    return r;
  }
  // A Gesamtwert of 100,000 and an Erbbauzins of 2,000 leave 100,000 − 37,200 = 62,800.
  r.wert = Falls(e.gesamtwert && r.wertBelastet, [&] { return std::max(*e.gesamtwert - *r.wertBelastet, 0.0); });
  return r;
}
