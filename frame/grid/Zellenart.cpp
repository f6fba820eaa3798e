/*
 * Formats grid cells from a table of cell kinds and sets up the styles and columns that grids
 * share. ZelleFormatieren looks up the kind's row and applies the settings it holds, and its
 * overloads then add a value. ZellenZahl goes the other way and reads the text by the mask
 * attribute that such formatting may have put on the cell.
 */
#include "frame/grid/Zellenart.h"

#include "kvgrid/GridZahl.h"

// Rows are found by their kind, not their position, except that the first one is the fallback. The
// size is also fixed in the header, so a new kind needs both changed.
const ZellenartZeile Zellenarten[9] = {
    {Zellenart::Text, false, -1, false, 0, {}, 0},
    {Zellenart::Zahl, true, -1, false, 0, {}, 0},
    {Zellenart::Prozent, true, 2, true, GX_IDS_CTRL_CURRENCY, {{51049, "3"}, {51050, "5"}, {kGridZahlMaske, ".,"}}, 0},
    {Zellenart::Betrag,
     true,
     2,
     true,
     GX_IDS_CTRL_CURRENCY,
     {{51049, "9"}, {51050, "0"}, {kGridZahlMaske, ".,"}, {51047, "1"}, {51048, "5"}},
     0},
    {Zellenart::Datum, false, -1, false, GX_IDS_CTRL_DATETIME, {{51038, "3"}, {51039, "dd.MM.yyyy"}, {51044, "1"}}, 0},
    {Zellenart::Euro, true, 2, false, 0, {{51049, "9"}, {51050, "0"}, {51047, "1"}, {51048, "5"}}, 0},
    {Zellenart::VerkaufsBetrag,
     true,
     2,
     true,
     GX_IDS_CTRL_CURRENCY,
     {{51049, "9"}, {51050, "0"}, {51047, "1"}, {51048, "5"}},
     0},
    {Zellenart::JaNein, true, -1, false, GX_IDS_CTRL_CHECKBOX, {}, RGB(255, 255, 255)},
    {Zellenart::Waehrung, true, 2, true, GX_IDS_CTRL_CURRENCY, {}, 0},
};

const ZellenartZeile& ZellenartVon(Zellenart art) {
  for (const ZellenartZeile& z : Zellenarten)
    if (z.m_Art == art) return z;
  return Zellenarten[0];
}

COLORREF ZeilenSchattierung(ROWCOL row) { return row % 2 == 1 ? RGB(255, 255, 192) : RGB(255, 255, 128); }

CGXStyle& ZelleFormatieren(CGXStyle& style, Zellenart art, ROWCOL row) {
  const ZellenartZeile& z = ZellenartVon(art);
  if (z.m_Ausrichtung >= 0) style.SetHorizontalAlignment(z.m_Ausrichtung);
  // The fixed interior comes after the shading and replaces it where a kind has both. Black equals
  // 0 and so cannot serve as a fixed interior.
  if (z.m_Schattiert) style.SetInterior(ZeilenSchattierung(row));
  if (z.m_Hintergrund != 0) style.SetInterior(z.m_Hintergrund);
  if (z.m_Control != 0) style.SetControl(z.m_Control);
  // Unused entries of the five have a null value and are skipped.
  for (const ZellenAttribut& a : z.m_Attribute)
    if (a.m_Wert) style.SetUserAttribute(a.m_Id, a.m_Wert);
  return style;
}

CGXStyle& ZelleFormatieren(CGXStyle& style, Zellenart art, ROWCOL row, double wert) {
  ZelleFormatieren(style, art, row);
  // Kinds not marked as numbers get the same text but no numeric value type.
  if (!ZellenartVon(art).m_Zahl) return style.SetValue(GridZahlText(wert));
  return style.SetValue(GridZahlText(wert)).SetValueType(GX_VT_NUMERIC);
}

CGXStyle& ZelleFormatieren(CGXStyle& style, Zellenart art, ROWCOL row, const CString& text) {
  return ZelleFormatieren(style, art, row).SetValue(text);
}

bool ZellenZahl(const CGXStyle& zelle, double& out) {
  // Depends on the cell's style as well as its text: a style without the mask attribute passes on
  // whatever the kit returns for a missing one.
  return GridZahlLesen(zelle.GetValue(), zelle.GetUserAttribute(kGridZahlMaske), out);
}

void GridGrundstile(CGXGridCore& grid) {
  grid.StandardStyle().SetHorizontalAlignment(0).SetVerticalAlignment(1).SetControl(GX_IDS_CTRL_EDIT);
  grid.RowHeaderStyle().SetHorizontalAlignment(2);
  grid.ColHeaderStyle().SetFont(CGXFont().SetFaceName("Arial").SetSize(8).SetWeight(700));
}

void GridSpaltenEinrichten(CGXGridCore& grid, const GridSpalte* spalten, size_t n, int breite) {
  // Without this, n - 1 would wrap round to a huge column count.
  if (n == 0) return;
  // Before the data object is attached the grid keeps its own counts; afterwards the data's hold.
  if (!grid.GetParam()->GetData()) {
    // The header column is not counted: a table of 5 entries gives 4 data columns, numbered 1 to 4
    // beside column 0.
    grid.SetColCount(static_cast<ROWCOL>(n - 1), 2);
    grid.SetRowCount(1, 2);
  }
  for (size_t i = 0; i < n; ++i) {
    ROWCOL c = static_cast<ROWCOL>(i);
    // Multiplying first matters in whole numbers: 15 percent of 333 is 4995 / 100 = 49, whereas 15
    // / 100 would already be 0. The cut fractions can leave the columns slightly narrower than the
    // grid.
    grid.SetColWidth(c, c, spalten[i].m_Breite * breite / 100, nullptr, 2, 0);
    // Set as a column style, it holds for cells whose kind leaves the alignment at -1.
    grid.SetStyleRange(CGXRange().SetCols(c, c), CGXStyle().SetHorizontalAlignment(spalten[i].m_Ausrichtung), 0, 0,
                       nullptr, 2, 0);
  }
}
