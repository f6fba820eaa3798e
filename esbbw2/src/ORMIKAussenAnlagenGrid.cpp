/*
 * Sets up the columns of the facilities grid and lets the data object check a cell before the base
 * class accepts it.
 */
#include "esbbw2/src/ORMIKAussenAnlagenGrid.h"

#include "esbbw2/src/ORMIKAussenAnlagenData.h"

const GridSpalte AussenAnlagenSpalten[4] = {{"", 3, 0}, {"Bezeichnung", 67, 0}, {"Baujahr", 15, 0}, {"Größe", 15, 0}};

void ORMIKAussenAnlagenGrid::Initialize() {
  ItemGrid::Initialize();
  SetScrollBarMode(1, 1, 1);
  HideCols(0, 0, FALSE, nullptr, 2, 0);
  m_nStandardControl = GX_IDS_CTRL_EDIT;
  SetColCount(4, 2);
  SetRowCount(1, 2);
  // The widths are percentages of the client area: at 800 pixels the columns get 24, 536, 120 and
  // 120.
  for (ROWCOL c = 0; c <= 3; ++c)
    SetColWidth(c, c, AussenAnlagenSpalten[c].m_Breite * GetClientWidth() / 100, nullptr, 2, 0);
}

BOOL ORMIKAussenAnlagenGrid::OnValidateCell(ROWCOL row, ROWCOL col) {
  auto* data = dynamic_cast<ORMIKAussenAnlagenData*>(GetParam()->GetData());
  // Row 0 is the header and has no facility to check.
  if (!data || row == 0) return ItemGrid::OnValidateCell(row, col);
  return data->PruefeZelle(*this, row, col) ? ItemGrid::OnValidateCell(row, col) : FALSE;
}
