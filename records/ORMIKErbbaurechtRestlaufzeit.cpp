#include "records/ORMIKErbbaurecht.h"
#include "records/VolleJahre.h"

// Whole years from the valuation date to the end of the right (negative once it has ended); 0 when it is not known.
int ORMIKErbbaurecht::CalcRestlaufzeit(const PtDate& stichtag) const {
  if (IsRestlaufzeitNichtBekannt(stichtag)) return 0;
  return VolleJahre(stichtag, m_Ende);
}

// Without a valuation date or an end of the right there is no remaining term to count.
bool ORMIKErbbaurecht::IsRestlaufzeitNichtBekannt(const PtDate& stichtag) const {
  return stichtag.IsEmpty() || m_Ende.IsEmpty();
}
