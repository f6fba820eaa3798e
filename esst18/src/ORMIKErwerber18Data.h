// The data of "Erwerber der Anteile": the acquirer grid's five columns, the share of the value in euros and
// "Einfluss" (1: the shares carry no influence on the management), every cell with its column's tool tip.
#pragma once
#include "esst18/src/GridSpalteTip.h"
#include "frame/betrieb/ErwerberZellenDaten.h"

// The row header and the seven columns; the widths add up to 100.
extern const GridSpalteTip Erwerber18Spalten[8];

class ORMIKErwerber18Data : public ErwerberZellenDaten {
 public:
  explicit ORMIKErwerber18Data(ORMIKErwerberSet& set);

  // 0 and the element at the position of the set (to be given back with baseUnget), else not 0.
  int GetORMIKErwerber(ORMIKErwerber*& out, int index);
  int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int modifyType, int type) override;
  // Besides the share: the share of the value an amount, "Einfluss" a whole number of the 16-bit range; a text that
  // is neither is refused and the cell shows again what it held before.
  bool PruefeZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col) override;
  // Besides the five columns of every acquirer grid: the share of the value and "Einfluss".
  void ZeileSchreiben(ROWCOL row, ORMIKErwerber& e) override;
};
