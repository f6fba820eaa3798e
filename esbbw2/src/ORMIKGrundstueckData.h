// The land-parcel grid's data: row r shows parcel r-1 of the property's own set; row 0 the titles.
#pragma once
#include "frame/grid/ZellenCacheDaten.h"

class ORMIKGrundstueck;
class ORMIKGrundstueckSet;

class ORMIKGrundstueckData : public ZellenCacheDaten {
 public:
  explicit ORMIKGrundstueckData(ORMIKGrundstueckSet& set);

  int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;
  // 0 when the parcel at `index` was fetched into `out`.
  int GetORMIKGrundstueck(ORMIKGrundstueck*& out, int index);

  ORMIKGrundstueckSet* m_pSet;
};
