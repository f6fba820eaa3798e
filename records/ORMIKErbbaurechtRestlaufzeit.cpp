#include "records/ORMIKErbbaurecht.h"
#include "records/VolleJahre.h"

namespace {
PtDate FolgeTag(const PtDate& d) {
  if (d.day < PtDate::DaysInMonth(d.year, d.month)) return PtDate(d.year, d.month, static_cast<uint8_t>(d.day + 1));
  if (d.month < 12) return PtDate(d.year, static_cast<uint8_t>(d.month + 1), 1);
  return PtDate(static_cast<uint16_t>(d.year + 1), 1, 1);
}
}  // namespace

// Whole years from the valuation date to the end of the right, its end day included (a right through 31.12.2048
// has 40 years left on 01.01.2009); negative once it has ended; 0 when it is not known.
int ORMIKErbbaurecht::CalcRestlaufzeit(const PtDate& stichtag) const {
  if (IsRestlaufzeitNichtBekannt(stichtag)) return 0;
  return VolleJahre(stichtag, FolgeTag(m_Ende));
}

// Without a valuation date or an end of the right there is no remaining term to count.
bool ORMIKErbbaurecht::IsRestlaufzeitNichtBekannt(const PtDate& stichtag) const {
  return stichtag.IsEmpty() || m_Ende.IsEmpty();
}
