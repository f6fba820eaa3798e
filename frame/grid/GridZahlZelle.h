// A number cell of an in-place grid: the cell's text is read by its mask; a text that is no number is refused, and
// the cell shows again what it held before.
#pragma once
#include "kvgrid/CGXGridCore.h"

class ZellenCacheDaten;

// True when cell (row, col) of the grid over `data` holds a number from `lo` to `hi` by the cell's mask (the empty
// text is 0), given in `wert` when asked. Otherwise the person is told `erwartet` (the one refusal of typed input)
// and the cell shows again what it held before (ZellenCacheDaten::ZelleAnnehmen).
bool ZahlAusZelle(CGXGridCore& grid, ZellenCacheDaten& data, ROWCOL row, ROWCOL col, double lo, double hi,
                  const char* erwartet, double* wert = nullptr);
// An amount cell: any amount.
bool BetragAusZelle(CGXGridCore& grid, ZellenCacheDaten& data, ROWCOL row, ROWCOL col, double* wert = nullptr);
