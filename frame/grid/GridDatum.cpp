/*
 * Converts between dates and cell text and checks a date cell that a person leaves; the "0.0.0"
 * written for an empty date reads back as the empty date.
 */
#include "frame/grid/GridDatum.h"

#include <string>

#include "frame/grid/ZellenCacheDaten.h"
#include "kvdoc/TDX.h"

CString GridDatumText(const PtDate& date) {
  return CString((std::to_string(date.day) + "." + std::to_string(date.month) + "." + std::to_string(date.year)).c_str());
}

bool GridDatumLesen(const CString& text, PtDate& out) {
  CString t = text;
  t.Trim();
  if (t.IsEmpty() || t == "0.0.0") {
    out = PtDate();
    return true;
  }
  return ParseDateString(t, out);
}

bool DatumAusZelle(CGXGridCore& grid, ZellenCacheDaten& data, ROWCOL row, ROWCOL col) {
  // The date read is dropped; the caller learns just whether the text was accepted.
  PtDate datum;
  return data.ZelleAnnehmen(
      grid, row, col, [&datum](const CGXStyle& zelle) { return GridDatumLesen(zelle.GetValue(), datum); },
      kErwartetDatum);
}
