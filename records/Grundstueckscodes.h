// The codes a real-estate record stores for its kind of property, valuation method, special case (Sonderfall.h)
// and Ja/Nein words.
#pragma once
#include <cstdint>

#include "records/Sonderfall.h"

namespace Bebauung {
inline constexpr uint32_t Unbebaut = 1;
inline constexpr uint32_t Bebaut = 16;
inline constexpr uint32_t InBebauung = 256;
inline constexpr uint32_t Anderes = 4096;
}  // namespace Bebauung

namespace Bewertungsverfahren {
inline constexpr uint32_t Ertragswert = 1;
inline constexpr uint32_t Vergleichswert = 2;
inline constexpr uint32_t Sachwert = 4;
inline constexpr uint32_t Sonderfall = 16;
inline constexpr uint32_t Mischverfahren = 256;
}  // namespace Bewertungsverfahren

namespace JaNein {
inline constexpr uint32_t Ja = 1;
inline constexpr uint32_t Nein = 16;
}  // namespace JaNein
