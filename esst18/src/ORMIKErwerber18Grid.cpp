/*
 * Sets up the styles and columns of the acquirer grid and passes each cell being left to the data
 * object for checking.
 */
#include "esst18/src/ORMIKErwerber18Grid.h"

#include <iterator>

#include "esst18/src/ORMIKErwerber18Data.h"
#include "frame/grid/Zellenart.h"

void ORMIKErwerber18Grid::Initialize() {
  ItemGrid::Initialize();
  // The number has to match the one under which ORMIKErwerber18Data sets the tool tips.
  GetParam()->GetStylesMap()->AddUserAttribute(51022, CGXStyle());
  GridGrundstile(*this);
}

void ORMIKErwerber18Grid::SetWidthOfColumns() {
  GridSpalte spalten[std::size(Erwerber18Spalten)];
  for (size_t i = 0; i < std::size(Erwerber18Spalten); ++i)
    spalten[i] = {Erwerber18Spalten[i].m_Titel, Erwerber18Spalten[i].m_Breite, Erwerber18Spalten[i].m_Ausrichtung};
  GridSpaltenEinrichten(*this, spalten, std::size(spalten), GetClientWidth());
}

BOOL ORMIKErwerber18Grid::OnValidateCell(ROWCOL row, ROWCOL col) {
  // With no data object, or one of another type, the check is skipped and the base alone decides.
  auto* data = dynamic_cast<ORMIKErwerber18Data*>(GetParam()->GetData());
  if (data && !data->PruefeZelle(*this, row, col)) return FALSE;
  return ItemGrid::OnValidateCell(row, col);
}
