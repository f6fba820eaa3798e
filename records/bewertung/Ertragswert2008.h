// The value of a bebautes Grundstück by § 146 BewG until 2008: 12.5 times the Jahresmiete of every building, less
// the age deduction, plus the surcharge for one- and two-family houses, and never less than the land value.
#pragma once
#include <optional>
#include <vector>

#include "records/bewertung/Wert.h"

class Ertragswert2008 {
 public:
  struct Gebaeude {
    Wert jahresmiete;           // the rents that count for twelve months (§ 146 Abs. 2 and 3)
    std::optional<int> alter;   // completed years since Bezugsfertigkeit (§ 146 Abs. 4)
  };
  struct Eingaben {
    std::vector<Gebaeude> gebaeude;
    bool efhZfh = false;  // only for living, not more than two dwellings (§ 146 Abs. 5)
    Wert bodenwert;       // the land value as unbebaut (§ 146 Abs. 6, § 145 Abs. 3)
  };
  struct GebaeudeErgebnis {
    Wert ausgangswert, alterswertminderungProzent, alterswertminderung, gekuerzterAusgangswert;
  };
  struct Ergebnisse {
    double vervielfaeltiger = 0.0;
    std::vector<GebaeudeErgebnis> gebaeude;
    Wert summe;  // the reduced Ausgangswerte
    double zuschlagProzent = 0.0;
    Wert zuschlag;
    Wert ertragswert;  // the value by § 146 Abs. 2 to 5
    Wert mindestwert;  // the land value (§ 146 Abs. 6)
    Wert anzusetzen;   // the higher of both
  };

  // 0.5 percent for every completed year, at most 25 (§ 146 Abs. 4).
  static double AlterswertminderungProzent(int alter);
  static Ergebnisse Berechne(const Eingaben& e);
};
