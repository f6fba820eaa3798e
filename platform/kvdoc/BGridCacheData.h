// The host's cached grid data: cells come from the subclass once (catchGetStyleRowCol) and are kept, edits too,
// until the cache is refreshed or their row removed.
#pragma once
#include <map>
#include <utility>
#include "kvgrid/CGXData.h"

class BGridCacheData : public CGXData {
 public:
  BGridCacheData(int cacheSize, ROWCOL cols, int flags);

  // The cell from the cache; on a miss the subclass's catchGetStyleRowCol fills it and the cache keeps it.
  BOOL GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;
  // The subclass's hook for a cell not in the cache: sets `handled` to 1 when it filled the style.
  virtual int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type);
  // Writes a cell into the cache only.
  void WriteStyle(ROWCOL row, ROWCOL col, const CGXStyle& style);
  // The cached cell, null when the cell is not in the cache.
  const CGXStyle* CachedStyle(ROWCOL row, ROWCOL col) const;
  // Forgets every cached cell, so the next look asks the subclass again.
  void RefreshBuffer() { m_cache.clear(); }
  // Drops the row's cells and moves the cells of the rows below up by one.
  void RemoveRow(ROWCOL row);
  BOOL StoreRemoveRows(ROWCOL from, ROWCOL to) override;

 private:
  std::map<std::pair<ROWCOL, ROWCOL>, CGXStyle> m_cache;
};
