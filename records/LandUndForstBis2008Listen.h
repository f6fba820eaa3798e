// The lists of the agricultural return of the law before 2009, by the index or code its records store: the
// Weinbaugebiete, the uses, the Wirtschaftsgüter of the lease shares and the kinds of property. Forms and printouts
// show these texts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "records/Grundstueckscodes.h"
#include "records/TabellenZeile.h"

// The use codes of ORMIKNutzungenPacht::m_Nutzungsart; the printouts group 3 to 5 as Weinbau, 6 to 13 as Gärtnerei.
namespace Nutzungsart {
inline constexpr int32_t Landwirtschaft = 0;
inline constexpr int32_t Hopfen = 1;
inline constexpr int32_t Spargel = 2;
inline constexpr int32_t WeinbauTrauben = 3;
inline constexpr int32_t WeinbauFasswein = 4;
inline constexpr int32_t WeinbauFlaschenwein = 5;
inline constexpr int32_t GemueseFreiland = 6;
inline constexpr int32_t GemueseUnterGlas = 7;
inline constexpr int32_t BlumenFreiland = 8;
inline constexpr int32_t BlumenBeheizbar = 9;
inline constexpr int32_t BlumenNichtBeheizbar = 10;
inline constexpr int32_t BaumschulenFreiland = 11;
inline constexpr int32_t BaumschulenUnterGlas = 12;
inline constexpr int32_t Obstbau = 13;
}  // namespace Nutzungsart

// Row 0 is the row of nothing chosen (ORMIKBBW20::m_Weinbaugebiet, m_Weinbaugebiet2).
inline constexpr const char* Weinbaugebiete[] = {
    "-",     "Ahr",       "Baden",      "Franken",   "Hessische Bergstraße", "Mittelrhein", "Mosel-Saar-Ruwer",
    "Nahe",  "Pfalz",     "Rheingau",   "Rheinhessen", "Saale-Unstrut",      "Sachsen",     "Württemberg",
};

inline constexpr const char* Nutzungsarten[] = {
    "Landwirtschaftliche Nutzung",
    "Hopfenanbau",
    "Spargelanbau",
    "Weinbau Traubenerzeugung",
    "Weinbau Fasswein",
    "Weinbau Flaschenwein",
    "Gemüsebau auf Freilandflächen",
    "Gemüsebau auf Flächen unter Glas und Kunststoffen",
    "Blumen- und Zierpflanzenbau auf Freilandflächen",
    "Blumen- und Zierpflanzenbau auf beheizb. Flächen",
    "Blumen- und Zierpflanzenbau auf nicht beheizb. Flächen unter Glas und Kunststoffen",
    "Baumschulen auf Freilandflächen",
    "Baumschulen auf Flächen unter Glas und Kunststoffen",
    "Obstbau",
};
inline constexpr int32_t NutzungsartenAnzahl = static_cast<int32_t>(std::size(Nutzungsarten));

// The four elements of ORMIKNutzungenPacht's lease marks and shares.
inline constexpr const char* Wirtschaftsgueter[] = {"Grund und Boden", "Wirtschaftsgebäude",
                                                     "Stehende Betriebsmittel", "Umlaufende Betriebsmittel"};

// ORMIKBBW20::m_Bebauung; the real-estate list with "Unbebautes Grundstück" is another.
struct LandUndForstBebauungZeile {
  uint32_t m_Code;
  const char* m_Text;
};
inline constexpr LandUndForstBebauungZeile LandUndForstBebauungen[] = {
    {0, ""},
    {Bebauung::Bebaut, "Bebautes Grundstück"},
    {Bebauung::InBebauung, "Grundstück im Zustand der Bebauung"},
    {Bebauung::Anderes, "Anderes Grundstück"},
};

// The texts of stored indexes: one outside its list reads as row 0.
inline const char* Weinbaugebiet(int32_t index) { return TabellenZeile(Weinbaugebiete, static_cast<uint32_t>(index)); }
inline const char* NutzungsartText(int32_t code) { return TabellenZeile(Nutzungsarten, static_cast<uint32_t>(code)); }
inline const char* Wirtschaftsgut(int32_t index) { return TabellenZeile(Wirtschaftsgueter, static_cast<uint32_t>(index)); }

// The text of a kind of property; none for a code the list does not have.
inline const char* LandUndForstBebauung(uint32_t code) {
  uint32_t zeile = 0;
  while (zeile < std::size(LandUndForstBebauungen) && LandUndForstBebauungen[zeile].m_Code != code) ++zeile;
  return TabellenZeile(LandUndForstBebauungen, zeile).m_Text;
}
