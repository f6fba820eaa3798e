// The outdoor-facilities grid's data: row r shows facility r-1 of the dialog's working copy; edits stay in the cache
// until OK takes them into the records.
#pragma once
#include "frame/grid/ZellenCacheDaten.h"

class CGXGridCore;
class ORMIKAussenAnlagen;
class ORMIKAussenAnlagenDSet;

class ORMIKAussenAnlagenData : public ZellenCacheDaten {
 public:
  explicit ORMIKAussenAnlagenData(ORMIKAussenAnlagenDSet& set);

  int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;

  const CString& GetAussenAnlagen() const { return m_strAuswahl; }
  int GetORMIKAussenAnlagen(ORMIKAussenAnlagen*& out, int index);

  // The cell's text read into its field of the facility (column 1 the entry index 0 to 29, column 2 a year 1800 to
  // 2200 or empty, column 3 a size of at least 0 by the cell's mask); false for a text the cell cannot take. With
  // a null facility it only checks.
  static bool Lies(ROWCOL col, const CGXStyle& zelle, ORMIKAussenAnlagen* anlage);
  // Checks the cell the person left: a refused text is told and the cell shows again what it held before.
  bool PruefeZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col);

  ORMIKAussenAnlagenDSet* m_pSet;
  CString m_strAuswahl;
};
