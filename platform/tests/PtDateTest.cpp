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
  EXPECT_EQ(PtDate(2012, 2, 29).AddYears(1), PtDate(2013, 2, 28));
  EXPECT_EQ(PtDate(2010, 3, 15).AddYears(25), PtDate(2035, 3, 15));
  EXPECT_TRUE(PtDate(2010, 3, 15).AddYears(65535).IsEmpty()) << "no year that wraps around";
  EXPECT_EQ(PtDate(2010, 3, 5).ToString(), "05.03.2010");
  EXPECT_EQ(empty.ToString(), "");
}

TEST(PtDate, TodayComesFromTheOneClock) {
  PtDate::SetToday(PtDate(2026, 12, 26));
  EXPECT_EQ(PtDate::Today(), PtDate(2026, 12, 26));
  PtDate::ResetToday();
  EXPECT_TRUE(PtDate::Today().IsValid());
}
