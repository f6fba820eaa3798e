/*
 * Turns the index printed for a calendar year into a factor, and sorts building rows into
 * residential or not, which decides the index to read.
 */
#include "records/recht/Baupreisindex.h"

#include <string>

#include "records/recht/BaupreisindexDaten.h"

namespace {
// The count includes row 0, so the last valid row is 46.
constexpr uint32_t kLetzteWohnzeile = 7, kZeilen2016 = 47;
}  // namespace

std::span<const RechtsZeile<2>> Baupreisindizes() { return BaupreisindexText; }

std::optional<double> Baupreisindex(const PtDate& stichtag, bool wohngebaeude) {
  if (stichtag.IsEmpty()) return std::nullopt;
  const RechtsZeile<2>* zeile = ZeileZu(Baupreisindizes(), std::to_string(stichtag.year).c_str());
  if (!zeile || zeile->m_Anzahl < 2) return std::nullopt;
  // An index of 110 in the chosen column becomes the factor 1.1.
  const std::optional<double>& index = zeile->m_Wert[wohngebaeude ? 0 : 1];
  if (!index) return std::nullopt;
  return *index / 100.0;
}

std::optional<bool> IstWohngebaeude2016(uint32_t gebaeudeart) {
  if (gebaeudeart == 0 || gebaeudeart >= kZeilen2016) return std::nullopt;
  return gebaeudeart <= kLetzteWohnzeile;
}
