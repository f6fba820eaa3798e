#include "frame/grid/GridZahlZelle.h"

#include "kvdoc/TDX.h"
#include "kvgrid/GridZahl.h"
#include "mfc/UserAgent.h"

bool ZahlAusZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col, double& field) {
  return ZahlAusZelle(grid, row, col, field, -kBetragMax, kBetragMax, kErwartetBetrag);
}

bool ZahlAusZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col, double& field, double lo, double hi, const char* erwartet) {
  CGXStyle style;
  if (!grid.ComposeStyleRowCol(row, col, style)) return false;
  double value = 0;
  if (GridZahlLesen(style.GetValue(), style.GetUserAttribute(kGridZahlMaske), value) && value >= lo && value <= hi) {
    field = value;
    return true;
  }
  AfxMessageBox(erwartet, MB_OK | MB_ICONEXCLAMATION);
  grid.SetValueRange(CGXRange(row, col, row, col), field == 0.0 ? CString() : GridZahlText(field));
  return false;
}
