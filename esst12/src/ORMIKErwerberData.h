// The acquirer grid's data: row r shows the acquirer it is bound to (at first acquirer r-1 of the set), with name,
// first name, street, town and share; row 0 the titles. Edits stay in the cache until OK.
#pragma once
#include "frame/betrieb/ErwerberZellenDaten.h"
#include "frame/grid/GridSpalte.h"

// The row header, "Name", "Vorname", "Straße/Hausnummer", "PLZ Ort" and "Anteil v.H."; the widths add up to 100.
extern const GridSpalte ErwerberSpalten[6];

class ORMIKErwerberData : public ErwerberZellenDaten {
 public:
  explicit ORMIKErwerberData(ORMIKErwerberSet& set);

  // 0 and the element at the position of the set (to be given back with baseUnget), else not 0.
  int GetORMIKErwerber(ORMIKErwerber*& out, int index);
  int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;
};
