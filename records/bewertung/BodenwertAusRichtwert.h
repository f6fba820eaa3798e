// The land value from the Bodenrichtwert: the Bodenrichtwert adjusted to the land valued, times its area, rounded
// down to whole euros. The parcels of the real-estate returns and the dwellings of the agricultural returns until
// 2008 take it alike.
#pragma once
#include <cstdint>

#include "records/bewertung/Wert.h"

class BodenwertAusRichtwert {
 public:
  // How the Bodenrichtwert is adjusted (m_Wertkorrektur): by the conversion coefficients of a differing
  // Geschossflächenzahl, by the factor of a differing size, or by a land value the person determined.
  static constexpr uint32_t KorrekturGfz = 1;
  static constexpr uint32_t KorrekturGroesse = 2;
  static constexpr uint32_t KorrekturSelbstermittelt = 4;

  struct Eingaben {
    double bodenrichtwert = 0.0;
    uint32_t korrektur = 0;
    // Not known where the person entered none: nothing derives them from the Geschossflächenzahlen.
    Wert koeffizientBewertung;
    Wert koeffizientRichtwert;
    double korrekturGroesse = 0.0;
  };

  // By the conversion coefficients rounded down to whole cents (not known without them or with a reference
  // coefficient of 0), by the size factor unrounded (a factor of 0 is none entered), else the Bodenrichtwert.
  static Wert Korrigiert(const Eingaben& e);
  // The area times the adjusted value, rounded down to whole euros.
  static Wert Bodenwert(const Wert& korrigiert, double flaeche);
  // A conversion coefficient from a Geschossflächenzahl needs the Gutachterausschuss's table, which this system
  // does not have: not known.
  static Wert KoeffizientAusGfz(double gfz);
};
