// Anlage 22 BewG: the wirtschaftliche Gesamtnutzungsdauer of a building by its kind, for the building types of the
// forms from 2009 and of the 2016 form.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/RechtsZeile.h"

struct Anlage22Fassung {
  PtDate m_Ab;
  const char* m_Quelle;
  std::span<const RechtsZeile<1>> m_Zeilen;
};

// The versions from 2009 and 2016, in that order.
std::span<const Anlage22Fassung> Anlage22Fassungen();
// The version in force on the Stichtag (the empty Stichtag: the newest); null before 2009.
const Anlage22Fassung* Anlage22FassungAm(const PtDate& stichtag);

// Kleingaragen and Carports are not in Anlage 22: Anlage 24 Teil II Nr. 4 BewG (bewg-2012.md) types their
// Gesamtnutzungsdauer as 50 years.
inline constexpr int GesamtnutzungsdauerKleingaragen2009 = 50;

// The years of a building type (a row of Gebaeudearten2009, of Gebaeudearten2016); nullopt for row 0 (no type
// chosen: no known useful life) and for a row outside the table.
std::optional<int> Gesamtnutzungsdauer2009(uint32_t gebaeudeart);
std::optional<int> Gesamtnutzungsdauer2016(uint32_t gebaeudeart);
