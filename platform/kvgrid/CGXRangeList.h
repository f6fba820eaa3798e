// The selection of a grid: the ranges a person selected, in order.
#pragma once
#include <vector>
#include "kvgrid/CGXRange.h"

class CGXRangeList {
 public:
  int GetCount() const { return static_cast<int>(m_ranges.size()); }
  bool IsEmpty() const { return m_ranges.empty(); }
  void AddTail(const CGXRange& r) { m_ranges.push_back(r); }
  void DeleteAll() { m_ranges.clear(); }
  const CGXRange& GetAt(int i) const { return m_ranges.at(static_cast<size_t>(i)); }
  CGXRange& GetTail() { return m_ranges.back(); }
  // True when a range touches the column: whole rows touch every column.
  bool IsAnyCellFromCol(ROWCOL col) const {
    for (const CGXRange& r : m_ranges)
      if (r.IsRows() || (col >= r.left && col <= r.right)) return true;
    return false;
  }
  const std::vector<CGXRange>& Ranges() const { return m_ranges; }

 private:
  std::vector<CGXRange> m_ranges;
};
