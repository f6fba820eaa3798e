// The grid kit's data object: row and column counts and the styles of the cells a grid shows.
#pragma once
#include "kvgrid/CGXRange.h"
#include "kvgrid/CGXStyle.h"
#include "mfc/CObject.h"

// Modify types of the style calls.
inline constexpr int gxCopy = 2;
inline constexpr int gxRemove = 4;

class CGXData : public CObject {
 public:
  ~CGXData() override = default;
  virtual BOOL StoreRowCount(ROWCOL rows) {
    m_nRows = rows;
    return TRUE;
  }
  virtual BOOL StoreColCount(ROWCOL cols) {
    m_nCols = cols;
    return TRUE;
  }
  virtual ROWCOL GetRowCount() const { return m_nRows; }
  virtual ROWCOL GetColCount() const { return m_nCols; }
  // Removes rows `from` to `to`: the rows below move up.
  virtual BOOL StoreRemoveRows(ROWCOL from, ROWCOL to) {
    if (from < 1 || to < from || from > m_nRows) return FALSE;
    m_nRows -= (to > m_nRows ? m_nRows : to) - from + 1;
    return TRUE;
  }
  // The style of a cell; false when the data has none for it.
  virtual BOOL GetStyleRowCol(ROWCOL, ROWCOL, CGXStyle&, int, int) { return FALSE; }
  virtual BOOL StoreStyleRowCol(ROWCOL, ROWCOL, const CGXStyle*, int, int) { return FALSE; }

 private:
  ROWCOL m_nRows = 0;
  ROWCOL m_nCols = 0;
};
