// The grid of "Erwerber des Betriebsvermögens": one row per acquirer, columns from ErwerberSpalten.
#pragma once
#include "frame/grid/ItemGrid.h"

class ORMIKErwerberGrid : public ItemGrid {
 public:
  ORMIKErwerberGrid() = default;

  // The scroll bar, the base styles, and the columns' widths and alignments from the column table.
  void Initialize() override;
  // A share the person left is checked by its mask; every other cell is taken.
  BOOL OnValidateCell(ROWCOL row, ROWCOL col) override;
};
