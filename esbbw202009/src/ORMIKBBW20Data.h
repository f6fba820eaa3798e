// The rows of the agricultural returns of both laws: first every return of the law until 2008 (coloured, with a
// tool tip that says so), then every return from 2009; each read from its set as the row is drawn.
#pragma once
#include "frame/grid/ZellenCacheDaten.h"

class ORMIKBBW20Set;
class ORMIKBBW202009Set;

class ORMIKBBW20Data : public ZellenCacheDaten {
 public:
  // A set that is null counts as empty.
  ORMIKBBW20Data(ORMIKBBW20Set* setBBW20, ORMIKBBW202009Set* setBBW202009);

  int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;

  // How many returns of the law until 2008 come first.
  long AnzahlBBW20() const;
  // Both sets' counts, as the sets hold them now.
  long Anzahl() const;

  static constexpr const char* kAlteRechtslage = "Es handelt sich um eine Anlage auf dem Formular der alten Rechtslage!";
  static constexpr COLORREF kFarbeAlt = RGB(255, 255, 128);

  ORMIKBBW20Set* m_setBBW20;
  ORMIKBBW202009Set* m_setBBW202009;
};
