/*
 * Checks the functions that compute item ids per row against ids written out by hand, and the
 * points given for modernisation measures. Full rows are compared mainly at the ends of each
 * numbering range, where a wrong start or step shows. A further test walks the rows of each page
 * to find ids used twice. The last test covers single bits and sums in both points tables.
 */
#include <gtest/gtest.h>

#include <set>

#include "frame/grundbesitz/BBW2ItemIds.h"
#include "frame/grundbesitz/Modernisierungspunkte.h"

using namespace BBW2ItemIds;
using Zeile = std::vector<UINT>;

namespace {
// Copies an id array into a vector, so that arrays of different lengths can be compared with a
// literal list.
template <class A>
Zeile AsVector(const A& a) {
  return Zeile(a.begin(), a.end());
}
}  // namespace

// The ids that the layouts name outright, against the tables built from their numbering.
TEST(BBW2ItemIds, TablesMatchTheIdsTheLayoutsName) {
  // Rows 1 to 8 mix three steps: 20 for the first ids (22365 + 7 · 20 = 22505), 2 for the ninth
  // (22650 + 14 = 22664) and 15 for those after it (22525 + 105 = 22630). The last id again moves
  // by 20.
  EXPECT_EQ(AsVector(MietzeileIds(1)), (Zeile{22365, 22367, 22369, 22371, 22373, 22375, 22377, 22379, 22650, 22525,
                                              22527, 22529, 22531, 22533, 22535, 22537, 22372}));
  EXPECT_EQ(AsVector(MietzeileIds(8)), (Zeile{22505, 22507, 22509, 22511, 22513, 22515, 22517, 22519, 22664, 22630,
                                              22632, 22634, 22636, 22638, 22640, 22642, 22512}));
  // From row 9 on each id moves by 20, and 0 stands for an item the row does not have. Row 16 also
  // lacks the item that is 20103 in row 9.
  EXPECT_EQ(AsVector(MietzeileIds(9)),
            (Zeile{20104, 20106, 0, 20108, 20102, 0, 20103, 0, 0, 0, 20112, 0, 20114, 0, 20110, 20116, 20100}));
  EXPECT_EQ(AsVector(MietzeileIds(16)),
            (Zeile{20244, 20246, 0, 20248, 20242, 0, 0, 0, 0, 0, 20252, 0, 20254, 0, 20250, 20256, 20240}));
  // Rows outside 1 to 16 yield 0 instead of an id computed past the range.
  EXPECT_EQ(MietzeileIds(0)[0], 0u);
  EXPECT_EQ(MietzeileIds(17)[0], 0u);

  // The usual rent that the row's sum handler shows.
  const UINT ueblich[16] = {22531, 22546, 22561, 22576, 22591, 22606, 22621, 22636,
                            20114, 20134, 20154, 20174, 20194, 20214, 20234, 20254};
  for (int row = 1; row <= 16; ++row) EXPECT_EQ(MietzeileIds(row)[kUeblicheMiete], ueblich[row - 1]) << row;

  // The step is 10 per row, but row 3 starts with 23011 where the pattern would give 23010, so it
  // is checked separately.
  EXPECT_EQ(AsVector(SonderfallzeileIds(1)), (Zeile{22990, 22992, 22994, 22996, 22998, 22999}));
  EXPECT_EQ(AsVector(SonderfallzeileIds(2)), (Zeile{23000, 23002, 23004, 23006, 23008, 23009}));
  EXPECT_EQ(AsVector(SonderfallzeileIds(3)), (Zeile{23011, 23012, 23014, 23016, 23018, 23019}));
  EXPECT_EQ(AsVector(SonderfallzeileIds(8)), (Zeile{23060, 23062, 23064, 23066, 23068, 23069}));

  // Each row lies 30 above the one before.
  EXPECT_EQ(AsVector(GrundstueckszeileIds(1)), (Zeile{18180, 18190, 18200, 18202, 18182}));
  EXPECT_EQ(AsVector(GrundstueckszeileIds(2)), (Zeile{18210, 18220, 18230, 18232, 18212}));

  // The rows include breaks in the usual step of 2: row 5 part 2 jumps from 22864 to 22870, row 6
  // part 2 from 22882 to 22885, and row 8 part 1 from 22782 to 22785.
  struct Teil {
    int row, part;
    Zeile ids;
  } teile[] = {
      {1, 1, {22670, 22672, 22674, 22676, 22678, 22680, 22682}},
      {1, 2, {22800, 22802, 22804, 22806, 22808, 22810, 22812}},
      {4, 2, {22844, 22846, 22848, 22850, 22852, 22854, 22856}},
      {5, 1, {22730, 22732, 22734, 22736, 22738, 22740, 22742}},
      {5, 2, {22858, 22860, 22862, 22864, 22870, 22872, 22874}},
      {6, 1, {22744, 22746, 22748, 22750, 22752, 22754, 22756}},
      {6, 2, {22876, 22878, 22880, 22882, 22885, 22887, 22889}},
      {7, 2, {22891, 22893, 22895, 22897, 22900, 22902, 22904}},
      {8, 1, {22772, 22774, 22776, 22778, 22780, 22782, 22785}},
      {8, 2, {22906, 22908, 22910, 22912, 22915, 22917, 22919}},
  };
  for (const Teil& t : teile) EXPECT_EQ(AsVector(Seite3MietteilIds(t.row, t.part)), t.ids) << t.row << "/" << t.part;
}

TEST(BBW2ItemIds, TheEinlageblattRowsMatchTheIdsTheLayoutsName) {
  // Row 1 equals MietzeileIds(1) except that the seventeenth entry is 0 and two ids follow. Those
  // two move by 2 per row: 19780 + 7 · 2 = 19794 and 19800 + 14 = 19814.
  EXPECT_EQ(AsVector(AltzeileIds(1)), (Zeile{22365, 22367, 22369, 22371, 22373, 22375, 22377, 22379, 22650, 22525,
                                             22527, 22529, 22531, 22533, 22535, 22537, 0, 19780, 19800}));
  EXPECT_EQ(AltzeileIds(8)[kAngabeZahl2], 19794u);
  EXPECT_EQ(AltzeileIds(8)[kAngabeZahl3], 19814u);
  // A selection of nine ids from the matching MietzeileIds row, without placeholders. Row 14 is
  // the last, so row 15 gives 0.
  EXPECT_EQ(AsVector(Zeile2007Ids(1)), (Zeile{22365, 22367, 22371, 22373, 22527, 22531, 22535, 22537, 22372}));
  EXPECT_EQ(AsVector(Zeile2007Ids(8)), (Zeile{22505, 22507, 22511, 22513, 22632, 22636, 22640, 22642, 22512}));
  EXPECT_EQ(AsVector(Zeile2007Ids(9)), (Zeile{20104, 20106, 20108, 20102, 20112, 20114, 20110, 20116, 20100}));
  EXPECT_EQ(AsVector(Zeile2007Ids(14)), (Zeile{20204, 20206, 20208, 20202, 20212, 20214, 20210, 20216, 20200}));
  EXPECT_EQ(Zeile2007Ids(15)[0], 0u);
  // From row 9 the step is 6 (23070 + 4 · 6 = 23094 for row 13). The numbering starts anew at row
  // 14 with 23166 and at row 18 with 23268.
  EXPECT_EQ(AsVector(SonderfallzeileIds(9)), (Zeile{23070, 23071, 23072, 23073, 23074, 23075}));
  EXPECT_EQ(AsVector(SonderfallzeileIds(13)), (Zeile{23094, 23095, 23096, 23097, 23098, 23099}));
  EXPECT_EQ(AsVector(SonderfallzeileIds(14)), (Zeile{23166, 23167, 23168, 23169, 23170, 23171}));
  EXPECT_EQ(SonderfallzeileIds(16)[kEigennutzung], 23183u);
  EXPECT_EQ(AsVector(SonderfallzeileIds(18)), (Zeile{23268, 23269, 23270, 23271, 23272, 23273}));
  EXPECT_EQ(SonderfallzeileIds(20)[kEigennutzung], 23285u);
  EXPECT_EQ(SonderfallzeileIds(21)[0], 0u);
  // The check items of the message map, row by row.
  const UINT eigennutzung[20] = {22999, 23009, 23019, 23029, 23039, 23049, 23059, 23069, 23075, 23081,
                                 23087, 23093, 23099, 23171, 23177, 23183, 23189, 23273, 23279, 23285};
  for (int row = 1; row <= 20; ++row) EXPECT_EQ(SonderfallzeileIds(row)[kEigennutzung], eigennutzung[row - 1]) << row;
}

TEST(BBW2ItemIds, NoIdServesTwoItemsOfOnePage) {
  // insert reports false in second when the id is already in the set. Each page has its own set,
  // so an id shared between pages is not reported.
  std::set<UINT> seite2;
  for (int row = 1; row <= MietzeilenAnzahl; ++row)
    for (UINT id : MietzeileIds(row)) {
      // The placeholder 0 recurs in many rows and is no id.
      if (id) {
        EXPECT_TRUE(seite2.insert(id).second) << id;
      }
    }
  std::set<UINT> seite3;
  // No 0 is skipped here or in the loop below, so a repeated placeholder would fail as well.
  for (int row = 1; row <= Seite3MietzeilenAnzahl; ++row)
    for (int part = 1; part <= 2; ++part)
      for (UINT id : Seite3MietteilIds(row, part)) EXPECT_TRUE(seite3.insert(id).second) << id;
  std::set<UINT> sonderfall;
  for (int row = 1; row <= EinlageSonderfallzeilenAnzahl; ++row)
    for (UINT id : SonderfallzeileIds(row)) EXPECT_TRUE(sonderfall.insert(id).second) << id;
}

TEST(Modernisierungspunkte, BothWeightTables) {
  // The lookup takes exactly one measure's bit. A bit beyond the ninth (512), no bit (0) and a
  // combination (3) all give 0 points.
  struct Punkte {
    int bit, punkte2009, punkte2016;
  } faelle[] = {{1, 3, 4},  {2, 2, 2},   {4, 2, 2},   {8, 2, 2},   {16, 2, 4}, {32, 2, 2},
                {64, 3, 0}, {128, 3, 2}, {256, 3, 2}, {512, 0, 0}, {0, 0, 0},  {3, 0, 0}};
  for (const Punkte& f : faelle) {
    EXPECT_EQ(GetModernisierungpunkte(Modernisierungspunkte, f.bit), f.punkte2009) << f.bit;
    EXPECT_EQ(GetModernisierungpunkte(Modernisierungspunkte2016, f.bit), f.punkte2016) << f.bit;
  }
  // 0x1FF sets all nine bits: 3+2+2+2+2+2+3+3+3 = 22 for 2009 and 4+2+2+2+4+2+0+2+2 = 20 for 2016.
  // Unlike the lookup, the sum accepts combinations: 1 | 64 gives 3 + 3 = 6.
  EXPECT_EQ(SummeModernisierungpunkte(Modernisierungspunkte, 0x1FF), 22);
  EXPECT_EQ(SummeModernisierungpunkte(Modernisierungspunkte2016, 0x1FF), 20);
  EXPECT_EQ(SummeModernisierungpunkte(Modernisierungspunkte, 1 | 64), 6);
}
