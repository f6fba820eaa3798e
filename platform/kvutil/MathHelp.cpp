/*
 * Rounds through CTBetrag; negative decimals count as 0, so 12.5 at -1 gives 13.
 */
#include "kvutil/MathHelp.h"

#include "kvutil/CTBetrag.h"

double MathHelp::Round(double value, int decimals) {
  return CTBetrag(value).dKaufmaennischRunden(decimals < 0 ? 0 : decimals);
}
