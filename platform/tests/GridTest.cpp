/*
 * Pins how the grid's number texts, its cell cache and its row selection behave. Numbers are
 * written with a comma and no grouping, and read back under a mask that decides whether a dot is
 * accepted. The cache tests go through Zellen, whose cells name their own row and column, so a
 * value shows whether it came from the callback, from an edit or from a shifted row. The selection
 * test hangs the same source under a real grid window and then removes a row through the grid.
 */
#include <gtest/gtest.h>

#include "kvdoc/BGridCacheData.h"
#include "kvgrid/CGXGridWnd.h"
#include "kvgrid/GridZahl.h"

namespace {

// Cells "r/c" from the subclass; counts how often it was asked.
class Zellen : public BGridCacheData {
 public:
  // The row count is stored up front, so the tests start from rows 1 to 3 and can remove one.
  Zellen() : BGridCacheData(100, 2, 0) { StoreRowCount(3); }
  int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int, int) override {
    ++gefragt;
    style.SetValue(CString(std::to_string(row) + "/" + std::to_string(col)));
    handled = 1;
    return 0;
  }
  int gefragt = 0;
};

}  // namespace

TEST(Grid, NumbersGoInAsTheShortestTextAndReadBackByTheMask) {
  struct Schreiben {
    double value;
    const char* text;
  } geschrieben[] = {{12.5, "12,5"}, {100000000000.01, "100000000000,01"}, {0.1, "0,1"}, {-3, "-3"}, {1e15, "1000000000000000"}};
  for (const Schreiben& w : geschrieben) EXPECT_EQ(GridZahlText(w.value), w.text) << w.value;

  // With the mask ".," a dot may group or mark decimals: "1.234" is 1234, yet "1234.56" is
  // 1234.56. Without a mask the dot is refused while the comma still works. Exponents, hex, "nan",
  // trailing letters and values beyond a double's range are refused; empty text reads as 0.
  struct Lesen {
    const char* text;
    const char* mask;
    bool ok;
    double value;
  } gelesen[] = {
      {"12,5", ".,", true, 12.5},          {"1.234,56", ".,", true, 1234.56},   {"1234.56", ".,", true, 1234.56},
      {"1.234", ".,", true, 1234},         {"100000000000,01", ".,", true, 100000000000.01},
      {"", ".,", true, 0},                 {"1234.56", "", false, 0},           {"12,5", "", true, 12.5},
      {"1e5", ".,", false, 0},             {"0x10", "", false, 0},              {"nan", ".,", false, 0},
      {"12abc", "", false, 0},             {"1.2.3", "", false, 0},             {"1e400", "", false, 0},
  };
  for (const Lesen& r : gelesen) {
    double v = -1;
    EXPECT_EQ(GridZahlLesen(r.text, r.mask, v), r.ok) << r.text << " mask " << r.mask;
    if (r.ok) {
      EXPECT_DOUBLE_EQ(v, r.value) << r.text;
    }
  }
  // What the grid writes reads back to the same number, cents kept.
  double v = 0;
  ASSERT_TRUE(GridZahlLesen(GridZahlText(100000000000.01), ".,", v));
  EXPECT_EQ(v, 100000000000.01);
}

TEST(Grid, TheCacheAsksOnceKeepsEditsAndDropsRemovedRows) {
  Zellen z;
  CGXStyle s;
  ASSERT_TRUE(z.GetStyleRowCol(2, 1, s, gxCopy, 0));
  EXPECT_EQ(s.GetValue(), "2/1");
  z.GetStyleRowCol(2, 1, s, gxCopy, 0);
  EXPECT_EQ(z.gefragt, 1) << "a cached cell is not asked again";
  CGXStyle edit;
  edit.SetValue("neu");
  z.WriteStyle(3, 1, edit);
  z.GetStyleRowCol(3, 1, s, gxCopy, 0);
  EXPECT_EQ(s.GetValue(), "neu") << "an edit stays until the cache is refreshed";
  // Removing row 2 must shift the cached cells too: the edit made in row 3 is now found at row 2.
  ASSERT_TRUE(z.StoreRemoveRows(2, 2));
  EXPECT_EQ(z.GetRowCount(), 2u);
  z.GetStyleRowCol(2, 1, s, gxCopy, 0);
  EXPECT_EQ(s.GetValue(), "neu") << "the rows below move up";
  // The refresh drops the edit, so the cell is asked for again under its new row number and reads
  // "2/1".
  z.RefreshBuffer();
  z.GetStyleRowCol(2, 1, s, gxCopy, 0);
  EXPECT_EQ(s.GetValue(), "2/1");
}

TEST(Grid, SelectionOfRowsAndTheCurrentCell) {
  CWnd parent;
  parent.CreateHandle();
  CGXGridWnd grid;
  ASSERT_TRUE(grid.Create(0, CRect(), &parent, 20010));
  EXPECT_FALSE(CGXGridWnd().Create(0, CRect(), nullptr, 1)) << "a grid needs its parent";
  Zellen z;
  grid.GetParam()->SetData(&z, FALSE);
  CRowColArray rows;
  EXPECT_EQ(grid.GetSelectedRows(rows), 0);
  grid.SetCurrentCell(2, 1);
  EXPECT_EQ(grid.GetSelectedRows(rows), 1) << "the current cell when nothing is selected";
  // With both flags FALSE the current cell no longer stands in for a selection.
  EXPECT_EQ(grid.GetSelectedRows(rows, FALSE, FALSE), 0);
  grid.SelectRange(CGXRange().SetRows(1, 2));
  EXPECT_EQ(grid.GetSelectedRows(rows), 2);
  EXPECT_EQ(rows.GetAt(1), 2u);
  EXPECT_TRUE(grid.GetParam()->GetRangeList()->IsAnyCellFromCol(0)) << "whole rows touch every column";
  // The new selection replaces rows 1 and 2 instead of adding to them, hence one row, number 3.
  grid.SetSelection(0, 3, 0, 3, 0);
  EXPECT_EQ(grid.GetSelectedRows(rows), 1);
  EXPECT_EQ(rows.GetAt(0), 3u);
  grid.RemoveRows(3, 3);
  EXPECT_EQ(grid.GetRowCount(), 2u);
  EXPECT_EQ(grid.GetSelectedRows(rows, FALSE, FALSE), 0) << "a removed row is no longer selected";
}
