/*
 * Sets the acquirer grid up from the shared column table and lets the data object check a cell
 * before the base class does.
 */
#include "esst12/src/ORMIKErwerberGrid.h"

#include "esst12/src/ORMIKErwerberData.h"
#include "frame/grid/Zellenart.h"

void ORMIKErwerberGrid::Initialize() {
  ItemGrid::Initialize();
  SetScrollBarMode(1, 1, TRUE);
  GridGrundstile(*this);
  GridSpaltenEinrichten(*this, ErwerberSpalten, 6, GetClientWidth());
}

BOOL ORMIKErwerberGrid::OnValidateCell(ROWCOL row, ROWCOL col) {
  auto* data = dynamic_cast<ORMIKErwerberData*>(GetParam()->GetData());
  // A refused cell ends the check here; without a data object the base decides alone.
  if (data && !data->PruefeZelle(*this, row, col)) return FALSE;
  return ItemGrid::OnValidateCell(row, col);
}
