/*
 * Checks from which Stichtag the law of 2007 and that of 2009 apply, on the last day before and
 * the first day of each, and pins the five change dates.
 */
#include <gtest/gtest.h>

#include "records/Rechtsstand.h"

TEST(Rechtsstand, LawChangeDatesAndTheEmptyDate) {
  // The empty Stichtag counts as the newest law, so PtDate() expects true twice.
  struct Case {
    PtDate stichtag;
    bool ab2007;
    bool ab2009;
  } cases[] = {
      {PtDate(2006, 12, 31), false, false}, {PtDate(2007, 1, 1), true, false}, {PtDate(2008, 12, 31), true, false},
      {PtDate(2009, 1, 1), true, true},     {PtDate(2016, 7, 1), true, true},  {PtDate(), true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IstRechtAb(c.stichtag, DatumAb2007), c.ab2007) << c.stichtag.ToString();
    EXPECT_EQ(IstRechtAb(c.stichtag, DatumAb2009), c.ab2009) << c.stichtag.ToString();
  }
  EXPECT_EQ(DatumAb2002, PtDate(2002, 1, 1));
  EXPECT_EQ(DatumAb2007, PtDate(2007, 1, 1));
  EXPECT_EQ(DatumAb2009, PtDate(2009, 1, 1));
  EXPECT_EQ(DatumAb2012, PtDate(2012, 1, 1));
  EXPECT_EQ(DatumAb2016, PtDate(2016, 1, 1));
}
