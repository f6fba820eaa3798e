// A number cell of an in-place grid: the cell's text is read by its mask into the field; a text that is no number
// is refused, and the cell shows the field's value again.
#pragma once
#include "kvgrid/CGXGridCore.h"

// True when the text of the cell was taken into `field` (the empty text is 0): a number from `lo` to `hi`.
// Otherwise the person is told what the cell expects (`erwartet`, the one refusal of typed input), the cell shows
// `field` again and `field` is unchanged.
bool ZahlAusZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col, double& field);
bool ZahlAusZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col, double& field, double lo, double hi, const char* erwartet);
