/*
 * Supplies the parcel grid with cell styles on demand: titles from the column table, values from
 * the parcel fetched for the row. The row count is a stored number, so whoever adds or removes a
 * parcel must also correct it.
 */
#include "esbbw2/src/ORMIKGrundstueckData.h"

#include <string>

#include "esbbw2/src/ORMIKGrundstueckGrid.h"
#include "frame/GeholtesElement.h"
#include "kvgrid/GridZahl.h"
#include "records/ORMIKGrundstueck.h"
#include "records/ORMIKGrundstueckSet.h"

ORMIKGrundstueckData::ORMIKGrundstueckData(ORMIKGrundstueckSet& set) : ZellenCacheDaten(100, 3, 0), m_pSet(&set) {
  StoreRowCount(static_cast<ROWCOL>(set.GetNum()));
}

int ORMIKGrundstueckData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType,
                                              int type) {
  handled = 0;
  // Removal requests and type -1 stay unhandled, with handled left at 0.
  if (modifyType == gxRemove || type == -1) return 0;
  if (row == 0) {
    if (col > 0 && col <= 3) {
      style.SetValue(GrundstueckSpalten[col - 1].m_Titel);
      style.SetHorizontalAlignment(GrundstueckSpalten[col - 1].m_Ausrichtung);
    }
  } else if (col > 0 && m_pSet) {
    // The holder fetches the parcel for this one cell; a failed fetch leaves the cell without a
    // value.
    GeholtesElement<ORMIKGrundstueck> p(*m_pSet, static_cast<long>(row) - 1);
    if (p && col == 1) {
      style.SetValue(CString(std::to_string(p->m_Grundstuecksflaeche).c_str()))
          .SetHorizontalAlignment(2)
          .SetControl(GX_IDS_CTRL_CURRENCY)
          .SetUserAttribute(51049, "9")
          .SetUserAttribute(51050, "0")
          .SetUserAttribute(51045, ".,")
          .SetUserAttribute(51047, "1")
          .SetUserAttribute(51048, "5");
    }
    if (p && col == 2) style.SetValue(GridZahlText(p->m_Bodenrichtwert)).SetUserAttribute(51050, "2");
    if (p && col == 3) style.SetValue(GridZahlText(p->m_GfzBewertungsgrundstueck));
  }
  // Set for column 0 and failed fetches too, so such cells count as answered though nothing was
  // filled in.
  handled = 1;
  return 0;
}

int ORMIKGrundstueckData::GetORMIKGrundstueck(ORMIKGrundstueck*& out, int index) {
  out = nullptr;
  FormularDimensionMapBase* e = nullptr;
  if (!m_pSet || m_pSet->baseGet(e, index, MapSet::SeekFromStart) != 0) return 1;
  // Unlike the holder used for the cells, this pointer comes from a plain get, which the caller
  // has to give back with baseUnget.
  out = static_cast<ORMIKGrundstueck*>(e);
  return 0;
}
