// A garage kind of a building under the Sachwertverfahren from 2009: its count, rate, age, useful-life field, year
// and row of the building types. The valuation and the calculation printout read the parts from here alike.
#pragma once
#include <cstdint>
#include <vector>

#include "ptdb/PtDate.h"
#include "records/bewertung/Wert.h"

class ORMIKGebaeude;

struct Garagenart {
  int32_t anzahl;
  Wert satz;  // Regelherstellungskosten per garage or place, before the Baupreisindex
  const int32_t& alter;
  int32_t& gesamtnutzungsdauer;
  int32_t baujahr;
  uint32_t zeile;  // Gebaeudearten2009 resp. Gebaeudearten2016 (the code of GetBaupreisindex)

  // The kinds of the law of the Stichtag in the order they are valued: 2009 Kleingarage, Carport, Tiefgarage; from
  // 2016 Garage, Hochgarage, Tiefgarage, Nfzgarage, Carport.
  static std::vector<Garagenart> Von(ORMIKGebaeude& g, const PtDate& stichtag);
};
