/*
 * Supplies the text and style of grid cells when the grid asks for them. A row number becomes a
 * position in two sets laid end to end, and the record found there is formatted as "Ort, Strasse
 * Hausnummer".
 */
#include "esbbw202009/src/ORMIKBBW20Data.h"

#include <string>

#include "frame/GeholtesElement.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKBBW202009Set.h"
#include "records/ORMIKBBW20Set.h"

namespace {
constexpr UINT kTooltip = 51022;

template <class T>
CString Zeile(const T& rec) {
  return CString((rec.m_Ort.str() + ", " + rec.m_Strasse.str() + " " + rec.m_Hausnummer.str()).c_str());
}
}  // namespace

ORMIKBBW20Data::ORMIKBBW20Data(ORMIKBBW20Set* setBBW20, ORMIKBBW202009Set* setBBW202009)
    : ZellenCacheDaten(100, 1, 0), m_setBBW20(setBBW20), m_setBBW202009(setBBW202009) {
  // Stores a snapshot of the count, whereas Anzahl() asks the sets anew on each call.
  StoreRowCount(static_cast<ROWCOL>(Anzahl()));
}

long ORMIKBBW20Data::AnzahlBBW20() const { return m_setBBW20 ? m_setBBW20->GetNum() : 0; }

long ORMIKBBW20Data::Anzahl() const { return AnzahlBBW20() + (m_setBBW202009 ? m_setBBW202009->GetNum() : 0); }

int ORMIKBBW20Data::catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType,
                                        int type) {
  handled = 0;
  if (modifyType == gxRemove || type == -1) return 0;
  if (row == 0) {
    if (col >= 1) style.SetValue("Anlagen");
  } else if (col == 1) {
    // Row 0 is the header, so row 1 is position 0. With 3 old returns, row 3 is the last old one,
    // and row 4 (position 3) becomes position 0 of the newer set.
    long pos = static_cast<long>(row) - 1;
    long alt = AnzahlBBW20();
    if (pos < alt) {
      GeholtesElement<ORMIKBBW20> rec(*m_setBBW20, pos);
      if (rec) style.SetValue(Zeile(*rec)).SetUserAttribute(kTooltip, kAlteRechtslage).SetInterior(kFarbeAlt);
    } else if (m_setBBW202009) {
      GeholtesElement<ORMIKBBW202009> rec(*m_setBBW202009, pos - alt);
      if (rec) style.SetValue(Zeile(*rec));
    }
  }
  handled = 1;
  return 0;
}
