// How every grid dialog puts its data into its grid and adds a row with Neu.
#pragma once
#include "kvgrid/CGXData.h"
#include "kvgrid/CGXGridCore.h"

// The data shown in the grid: the columns stay in place, the selection kinds as given.
inline void ZeigeDatenImGrid(CGXGridCore& grid, CGXData* data, unsigned auswahl) {
  CGXGridParam* param = grid.GetParam();
  param->SetData(data, FALSE);
  param->EnableMoveCols(FALSE);
  param->EnableSelection(auswahl);
}

// One row more at the end of the data, drawn at once.
inline void ZeileAnhaengen(CGXGridCore& grid, CGXData& data) {
  data.StoreRowCount(data.GetRowCount() + 1);
  grid.Redraw(2, TRUE);
}
