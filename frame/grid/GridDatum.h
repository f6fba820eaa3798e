// The date cell of a grid: shown as day.month.year without leading zeros, read back as an item reads a typed day.
#pragma once
#include "kvgrid/CGXGridCore.h"
#include "ptdb/PtDate.h"

class ZellenCacheDaten;

// "5.3.2009"; the empty date shows "0.0.0".
CString GridDatumText(const PtDate& date);
// The cell's text as a date: the empty text and "0.0.0" are the empty date, any other text is read as a date item
// reads it (ParseDateString: 1.2.3 is 1 February 2003, 1.2.85 1 February 1985; a day or month 0, a year of three
// digits or outside 1800 to 2200 are refused). False for a text that is no such day.
bool GridDatumLesen(const CString& text, PtDate& out);
// True when cell (row, col) of the grid over `data` holds a date. Otherwise the person is told what the cell expects
// and the cell shows again what it held before (ZellenCacheDaten::ZelleAnnehmen).
bool DatumAusZelle(CGXGridCore& grid, ZellenCacheDaten& data, ROWCOL row, ROWCOL col);
