// The law-change dates and the test which law a valuation date falls under.
#pragma once
#include "ptdb/PtDate.h"

inline constexpr PtDate DatumAb2007{2007, 1, 1};
inline constexpr PtDate DatumAb2009{2009, 1, 1};

// A rule in force from `ab` holds on the valuation date; the empty date counts as the newest law.
inline bool IstRechtAb(const PtDate& stichtag, const PtDate& ab) { return stichtag.IsEmpty() || stichtag >= ab; }
