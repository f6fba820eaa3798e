// The one-column list of the agricultural returns of both laws, in place of the selection's list item.
#pragma once
#include "frame/grid/ItemGrid.h"

class ORMIKBBW20Grid : public ItemGrid {
 public:
  // No row header, static cells, the header in Arial 8 pt bold, the one column as wide as the grid.
  void Initialize() override;
  BOOL OnValidateCell(ROWCOL row, ROWCOL col) override { return ItemGrid::OnValidateCell(row, col); }
  // A double click tells the parent (notification 2), which chooses the selected row.
  BOOL OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point) override;
};
