#include "frame/grid/GridDatum.h"

#include <string>

#include "kvdoc/TDX.h"
#include "mfc/UserAgent.h"

namespace {
bool Ziffern(const std::string& s, size_t max) {
  if (s.empty() || s.size() > max) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}
}  // namespace

CString GridDatumText(const PtDate& date) {
  return CString((std::to_string(date.day) + "." + std::to_string(date.month) + "." + std::to_string(date.year)).c_str());
}

bool GridDatumLesen(const CString& text, PtDate& out) {
  CString t = text;
  t.Trim();
  std::string s = t.str();
  if (s.empty()) {
    out = PtDate();
    return true;
  }
  size_t p1 = s.find('.');
  size_t p2 = p1 == std::string::npos ? p1 : s.find('.', p1 + 1);
  if (p2 == std::string::npos) return false;
  std::string tag = s.substr(0, p1), monat = s.substr(p1 + 1, p2 - p1 - 1), jahr = s.substr(p2 + 1);
  if (!Ziffern(tag, 2) || !Ziffern(monat, 2) || !Ziffern(jahr, 4) || jahr.size() == 3) return false;
  if (std::stoi(tag) == 0 || std::stoi(monat) == 0) {
    out = PtDate();
    return true;
  }
  int j = std::stoi(jahr);
  if (jahr.size() <= 2) j = VierstelligesJahr(j);
  return ParseDateString((tag + "." + monat + "." + std::to_string(j)).c_str(), out);
}

bool DatumAusZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col, PtDate& field) {
  CGXStyle style;
  if (!grid.ComposeStyleRowCol(row, col, style)) return false;
  PtDate datum;
  if (GridDatumLesen(style.GetValue(), datum)) {
    field = datum;
    return true;
  }
  AfxMessageBox(kErwartetDatum, MB_OK | MB_ICONEXCLAMATION);
  grid.SetValueRange(CGXRange(row, col, row, col), GridDatumText(field));
  return false;
}
