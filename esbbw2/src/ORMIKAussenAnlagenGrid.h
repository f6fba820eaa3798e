// The outdoor-facilities grid: one row per facility, its name chosen from the list, its year and its size, edited
// in place.
#pragma once
#include "frame/grid/GridSpalte.h"
#include "frame/grid/ItemGrid.h"

// The row header 3 %, "Bezeichnung" 67 %, "Baujahr" 15 %, "Größe" 15 %.
extern const GridSpalte AussenAnlagenSpalten[4];

class ORMIKAussenAnlagenGrid : public ItemGrid {
 public:
  ORMIKAussenAnlagenGrid() = default;

  void Initialize() override;
  // A cell the person left holds a choice of the list, a year or a size; any other text is told and the cell shows
  // what it showed before.
  BOOL OnValidateCell(ROWCOL row, ROWCOL col) override;

  UINT GetStandardControl() const { return m_nStandardControl; }

 private:
  UINT m_nStandardControl = 0;
};
