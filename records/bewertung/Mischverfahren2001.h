// The value of a bebautes Grundstück by the Mischverfahren of § 147 BewG until 2001: the Gebäudewertanteil of the
// Ertragswert less 70 percent of the land value of the built-on area, plus the land value and the Steuerbilanzwert.
#pragma once
#include "records/bewertung/Wert.h"

class Mischverfahren2001 {
 public:
  struct Eingaben {
    Wert ausgangswert, alterswertminderung;  // of the main building, as § 146 computes them
    Wert bodenwertflaeche;                   // the built-on area in m²
    Wert bodenrichtwert;                     // EUR per m²
    Wert bodenwert;                          // the land value (§ 147 Abs. 2 Satz 1)
    Wert steuerbilanzwert;                   // the part valued by the ertragsteuerliche Vorschriften
  };
  struct Ergebnisse {
    Wert gebaeudewertanteil;
    Wert grundstueckswert;
  };
  static Ergebnisse Berechne(const Eingaben& e);
};
