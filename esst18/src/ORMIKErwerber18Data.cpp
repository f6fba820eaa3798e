/*
 * Supplies the acquirer grid with cell contents and styles, checks what was typed and copies a row
 * back into its acquirer. The amount and "Einfluss" columns are handled here, the five before them
 * by ErwerberZellenDaten. PruefeZelle decides whether a typed text may stay in its cell, and
 * ZeileSchreiben relies on that when it reads the cells back.
 */
#include "esst18/src/ORMIKErwerber18Data.h"

#include <cstdint>
#include <cstdio>

#include "frame/grid/GridZahlZelle.h"
#include "frame/grid/Zellenart.h"
#include "kvdoc/TDX.h"
#include "kvgrid/CGXGridCore.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKErwerberSet.h"

// The index is the grid's column number, so the order has to agree with kVermoegen and kEinfluss
// and the count with the 7 given to the base constructor.
const GridSpalteTip Erwerber18Spalten[8] = {
    {"", "", 3, 2},
    {"Name", "Name des Erwerbers", 13, 0},
    {"Vorname", "Vorname des Erwerbers", 11, 0},
    {"Straße Hausnummer", "Straße Hausnummer des Erwerbers", 20, 0},
    {"PLZ Ort", "PLZ Ort des Erwerbers", 20, 0},
    {"Anteil v.H.", "Erworbene Beteiligung in v.H", 10, 2},
    {"Ant. am Vermögen", "Erworbene Beteiligung in EUR", 20, 2},
    {"Einfluss", "Anteile ohne Einfluss auf die Geschäftsführung", 3, 2},
};

namespace {
constexpr UINT kTooltip = 51022;
constexpr ROWCOL kVermoegen = 6;
constexpr ROWCOL kEinfluss = 7;

// Cut to 16 bits before printing, the range PruefeZelle accepts: a stored 65535 shows as -1.
CString Einfluss(int32_t wert) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", static_cast<int>(static_cast<int16_t>(wert)));
  return CString(buf);
}
}  // namespace

ORMIKErwerber18Data::ORMIKErwerber18Data(ORMIKErwerberSet& set) : ErwerberZellenDaten(set, 7) {}

// The result is 0 for success and 1 for a missing set, a failed seek or an empty element; out is
// cleared first so that a missing set leaves no stale pointer.
int ORMIKErwerber18Data::GetORMIKErwerber(ORMIKErwerber*& out, int index) {
  out = nullptr;
  return m_pSet && m_pSet->baseGet(out, index, MapSet::SeekFromStart) == 0 && out ? 0 : 1;
}

int ORMIKErwerber18Data::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType,
                                             int type) {
  handled = 0;
  // These requests leave handled at 0; all later ones count as answered, even for a column outside
  // the table that gets no style.
  if (modifyType == gxRemove || type == -1) return 0;
  handled = 1;
  if (col == 0 || col > kEinfluss) return 0;
  style.SetUserAttribute(kTooltip, Erwerber18Spalten[col].m_Tooltip);
  if (row == 0) {
    style.SetValue(Erwerber18Spalten[col].m_Titel);
    return 0;
  }
  // This can be null; the amount and "Einfluss" cells are then formatted without a value.
  ORMIKErwerber* e = Erwerber(row);
  if (col == kVermoegen) {
    if (e) ZelleFormatieren(style, Zellenart::Euro, row, e->m_AnteilAmVermoegen);
    else ZelleFormatieren(style, Zellenart::Euro, row);
  } else if (col == kEinfluss) {
    ZelleFormatieren(style, Zellenart::JaNein, row);
    if (e) style.SetValue(Einfluss(e->m_OhneEinfluss)).SetValueType(GX_VT_NUMERIC);
  } else {
    ErwerberZelle(style, row, col);
  }
  return 0;
}

bool ORMIKErwerber18Data::PruefeZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col) {
  if (row == 0) return true;
  if (col == kVermoegen) return BetragAusZelle(grid, *this, row, col);
  if (col != kEinfluss) return ErwerberZellenDaten::PruefeZelle(grid, row, col);
  // The parsed number is dropped, as only its validity counts here. ZeileSchreiben parses again
  // and must use the same bounds.
  auto ganzzahl = [](const CGXStyle& zelle) {
    long long wert = 0;
    return ParseGanzzahl(zelle.GetValue(), INT16_MIN, INT16_MAX, wert);
  };
  return ZelleAnnehmen(grid, row, col, ganzzahl, ErwartetGanzzahl(INT16_MIN, INT16_MAX));
}

void ORMIKErwerber18Data::ZeileSchreiben(ROWCOL row, ORMIKErwerber& e) {
  ErwerberZellenDaten::ZeileSchreiben(row, e);
  CGXStyle zelle;
  double betrag = 0;
  // A cell that yields no style or no number leaves the acquirer's field as it was.
  if (GetStyleRowCol(row, kVermoegen, zelle, gxCopy, 0) && ZellenZahl(zelle, betrag)) e.m_AnteilAmVermoegen = betrag;
  long long wert = 0;
  // A refused text gave way to what the cell took before when it was left, so what the cell holds reads.
  if (GetStyleRowCol(row, kEinfluss, zelle, gxCopy, 0) &&
      ParseGanzzahl(zelle.GetValue(), INT16_MIN, INT16_MAX, wert))
    e.m_OhneEinfluss = static_cast<int32_t>(wert);
}
