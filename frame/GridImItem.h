// A grid window in place of a dialog's layout item, as every grid dialog makes it.
#pragma once
#include "win/WinTypes.h"

class CNItemBase;
class CWnd;
struct CRect;

// A new grid of class G in place of the item, with a border and a horizontal scroll bar; the grid made before is
// destroyed. Answers what the grid's Create answers.
template <class G>
int ErzeugeGridImItem(G*& grid, CNItemBase* item, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  constexpr DWORD kWsBorder = 0x00800000;
  constexpr DWORD kWsHScroll = 0x00100000;
  delete grid;
  grid = new G();
  return grid->Create(item, style | kWsBorder | kWsHScroll, rect, parent, id);
}
