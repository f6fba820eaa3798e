// The floor of the Ertragswert from 2009: the land value (§ 184 Abs. 3 Satz 2 BewG). The Vergleichswert (§ 183) and
// the Sachwert (§ 189) have none.
#pragma once
#include <algorithm>

#include "records/bewertung/Wert.h"

// The higher of the value and the land value; not known when either is.
inline Wert MindestensBodenwert(const Wert& wert, const Wert& bodenwert) {
  return Falls(wert && bodenwert, [&] { return std::max(*wert, *bodenwert); });
}
