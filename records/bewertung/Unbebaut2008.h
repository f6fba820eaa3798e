// The value of an unbebautes Grundstück by § 145 BewG until 2008: its land value from the reduced Bodenrichtwert.
#pragma once
#include "records/bewertung/Wert.h"

class Unbebaut2008 {
 public:
  struct Eingaben {
    Wert bodenwert;  // the parcels' land values after the deduction, summed
  };
  struct Ergebnisse {
    Wert grundstueckswert;
  };

  // The deduction in percent: 20 (§ 145 Abs. 3), 30 for a property valued as a Sonderfall (§ 147 Abs. 2).
  static double Abschlag(bool sonderfall);
  // A parcel's land value from its value before the deduction.
  static double Bodenwert(double wertGrundUndBoden, bool sonderfall);
  static Ergebnisse Berechne(const Eingaben& e);
};
