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

// As ErzeugeGridImItem for a dialog whose data belongs to the grid it replaces: every run of the dialog builds its
// grid anew, so the data made for the former one goes with it.
template <class G, class D, class Neu>
int ErzeugeGridNeu(G*& grid, D*& data, Neu neu, CNItemBase* item, DWORD style, const CRect& rect, CWnd* parent,
                   UINT id) {
  delete data;
  data = nullptr;
  return ErzeugeGridImItem(grid, neu, item, style, rect, parent, id);
}

template <class G, class D>
int ErzeugeGridNeu(G*& grid, D*& data, CNItemBase* item, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return ErzeugeGridNeu(grid, data, [] { return new G(); }, item, style, rect, parent, id);
}
