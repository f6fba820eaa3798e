// The item ids of the rent rows of both layouts of the agricultural return until 2008 and of its Einlageblatt,
// generated once from the layouts' numbering.
#pragma once
#include <array>

#include "win/WinTypes.h"

namespace BBW20Mietzeilen {

// Layout from 2007: five rows on page 1, four on page 2, 8 ids each (0: the page has no such column).
constexpr int kZeilen2007 = 9;
constexpr int kSeite1Bis2007 = 5;
// Layout until 2006: three rows on page 1, two on page 2, 12 ids each.
constexpr int kZeilenAlt = 5;
constexpr int kSeite1BisAlt = 3;

using Zeile2007 = std::array<UINT, 8>;
using ZeileAlt = std::array<UINT, 12>;

constexpr Zeile2007 Wohnung2007(int row) {
  if (row < kSeite1Bis2007) {
    const UINT a = 22425 + 20 * row, b = 22572 + 15 * row;
    return {a + 7, a + 8, a, a + 6, b + 4, b, 0, 0};
  }
  const UINT a = 20100 + 20 * (row - kSeite1Bis2007);
  return {a, a + 2, a + 4, a + 8, a + 14, a + 12, a + 10, a + 16};
}

constexpr ZeileAlt WohnungAlt(int row) {
  const UINT a = 22365 + 20 * row;
  const bool seite1 = row < kSeite1BisAlt;
  const UINT m = seite1 ? 22529 + 15 * row : 22525 + 15 * (row - kSeite1BisAlt);
  const UINT m2 = seite1 ? 22674 + 15 * row : 22670 + 15 * (row - kSeite1BisAlt);
  const UINT m3 = seite1 ? 22804 + 15 * row : 22800 + 15 * (row - kSeite1BisAlt);
  return {a, a + 6, a + 8, a + 10, a + 12, a + 14, m, m + 2, m2, m2 + 2, m3, m3 + 2};
}

// The Einlageblatt from 2007: four rows on each page, with the ids of the return's rows; the first row of page 2 has
// the agreed rent's text and amount too. Until 2006 it has the return's five rows.
constexpr int kZeilenEinlageblatt2007 = 8;
constexpr int kSeite1Einlageblatt2007 = 4;

constexpr Zeile2007 Einlageblatt2007(int row) {
  Zeile2007 z = Wohnung2007(row);
  if (row == kSeite1Einlageblatt2007) {
    z[6] = 22640;
    z[7] = 22642;
  }
  return z;
}

// The Ausstattung marks gut, mittel, einfach of the first row of each page in the 2007 layout.
constexpr std::array<UINT, 3> kAusstattung2007[2] = {{22375, 22377, 22379}, {22435, 22437, 22439}};

}  // namespace BBW20Mietzeilen
