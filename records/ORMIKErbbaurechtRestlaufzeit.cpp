#include "records/ORMIKErbbaurecht.h"

// Whole years from the valuation date to the end of the right (negative once it has ended); 0 without either date.
int ORMIKErbbaurecht::CalcRestlaufzeit(const PtDate& stichtag) const {
  if (stichtag.IsEmpty() || m_Ende.IsEmpty()) return 0;
  int jahre = m_Ende.year - stichtag.year;
  bool vorJahrestag = m_Ende.month < stichtag.month || (m_Ende.month == stichtag.month && m_Ende.day < stichtag.day);
  if (jahre > 0 && vorJahrestag) --jahre;
  if (jahre < 0 && !vorJahrestag && (m_Ende.month != stichtag.month || m_Ende.day != stichtag.day)) ++jahre;
  return jahre;
}
