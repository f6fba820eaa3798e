// The feature rows of an Ausstattungsbogen: page, the building's row word, the mark items with their bits, and the
// row whose marks a mark here also clears. The page exchange and the click handlers work from such a table.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "win/WinTypes.h"

struct Ausstattungszeile {
  static constexpr int kMarken = 5;
  int m_Zeile;        // from 1
  int m_Seite;        // from 1
  int m_Wort;         // index into ORMIKGebaeude::m_ArtDerAusstattung
  std::array<UINT, kMarken> m_Marken;     // the mark items, 0 where the row has fewer
  std::array<uint32_t, kMarken> m_Bits;  // the bit each mark stands for
  int m_Alternative;  // the row whose marks a mark here also clears; 0 for none
};

// The standards of the 2009 form.
namespace Ausstattung {
inline constexpr uint32_t Gut = 0x1;
inline constexpr uint32_t Mittel = 0x10;
inline constexpr uint32_t Einfach = 0x100;
// The further standards of the 2016 forms.
inline constexpr uint32_t Aufwendig = 0x2;
inline constexpr uint32_t Einfachst = 0x4;
}  // namespace Ausstattung

// The eleven rows of the form of 2009: Gut, Mittel, Einfach; rows 1 and 2 are alternatives.
const std::vector<Ausstattungszeile>& Ausstattungszeilen2009();
// The nine rows of the 2016 residential form: Aufwendig, Gut, Mittel, Einfach, Einfachst; no alternatives.
const std::vector<Ausstattungszeile>& Ausstattungszeilen2016();
// The ten rows of the Ausstattungsbogen Nichtwohnen on four pages.
const std::vector<Ausstattungszeile>& AusstattungszeilenNichtwohnen();
// The twelve rows of the Ausstattungsbogen Sonstige: Aufwendig, Gut, Mittel; the page follows the building type.
const std::vector<Ausstattungszeile>& AusstattungszeilenSonstige();
