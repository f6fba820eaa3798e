// A grid window in place of a dialog's layout item, as every grid dialog makes it.
#pragma once
#include "win/WinTypes.h"

class CNItemBase;
class CWnd;
struct CRect;

// A new grid in place of the item (made by `neu`, or of class G), with a border and a horizontal scroll bar; the
// grid made before is destroyed. Answers what the grid's Create answers.
template <class G, class Neu>
int ErzeugeGridImItem(G*& grid, Neu neu, CNItemBase* item, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  constexpr DWORD kWsBorder = 0x00800000;
  constexpr DWORD kWsHScroll = 0x00100000;
  delete grid;
  grid = neu();
  return grid->Create(item, style | kWsBorder | kWsHScroll, rect, parent, id);
}

template <class G>
int ErzeugeGridImItem(G*& grid, CNItemBase* item, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return ErzeugeGridImItem(grid, [] { return new G(); }, item, style, rect, parent, id);
}
