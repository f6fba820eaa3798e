/*
 * Sets up the sales grid from VerkaufSpalten and checks a cell as it is left.
 */
#include "esst18/src/ORMIKVerkaufGrid.h"

#include "esst18/src/ORMIKVerkaufData.h"
#include "frame/grid/Zellenart.h"

void ORMIKVerkaufGrid::Initialize() {
  ItemGrid::Initialize();
  SetScrollBarMode(1, 1, TRUE);
  GridGrundstile(*this);
  GridSpaltenEinrichten(*this, VerkaufSpalten, 5, GetClientWidth());
}

// The sales check comes first and can hold the person in the cell; without sales data the cast
// gives null and the base class alone decides.
BOOL ORMIKVerkaufGrid::OnValidateCell(ROWCOL row, ROWCOL col) {
  auto* data = dynamic_cast<ORMIKVerkaufData*>(GetParam()->GetData());
  if (data && !VerkaufsZellePruefen(*this, *data, row, col, OhneNennwert::WertBleibt)) return FALSE;
  return ItemGrid::OnValidateCell(row, col);
}
