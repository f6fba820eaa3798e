// The codes of a property's kind (ORMIKBBW2::m_Bebauung) and valuation method (m_Bewertungsverfahren).
#pragma once
#include <cstdint>

namespace Bebauung {
inline constexpr uint32_t Unbebaut = 1;
inline constexpr uint32_t Bebaut = 16;
inline constexpr uint32_t ImZustandDerBebauung = 256;
inline constexpr uint32_t Anderes = 4096;

// The kind as the titles of the forms name it, empty for any other code.
inline const char* Text(uint32_t bebauung) {
  switch (bebauung) {
    case Unbebaut: return "Unbebautes Grundstück";
    case Bebaut: return "Bebautes Grundstück";
    case ImZustandDerBebauung: return "Grundstück im Zustand der Bebauung";
    case Anderes: return "Anderes Grundstück";
    default: return "";
  }
}
}  // namespace Bebauung

namespace Bewertungsverfahren {
inline constexpr uint32_t Ertragswert = 1;
inline constexpr uint32_t Vergleichswert = 2;
inline constexpr uint32_t Sachwert = 4;
inline constexpr uint32_t Sonderfall = 16;
inline constexpr uint32_t Mischverfahren = 256;

// The method as the document titles add it (" - Ertragswertverfahren"), empty for the other codes.
inline const char* Titeltext(uint32_t verfahren) {
  switch (verfahren) {
    case Ertragswert: return " - Ertragswertverfahren";
    case Sonderfall: return " - Bewertung in Sonderfällen";
    case Mischverfahren: return " - Mischverfahren";
    default: return "";
  }
}
}  // namespace Bewertungsverfahren
