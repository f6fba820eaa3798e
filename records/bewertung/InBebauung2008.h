// The value of a Grundstück im Zustand der Bebauung by § 149 BewG until 2008: the land value plus 80 percent of the
// value after completion in the proportion of the construction costs incurred, at most the value after completion.
#pragma once
#include "records/bewertung/Wert.h"

class InBebauung2008 {
 public:
  struct Eingaben {
    Wert bodenwert;            // the property without the unfinished buildings, valued as unbebaut (§ 145 Abs. 3)
    Wert ertragswert;          // by § 146 Abs. 2 to 5 from the usual rent after completion
    Wert fertigstellungsgrad;  // costs incurred in percent of the total costs
  };
  struct Ergebnisse {
    Wert maximalwert;    // the value after completion, never less than the land value (§ 146 Abs. 6)
    Wert gebaeudewert;   // 80 percent of the Ertragswert times the degree of completion
    Wert wert;           // the value to be taken
  };
  static Ergebnisse Berechne(const Eingaben& e);
  // The degree of completion in percent (§ 149 Abs. 2): the construction costs incurred up to the valuation date in
  // proportion to the total construction costs, at most 100; not known without total costs.
  static Wert Fertigstellungsgrad(double entstanden, double gesamt);
};
