// The acquirer grid's data: row r shows the acquirer it is bound to (at first acquirer r-1 of the set), with name,
// first name, street, town and share; row 0 the titles. Edits stay in the cache until OK.
#pragma once
#include "frame/GebundeneZellenDaten.h"
#include "frame/GridSpalte.h"

class CGXGridCore;
class ORMIKErwerber;
class ORMIKErwerberSet;

// The row header, "Name", "Vorname", "Straße/Hausnummer", "PLZ Ort" and "Anteil v.H."; the widths add up to 100.
extern const GridSpalte ErwerberSpalten[6];

class ORMIKErwerberData : public GebundeneZellenDaten {
 public:
  explicit ORMIKErwerberData(ORMIKErwerberSet& set);

  // 0 and the element at the position of the set (to be given back with baseUnget), else not 0.
  int GetORMIKErwerber(ORMIKErwerber*& out, int index);
  int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;

  // The acquirer that row `row` shows, null for a row made with Neu.
  ORMIKErwerber* Erwerber(ROWCOL row) const;
  // The texts of cells (row, 1) and (row, 2) as the grid shows them, edits included.
  CString ZellenText(ROWCOL row, ROWCOL col);
  // Checks the share the person left in (row, 5): a number from 0 to 100 by the cell's mask, else the person is
  // told and the cell shows the stored share again. Other cells are always taken.
  bool PruefeZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col);
  // Writes the cells of row `row` into the acquirer: the four texts and the share.
  void ZeileSchreiben(ROWCOL row, ORMIKErwerber& e);

  ORMIKErwerberSet* m_pSet;
};
