// The kinds of cells the grid dialogs show, as one table: what a cell of each kind sets in the grid kit, and the
// base styles and column set-up every grid of the pattern shares. A later grid adds its kind as a row.
#pragma once
#include <cstddef>
#include "frame/grid/GridSpalte.h"
#include "kvgrid/CGXGridCore.h"

// Euro: the number settings of an amount in the standard control, unshaded. VerkaufsBetrag: the amount cell without
// the separator attribute. JaNein: the kit's yes/no cell (value 0 or 1) on white. Waehrung: the amount control alone,
// shaded, without number attributes (its text reads as an item's amount).
enum class Zellenart { Text, Zahl, Prozent, Betrag, Datum, Euro, VerkaufsBetrag, JaNein, Waehrung };

struct ZellenAttribut {
  UINT m_Id;
  const char* m_Wert;
};

struct ZellenartZeile {
  Zellenart m_Art;
  // The value is a number: written in the "C" form with the kit's decimal point and marked as a number.
  bool m_Zahl;
  // -1 leaves the column's alignment.
  int m_Ausrichtung;
  // Shaded by row (odd and even rows alternate).
  bool m_Schattiert;
  // 0 leaves the grid's standard control.
  UINT m_Control;
  // In the order the kit is given them; the rest stay {0, nullptr}.
  ZellenAttribut m_Attribute[5];
  // A fixed interior; 0 leaves it.
  COLORREF m_Hintergrund;
};

extern const ZellenartZeile Zellenarten[9];

// The row of the kind in the table.
const ZellenartZeile& ZellenartVon(Zellenart art);
// The interior of a shaded cell in grid row `row`.
COLORREF ZeilenSchattierung(ROWCOL row);

// The style of a cell of the kind in grid row `row`, without a value (a row that has no element yet).
CGXStyle& ZelleFormatieren(CGXStyle& style, Zellenart art, ROWCOL row);
// With a number value.
CGXStyle& ZelleFormatieren(CGXStyle& style, Zellenart art, ROWCOL row, double wert);
// With a text value.
CGXStyle& ZelleFormatieren(CGXStyle& style, Zellenart art, ROWCOL row, const CString& text);

// The cell's text read back as a number by its mask ("12,5" and "12.5" alike; the empty text is 0); false for a text
// that is no number.
bool ZellenZahl(const CGXStyle& zelle, double& out);

// The base styles of every grid: standard (left, the kit's vertical alignment, text edit), row header (right) and
// column header ("Arial", 8 points, bold).
void GridGrundstile(CGXGridCore& grid);
// Columns 0 to n-1 from the column table: the column and row counts (before the data is attached), each width its percentage of the client width
// `breite` (cut to a whole number), and each column's alignment as its style.
void GridSpaltenEinrichten(CGXGridCore& grid, const GridSpalte* spalten, size_t n, int breite);
