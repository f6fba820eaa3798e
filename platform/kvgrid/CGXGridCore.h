// The grid kit's grid: rows and columns over a data object, column widths, the selection and the current cell.
#pragma once
#include <map>
#include "kvgrid/CGXGridParam.h"
#include "mfc/CArrays.h"
#include "mfc/CRect.h"

class CRowColArray : public CSimpleArray_<ROWCOL> {};

// The control of the current cell: while a person edits the cell it holds the typed text, which the cell takes
// only once the grid has validated it.
class CGXControl {
 public:
  void Init(const CString& text) {
    m_text = text;
    m_bActive = true;
  }
  void Done() { m_bActive = false; }
  BOOL IsActive() const { return m_bActive; }
  void GetCurrentText(CString& text) const { text = m_text; }
  void SetCurrentText(const CString& text) { m_text = text; }

 private:
  CString m_text;
  bool m_bActive = false;
};

class CGXGridCore {
 public:
  virtual ~CGXGridCore() = default;

  CGXGridParam* GetParam() { return &m_param; }
  virtual void Initialize() { m_bInitialized = true; }
  bool IsInitialized() const { return m_bInitialized; }

  void SetScrollBarMode(int bar, int mode, int redraw) { m_nScrollBarMode = bar * 16 + mode + redraw * 0; }
  // 0 while no scroll-bar mode was set.
  int GetScrollBarMode() const { return m_nScrollBarMode; }
  // The grid shows a cell's tool tip (user attribute 51022) while the pointer rests on it.
  void EnableGridToolTips(BOOL enable = TRUE) { m_bToolTips = enable != FALSE; }
  bool IsGridToolTipsEnabled() const { return m_bToolTips; }
  BOOL HideCols(ROWCOL from, ROWCOL to, BOOL hide = TRUE, void* = nullptr, int = 2, int = 0);
  bool IsColHidden(ROWCOL col) const;
  BOOL SetColWidth(ROWCOL from, ROWCOL to, int width, void* = nullptr, int = 2, int = 0);
  int GetColWidth(ROWCOL col) const;
  // The grid window's client width (the host draws the window; here a fixed size).
  int GetClientWidth() const { return 400; }

  BOOL SetRowCount(ROWCOL rows, int flags = 2);
  BOOL SetColCount(ROWCOL cols, int flags = 2);
  ROWCOL GetRowCount() const;
  ROWCOL GetColCount() const;
  BOOL RemoveRows(ROWCOL from, ROWCOL to, int flags = 2, void* = nullptr);

  // The styles every cell starts from: the standard style, and for row 0 and column 0 the header styles.
  CGXStyle& StandardStyle() { return m_standard; }
  CGXStyle& RowHeaderStyle() { return m_rowHeader; }
  CGXStyle& ColHeaderStyle() { return m_colHeader; }
  // A style for whole columns is kept as their column style; a style for cells goes through the data object.
  BOOL SetStyleRange(const CGXRange& range, const CGXStyle& style, int modifyType = 0, int type = 0, void* = nullptr,
                     int flags = 2, int cmdType = 0);
  // The style of the whole column, empty when none was set.
  CGXStyle GetColStyle(ROWCOL col) const;

  // The style of a cell as a person sees it: the standard style, the header style of row 0 or column 0, the
  // column's style, then what the data object gives for the cell; false when the data has no style for it.
  BOOL ComposeStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style);
  CString GetValueRowCol(ROWCOL row, ROWCOL col);
  // Writes a cell's value through the data object (an edit the data keeps as it chooses).
  BOOL SetValueRange(const CGXRange& range, const CString& value);

  // The rows of the selection (whole ranges; failing those, with `canUseCurrentCell`, the current cell's row).
  int GetSelectedRows(CRowColArray& rows, BOOL rangeRowsOnly = FALSE, BOOL canUseCurrentCell = TRUE);
  void SelectRange(const CGXRange& range, BOOL select = TRUE, BOOL update = TRUE);
  // Sets the range at the tail of the selection list.
  void SetSelection(int pos, ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right);
  void SetCurrentCell(ROWCOL row, ROWCOL col) {
    m_nCurRow = row;
    m_nCurCol = col;
  }
  BOOL GetCurrentCell(ROWCOL& row, ROWCOL& col) const {
    row = m_nCurRow;
    col = m_nCurCol;
    return m_nCurRow != 0 || m_nCurCol != 0;
  }
  CGXControl* GetCurrentCellControl() { return &m_control; }
  void Redraw(int flags = 2, BOOL eraseBackground = TRUE) {
    (void)flags;
    (void)eraseBackground;
    ++m_nRedraws;
  }
  int GetRedrawCount() const { return m_nRedraws; }

  // What the kit asks its grid while a person works with it; a subclass refuses or acts.
  virtual BOOL OnStartSelection(ROWCOL, ROWCOL, UINT, CPoint) { return TRUE; }
  virtual BOOL OnValidateCell(ROWCOL, ROWCOL) { return TRUE; }
  virtual BOOL OnLButtonDblClkRowCol(ROWCOL, ROWCOL, UINT, CPoint) { return FALSE; }

 private:
  CGXGridParam m_param;
  CGXStyle m_standard;
  CGXStyle m_rowHeader;
  CGXStyle m_colHeader;
  std::map<ROWCOL, CGXStyle> m_colStyles;
  bool m_bInitialized = false;
  int m_nScrollBarMode = 0;
  bool m_bToolTips = false;
  std::map<ROWCOL, int> m_widths;
  std::map<ROWCOL, bool> m_hidden;
  ROWCOL m_nRows = 0;
  ROWCOL m_nCols = 0;
  ROWCOL m_nCurRow = 0;
  ROWCOL m_nCurCol = 0;
  CGXControl m_control;
  int m_nRedraws = 0;
};
