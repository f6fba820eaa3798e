// The Erbbaurecht and the belastete Grundstück by § 148 BewG in its form until 2006: the belastete Grundstück is
// worth 18.6 times the yearly Erbbauzins, the Erbbaurecht the value of the property less that.
#pragma once
#include "records/bewertung/Wert.h"

class Erbbaurecht2006 {
 public:
  enum class Seite { Erbbaurecht, Belastet };
  struct Eingaben {
    Seite seite = Seite::Erbbaurecht;
    Wert gesamtwert;   // the value of the property by § 146 or § 147
    Wert erbbauzins;   // yearly, by the contract at the valuation date
    bool ohneAbzug = false;  // the Erbbaurecht keeps the whole value (the form's Erbbaurecht question answered Ja)
  };
  struct Ergebnisse {
    Wert wertBelastet;  // 18.6 × Erbbauzins
    Wert wert;          // the value of the side valued, never below 0
  };

  static Wert KapitalisierterErbbauzins(const Wert& erbbauzins);
  static Ergebnisse Berechne(const Eingaben& e);
};
