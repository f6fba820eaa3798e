// The grid of the rows of an Anlage Aufteilung list: a designation and an amount per row, edited in place.
#pragma once
#include "frame/grid/GridSpalte.h"
#include "kvgrid/CGXGridWnd.h"

class CNItemBase;

class St13ListenGrid : public CGXGridWnd {
 public:
  // `spalten`: the grid's three columns, row header first.
  explicit St13ListenGrid(const GridSpalte* spalten) : m_pSpalten(spalten) {}

  BOOL Create(CNItemBase* item, DWORD style, const CRect& rect, CWnd* parent, UINT id);
  void Initialize() override;
  // An amount the person left must be one; any other text is told and the cell shows its value from before.
  BOOL OnValidateCell(ROWCOL row, ROWCOL col) override;

  CNItemBase* m_pItem = nullptr;

 private:
  using CGXGridWnd::Create;
  const GridSpalte* m_pSpalten;
};
