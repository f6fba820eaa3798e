// The Liegenschaftszinssätze that hold where the Gutachterausschüsse give none: § 188 Abs. 2 BewG for the
// Ertragswertverfahren and § 193 Abs. 4 BewG for the Bodenwertverzinsung of an Erbbaurecht.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "ptdb/PtDate.h"
#include "records/recht/RechtsZeile.h"

struct LiegenschaftszinsFassung {
  PtDate m_Ab;
  const char* m_Quelle;
  std::span<const RechtsZeile<1>> m_Ertragswert;   // § 188 Abs. 2 Satz 2 Nr. 1 to 4
  std::span<const RechtsZeile<1>> m_Erbbaurecht;   // § 193 Abs. 4 Satz 2 Nr. 1 to 5
};

// The versions in the order of their first Stichtag; bewg-2021.md words § 188 Abs. 2 anew but keeps the rates.
std::span<const LiegenschaftszinsFassung> LiegenschaftszinsFassungen();
// The version in force on the Stichtag (the empty Stichtag: the newest); null before 2009.
const LiegenschaftszinsFassung* LiegenschaftszinsFassungAm(const PtDate& stichtag);

// The two rates of a property by its Grundstücksart (ORMIKBBW2::m_Grundstuecksart) and its commercial share in
// percent ("bis zu 50 Prozent" is the lower rate); nullopt where the law gives the kind no rate.
std::optional<double> Liegenschaftszins(const LiegenschaftszinsFassung& fassung, uint32_t grundstuecksart,
                                        double anteilGewerblich);
std::optional<double> LiegenschaftszinsErbbaurecht(const LiegenschaftszinsFassung& fassung, uint32_t grundstuecksart,
                                                   double anteilGewerblich);

// Both rates as a property holds them on the Stichtag: the law's rates, the typed rate in place of the first
// (§ 188 Abs. 2 Satz 1, § 193 Abs. 4 Satz 1: the Gutachterausschuss's rate comes first); 0 where there is none.
struct Liegenschaftszinssaetze {
  double m_Zins = 0.0;
  double m_Zins2 = 0.0;
};
Liegenschaftszinssaetze LiegenschaftszinssaetzeAm(const PtDate& stichtag, uint32_t grundstuecksart,
                                                   double anteilGewerblich, double eingabe);
