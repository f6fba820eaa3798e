// Which Ausstattungsbogen of the 2016 law a building type belongs to: the building types divide the three forms.
#pragma once
#include <cstdint>

#include "frame/grundbesitz/Gebaeudearten2016.h"

enum class Ausstattungsbogen2016 { Keiner, Wohnen, Nichtwohnen, Sonstige };

// Rows 1 to 7 of Gebaeudearten2016 are the dwellings; 8 to 27 and 33 to 44 the buildings that are not dwellings;
// 28 to 31 and 45 on the others; 0 and 32, and a type beyond the table (read as row 0), belong to none.
inline constexpr Ausstattungsbogen2016 AusstattungsbogenFuer(uint32_t gebaeudeart) {
  uint32_t art = gebaeudeart < static_cast<uint32_t>(Gebaeudearten2016Zeilen) ? gebaeudeart : 0;
  if (art >= 1 && art <= 7) return Ausstattungsbogen2016::Wohnen;
  if ((art >= 8 && art <= 27) || (art >= 33 && art <= 44)) return Ausstattungsbogen2016::Nichtwohnen;
  if ((art >= 28 && art <= 31) || art >= 45) return Ausstattungsbogen2016::Sonstige;
  return Ausstattungsbogen2016::Keiner;
}
