/*
 * Adds one extra row below the rows bound to record elements and computes it on request instead of
 * keeping it in the cache. Reads of that row are answered here from GetAverage, which in turn
 * reads the rows above through the same GetStyleRowCol. Writes and removals aimed at it stop here,
 * while other rows go on to the base class.
 */
#include "frame/grid/DurchschnittsZellenDaten.h"

#include "frame/grid/Zellenart.h"
#include "kvgrid/CGXGridCore.h"

DurchschnittsZellenDaten::DurchschnittsZellenDaten(MapSet& set, ROWCOL cols, ROWCOL titel, ROWCOL mittel)
    : GebundeneZellenDaten(set, cols), m_nTitel(titel), m_nMittel(mittel) {
  m_nFusszeilen = 1;
  // The set's elements are already counted by the base, so 3 elements give 4 rows, the fourth
  // bound to null.
  GebundeneZellenDaten::StoreRowCount(GebundeneZellenDaten::GetRowCount() + 1);
}

double DurchschnittsZellenDaten::GetAverage() {
  // Leaving the mean row out also ends the recursion: reading its mean cell would call GetAverage
  // again.
  ROWCOL n = Elementzeilen();
  if (n == 0) return 0.0;
  double summe = 0;
  for (ROWCOL r = 1; r <= n; ++r) {
    CGXStyle zelle;
    double wert = 0;
    if (GetStyleRowCol(r, m_nMittel, zelle, gxCopy, 0) && ZellenZahl(zelle, wert)) summe += wert;
  }
  // Unreadable cells still count in the divisor: 10, empty and 20 give 30 / 3 = 10.
  return summe / static_cast<double>(n);
}

void DurchschnittsZellenDaten::DurchschnittsZelle(ROWCOL row, ROWCOL col, CGXStyle& style) {
  if (col == m_nMittel) {
    // Drawn afresh, so a person cannot type into it while the grid still sets it.
    ZelleFormatieren(style, Zellenart::Betrag, row, GetAverage()).SetEnabled(false);
  } else if (col == m_nTitel) {
    style.SetValue("Durchschnitt").SetReadOnly(true);
  } else if (col < m_nTitel) {
    style.SetValue("").SetEnabled(false).SetReadOnly(true);
  }
}

BOOL DurchschnittsZellenDaten::GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) {
  if (!IstDurchschnittsZeile(row) || modifyType == gxRemove || type == -1)
    return GebundeneZellenDaten::GetStyleRowCol(row, col, style, modifyType, type);
  style = CGXStyle();
  DurchschnittsZelle(row, col, style);
  return TRUE;
}

BOOL DurchschnittsZellenDaten::StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle* style, int modifyType,
                                               int type) {
  // TRUE reports the write as done although it is dropped.
  if (IstDurchschnittsZeile(row)) return TRUE;
  return GebundeneZellenDaten::StoreStyleRowCol(row, col, style, modifyType, type);
}

BOOL DurchschnittsZellenDaten::StoreRemoveRows(ROWCOL from, ROWCOL to) {
  // With 4 rows, removing 1 to 3 passes and 3 to 4 is refused whole, not shortened.
  if (to >= GetRowCount()) return FALSE;
  return GebundeneZellenDaten::StoreRemoveRows(from, to);
}

bool DurchschnittsZellenDaten::LoeschbareZeilen(CGXGridCore& grid, ROWCOL& top, ROWCOL& bottom) {
  return GebundeneZellenDaten::LoeschbareZeilen(grid, top, bottom) && bottom < GetRowCount();
}
