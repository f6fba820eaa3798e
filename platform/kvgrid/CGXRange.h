// A range of grid cells: rows top to bottom and columns left to right; a range of whole rows spans every column.
#pragma once
#include "win/WinTypes.h"

using ROWCOL = unsigned long;

class CGXRange {
 public:
  CGXRange() = default;
  CGXRange(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right) : top(top), left(left), bottom(bottom), right(right) {}
  // Rows `top` to `bottom`, whole.
  CGXRange& SetRows(ROWCOL from, ROWCOL to) {
    top = from;
    bottom = to;
    m_bRows = true;
    return *this;
  }
  bool IsRows() const { return m_bRows; }
  // Columns `from` to `to`, whole.
  CGXRange& SetCols(ROWCOL from, ROWCOL to) {
    left = from;
    right = to;
    m_bCols = true;
    return *this;
  }
  bool IsCols() const { return m_bCols; }
  // A range of whole rows made explicit: columns `left` to `colCount`.
  CGXRange& ExpandRange(ROWCOL firstRow, ROWCOL firstCol, ROWCOL rowCount, ROWCOL colCount) {
    if (m_bRows) {
      left = firstCol;
      right = colCount;
    }
    if (top < firstRow) top = firstRow;
    if (bottom > rowCount) bottom = rowCount;
    m_bRows = false;
    return *this;
  }
  bool IsCellInRange(ROWCOL row, ROWCOL col) const {
    return row >= top && row <= bottom && (m_bRows || (col >= left && col <= right));
  }

  ROWCOL top = 0, left = 0, bottom = 0, right = 0;

 private:
  bool m_bRows = false;
  bool m_bCols = false;
};
