#include "esst12/src/ORMIKErwerberData.h"

#include "frame/GridZahlZelle.h"
#include "frame/Zellenart.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKErwerberSet.h"

const GridSpalte ErwerberSpalten[6] = {{"", 3, 2},           {"Name", 18, 0},    {"Vorname", 18, 0},
                                       {"Straße/Hausnummer", 25, 0}, {"PLZ Ort", 25, 0}, {"Anteil v.H.", 11, 2}};

namespace {
constexpr ROWCOL kAnteil = 5;

PtString* Textfeld(ORMIKErwerber& e, ROWCOL col) {
  switch (col) {
    case 1:
      return &e.m_Name;
    case 2:
      return &e.m_Vorname;
    case 3:
      return &e.m_Strasse;
    case 4:
      return &e.m_Ort;
    default:
      return nullptr;
  }
}
}  // namespace

ORMIKErwerberData::ORMIKErwerberData(ORMIKErwerberSet& set) : GebundeneZellenDaten(set, 5), m_pSet(&set) {}

int ORMIKErwerberData::GetORMIKErwerber(ORMIKErwerber*& out, int index) {
  out = nullptr;
  return m_pSet && m_pSet->baseGet(out, index, MapSet::SeekFromStart) == 0 && out ? 0 : 1;
}

ORMIKErwerber* ORMIKErwerberData::Erwerber(ROWCOL row) const { return static_cast<ORMIKErwerber*>(ZeilenElement(row)); }

int ORMIKErwerberData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType,
                                           int type) {
  handled = 0;
  if (modifyType == gxRemove || type == -1) return 0;
  handled = 1;
  if (row == 0) {
    if (col >= 1 && col <= kAnteil) style.SetValue(ErwerberSpalten[col].m_Titel);
    return 0;
  }
  if (col == 0 || col > kAnteil) return 0;
  ORMIKErwerber* e = Erwerber(row);
  if (col == kAnteil) {
    if (e) ZelleFormatieren(style, Zellenart::Prozent, row, e->m_AnteilProzent);
    else ZelleFormatieren(style, Zellenart::Prozent, row);
    return 0;
  }
  if (e) ZelleFormatieren(style, Zellenart::Text, row, CString(Textfeld(*e, col)->str()));
  return 0;
}

CString ORMIKErwerberData::ZellenText(ROWCOL row, ROWCOL col) {
  CGXStyle zelle;
  return GetStyleRowCol(row, col, zelle, gxCopy, 0) ? zelle.GetValue() : CString();
}

bool ORMIKErwerberData::PruefeZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col) {
  if (col != kAnteil || row == 0) return true;
  ORMIKErwerber* e = Erwerber(row);
  double gespeichert = e ? e->m_AnteilProzent : 0.0;
  return ZahlAusZelle(grid, row, col, gespeichert, 0.0, 100.0, kErwartetProzent);
}

void ORMIKErwerberData::ZeileSchreiben(ROWCOL row, ORMIKErwerber& e) {
  for (ROWCOL col = 0; col <= GetColCount(); ++col) {
    CGXStyle zelle;
    if (!GetStyleRowCol(row, col, zelle, gxCopy, 0)) continue;
    if (PtString* feld = Textfeld(e, col)) *feld = zelle.GetValue();
    double anteil = 0;
    // A refused share was put back when the cell was left, so what the cell holds reads.
    if (col == kAnteil && ZellenZahl(zelle, anteil)) e.m_AnteilProzent = anteil;
  }
}
