// A rectangle in window coordinates.
#pragma once
#include "win/WinTypes.h"

struct CRect {
  LONG left = 0, top = 0, right = 0, bottom = 0;
  CRect() = default;
  CRect(LONG l, LONG t, LONG r, LONG b) : left(l), top(t), right(r), bottom(b) {}
  void OffsetRect(LONG x, LONG y) {
    left += x;
    right += x;
    top += y;
    bottom += y;
  }
};

// A point in window coordinates.
struct CPoint {
  LONG x = 0, y = 0;
  CPoint() = default;
  CPoint(LONG px, LONG py) : x(px), y(py) {}
};
