// The grid of an asset register: Bezeichnung, Jahr der Anschaffung, Nutzfläche in m² and Anschaffungskosten per row,
// the Nutzfläche hidden when the dialog says so.
#pragma once
#include "frame/grid/ItemGrid.h"

class ORMIKAnlagenverzeichnisDialog;

class ORMIKAnlagenverzeichnisGrid : public ItemGrid {
 public:
  explicit ORMIKAnlagenverzeichnisGrid(ORMIKAnlagenverzeichnisDialog* dialog) : m_objDialog(dialog) {}

  // The scroll bar, the base styles and the columns from the column table; without the Nutzfläche column 3 is
  // hidden and the Bezeichnung takes its width too.
  void Initialize() override;
  // A year or amount the person left must be one; any other text is told and the cell shows its value from before.
  BOOL OnValidateCell(ROWCOL row, ROWCOL col) override;

  ORMIKAnlagenverzeichnisDialog* m_objDialog;
};
