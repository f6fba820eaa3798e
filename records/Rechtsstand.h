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

// A rule in force from `ab` holds on the valuation date; the empty date counts as the newest law.
inline bool IstRechtAb(const PtDate& stichtag, const PtDate& ab) { return stichtag.IsEmpty() || stichtag >= ab; }
