// The cached data of a grid whose rows show the elements of a record set and whose last row, bound to none, shows
// the mean of one column over all the rows above it. The mean row stays last whatever rows are added or removed,
// takes no typing and cannot be removed.
#pragma once
#include "frame/grid/GebundeneZellenDaten.h"

class CGXGridCore;

class DurchschnittsZellenDaten : public GebundeneZellenDaten {
 public:
  // The mean of column `mittel` shows in the last row, with "Durchschnitt" in column `titel` before it.
  DurchschnittsZellenDaten(MapSet& set, ROWCOL cols, ROWCOL titel, ROWCOL mittel);

  bool IstDurchschnittsZeile(ROWCOL row) const { return row >= 1 && row == GetRowCount(); }
  // The rows above the mean row.
  ROWCOL Elementzeilen() const { return GetRowCount() > 0 ? GetRowCount() - 1 : 0; }
  // The mean of the column over every row above the mean row, each cell as it shows (an empty one counts 0); 0
  // without such rows.
  double GetAverage();

  // The mean row is drawn afresh every time, so it always shows the mean of the rows as they are.
  BOOL GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;
  // Nothing written into the mean row stays; the other cells as in the cache.
  BOOL StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle* style, int modifyType, int type) override;
  // A removal that would take the mean row is refused.
  BOOL StoreRemoveRows(ROWCOL from, ROWCOL to) override;

  // Whole rows that leave the mean row out.
  bool LoeschbareZeilen(CGXGridCore& grid, ROWCOL& top, ROWCOL& bottom) override;

 private:
  void DurchschnittsZelle(ROWCOL row, ROWCOL col, CGXStyle& style);

  ROWCOL m_nTitel;
  ROWCOL m_nMittel;
};
