// Anlage 25 BewG: the Wertzahlen of the Sachwertverfahren by vorläufiger Sachwert and, for Ein- und
// Zweifamilienhäuser and Wohnungseigentum, by Bodenrichtwert.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/RechtsZeile.h"

struct Anlage25Fassung {
  PtDate m_Ab;
  const char* m_Quelle;
  std::span<const RechtsZeile<5>> m_HaeuserBis150;  // Bodenrichtwert bis 15, 30, 50, 100, 150 EUR/m²
  std::span<const RechtsZeile<5>> m_HaeuserAb200;   // bis 200, 300, 400, 500, über 500 EUR/m²
  std::span<const RechtsZeile<1>> m_Sonstige;       // Teileigentum, Geschäfts-, gemischt genutzte, sonstige
};

// The versions from 2009 and 2016, in that order.
std::span<const Anlage25Fassung> Anlage25Fassungen();
// The version in force on the Stichtag (the empty Stichtag: the newest); null before 2009.
const Anlage25Fassung* Anlage25FassungAm(const PtDate& stichtag);

// The Wertzahl of a property by its Grundstücksart (ORMIKBBW2::m_Grundstuecksart), its vorläufiger Sachwert
// (§ 189 Abs. 3) and its Bodenrichtwert in EUR/m²; each row and column holds "bis" its amount. nullopt for a
// Mietwohngrundstück (valued by its Ertragswert), an unknown kind and a negative or non-finite amount.
std::optional<double> Wertzahl(const Anlage25Fassung& fassung, uint32_t grundstuecksart, double vorlaeufigerSachwert,
                               double bodenrichtwert);
