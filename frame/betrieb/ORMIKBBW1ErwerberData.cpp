/*
 * Answers style requests of a two-column grid from the acquirer set at the moment of asking. The
 * number of rows is fixed in the constructor, while names and shares are read from the records
 * each time.
 */
#include "frame/betrieb/ORMIKBBW1ErwerberData.h"

#include "frame/betrieb/ErwerberAnteil.h"
#include "frame/GeholtesElement.h"
#include "frame/betrieb/ORMIKBBW1ErwerberGrid.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKErwerberSet.h"

ORMIKBBW1ErwerberData::ORMIKBBW1ErwerberData(ORMIKErwerberSet& set) : ZellenCacheDaten(100, 2, 0), m_pSet(&set) {
  StoreRowCount(static_cast<ROWCOL>(set.GetNum()));
}

CString ORMIKBBW1ErwerberData::NameText(const ORMIKErwerber& e) {
  CString text(e.m_Name.str());
  if (!e.m_Vorname.IsEmpty()) text += CString(", ") + e.m_Vorname.c_str();
  return text;
}

int ORMIKBBW1ErwerberData::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType,
                                               int type) {
  handled = 0;
  // These requests leave with handled at 0, so they are not claimed as answered here.
  if (modifyType == gxRemove || type == -1) return 0;
  if (row == 0) {
    if (col > 0 && col <= 2) {
      // Columns count from 1 and the table from 0, so column 2 takes entry 1.
      style.SetValue(BBW1ErwerberSpalten[col - 1].m_Titel);
      style.SetHorizontalAlignment(BBW1ErwerberSpalten[col - 1].m_Ausrichtung);
    }
  } else if (col > 0 && m_pSet) {
    GeholtesElement<ORMIKErwerber> e(*m_pSet, static_cast<long>(row) - 1);
    if (e && col == 1) style.SetValue(NameText(*e));
    if (e && col == 2) {
      style.SetHorizontalAlignment(1);
      // A share of 12.5 becomes a number cell with a percent sign; one kept as numerator 1 and
      // denominator 3 becomes the text "1 / 3".
      if (AnteilAlsProzent(*e)) {
        style.SetValue(CString(PtString(e->m_AnteilProzent).str()))
            .SetControl(GX_IDS_CTRL_CURRENCY)
            .SetUserAttribute(51054, "%")
            .SetUserAttribute(51049, "3")
            .SetUserAttribute(51050, "2")
            .SetUserAttribute(51045, ".,");
      } else {
        style.SetValue(CString(std::to_string(e->m_AnteilZaehler) + " / " + std::to_string(e->m_AnteilNenner)));
      }
    }
  }
  // Set even when no value was given, as for column 0 or a row without an acquirer.
  handled = 1;
  return 0;
}
