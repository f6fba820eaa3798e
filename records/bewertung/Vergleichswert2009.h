// The value of a property by the Vergleichswertverfahren from 2009 (§ 183 BewG): the comparison value the user
// determined. § 183 sets no floor: unlike the Ertragswert (§ 184 Abs. 3 Satz 2) it is not raised to the land value.
#pragma once
#include "records/bewertung/Wert.h"

class Vergleichswert2009 {
 public:
  struct Eingaben {
    Wert vergleichswert;  // the entered value of land and buildings; 0 or less counts as not entered
  };
  struct Ergebnisse {
    Wert anzusetzen;  // the Vergleichswert
  };
  static Ergebnisse Berechne(const Eingaben& e);
};
