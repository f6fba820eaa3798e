// The lines of the Anlage Betriebsvermögen as its form and its printout show them: each balance line and each
// Hinzu- oder Abrechnung of the data library with its form items and its label.
#pragma once
#include <vector>

#include "records/St12Bilanz.h"
#include "win/WinTypes.h"

namespace St12Bilanzzeilen {

struct Zeile {
  const St12Bilanz::Zeile* posten;  // fields and section
  UINT itemStB;                     // 0 for a line with a value under the valuation law only
  UINT itemBewG;
  const char* text;
};
// In the order of St12Bilanz::Zeilen().
const std::vector<Zeile>& Bilanz();

struct HinzuAbrechnung {
  const St12Bilanz::HinzuAbrechnung* zeile;
  UINT item;
  const char* text;
};
// In the order of St12Bilanz::HinzuAbrechnungen().
const std::vector<HinzuAbrechnung>& HinzuAbrechnungen();

}  // namespace St12Bilanzzeilen
