/*
 * Finds the item ids of an acquirer row by its number, counted from 1, in one table for the forms
 * until 2016 and another for the 2016 form; a number out of range yields a row of zeros.
 */
#include "esbbw1/src/BBW1ItemIds.h"

namespace BBW1ItemIds {
namespace {
// Rows 2 to 4 name the same additional-text item as row 1; the street of row 2 is 10162.
constexpr Erwerberzeile kZeilen[ErwerberzeilenAnzahl] = {
    {19682, 19684, 19685, 19686, 19687, 19688, 19689, 19690, 19691, 19692, 19693, 20915, 0, 0},
    {19694, 19696, 19697, 19698, 10162, 19700, 19701, 19702, 19703, 19704, 19705, 20915, 0, 0},
    {19706, 19708, 19709, 19710, 19711, 19712, 19713, 19714, 19715, 19716, 19717, 20915, 0, 0},
    {19718, 19720, 19721, 19722, 19723, 19724, 19725, 19726, 19727, 19728, 19729, 20915, 0, 0}};
// Here row 2 has an additional-text item of its own, 10199, and both tax columns are filled.
constexpr Erwerberzeile kZeilen2016[Erwerberzeilen2016Anzahl] = {
    {19682, 19684, 19685, 19686, 19687, 19688, 19689, 19690, 19691, 19692, 19693, 20915, 10092, 10188},
    {19694, 19696, 19697, 19698, 10162, 19700, 19701, 19702, 19703, 19704, 19705, 10199, 10175, 10189}};
// Static storage keeps the returned reference valid after the call.
constexpr Erwerberzeile kKeine{};
}  // namespace

const Erwerberzeile& ErwerberzeileIds(int row) {
  return row >= 1 && row <= ErwerberzeilenAnzahl ? kZeilen[row - 1] : kKeine;
}

const Erwerberzeile& Erwerberzeile2016Ids(int row) {
  return row >= 1 && row <= Erwerberzeilen2016Anzahl ? kZeilen2016[row - 1] : kKeine;
}

}  // namespace BBW1ItemIds
