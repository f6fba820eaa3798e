// The Baupreisindizes of § 190 Abs. 2 BewG (from 2016; bewg-2021.md, § 265 Abs. 10): the Regelherstellungskosten of
// Anlage 24 are adjusted to the Stichtag by the index the ministry publishes for its calendar year (2010 = 100).
#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/RechtsZeile.h"

// One row a calendar year, keyed by the year: residential and non-residential index, the source as its text.
std::span<const RechtsZeile<2>> Baupreisindizes();

// The index as a factor (1.0 = 100 %) for a Stichtag, residential (Anlage 24 Teil II 1.01 to 5.1) or not (5.2 to
// 18.2); nullopt for a year the table does not list (before 2016, and every year after its last row) and for the
// empty Stichtag.
std::optional<double> Baupreisindex(const PtDate& stichtag, bool wohngebaeude);

// Whether a row of Gebaeudearten2016 is residential (rows 1 to 7, classes 1.01 to 5.1, the Mietwohngrundstück
// among them); nullopt for row 0 and rows outside the table. Teileigentum and the Auffangklausel count by the row
// of the building's construction, as the ministry's letters apply Anlage 24 Teil II by analogy.
std::optional<bool> IstWohngebaeude2016(uint32_t gebaeudeart);
