// The acquirer grid: a read-only list of the acquirers of a Feststellungserklärung, name and share, whole rows.
#pragma once
#include "frame/grid/GridSpalte.h"
#include "frame/grid/ItemGrid.h"

// "Name" 70 % and "Anteil" 30 %.
extern const GridSpalte BBW1ErwerberSpalten[2];

class ORMIKBBW1ErwerberGrid : public ItemGrid {
 public:
  ORMIKBBW1ErwerberGrid() = default;

  void Initialize() override;
  // Set up as every acquirer list shows it: the data attached, read-only rows, no moved columns, whole rows.
  void Einrichten(CGXData* data);
  // A new grid in place of the item, with a border and a horizontal scroll bar (the one made before is destroyed);
  // the result of Create.
  static int ErzeugeIn(ORMIKBBW1ErwerberGrid*& grid, CNItemBase* item, DWORD style, const CRect& rect, CWnd* parent,
                       UINT id);

  // A selection never starts in the header row.
  BOOL OnStartSelection(ROWCOL row, ROWCOL col, UINT flags, CPoint point) override;
  BOOL OnValidateCell(ROWCOL row, ROWCOL col) override { return CGXGridWnd::OnValidateCell(row, col); }
  // A double click on a row tells the parent, as a double click in a list does (notification 2).
  BOOL OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point) override;

  // The cell control of the rows: read-only text.
  UINT GetStandardControl() const { return m_nStandardControl; }

 private:
  UINT m_nStandardControl = 0;
};
