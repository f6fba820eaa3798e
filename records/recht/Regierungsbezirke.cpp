/*
 * Maps a Bundesland index to its fixed list of Regierungsbezirke and a position to the entry in
 * it.
 */
#include "records/recht/Regierungsbezirke.h"

#include <cstddef>

std::span<const char* const> RegierungsbezirkeDesLandes(int bundesland) {
  switch (bundesland) {
    case 1: return kRegierungsbezirkeBadenWuerttemberg;
    case 2: return kRegierungsbezirkeBayern;
    case 7: return kRegierungsbezirkeHessen;
    case 9: return kRegierungsbezirkeNiedersachsen;
    case 10: return kRegierungsbezirkeNordrheinWestfalen;
    case 13: return kRegierungsbezirkeSachsen;
    case 14: return kRegierungsbezirkeSachsenAnhalt;
    default: return {};
  }
}

const char* Regierungsbezirk(int bundesland, int position) {
  std::span<const char* const> liste = RegierungsbezirkeDesLandes(bundesland);
  // An index outside 1 to 16 also has an empty list and so gets the same single entry at position
  // 0.
  if (liste.empty()) return position == 0 ? " " : nullptr;
  // Of the four in Baden-Württemberg, position 3 gives "Tübingen"; 4 and -1 give null.
  return position >= 0 && static_cast<size_t>(position) < liste.size() ? liste[static_cast<size_t>(position)]
                                                                         : nullptr;
}
