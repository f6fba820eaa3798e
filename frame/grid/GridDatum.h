// The date cell of a grid: shown as day.month.year without leading zeros, read back as the host reads a typed day.
#pragma once
#include "kvgrid/CGXGridCore.h"
#include "ptdb/PtDate.h"

// "5.3.2009"; the empty date shows "0.0.0".
CString GridDatumText(const PtDate& date);
// The cell's text as a date: the empty text, "0.0.0" and a day or month 0 are the empty date; a year of one or two
// digits is read as the host reads it (1.2.3 is 1 February 2003, 1.2.85 1 February 1985); 29 February of a common
// year becomes 28 February. False for any other text that is no day of the years 1800 to 2200.
bool GridDatumLesen(const CString& text, PtDate& out);
// True when the text of cell (row, col) was read into `field`. Otherwise the person is told what the cell expects,
// the cell shows `field` again (an empty one as "0.0.0") and `field` is unchanged.
bool DatumAusZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col, PtDate& field);
