// The item ids of the repeated rows against the layouts' numbering.
#include <gtest/gtest.h>

#include "esst18/src/St18ItemIds.h"

using namespace St18ItemIds;

// Pins the id tables of the repeated rows and year columns to fixed layout numbers, because the
// form reaches these items only by row and index. Row, sale and year numbers start at 1.
TEST(St18ItemIdsTest, RowsAndYearsCarryTheLayoutsIds) {
  EXPECT_EQ(ErwerberzeileIds(2), (Erwerberzeile{20925, 20927, 20928, 20955, 20940, 20970, 20971}));
  EXPECT_EQ(ErwerberzeileIds(3), (Erwerberzeile{20930, 20932, 20933, 20960, 20945, 20975, 20976}));
  EXPECT_EQ(VerkaufszeileIds(1), (Verkaufszeile{21645, 21647, 21649, 21651, 21653, 21655}));
  EXPECT_EQ(VerkaufszeileIds(3), (Verkaufszeile{21675, 21677, 21679, 21681, 21683, 21685}));
  EXPECT_EQ(JahrIds(1)[0], 21780u);
  EXPECT_EQ(JahrIds(2)[15], 21935u);
  EXPECT_EQ(JahrIds(3)[9], 21985u);
  EXPECT_EQ(JahrIds(3)[16], 22030u);
  EXPECT_TRUE(IstJahreseingabe(3, 22010));
  EXPECT_FALSE(IstJahreseingabe(3, 21985)) << "the Zwischensumme";
  EXPECT_FALSE(IstJahreseingabe(2, 22010)) << "an item of another year";
  // A number outside the table yields ids that are all zero instead of reading past its end; year
  // 0 behaves the same.
  EXPECT_EQ(ErwerberzeileIds(4), Erwerberzeile{}) << "a row the form does not have";
  EXPECT_EQ(JahrIds(0), Jahresspalte{});
}
