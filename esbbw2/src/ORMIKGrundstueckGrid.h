// The land-parcel grid: area, Bodenrichtwert and Geschossflächenzahl of each parcel of a property, whole rows.
#pragma once
#include "frame/grid/GridSpalte.h"
#include "frame/grid/ItemGrid.h"

// "Fläche" 33 %, "Bodenrichtwert" 33 %, "Geschossflächenzahl" 34 %, all right-aligned.
extern const GridSpalte GrundstueckSpalten[3];

class ORMIKGrundstueckGrid : public ItemGrid {
 public:
  ORMIKGrundstueckGrid() = default;

  void Initialize() override;
  BOOL OnValidateCell(ROWCOL row, ROWCOL col) override { return CGXGridWnd::OnValidateCell(row, col); }
  // A double click on any row, the header too, tells the parent (notification 2).
  BOOL OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point) override;

  UINT GetStandardControl() const { return m_nStandardControl; }
  int GetDefaultColWidth() const { return m_nDefaultColWidth; }
  void SetDefaultColWidth(int width, int = 2, int = 0) { m_nDefaultColWidth = width; }

 private:
  UINT m_nStandardControl = 0;
  int m_nDefaultColWidth = 0;
};
