/*
 * Checks the date type's order, validity, year arithmetic, text form and day difference, and that
 * today's date can be fixed and released again.
 */
#include <gtest/gtest.h>

#include "ptdb/PtDate.h"

TEST(PtDate, OrderValidityAndYears) {
  PtDate empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_FALSE(empty.IsValid());
  EXPECT_LT(empty, PtDate(1900, 1, 1));
  EXPECT_LT(PtDate(2008, 12, 31), PtDate(2009, 1, 1));
  EXPECT_EQ(PtDate(2009, 1, 1), PtDate(2009, 1, 1));
  EXPECT_FALSE(PtDate(2011, 2, 29).IsValid());
  EXPECT_TRUE(PtDate(2012, 2, 29).IsValid());
  // 2013 has no 29 February, so the day falls back to the 28th.
  EXPECT_EQ(PtDate(2012, 2, 29).AddYears(1), PtDate(2013, 2, 28));
  EXPECT_EQ(PtDate(2010, 3, 15).AddYears(25), PtDate(2035, 3, 15));
  // 2010 + 65535 = 67545, which 16 bits would turn into 2009; an empty date is expected instead.
  EXPECT_TRUE(PtDate(2010, 3, 15).AddYears(65535).IsEmpty()) << "no year that wraps around";
  EXPECT_EQ(PtDate(2010, 3, 5).ToString(), "05.03.2010");
  EXPECT_EQ(empty.ToString(), "");
}

TEST(PtDate, TodayComesFromTheOneClock) {
  PtDate::SetToday(PtDate(2026, 12, 26));
  EXPECT_EQ(PtDate::Today(), PtDate(2026, 12, 26));
  // The fixed day is shared state and would otherwise leak into later tests.
  PtDate::ResetToday();
  EXPECT_TRUE(PtDate::Today().IsValid());
}

TEST(PtDate, DifferenceCountsDaysAndIsZeroWithoutTwoValidDates) {
  struct Fall {
    PtDate a, b;
    int tage;
  };
  // First row: 31 days of January, 28 of February and 15 of March make 74. 2000 is a leap year and
  // 2100 is not.
  const Fall faelle[] = {
      {{2010, 3, 15}, {2009, 12, 31}, 74},   {{2012, 3, 1}, {2012, 2, 28}, 2},      {{2011, 3, 1}, {2011, 2, 28}, 1},
      {{2009, 12, 31}, {2010, 3, 15}, -74},  {{2001, 1, 1}, {2000, 1, 1}, 366},     {{2100, 3, 1}, {2100, 2, 28}, 1},
      {{2010, 3, 15}, {2010, 3, 15}, 0},     {{2010, 3, 15}, {}, 0},                {{2011, 2, 29}, {2011, 2, 1}, 0},
  };
  for (const Fall& f : faelle) EXPECT_EQ(f.a - f.b, f.tage) << f.a.ToString() << " - " << f.b.ToString();
}
