/*
 * Reads a number from a grid cell by the cell's own mask. A refused text leaves the field alone,
 * and the cell shows the field's value again, with 0 as empty.
 */
#include "frame/GridZahlZelle.h"

#include "kvdoc/TDX.h"
#include "kvgrid/GridZahl.h"
#include "mfc/UserAgent.h"

bool ZahlAusZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col, double& field) {
  CGXStyle style;
  if (!grid.ComposeStyleRowCol(row, col, style)) return false;
  double value = 0;
  if (GridZahlLesen(style.GetValue(), style.GetUserAttribute(kGridZahlMaske), value)) {
    field = value;
    return true;
  }
  AfxMessageBox(kErwartetBetrag, MB_OK | MB_ICONEXCLAMATION);
  grid.SetValueRange(CGXRange(row, col, row, col), field == 0.0 ? CString() : GridZahlText(field));
  return false;
}
