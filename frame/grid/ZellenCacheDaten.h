// The cached data of a grid dialog: a cell written by the grid keeps its style and takes the new value; a cell
// read without a modify type is read as a copy.
#pragma once
#include "kvdoc/BGridCacheData.h"

class ZellenCacheDaten : public BGridCacheData {
 public:
  using BGridCacheData::BGridCacheData;

  BOOL StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle* style, int modifyType, int type) override;
  BOOL GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;
};
