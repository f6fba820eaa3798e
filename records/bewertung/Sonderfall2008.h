// The value of a bebautes Grundstück by § 147 BewG until 2008: the land value (30 percent off the Bodenrichtwert)
// and the value of the buildings by the ertragsteuerliche Bewertungsvorschriften at the valuation date.
#pragma once
#include "records/bewertung/Wert.h"

class Sonderfall2008 {
 public:
  struct Eingaben {
    Wert bodenwert;     // § 147 Abs. 2 Satz 1
    Wert gebaeudewert;  // § 147 Abs. 2 Satz 2
  };
  struct Ergebnisse {
    Wert grundstueckswert;
  };
  static Ergebnisse Berechne(const Eingaben& e);
};
