/*
 * Rounds by way of CTBetrag, whose commercial rounding decides the result.
 */
#include "kvprint/Round.h"

#include "kvutil/CTBetrag.h"

double Round(double wert, unsigned short nachkommastellen) {
  return CTBetrag(wert).dKaufmaennischRunden(nachkommastellen);
}
