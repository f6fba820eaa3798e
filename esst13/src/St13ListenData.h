// The data of an Anlage Aufteilung list grid: row r shows the element it is bound to (none for a row made with Neu);
// edits stay in the cache until OK writes them into the rows' elements.
#pragma once
#include "frame/grid/GebundeneZellenDaten.h"
#include "frame/grid/GridSpalte.h"

class CGXGridCore;
class ORMIKVermoegensgegenstand;
class ORMIKVermoegensgegenstandSet;

class St13ListenData : public GebundeneZellenDaten {
 public:
  St13ListenData(ORMIKVermoegensgegenstandSet& set, const GridSpalte* spalten);

  int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;

  // Element `index` of the set (MapSet::baseGet); 0 when found, and the caller gives it back with baseUnget.
  int GetElement(ORMIKVermoegensgegenstand*& out, int index);
  // The element row `row` is bound to; null for a row made with Neu.
  ORMIKVermoegensgegenstand* ZeilenGegenstand(ROWCOL row) const;
  // Checks the cell the person left: an amount that is not one is told, and the cell shows its value from before.
  bool PruefeZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col);
  // The row's cells that the person edited, into the element: the designation as typed, the amount by its mask.
  void InGegenstand(ROWCOL row, ORMIKVermoegensgegenstand& gegenstand) const;

  ORMIKVermoegensgegenstandSet* m_pSet;

 private:
  const GridSpalte* m_pSpalten;
};
