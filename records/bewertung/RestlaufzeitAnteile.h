// The shares of the Gebäudewert that fall to an Erbbaurecht by its remaining term (§ 148 Abs. 3 Satz 3 BewG until
// 2008, bewg-2012.md).
#pragma once
#include <cstddef>

struct RestlaufzeitAnteil {
  int jahre;    // from this remaining term in years on
  int prozent;  // the share of the Erbbaurecht in percent
};

// A term of 40 years or more gives the whole building value (§ 148 Abs. 3 Satz 1); "unter 1 Jahr" gives 0.
inline constexpr RestlaufzeitAnteil RestlaufzeitAnteile[16] = {
    {40, 100}, {35, 90}, {30, 85}, {25, 80}, {20, 70}, {15, 60}, {10, 50}, {8, 40},
    {7, 35},   {6, 30},  {5, 25},  {4, 20},  {3, 15},  {2, 10},  {1, 5},   {0, 0},
};

// The same shares as the agricultural valuation names them: one constant, two names.
inline constexpr const auto& RestlaufzeitGebaeudeanteil = RestlaufzeitAnteile;

// The row of the first term not greater than `jahre`; a term below 0 (an ended right) takes the last row.
inline const RestlaufzeitAnteil& RestlaufzeitAnteilFuer(int jahre) {
  for (const RestlaufzeitAnteil& a : RestlaufzeitAnteile)
    if (a.jahre <= jahre) return a;
  return RestlaufzeitAnteile[std::size(RestlaufzeitAnteile) - 1];
}
