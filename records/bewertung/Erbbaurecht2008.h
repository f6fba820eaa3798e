// The Erbbaurecht and the belastete Grundstück by §§ 148 and 148a BewG in their form from 2007 to 2008: the
// Gesamtwert without the burden splits into the land value, which falls to the land, and the Gebäudewert, which
// falls to the Erbbaurecht by its share (§ 148 Abs. 3) and for the rest to the land.
#pragma once
#include "records/bewertung/Wert.h"

class Erbbaurecht2008 {
 public:
  enum class Seite { Erbbaurecht, Belastet };
  struct Eingaben {
    Seite seite = Seite::Erbbaurecht;
    Wert gesamtwert;    // § 148 Abs. 1: the value of land and buildings as if there were no burden
    Wert gebaeudewert;  // § 148 Abs. 4
    Wert anteil;        // the Erbbaurecht's share of the Gebäudewert in percent
  };
  struct Ergebnisse {
    Wert bodenwert;               // the rest of the Gesamtwert (§ 148 Abs. 2, Abs. 4 Satz 1)
    Wert gebaeudewertErbbaurecht;  // the share of the Erbbaurecht
    Wert gebaeudewertBelastet;     // the rest of the Gebäudewert
    Wert wert;                     // the value of the side valued
  };

  // The Gebäudewert of a property valued by § 146: 80 percent of its value by § 146 Abs. 2 to 5 (§ 148 Abs. 4).
  static Wert GebaeudewertNach146(const Wert& ertragswert);
  // The part of a Gebäudewert that a share in percent gives.
  static Wert Anteil(const Wert& gebaeudewert, double prozent);
  static Ergebnisse Berechne(const Eingaben& e);
};
