// The codes a real-estate record stores for its kind of property, valuation method, special case and Ja/Nein words.
#pragma once
#include <cstdint>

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

namespace Sonderfall {
inline constexpr uint32_t Erbbaurecht = 4096;
inline constexpr uint32_t ErbbaurechtBelastet = 8192;
inline constexpr uint32_t GebaeudeAufFremdemGrund = 16384;
inline constexpr uint32_t FremdesGebaeude = 32768;
}  // namespace Sonderfall

namespace JaNein {
inline constexpr uint32_t Ja = 1;
inline constexpr uint32_t Nein = 16;
}  // namespace JaNein
