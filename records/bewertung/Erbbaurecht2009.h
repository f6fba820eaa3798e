// Erbbaurecht and Erbbaugrundstück from 2009 (§§ 192 to 194 BewG) and the land under a Gebäude auf fremdem Grund
// und Boden (§ 195 Abs. 3): Bodenwertanteil over the remaining term with Anlage 21 and Anlage 26 at the rate of
// § 193 Abs. 4, the Gebäudewertanteil from the building's Ertragswert or Sachwert and the compensated share; a
// typed Vergleichswert values by § 193 Abs. 1 / § 194 Abs. 1; no value below 0 (§ 192 Satz 2).
#pragma once
#include <optional>

#include "records/bewertung/Wert.h"

class Erbbaurecht2009 {
 public:
  enum class Seite { Erbbaurecht, Belastet };
  struct Eingaben {
    Seite seite = Seite::Erbbaurecht;
    Wert vergleichswert;               // typed; 0 or less: none
    Wert bodenwert;                    // § 179
    Wert zins;                         // § 193 Abs. 4, percent
    std::optional<int> restlaufzeit;   // years of the Erbbaurecht left
    Wert erbbauzins;                   // the agreed yearly Erbbauzins (or Entgelt, § 195 Abs. 3)
    Wert gebaeudewert;                 // Gebäudeertragswert (§ 185) or Gebäudesachwert (§ 190) at the Stichtag
    Wert gebaeudewertAblauf;           // the same at the end of the term (§ 194 Abs. 4)
    Wert entschaedigt;                 // the compensated share of the Gebäudewert in percent
  };
  struct Ergebnisse {
    Wert vervielfaeltiger;             // Anlage 21 for the rate and the remaining term
    Wert abzinsungsfaktor;             // Anlage 26 for the same
    Wert bodenwertanteil;              // Erbbaurecht: (interest on the land − Erbbauzins) × Vervielfältiger
    Wert abgezinsterBodenwert;         // Erbbaugrundstück: land × Abzinsungsfaktor
    Wert kapitalisierteErbbauzinsen;   // Erbbaugrundstück: Erbbauzins × Vervielfältiger
    Wert gebaeudewertanteilGrundstueck;  // the share of the value at the end falling to the land without
                                         // compensation (§ 194 Abs. 4)
    Wert abgezinsterGebaeudewertanteil;  // the same discounted to the Stichtag
    Wert gebaeudewertanteil;           // Erbbaurecht: the Gebäudewert less the discounted share (§ 193 Abs. 5)
    Wert wert;                         // the value, at least 0
  };
  static Ergebnisse Berechne(const Eingaben& e);

  // § 195 Abs. 3: the discounted land value plus the Entgelt capitalised over the remaining term (fields of
  // Ergebnisse: abgezinsterBodenwert, kapitalisierteErbbauzinsen, wert).
  static Ergebnisse BelastetesGrundstueck195(const Wert& bodenwert, const Wert& zins, std::optional<int> restlaufzeit,
                                             const Wert& entgelt);
};
