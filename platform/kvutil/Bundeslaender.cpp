/*
 * Looks up a Land's name by its position in a fixed table.
 */
#include "kvutil/Bundeslaender.h"

namespace {
// The row number is the index: Bremen is 4 and Brandenburg 5, so sorting the rows would change
// their meaning.
constexpr const char* kNamen[Bundeslaender::Anzahl + 1] = {
    "",
    "Baden-Württemberg",
    "Bayern",
    "Berlin",
    "Bremen",
    "Brandenburg",
    "Hamburg",
    "Hessen",
    "Mecklenburg-Vorpommern",
    "Niedersachsen",
    "Nordrhein-Westfalen",
    "Rheinland-Pfalz",
    "Saarland",
    "Sachsen",
    "Sachsen-Anhalt",
    "Schleswig-Holstein",
    "Thüringen",
};
}  // namespace

const char* Bundeslaender::GetName(int index) {
  if (index < 1 || index > Anzahl) return "";
  return kNamen[index];
}
