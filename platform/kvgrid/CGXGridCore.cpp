/*
 * Keeps a grid's column widths, hidden flags, column styles and selection, and leaves cell
 * contents to the CGXData object attached to its parameters. Row and column counts come from that
 * object too, or from the grid's own members while none is attached; cell reads and writes then
 * fail. Reading a cell composes its style from several layers, and its value is part of that
 * style. Selecting also moves the current cell, which GetSelectedRows can fall back on.
 */
#include "kvgrid/CGXGridCore.h"

BOOL CGXGridCore::HideCols(ROWCOL from, ROWCOL to, BOOL hide, void*, int, int) {
  for (ROWCOL c = from; c <= to; ++c) m_hidden[c] = hide != FALSE;
  return TRUE;
}

bool CGXGridCore::IsColHidden(ROWCOL col) const {
  auto it = m_hidden.find(col);
  return it != m_hidden.end() && it->second;
}

BOOL CGXGridCore::SetColWidth(ROWCOL from, ROWCOL to, int width, void*, int, int) {
  for (ROWCOL c = from; c <= to; ++c) m_widths[c] = width;
  return TRUE;
}

// 0 means that no width was set for the column, not that it is hidden; IsColHidden tells that.
int CGXGridCore::GetColWidth(ROWCOL col) const {
  auto it = m_widths.find(col);
  return it == m_widths.end() ? 0 : it->second;
}

BOOL CGXGridCore::SetRowCount(ROWCOL rows, int) {
  if (CGXData* data = m_param.GetData()) return data->StoreRowCount(rows);
  m_nRows = rows;
  return TRUE;
}

BOOL CGXGridCore::SetColCount(ROWCOL cols, int) {
  if (CGXData* data = m_param.GetData()) return data->StoreColCount(cols);
  m_nCols = cols;
  return TRUE;
}

ROWCOL CGXGridCore::GetRowCount() const {
  // The cast is needed because GetData is not const; the data is only read here.
  CGXData* data = const_cast<CGXGridParam&>(m_param).GetData();
  return data ? data->GetRowCount() : m_nRows;
}

ROWCOL CGXGridCore::GetColCount() const {
  CGXData* data = const_cast<CGXGridParam&>(m_param).GetData();
  return data ? data->GetColCount() : m_nCols;
}

BOOL CGXGridCore::RemoveRows(ROWCOL from, ROWCOL to, int, void*) {
  CGXData* data = m_param.GetData();
  if (!data || !data->StoreRemoveRows(from, to)) return FALSE;
  // Rows below move up, so kept ranges would point at other rows: after removing 3 to 5, row 7 is
  // the former row 10.
  m_param.GetRangeList()->DeleteAll();
  return TRUE;
}

BOOL CGXGridCore::SetStyleRange(const CGXRange& range, const CGXStyle& style, int modifyType, int type, void*, int,
                                int) {
  // Column styles live in the grid itself, so this works without data and leaves the modify type
  // unused.
  if (range.IsCols()) {
    for (ROWCOL c = range.left; c <= range.right; ++c) m_colStyles[c].ChangeStyle(style);
    return TRUE;
  }
  CGXData* data = m_param.GetData();
  if (!data) return FALSE;
  BOOL ok = TRUE;
  // The store call stands before `&& ok`, so one refused cell makes the result FALSE but the
  // remaining cells are still written.
  for (ROWCOL r = range.top; r <= range.bottom; ++r)
    for (ROWCOL c = range.left; c <= range.right; ++c) ok = data->StoreStyleRowCol(r, c, &style, modifyType, type) && ok;
  return ok;
}

CGXStyle CGXGridCore::GetColStyle(ROWCOL col) const {
  auto it = m_colStyles.find(col);
  return it == m_colStyles.end() ? CGXStyle() : it->second;
}

BOOL CGXGridCore::ComposeStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style) {
  CGXData* data = m_param.GetData();
  CGXStyle cell;
  if (!data || !data->GetStyleRowCol(row, col, cell, gxCopy, 0)) return FALSE;
  // Later layers go over earlier ones: standard, header, column, then the cell's own style. The
  // corner cell 0/0 takes the column header style, as the row is tested first. The caller's style
  // is untouched on failure.
  CGXStyle composed = m_standard;
  if (row == 0) composed.ChangeStyle(m_colHeader);
  else if (col == 0) composed.ChangeStyle(m_rowHeader);
  composed.ChangeStyle(GetColStyle(col));
  style = composed.ChangeStyle(cell);
  return TRUE;
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, const CString& value) {
  CGXData* data = m_param.GetData();
  if (!data) return FALSE;
  CGXStyle style;
  style.SetValue(value);
  BOOL ok = TRUE;
  for (ROWCOL r = range.top; r <= range.bottom; ++r)
    for (ROWCOL c = range.left; c <= range.right; ++c) ok = data->StoreStyleRowCol(r, c, &style, gxCopy, 0) && ok;
  return ok;
}

CString CGXGridCore::GetValueRowCol(ROWCOL row, ROWCOL col) {
  CGXStyle style;
  return ComposeStyleRowCol(row, col, style) ? style.GetValue() : CString();
}

int CGXGridCore::GetSelectedRows(CRowColArray& rows, BOOL rangeRowsOnly, BOOL canUseCurrentCell) {
  rows.RemoveAll();
  for (const CGXRange& r : m_param.GetRangeList()->Ranges()) {
    if (rangeRowsOnly && !r.IsRows()) continue;
    // Ranges are cut at the last row: 3 to 10 in a grid of 5 rows gives 3, 4 and 5. A row lying in
    // two ranges is listed twice.
    for (ROWCOL row = r.top; row <= r.bottom && row <= GetRowCount(); ++row) rows.Add(row);
  }
  if (rows.GetSize() == 0 && canUseCurrentCell && m_nCurRow > 0 && m_nCurRow <= GetRowCount()) rows.Add(m_nCurRow);
  return rows.GetSize();
}

void CGXGridCore::SelectRange(const CGXRange& range, BOOL select, BOOL) {
  CGXRangeList& list = *m_param.GetRangeList();
  if (!select) {
    list.DeleteAll();
    return;
  }
  list.AddTail(range);
  // Column 0 holds the row headers, so a range starting there makes column 1 current.
  SetCurrentCell(range.top, range.left > 0 ? range.left : 1);
}

void CGXGridCore::SetSelection(int, ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right) {
  CGXRangeList& list = *m_param.GetRangeList();
  // GetTail needs an entry to return. Only the last range is overwritten; earlier ones stay
  // selected.
  if (list.IsEmpty()) list.AddTail(CGXRange());
  CGXRange& tail = list.GetTail();
  tail = CGXRange(top, left, bottom, right);
  if (left == 0) tail.SetRows(top, bottom);
  SetCurrentCell(top, 1);
}
