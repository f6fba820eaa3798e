// A garage kind of a building under the Sachwertverfahren from 2009: its count, floor area, rate, age, useful-life
// field, year and row of the building types. Anlage 24 prices garages, carports and Tiefgaragen per m² BGF (2012:
// Teil II Nr. 3.353 and 4, 2016: Nr. 14); the BGF of a Tiefgarage, and from 2016 of a Hochgarage, is its
// Stellplatzfläche × 1,55. The valuation and the calculation printout read the parts from here alike.
#pragma once
#include <cstdint>
#include <vector>

#include "ptdb/PtDate.h"
#include "records/bewertung/Wert.h"

class ORMIKGebaeude;

struct Garagenart {
  int32_t anzahl;
  Wert bgf;   // the Brutto-Grundfläche in m²: the typed area, a Stellplatzfläche × 1,55; not known without one
  Wert satz;  // Regelherstellungskosten per m² BGF, before the Baupreisindex
  const int32_t& alter;
  int32_t& gesamtnutzungsdauer;
  int32_t baujahr;
  uint32_t zeile;  // Gebaeudearten2009 resp. Gebaeudearten2016 (the code of GetBaupreisindex)

  // The kinds of the law of the Stichtag in the order they are valued: 2009 Kleingarage, Carport, Tiefgarage; from
  // 2016 Garage, Hochgarage, Tiefgarage, Nfzgarage, Carport.
  static std::vector<Garagenart> Von(ORMIKGebaeude& g, const PtDate& stichtag);
  // Something to value: garages counted or an area typed.
  bool Vorhanden() const { return anzahl != 0 || (bgf && *bgf != 0.0); }

  static constexpr double kStellplatzfaktor = 1.55;
};
