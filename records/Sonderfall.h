// The special cases of a property (ORMIKBBW2::m_Sonderfall): Erbbaurecht and buildings on land of others.
#pragma once
#include <cstdint>

namespace Sonderfall {
inline constexpr uint32_t Erbbaurecht = 4096;
inline constexpr uint32_t ErbbaurechtBelastet = 8192;
inline constexpr uint32_t FremderGrund = 16384;
inline constexpr uint32_t FremdesGebaeude = 32768;

inline constexpr uint32_t ErbbaurechtFaelle = Erbbaurecht | ErbbaurechtBelastet;
inline constexpr uint32_t FremderGrundFaelle = FremderGrund | FremdesGebaeude;

// One block of the form may store both of its cases at once (12288 or 49152); either bit makes it that case.
inline bool IstErbbaurechtFall(uint32_t s) { return (s & ErbbaurechtFaelle) != 0 && (s & ~ErbbaurechtFaelle) == 0; }
inline bool IstFremderGrundFall(uint32_t s) { return (s & FremderGrundFaelle) != 0 && (s & ~FremderGrundFaelle) == 0; }
}  // namespace Sonderfall
