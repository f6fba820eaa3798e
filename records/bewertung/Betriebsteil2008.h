// The Betriebswert of an agricultural return by § 142 BewG until 2008: the Ertragswerte of every use row from its
// own, leased-out and leased-in areas (the leased ones by the shares of their Wirtschaftsgüter) and its intensive
// use, the forest, Geringstland, Abbauland and the sonstige Nutzungen at the rates of Abs. 2, the entered
// Einzelertragswerte, Nebenbetriebe and gemeinschaftliche Tierhaltung; or the Einzelertragswert of the whole
// Betriebsteil (Abs. 3). Each row total counts its amounts rounded down to whole euros and the EMZ deduction of the
// intensive use rounded up; group sums add the rounded row totals, the other sections are not rounded.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "records/bewertung/Wert.h"
#include "records/recht/Betriebswert2008.h"

class Betriebsteil2008 {
 public:
  static constexpr size_t kWirtschaftsgueter = 4;

  // The leased-out or the leased-in areas of a use row (for code 0 their Ertragsmesszahl) with the lease marks and
  // shares of its Wirtschaftsgüter.
  struct Pacht {
    Wert menge;
    std::array<bool, kWirtschaftsgueter> markiert{};
    std::array<Wert, kWirtschaftsgueter> anteil{};          // typed for the block; 0 takes the standard share
    std::array<Wert, kWirtschaftsgueter> standardanteil{};  // not known where none was typed (the instructions)
  };
  struct Nutzung {
    int32_t nutzungsart = 0;
    Wert flaecheSelbst, emzSelbst;
    Pacht verpachtet, zupacht;
    Wert flaecheIntensiv, emzIntensiv;  // the intensively used area and its EMZ (rows other than code 0)
  };

  struct PachtErgebnis {
    Wert menge;
    Wert ertragswert;  // the areas valued in full: shown, not counted
    std::array<bool, kWirtschaftsgueter> markiert{};
    std::array<bool, kWirtschaftsgueter> standardanteil{};  // the share is the standard share
    std::array<Wert, kWirtschaftsgueter> anteil{};          // the share in percent that counts; 0 unmarked
    std::array<Wert, kWirtschaftsgueter> anteilWert{};      // share × rate × area (× EMZ / 100 for code 0)
    Wert anteilSumme;
    Wert anteilAmErtragswert;  // what the block adds, before rounding
  };
  struct NutzungErgebnis {
    int32_t nutzungsart = 0;
    int32_t weinbaugebiet = 0;  // the row of the Weinbaugebiet list whose rate a Weinbau row takes
    Wert satz;                  // EUR per Ar, for code 0 per EMZ; none for a code outside the use table
    double satzJeEMZ = 0.0;     // the rate of the EMZ deducted for the intensive use
    Wert eigen;                 // the own areas farmed
    PachtErgebnis verpachtet, zupacht;
    Wert intensivErtragswert, intensivAbzug, intensivMehrwert;
    Wert summe;  // the row total (rounded as above); 0 for a code outside the table
  };
  // A rate times a quantity (× 100 for a rate per Ar and an area in ha).
  struct Zeile {
    double satz = 0.0;
    Wert menge;
    Wert wert;
  };

  struct Eingaben {
    const Betriebswert2008Saetze* saetze = nullptr;  // the rates of the Stichtag; none: nothing is valued
    const char* ohneRecht = nullptr;                 // why there is no law to value by
    bool einzelertragswert = false;                  // § 142 Abs. 3 was chosen
    Wert einzelertragswertBetriebsteil;
    std::vector<Nutzung> nutzungen;  // in the order of the record's rows: the first Weinbau block ends with code 5
    int32_t weinbaugebiet = 0, weinbaugebiet2 = 0;
    // bis 10 ha, Fichte über 60 bis 80 and Plenterwald, Fichte über 80 bis 100, Fichte über 100, Buche über 100,
    // Eiche über 140, übrige Flächen
    std::array<Wert, 7> forst{};
    Wert forstManuell;  // replaces the computed forest value when not 0
    Wert geringstland, abbauland, weihnachtsbaumEigentum, weihnachtsbaumZupacht, mutterschafe;
    std::array<Wert, 8> einzelertragswerte{};
    std::array<Wert, 6> nebenbetriebe{};
    Wert gemeinschaftlicheTierhaltung;
  };
  struct Ergebnisse {
    const Betriebswert2008Saetze* saetze = nullptr;
    const char* grund = nullptr;  // why nothing is known; null when the law of the Stichtag valued
    std::vector<NutzungErgebnis> nutzungen;
    Wert landwirtschaftlich, weinbaulich, gaertnerisch;
    std::array<Zeile, 7> forst{};
    Wert forstBerechnet, forstwirtschaftlich;
    Zeile geringstland, abbauland, weihnachtsbaumEigentum, weihnachtsbaumZupacht, wanderschaeferei;
    Wert summeSonstige;                      // Weihnachtsbaumkultur, Wanderschäferei and the Einzelertragswerte
    Wert summeSonstigeMitGeringstAbbauland;  // the same with Geringstland and Abbauland
    Wert summeNebenbetriebe;
    Wert gemeinschaftlicheTierhaltung;
    Wert einzelertragswertBetriebsteil;  // when § 142 Abs. 3 was chosen
    Wert wert;                           // the Betriebswert
  };

  // The Ertragswert of one use row at a rate (per Ar; per EMZ for code 0), the EMZ of its intensive use deducted at
  // the rate per EMZ.
  static NutzungErgebnis BerechneNutzung(const Nutzung& n, const Wert& satz, double satzJeEMZ);
  static Ergebnisse Berechne(const Eingaben& e);
};
