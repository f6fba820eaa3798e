/*
 * Pins the rounding and formatting of amounts, the output of dates, and a few small lookups and
 * lists. The number tests share one idea: an amount a hair away from a round value is first
 * snapped to it and only then rounded, so that sums such as 0.1 + 0.2 behave as on paper. CTBetrag
 * does the rounding, and the StrmFmt sweep uses it to build the text it expects. A change to the
 * snap tolerance therefore shows up in several tests at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "kvutil/Bundeslaender.h"
#include "kvutil/CTBetrag.h"
#include "kvutil/HostStrings.h"
#include "kvutil/StrmFmt.h"
#include "kvutil/TPtrList.h"
#include "ptdb/PtString.h"

TEST(StrmFmtTest, AmountsWithGermanGroupingAndAskedDecimals) {
  struct Fall {
    double wert;
    int gruppieren;
    int stellen;
    const char* text;
  };
  // Rounding comes before grouping, so 999.5 becomes "1.000", and a value rounded to zero loses
  // its minus: -0.4 gives "0". The last amount is beyond the whole numbers a double holds exactly;
  // the literal ending in 567 is already stored as 568.
  const Fall faelle[] = {
      {0.1 + 0.2, 1, 2, "0,30"},        {0.1 + 0.2, 1, 0, "0"},         {123.999, 1, 0, "124"},
      {123.999, 1, 2, "124,00"},        {-0.5, 1, 0, "-1"},             {-0.4, 1, 0, "0"},
      {1234567.891, 1, 0, "1.234.568"}, {1234567.891, 1, 2, "1.234.567,89"}, {1234567.891, 0, 2, "1234567,89"},
      {-1234.5, 1, 2, "-1.234,50"},     {2.675, 1, 2, "2,68"},          {999.5, 1, 0, "1.000"},
      {12.5, 1, 2, "12,50"},            {0, 1, 0, "0"},                 {100000, 1, 0, "100.000"},
      {0.05, 1, 2, "0,05"},             {-0.004, 1, 2, "0,00"},         {0.0000012, 1, 7, "0,0000012"},
      {999999999999.99, 1, 2, "999.999.999.999,99"}, {1e13 + 0.25, 1, 2, "10.000.000.000.000,25"},
      {-12345678901234567.0, 1, 1, "-12.345.678.901.234.568,0"},
  };
  for (const Fall& f : faelle) EXPECT_STREQ(StrmFmt(f.wert, f.gruppieren, f.stellen), f.text) << f.wert;
}

TEST(StrmFmtTest, TheBareValueIsGroupedWithTwoDecimals) {
  for (double w : {0.0, 1234.2, -98765.435, 1e7 / 3})
    EXPECT_EQ(StrmFmt(w).str(), StrmFmt(w, 1, 2).str()) << w;
  EXPECT_STREQ(StrmFmt(18600.0), "18.600,00");
}

TEST(StrmFmtTest, DigitsAreThoseOfPrintfOnTheRoundedAmount) {
  // Amounts of every size, on both sides of the largest exact whole number of cents.
  for (int stellen : {0, 1, 2, 3, 6}) {
    // The factor 1.37 runs through all magnitudes up to 1e18, and the small addend keeps the
    // decimals uneven.
    for (double wert = 0.001; wert < 1e18; wert = wert * 1.37 + 0.013) {
      for (double w : {wert, -wert}) {
        // The amount is rounded before printf sees it, so printf only writes the digits out. A
        // zero is replaced by 0.0, since a negative zero would print as "-0".
        double gerundet = CTBetrag(w).dKaufmaennischRunden(stellen);
        // Large enough for the longest double: about 309 digits before the point, plus sign,
        // point, six decimals and the end mark.
        char erwartet[400];
        std::snprintf(erwartet, sizeof erwartet, "%.*f", stellen, gerundet == 0 ? 0.0 : gerundet);
        std::string text = StrmFmt(w, 0, stellen).str();
        for (char& c : text)
          if (c == ',') c = '.';
        ASSERT_EQ(text, erwartet) << w << " mit " << stellen;
      }
    }
  }
}

TEST(StrmFmtTest, DatesPrintAsDayMonthYearAndNothingWhenEmptyOrInvalid) {
  EXPECT_STREQ(StrmFmt(PtDate(2010, 3, 5), 2), "05.03.2010");
  EXPECT_STREQ(StrmFmt(PtDate(2010, 3, 5), 0), "05.03.2010");
  EXPECT_STREQ(StrmFmt(PtDate(), 2), "");
  // 2009 was no leap year, so 29 February makes an invalid date.
  EXPECT_STREQ(StrmFmt(PtDate(2009, 2, 29), 2), "");
}

TEST(CTBetragTest, RoundingSnapsWithinTheToleranceFirst) {
  struct Fall {
    double wert;
    int stellen;
    double ab, auf, kaufm;
  };
  // The tolerance lies between the last two cases: 100.0000004 counts as 100 even when rounding
  // up, while 100.00001 goes up to 101. Down means towards minus infinity, so -0.5 gives -1 down
  // and 0 up.
  const Fall faelle[] = {
      {0.1 + 0.2, 1, 0.3, 0.3, 0.3},          // 0.30000000000000004 is 0.3
      {0.7 + 0.1 + 0.2, 0, 1, 1, 1},          // 0.9999999999999999 is a whole euro
      {123.999, 0, 123, 124, 124},
      {-0.5, 0, -1, 0, -1},
      {1234567.891, 0, 1234567, 1234568, 1234568},
      {1234567.891, 2, 1234567.89, 1234567.9, 1234567.89},
      {2.675, 2, 2.67, 2.68, 2.68},
      {100.0000004, 0, 100, 100, 100},
      {100.00001, 0, 100, 101, 100},
  };
  for (const Fall& f : faelle) {
    CTBetrag b(f.wert);
    EXPECT_DOUBLE_EQ(b.dAbRunden(f.stellen), f.ab) << f.wert;
    EXPECT_DOUBLE_EQ(b.dAufRunden(f.stellen), f.auf) << f.wert;
    EXPECT_DOUBLE_EQ(b.dKaufmaennischRunden(f.stellen), f.kaufm) << f.wert;
  }
  // -0.2 rounded up must be a plain zero, because a zero with a sign compares equal but can print
  // as "-0".
  EXPECT_FALSE(std::signbit(CTBetrag(-0.2).dAufRunden(0)));
}

TEST(HostStringsTest, FooterPrefixIsInTheTableAndUnknownIdsAreEmpty) {
  CString text;
  EXPECT_TRUE(LoadHostString(32600, text));
  EXPECT_EQ(text, "Erbschaft- und Schenkungsteuer");
  EXPECT_EQ(GetHostString(32600), "Erbschaft- und Schenkungsteuer");
  // A failed load also empties the text, which still held the footer from the call before.
  EXPECT_FALSE(LoadHostString(1, text));
  EXPECT_EQ(text, "");
}

TEST(BundeslaenderTest, IndexOneToSixteenAndEmptyOutside) {
  EXPECT_STREQ(Bundeslaender::GetName(1), "Baden-Württemberg");
  EXPECT_STREQ(Bundeslaender::GetName(5), "Brandenburg");
  EXPECT_STREQ(Bundeslaender::GetName(16), "Thüringen");
  for (int i : {0, -1, 17}) EXPECT_STREQ(Bundeslaender::GetName(i), "") << i;
}

TEST(TPtrListTest, OutOfRangeIndexGivesNull) {
  int a = 1, b = 2;
  TPtrList<int> list;
  list.Add(&a);
  list.Add(&b);
  EXPECT_EQ(list.GetAt(1), &b);
  EXPECT_EQ(list.GetAt(2), nullptr);
  EXPECT_EQ(list.GetAt(-1), nullptr);
  EXPECT_FALSE(list.RemoveAt(5));
  // The entries behind a removed one move up, so &b is then at index 0. The pointers lead to local
  // variables, so the list must not delete what it drops.
  EXPECT_TRUE(list.RemoveAt(0));
  EXPECT_EQ(list.GetAt(0), &b);
}

TEST(CTBetragViele, ManyDecimalsAreNotSnappedAwayAndHugeAmountsStayReadable) {
  EXPECT_DOUBLE_EQ(CTBetrag(0.1234561).dAufRunden(6), 0.123457);
  // Rounding in two steps would go wrong here: 0.1234549 to six decimals is 0.123455, and that to
  // five would give 0.12346.
  EXPECT_DOUBLE_EQ(CTBetrag(0.1234549).dKaufmaennischRunden(5), 0.12345);
  EXPECT_EQ(StrmFmt(0.1234561, 1, 7).str(), "0,1234561");
  std::string gross = StrmFmt(1e300, 1, 2).str();
  EXPECT_EQ(gross.substr(gross.size() - 3), ",00");
  EXPECT_EQ(gross.find("inf"), std::string::npos);
}

TEST(CTBetragTest, AbrundenAufEuroRoundsDownAfterTheSnap) {
  // 2.9999996 is 0.0000004 short of 3 and counts as 3; 2.999998 is 0.000002 short and falls to 2.
  const std::pair<double, double> faelle[] = {
      {123.999, 123}, {0.7 + 0.1 + 0.2, 1}, {2.9999996, 3}, {2.999998, 2}, {-0.5, -1}, {-0.0000004, 0}, {1e12 + 0.5, 1e12},
  };
  for (const auto& [wert, euro] : faelle) EXPECT_DOUBLE_EQ(AbrundenAufEuro(wert), euro) << wert;
  EXPECT_FALSE(std::signbit(AbrundenAufEuro(-0.0000004)));
}

TEST(PtStringTest, NumberWithTheDecimalsAsked) {
  struct Fall {
    double wert;
    int stellen;
    const char* text;
  };
  // NaN and infinity print as zero with the decimals asked. A negative count of decimals acts like
  // 0, so 0.5 with -3 gives "1".
  const Fall faelle[] = {{40, 0, "40"},    {40, 2, "40,00"},      {100.0 / 3, 2, "33,33"}, {2.675, 2, "2,68"},
                         {-0.4, 0, "0"},   {-2.5, 0, "-3"},       {1234567.5, 0, "1234568"},
                         {NAN, 2, "0,00"}, {INFINITY, 0, "0"},    {0.5, -3, "1"}};
  for (const Fall& f : faelle) EXPECT_EQ(PtString(f.wert, f.stellen), f.text) << f.wert << " " << f.stellen;
}
