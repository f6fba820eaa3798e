// Whole years between two dates, counted by anniversaries.
#pragma once
#include "ptdb/PtDate.h"

// Years completed from `von` to `bis`: a year counts once its anniversary is reached. Negative when `bis` lies
// before `von`, again in whole years (toward zero).
inline int VolleJahre(const PtDate& von, const PtDate& bis) {
  int jahre = bis.year - von.year;
  bool vorJahrestag = bis.month < von.month || (bis.month == von.month && bis.day < von.day);
  bool nachJahrestag = bis.month > von.month || (bis.month == von.month && bis.day > von.day);
  if (jahre > 0 && vorJahrestag) --jahre;
  if (jahre < 0 && nachJahrestag) ++jahre;
  return jahre;
}
