// The law-change dates and the test which law a valuation date falls under.
#pragma once
#include "ptdb/PtDate.h"

inline constexpr PtDate DatumAb2002{2002, 1, 1};
inline constexpr PtDate DatumAb2007{2007, 1, 1};
inline constexpr PtDate DatumAb2009{2009, 1, 1};
// Anlage 24 Teil II in the version of 7.12.2011 holds for Stichtage after 31.12.2011 (§ 205 Abs. 4 BewG).
inline constexpr PtDate DatumAb2012{2012, 1, 1};
// Anlagen 22, 24 and 25 in their 2015 version hold for Stichtage after 31.12.2015 (§ 265 Abs. 10 BewG).
inline constexpr PtDate DatumAb2016{2016, 1, 1};
// The law as in force in 2021 (bewg-2021.md, § 265 BewG).
inline constexpr PtDate DatumAb2021{2021, 1, 1};
// The last day of the Mischverfahren (§ 147 BewG in its form until 2001).
inline constexpr PtDate kEnde2001{2001, 12, 31};

// A rule in force from `ab` holds on the valuation date; the empty date counts as the newest law.
inline bool IstRechtAb(const PtDate& stichtag, const PtDate& ab) { return stichtag.IsEmpty() || stichtag >= ab; }

// The state of the valuation law of real estate: §§ 138 to 150 BewG until 2008, §§ 157 to 198 from 2009, the
// tables of § 265 Abs. 10 and 11 BewG (bewg-2021) from 2016.
enum class Rechtsstand { Bis2008, Ab2009, Ab2016 };

inline Rechtsstand RechtsstandAm(const PtDate& stichtag) {
  if (IstRechtAb(stichtag, DatumAb2016)) return Rechtsstand::Ab2016;
  if (IstRechtAb(stichtag, DatumAb2009)) return Rechtsstand::Ab2009;
  return Rechtsstand::Bis2008;
}
