// Numbers in grid cells: written as the shortest text that reads back to the same number, read back by the cell's
// mask, so an edited cell never loses its cents.
#pragma once
#include "mfc/CString.h"

// The user attribute of a cell's number mask: ".," means "." groups and "," is the decimal point.
inline constexpr unsigned kGridZahlMaske = 51045;

// The shortest text of the number that reads back to the same double, with the kit's decimal point ("12,5",
// "100000000000,01"); never in exponent form.
CString GridZahlText(double value);
// Reads a cell's text. With the mask ".,": German form ("1.234,56", "12,5"); a "." not followed by exactly three
// digits is the "C" point ("1234.56"). Without a mask: the "C" point, or the kit's own point. The empty text is 0.
// False for a text that is no number (no exponents, hex, "nan", "inf" or trailing text, at most 999.999.999.999,99).
bool GridZahlLesen(const CString& text, const CString& mask, double& out);
