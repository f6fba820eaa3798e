// The land-parcel grid's data: row r shows parcel r-1 of the property's own set; row 0 the titles.
#pragma once
#include "kvdoc/BGridCacheData.h"

class ORMIKGrundstueck;
class ORMIKGrundstueckSet;

class ORMIKGrundstueckData : public BGridCacheData {
 public:
  explicit ORMIKGrundstueckData(ORMIKGrundstueckSet& set);

  BOOL StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle* style, int modifyType, int type) override;
  BOOL GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;
  int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;
  // 0 when the parcel at `index` was fetched into `out`.
  int GetORMIKGrundstueck(ORMIKGrundstueck*& out, int index);

  ORMIKGrundstueckSet* m_pSet;
};
