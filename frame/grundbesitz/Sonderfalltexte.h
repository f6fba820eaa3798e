// The four special cases as the combo of a property's kind dialog lists them, index i for the code 4096 · 2^i.
#pragma once

inline constexpr const char* kSonderfalltexte[] = {"Erbbaurecht", "mit Erbbaurecht belastetes Grundstück",
                                                   "Gebäude auf fremdem Grund und Boden",
                                                   "Grund und Boden mit fremdem Gebäude"};
inline constexpr int kSonderfallAnzahl = 4;
