// The grid of "Wertermittlung aus Verkäufen": one row per sale and the mean row, columns from VerkaufSpalten.
#pragma once
#include "frame/grid/ItemGrid.h"

class ORMIKVerkaufGrid : public ItemGrid {
 public:
  ORMIKVerkaufGrid() = default;

  // The scroll bar, the base styles, and the columns' widths and alignments from the column table.
  void Initialize() override;
  // A date, Nennwert or Kaufpreis the person left is checked; after an amount the row's Gemeiner Wert and the mean
  // follow (a Nennwert of 0 leaves the Gemeiner Wert as it shows).
  BOOL OnValidateCell(ROWCOL row, ROWCOL col) override;
};
