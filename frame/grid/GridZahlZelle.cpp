/*
 * Supplies ZelleAnnehmen with a reader that accepts a number within inclusive bounds; the amount
 * check is the same with fixed bounds.
 */
#include "frame/grid/GridZahlZelle.h"

#include "frame/grid/Zellenart.h"
#include "frame/grid/ZellenCacheDaten.h"
#include "kvdoc/TDX.h"

bool ZahlAusZelle(CGXGridCore& grid, ZellenCacheDaten& data, ROWCOL row, ROWCOL col, double lo, double hi,
                  const char* erwartet, double* wert) {
  return data.ZelleAnnehmen(
      grid, row, col,
      [&](const CGXStyle& zelle) {
        double v = 0;
        // Tested before the assignment below, so a refused text leaves the caller's value
        // unchanged.
        if (!ZellenZahl(zelle, v) || v < lo || v > hi) return false;
        if (wert) *wert = v;
        return true;
      },
      erwartet);
}

bool BetragAusZelle(CGXGridCore& grid, ZellenCacheDaten& data, ROWCOL row, ROWCOL col, double* wert) {
  return ZahlAusZelle(grid, data, row, col, -kBetragMax, kBetragMax, kErwartetBetrag, wert);
}
