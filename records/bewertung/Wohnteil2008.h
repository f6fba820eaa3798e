// One part (the Wohnteil or the Betriebswohnungen) of one Grundstück of an agricultural return until 2008, valued
// by § 143 BewG with the rules of the Grundvermögen: by § 146 (Ertragswert2008: 12.5 times the annual rent, the age
// deduction, the surcharge, never below the land value of § 145 Abs. 3) or, im Zustand der Bebauung, by § 149
// (InBebauung2008). § 143 adds the farm dwelling's rules (Wohnteil2009): the land at most five times the built-up
// area in the floor (Abs. 2, in the land value given) and 15 % off the value (Abs. 3), both where the part is tied
// to the Hofstelle (räumliche Verbindung). The split of an Erbbaurecht (§§ 148, 148a) is the return's, over all its
// Grundstücke.
#pragma once
#include <optional>

#include "records/bewertung/Ertragswert2008.h"
#include "records/bewertung/InBebauung2008.h"
#include "records/bewertung/Wert.h"

class Wohnteil2008 {
 public:
  // Keiner: the part has nothing to value (no rent, no date of completion, no land).
  enum class Pfad { Keiner, Ertragswert, InBebauung };

  struct Eingaben {
    Pfad pfad = Pfad::Keiner;
    Wert jahresmiete;               // the rents that count for twelve months (GetAvgJahresmiete)
    std::optional<int> jahre;       // completed years since Bezugsfertigkeit; not known without its date
    bool efhZfh = false;            // § 146 Abs. 5 by the part's answers
    bool raeumlicheVerbindung = false;
    // The land's value from the Bodenrichtwert before the deduction, and its area: tied to the Hofstelle at most five
    // times the built-up area (§ 143 Abs. 2, as the land-value sheet computes it)
    Wert wertGrundUndBoden;
    double flaeche = 0.0;
    Wert fertigstellungsgrad;       // § 149 Abs. 2, in percent
  };
  struct Ergebnisse {
    Pfad pfad = Pfad::Keiner;
    Wert jahresmiete;
    std::optional<int> jahre;
    Ertragswert2008::Ergebnisse ertragswert;  // the part as the one building of § 146
    double flaeche = 0.0;
    Wert wertGrundUndBoden;
    double abschlagBodenrichtwertProzent = 0.0;
    Wert bodenwert;                           // § 145 Abs. 3: less 20 %
    InBebauung2008::Ergebnisse inBebauung;
    Wert wertVorAbschlag;  // § 146 with its floor; im Zustand der Bebauung the § 149 value
    double abschlagProzent = 0.0;  // § 143 Abs. 3, 0 without the tie to the Hofstelle
    Wert abschlag;
    Wert wert;             // the part's value
  };

  static Ergebnisse Berechne(const Eingaben& e);
};
