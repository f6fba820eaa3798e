// The age of a building by the law of the valuation date.
#pragma once
#include <cstdint>

#include "ptdb/PtDate.h"
#include "records/Rechtsstand.h"
#include "records/VolleJahre.h"

// Until 2008 only the years completed since Bezugsfertigkeit count (§ 146 Abs. 4 BewG).
inline int32_t AlterBis2008(const PtDate& fertig, const PtDate& stichtag) { return VolleJahre(fertig, stichtag); }
// From 2009 the year of the valuation date less the year of completion (§ 185 Abs. 3, § 190 Abs. 2 BewG).
inline int32_t AlterAb2009(const PtDate& fertig, const PtDate& stichtag) { return stichtag.year - fertig.year; }

// Years from completion to the valuation date, 0 for a building completed after it.
inline int32_t JahreSeit(const PtDate& fertig, const PtDate& stichtag) {
  int32_t jahre = RechtsstandAm(stichtag) == Rechtsstand::Bis2008 ? AlterBis2008(fertig, stichtag)
                                                                   : AlterAb2009(fertig, stichtag);
  return jahre > 0 ? jahre : 0;
}
