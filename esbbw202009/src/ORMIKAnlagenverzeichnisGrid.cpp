/*
 * Sets up the register grid's columns and has its data check a cell before the base class does.
 */
#include "esbbw202009/src/ORMIKAnlagenverzeichnisGrid.h"

#include <algorithm>
#include <iterator>

#include "esbbw202009/src/ORMIKAnlagenverzeichnisData.h"
#include "esbbw202009/src/ORMIKAnlagenverzeichnisDialog.h"
#include "frame/grid/Zellenart.h"

namespace {
constexpr ROWCOL kNutzflaeche = 3;
}  // namespace

void ORMIKAnlagenverzeichnisGrid::Initialize() {
  ItemGrid::Initialize();
  SetScrollBarMode(1, 1, 1);
  GridGrundstile(*this);
  GridSpalte spalten[std::size(AnlagenverzeichnisSpalten)];
  // A copy is needed because the shared table is const and the widths depend on the dialog.
  std::copy(std::begin(AnlagenverzeichnisSpalten), std::end(AnlagenverzeichnisSpalten), spalten);
  const bool ohne = m_objDialog && m_objDialog->GetHideNutzflaeche();
  // Bezeichnung grows from 42 to 57, so the visible widths 3, 57, 20 and 20 still add up to 100.
  if (ohne) spalten[1].m_Breite += spalten[kNutzflaeche].m_Breite;
  GridSpaltenEinrichten(*this, spalten, std::size(spalten), GetClientWidth());
  if (ohne) HideCols(kNutzflaeche, kNutzflaeche, TRUE, nullptr, 2, 0);
}

BOOL ORMIKAnlagenverzeichnisGrid::OnValidateCell(ROWCOL row, ROWCOL col) {
  auto* data = dynamic_cast<ORMIKAnlagenverzeichnisData*>(GetParam()->GetData());
  // Row 0 holds the titles and is not checked.
  if (data && row > 0 && !data->PruefeZelle(*this, row, col)) return FALSE;
  return ItemGrid::OnValidateCell(row, col);
}
