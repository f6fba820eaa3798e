// The value of a property by the Vergleichswertverfahren from 2009 (§ 183 BewG): the comparison value the user
// determined, taken at least at the land value.
#pragma once
#include "records/bewertung/Wert.h"

class Vergleichswert2009 {
 public:
  struct Eingaben {
    Wert vergleichswert;  // the entered value of land and buildings; 0 or less counts as not entered
    Wert bodenwert;
  };
  struct Ergebnisse {
    Wert anzusetzen;  // the higher of the Vergleichswert and the land value
  };
  static Ergebnisse Berechne(const Eingaben& e);
};
