// Anlage 23 BewG: the pauschalierte Bewirtschaftungskosten in percent of the Jahresmiete by Restnutzungsdauer and
// Grundstücksart.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/RechtsZeile.h"

struct Anlage23Fassung {
  PtDate m_Ab;
  const char* m_Quelle;
  std::span<const RechtsZeile<3>> m_Zeilen;  // ab 60, 40 bis 59, 20 bis 39, unter 20 Jahre
};

// The versions in the order of their first Stichtag; not revised in 2016 (bewg-2021.md carries the same figures).
std::span<const Anlage23Fassung> Anlage23Fassungen();
// The version in force on the Stichtag (the empty Stichtag: the newest); null before 2009.
const Anlage23Fassung* Anlage23FassungAm(const PtDate& stichtag);

// The rate for a Restnutzungsdauer in years and a Grundstücksart (2 Mietwohngrundstück, 4 gemischt genutzt by its
// commercial share in percent, 5 Geschäftsgrundstück, which shares the cell of the gemischt genutzte Grundstück over
// 50 %); nullopt for a kind the table has no column for.
std::optional<double> Bewirtschaftungskosten(const Anlage23Fassung& fassung, int restnutzungsdauer,
                                             uint32_t grundstuecksart, double anteilGewerblich);
