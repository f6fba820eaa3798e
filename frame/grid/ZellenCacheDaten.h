// The cached data of a grid dialog: a cell written by the grid keeps its style and takes the new value; a cell
// read without a modify type is read as a copy. The one check of a cell a person leaves remembers what each cell
// last took, so a refused text gives way to it and OK writes what was taken.
#pragma once
#include <functional>
#include <map>
#include <utility>
#include "kvdoc/BGridCacheData.h"

class CGXGridCore;

class ZellenCacheDaten : public BGridCacheData {
 public:
  using BGridCacheData::BGridCacheData;

  BOOL StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle* style, int modifyType, int type) override;
  BOOL GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;
  // What the rows below took moves up with them.
  BOOL StoreRemoveRows(ROWCOL from, ROWCOL to) override;

  // The check of cell (row, col) that the person leaves, for every grid: `liest` reads the cell (its style with the
  // text in its control, or the cell's text) and answers whether the cell takes it; then the text is what the cell
  // took. Otherwise the person is told `erwartet`, the cell shows again what it held before the refused text (what
  // it took last, or what its record shows when it took nothing) and the answer is false.
  bool ZelleAnnehmen(CGXGridCore& grid, ROWCOL row, ROWCOL col, const std::function<bool(const CGXStyle&)>& liest,
                     const CString& erwartet);

 private:
  std::map<std::pair<ROWCOL, ROWCOL>, CString> m_Angenommen;
};
