// The Regierungsbezirke of the Länder that the tables of the agricultural valuation from 2009 divide by them, in the
// order of the master data's list (ORMIKBBW202009::m_Regierungsbezirk is the position in it). The per-Land tables
// name their rows by the same texts.
#pragma once
#include <span>

inline constexpr const char* kRegierungsbezirkeBadenWuerttemberg[] = {"Stuttgart", "Karlsruhe", "Freiburg",
                                                                      "Tübingen"};
inline constexpr const char* kRegierungsbezirkeBayern[] = {"Oberbayern",    "Niederbayern", "Oberpfalz",
                                                           "Oberfranken",   "Mittelfranken", "Unterfranken",
                                                           "Schwaben"};
inline constexpr const char* kRegierungsbezirkeHessen[] = {"Darmstadt", "Gießen", "Kassel"};
inline constexpr const char* kRegierungsbezirkeNiedersachsen[] = {"Braunschweig", "Hannover", "Lüneburg",
                                                                  "Weser-Ems"};
inline constexpr const char* kRegierungsbezirkeNordrheinWestfalen[] = {"Düsseldorf", "Köln", "Münster", "Detmold",
                                                                       "Arnsberg"};
inline constexpr const char* kRegierungsbezirkeSachsen[] = {"Chemnitz", "Dresden", "Leipzig"};
inline constexpr const char* kRegierungsbezirkeSachsenAnhalt[] = {"Dessau", "Halle", "Magdeburg"};

// The list of the Land (index 1 to 16 in the order of Bundeslaender); empty for a Land without one and for any
// other index.
std::span<const char* const> RegierungsbezirkeDesLandes(int bundesland);
// The entry at `position` of the master data's list of the Land: a Land without a list has the one entry " ";
// null for a position outside the list.
const char* Regierungsbezirk(int bundesland, int position);
