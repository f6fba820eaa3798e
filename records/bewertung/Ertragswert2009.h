// The value of a property by the Ertragswertverfahren from 2009 (§§ 184 to 188 BewG): the land value and the
// Gebäudeertragswert, the Gebäudereinertrag capitalised over the remaining useful life, and at least the land
// value. The tables of the Stichtag (Anlagen 21 to 23, the Liegenschaftszins) come in with the inputs.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "records/bewertung/Wert.h"

struct Anlage23Fassung;

class Ertragswert2009 {
 public:
  struct Gebaeude {
    Wert rohertrag;                          // twelve months of the rents that count (§ 186)
    std::optional<int> gesamtnutzungsdauer;  // Anlage 22 by the building's type; not known without a type
    std::optional<int> alter;                // years from Bezugsfertigkeit to the Stichtag
  };
  struct Eingaben {
    std::vector<Gebaeude> gebaeude;
    Wert bodenwert;                           // § 184 Abs. 2, § 179
    Wert liegenschaftszins;                   // percent (§ 188); not known where the law gives the kind none
    Wert bewirtschaftungskosten;              // the entered amount a year; 0 = the rate of Anlage 23 applies
    const Anlage23Fassung* anlage23 = nullptr;
    uint32_t grundstuecksart = 0;
    double anteilGewerblich = 0.0;
  };
  struct GebaeudeErgebnis {
    std::optional<int> restnutzungsdauer;
  };
  struct Ergebnisse {
    std::vector<GebaeudeErgebnis> gebaeude;
    Wert rohertrag;
    std::optional<int> restnutzungsdauer;  // of the one building, or weighted by the buildings' Rohertrag
    Wert bewirtschaftungskostenProzent;    // the rate of Anlage 23; 0 where an amount was entered
    Wert bewirtschaftungskosten;
    Wert reinertrag;                       // Grundstücksreinertrag (§ 185 Abs. 1)
    Wert bodenwertverzinsung;              // § 185 Abs. 2
    Wert gebaeudereinertrag;
    Wert vervielfaeltiger;                 // Anlage 21
    Wert gebaeudeertragswert;              // § 185 Abs. 3
    Wert ertragswert;                      // land value plus Gebäudeertragswert (§ 184 Abs. 3 Satz 1)
    Wert anzusetzen;                       // at least the land value (§ 184 Abs. 3 Satz 2)
  };

  // The Gesamtnutzungsdauer less the age, at least 30 percent of the Gesamtnutzungsdauer in whole years rounded up
  // (§ 185 Abs. 3 Satz 5); an age below 0 counts as 0.
  static std::optional<int> Restnutzungsdauer(std::optional<int> gesamtnutzungsdauer, std::optional<int> alter);
  static Ergebnisse Berechne(const Eingaben& e);

  // The Gebäudeertragswert when `jahre` more have passed, as at the end of an Erbbaurecht (§ 194 Abs. 4): the
  // Gebäudereinertrag of the Stichtag capitalised over the remaining useful life that the buildings then have
  // (§ 185 Abs. 3 with their ages raised by `jahre`).
  static Wert GebaeudeertragswertNach(const Eingaben& e, const Ergebnisse& r, int jahre);
};
