/*
 * Supplies the acquirer grid with its cells: the grid asks for one style at a time, and row 0 is
 * answered from ErwerberSpalten, the rows below by the base class.
 */
#include "esst12/src/ORMIKErwerberData.h"

#include "records/ORMIKErwerber.h"
#include "records/ORMIKErwerberSet.h"

const GridSpalte ErwerberSpalten[6] = {{"", 3, 2},           {"Name", 18, 0},    {"Vorname", 18, 0},
                                       {"Straße/Hausnummer", 25, 0}, {"PLZ Ort", 25, 0}, {"Anteil v.H.", 11, 2}};

ORMIKErwerberData::ORMIKErwerberData(ORMIKErwerberSet& set) : ErwerberZellenDaten(set, 5) {}

// A missing set, a failed fetch and an empty element all give 1, so out may be used only after 0.
int ORMIKErwerberData::GetORMIKErwerber(ORMIKErwerber*& out, int index) {
  out = nullptr;
  return m_pSet && m_pSet->baseGet(out, index, MapSet::SeekFromStart) == 0 && out ? 0 : 1;
}

int ORMIKErwerberData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType,
                                           int type) {
  handled = 0;
  // Left unhandled, with handled at 0, so that the grid deals with these requests itself.
  if (modifyType == gxRemove || type == -1) return 0;
  handled = 1;
  if (row == 0) {
    if (col >= 1 && col < 6) style.SetValue(ErwerberSpalten[col].m_Titel);
    return 0;
  }
  if (col >= 1 && col < 6) ErwerberZelle(style, row, col);
  return 0;
}
