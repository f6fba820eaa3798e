// The cached data of a grid whose rows show the elements of a record set: each row stays bound to the element it
// shows (a row added in the dialog to none) while rows are removed and added, so OK writes every row into its own
// element and removes exactly the elements of the removed rows.
#pragma once
#include <functional>
#include <vector>
#include "frame/grid/ZellenCacheDaten.h"

class CGXGridCore;
class FormularDimensionMapBase;
class MapSet;

class GebundeneZellenDaten : public ZellenCacheDaten {
 public:
  // Row r (r >= 1) bound to element r-1 of the set; `cols` data columns.
  GebundeneZellenDaten(MapSet& set, ROWCOL cols);

  // Rows added at the end are bound to no element.
  BOOL StoreRowCount(ROWCOL rows) override;
  // The rows' cells and bindings go; the rows below move up with theirs.
  BOOL StoreRemoveRows(ROWCOL from, ROWCOL to) override;

  // The element row `row` shows; null for row 0, a row added in the dialog, or no such row.
  FormularDimensionMapBase* ZeilenElement(ROWCOL row) const;
  // A new row at the end (above the last rows that show no element), bound to the element.
  void ZeileAnhaengen(FormularDimensionMapBase* elem);
  // The set takes the rows' elements in row order (see ZeilenZusammenfuehren): each row without an element first
  // gets a new one from `neu` (a pinned record, released once in the set). Afterwards row r is bound to element r-1.
  void InSatzUebernehmen(const std::function<FormularDimensionMapBase*()>& neu);

  // The rows a person chose to remove: one range of whole rows, chosen by their header. False for any other
  // selection.
  virtual bool LoeschbareZeilen(CGXGridCore& grid, ROWCOL& top, ROWCOL& bottom);
  // Löschen of a grid dialog: those rows leave the grid, without a question, and it is redrawn; otherwise nothing.
  void AusgewaehlteZeilenLoeschen(CGXGridCore& grid);

  MapSet* m_pSatz;

 protected:
  // The last rows that show no element of the set (a total or mean below the rows); they never get one.
  ROWCOL m_nFusszeilen = 0;

 private:
  std::vector<FormularDimensionMapBase*> m_Zeilen;
};
