// Numbers in grid cells: written as the shortest text that reads back to the same number, read back by the cell's
// mask, so an edited cell never loses its cents.
#pragma once
#include "mfc/CString.h"

// The user attribute of a cell's number mask: ".," means "." groups and "," is the decimal point.
inline constexpr unsigned kGridZahlMaske = 51045;

// The shortest text of the number that reads back to the same double, with the kit's decimal point ("12,5",
// "100000000000,01"); never in exponent form.
CString GridZahlText(double value);
// Reads a cell's text as an item reads an amount (ParseBetrag: "1.234,56", "12,5"; the empty text is 0). With the
// mask ".," a text that is no German number may also be the grid's "C" form with one point ("1234.56",
// "1234.567"). False for any other text.
bool GridZahlLesen(const CString& text, const CString& mask, double& out);
