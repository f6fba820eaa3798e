// The tables of one Bundesland for the landwirtschaftliche Nutzung from 2009: its regions and, for each, the
// Standarddeckungsbeiträge of its crops, grassland and animals.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "ptdb/PtDate.h"

// Crops in the order of ORMIKBBW202009::m_FlaecheKultur ("Weichweizen und Spelz" to "Andere Handelsgewächse"),
// EUR/ha; grassland 0 Grünland, 1 Weideland, EUR/ha; animals in the order of ORMIKBBW202009::m_AnzahlTiere, EUR per
// animal (per 100 animals for 16 Masthähnchen, 17 Legehennen, 18 Sonstiges Geflügel). nullopt: not known.
inline constexpr size_t SDBKulturen = 29;
inline constexpr size_t SDBGruenlandarten = 2;
inline constexpr size_t SDBTierarten = 20;
using SDBKulturenZeile = std::array<std::optional<int>, SDBKulturen>;
using SDBGruenlandZeile = std::array<std::optional<int>, SDBGruenlandarten>;
using SDBTiereZeile = std::array<std::optional<int>, SDBTierarten>;

// One row per region, in the order of the Land's Regierungsbezirk list; the regions by the names Anlage 14 gives
// them, which also find their rows there.
struct LandTabellensatz {
  std::span<const char* const> m_Regierungsbezirke;
  std::span<const SDBKulturenZeile> m_StandarddeckungsbeitraegeKulturen;
  std::span<const SDBGruenlandZeile> m_StandarddeckungsbeitraegeGruenland;
  std::span<const SDBTiereZeile> m_StandarddeckungsbeitraegeTiere;
};

// The set of a Bundesland index (1 to 16 in the order of Bundeslaender; 3, 4 and 6 share the set of the
// Stadtstaaten) in the Standarddeckungsbeiträge of the Stichtag; null for any other index, before 2009 and for the
// empty Stichtag.
const LandTabellensatz* LandTabellensatzFuer(const PtDate& stichtag, int bundesland);
