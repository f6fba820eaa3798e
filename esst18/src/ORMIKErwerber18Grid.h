// The grid of "Erwerber der Anteile": one row per acquirer, columns from Erwerber18Spalten, tool tips on every cell.
#pragma once
#include "frame/grid/ItemGrid.h"

class ORMIKErwerber18Grid : public ItemGrid {
 public:
  ORMIKErwerber18Grid() = default;

  // The tool-tip attribute registered with the styles map, and the base styles; no columns, no scroll bar.
  void Initialize() override;
  // The columns' widths and alignments from the column table.
  void SetWidthOfColumns();
  // The number cells the person left are checked; every other cell is taken.
  BOOL OnValidateCell(ROWCOL row, ROWCOL col) override;
};
