/*
 * Serves grid cells from a map keyed by row and column, and fills it on demand through a virtual
 * hook. Written edits land in the same map, so a later read finds them before the hook is asked.
 */
#include "kvdoc/BGridCacheData.h"

BGridCacheData::BGridCacheData(int, ROWCOL cols, int) { StoreColCount(cols); }

BOOL BGridCacheData::GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) {
  if (const CGXStyle* cached = CachedStyle(row, col)) {
    style = *cached;
    return TRUE;
  }
  int handled = 0;
  CGXStyle filled;
  catchGetStyleRowCol(handled, row, col, filled, modifyType, type);
  // An unfilled cell is not cached, so the next read asks the hook again.
  if (!handled) return FALSE;
  m_cache[{row, col}] = filled;
  style = filled;
  return TRUE;
}

int BGridCacheData::catchGetStyleRowCol(int& handled, ROWCOL, ROWCOL, CGXStyle&, int, int) {
  handled = 0;
  return 0;
}

void BGridCacheData::WriteStyle(ROWCOL row, ROWCOL col, const CGXStyle& style) { m_cache[{row, col}] = style; }

const CGXStyle* BGridCacheData::CachedStyle(ROWCOL row, ROWCOL col) const {
  auto it = m_cache.find({row, col});
  return it == m_cache.end() ? nullptr : &it->second;
}

void BGridCacheData::RemoveRow(ROWCOL row) {
  std::map<std::pair<ROWCOL, ROWCOL>, CGXStyle> kept;
  for (auto& [key, style] : m_cache) {
    if (key.first == row) continue;
    // Removing row 2 turns key (3, c) into (2, c); rows above keep theirs.
    kept[{key.first > row ? key.first - 1 : key.first, key.second}] = style;
  }
  m_cache = std::move(kept);
}

BOOL BGridCacheData::StoreRemoveRows(ROWCOL from, ROWCOL to) {
  // Bottom to top, so the numbers of rows still to be removed do not shift.
  for (ROWCOL r = to; r >= from && r > 0; --r) RemoveRow(r);
  return CGXData::StoreRemoveRows(from, to);
}
