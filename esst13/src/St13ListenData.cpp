/*
 * Serves the cells of both list grids from a set of row records and carries edited cells back.
 * Cells are filled on request from the record of their row; the dialog's OK first gives every row
 * its record and then calls InGegenstand, which writes the cells into it.
 */
#include "esst13/src/St13ListenData.h"

#include "frame/grid/Zellenart.h"
#include "frame/grid/GridZahlZelle.h"
#include "kvgrid/CGXGridCore.h"
#include "records/ORMIKVermoegensgegenstand.h"
#include "records/ORMIKVermoegensgegenstandSet.h"

namespace {
constexpr ROWCOL kBezeichnung = 1;
constexpr ROWCOL kWert = 2;
}  // namespace

St13ListenData::St13ListenData(ORMIKVermoegensgegenstandSet& set, const GridSpalte* spalten)
    : GebundeneZellenDaten(set, 2), m_pSet(&set), m_pSpalten(spalten) {}

int St13ListenData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType,
                                        int type) {
  handled = 0;
  // Leaving handled at 0 tells the grid that nothing was supplied here.
  if (modifyType == gxRemove || type == -1) return 0;
  handled = 1;
  if (row == 0) {
    if (col == kBezeichnung || col == kWert) style.SetValue(m_pSpalten[col].m_Titel);
    return 0;
  }
  const ORMIKVermoegensgegenstand* g = ZeilenGegenstand(row);
  if (col == kBezeichnung && g) ZelleFormatieren(style, Zellenart::Text, row, CString(g->m_Bezeichnung.str()));
  if (col != kWert) return 0;
  // A row just added has no record yet but still needs the amount format for typing.
  if (g)
    ZelleFormatieren(style, Zellenart::Betrag, row, g->m_Wert);
  else
    ZelleFormatieren(style, Zellenart::Betrag, row);
  return 0;
}

int St13ListenData::GetElement(ORMIKVermoegensgegenstand*& out, int index) {
  out = nullptr;
  return m_pSet ? m_pSet->baseGet(out, index, MapSet::SeekFromStart) : 1;
}

ORMIKVermoegensgegenstand* St13ListenData::ZeilenGegenstand(ROWCOL row) const {
  return static_cast<ORMIKVermoegensgegenstand*>(ZeilenElement(row));
}

bool St13ListenData::PruefeZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col) {
  // Only the amount can be refused; any designation passes.
  return col != kWert || BetragAusZelle(grid, *this, row, col);
}

void St13ListenData::InGegenstand(ROWCOL row, ORMIKVermoegensgegenstand& gegenstand) const {
  // A cell without a cached style leaves its field in the record unchanged.
  if (const CGXStyle* zelle = CachedStyle(row, kBezeichnung)) gegenstand.m_Bezeichnung = zelle->GetValue().str();
  double wert = 0;
  // A refused amount never stays in its cell, so what the cell holds reads.
  if (const CGXStyle* zelle = CachedStyle(row, kWert); zelle && ZellenZahl(*zelle, wert)) gegenstand.m_Wert = wert;
}
