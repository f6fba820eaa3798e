// The Erbbaurecht's share of the Gebäudewert: § 148 Abs. 3 BewG until 2008, § 193 Abs. 5 and § 194 Abs. 4 from 2009.
#include <gtest/gtest.h>

#include "records/ORMIKErbbaurecht.h"
#include "records/bewertung/RestlaufzeitAnteile.h"

// The rows as § 148 Abs. 3 Satz 3 words them: "unter 40 bis zu 35 Jahren 90 Prozent" … "unter 1 Jahr 0 Prozent";
// 40 years or more give the whole value (Satz 1).
TEST(RestlaufzeitAnteile, TheRowsOfTheLaw) {
  // Each row is tried at both of its ends, so a limit moved by one year fails: 35 still gives 90,
  // 34 already 85. From 7 years down every year is its own row. 0 and negative years, a right that
  // has run out, give 0.
  struct Case {
    int jahre, prozent;
  } cases[] = {{45, 100}, {40, 100}, {39, 90}, {35, 90}, {34, 85}, {30, 85}, {29, 80}, {25, 80}, {24, 70},
               {20, 70},  {19, 60},  {15, 60}, {14, 50}, {10, 50}, {9, 40},  {8, 40},  {7, 35},  {6, 30},
               {5, 25},   {4, 20},   {3, 15},  {2, 10},  {1, 5},   {0, 0},   {-1, 0},  {-30, 0}};
  for (const Case& c : cases) EXPECT_EQ(RestlaufzeitAnteilFuer(c.jahre).prozent, c.prozent) << c.jahre;
  EXPECT_EQ(&RestlaufzeitGebaeudeanteil[0], &RestlaufzeitAnteile[0]) << "a reference, not a copy";
}

TEST(ErbbaurechtAnteil, ClaimCodesUntil2008AndFrom2009) {
  const PtDate bis2008(2008, 1, 1), ab2009(2009, 1, 1);
  // The inputs of one right and the share expected on each of the two dates; an empty expected
  // value means not known, which differs from 0. The right to 1.6.2020 has 12 full years left on
  // 1.1.2008 and so falls in the row from 10 to 14 years, 50 %.
  struct Case {
    const char* was;
    uint32_t entschaedigung;
    double prozent;
    int32_t zaehler, nenner;
    PtDate ende;
    Wert bis2008, ab2009;
  } cases[] = {
      {"1 with 25 %", 1, 25, 0, 0, PtDate(2020, 6, 1), 25.0, 25.0},
      {"1 with 1/3", 1, 0, 1, 3, PtDate(2020, 6, 1), 100.0 / 3, 100.0 / 3},
      {"1 without a share", 1, 0, 0, 0, PtDate(2020, 6, 1), 100.0, 100.0},
      {"16 with 12 years left", 16, 0, 0, 0, PtDate(2020, 6, 1), 50.0, 0.0},
      {"0 counts as 16", 0, 0, 0, 0, PtDate(2020, 6, 1), 50.0, 0.0},
      {"16 with 45 years left", 16, 0, 0, 0, PtDate(2053, 6, 1), 100.0, 0.0},
      {"an ended right", 16, 0, 0, 0, PtDate(2005, 6, 1), 0.0, 0.0},
      {"16 without an end", 16, 0, 0, 0, PtDate(), std::nullopt, 0.0},
  };
  for (const Case& c : cases) {
    ORMIKErbbaurecht e;
    e.m_Entschaedigung = c.entschaedigung;
    e.m_AnteilProzent = c.prozent;
    e.m_AnteilZaehler = c.zaehler;
    e.m_AnteilNenner = c.nenner;
    e.m_Ende = c.ende;
    Wert a = e.GebaeudeanteilErbbaurecht(bis2008);
    // Must be an ASSERT: it stops the test before an expected value that is empty could be
    // dereferenced below.
    ASSERT_EQ(a.has_value(), c.bis2008.has_value()) << c.was;
    if (a) {
      EXPECT_DOUBLE_EQ(*a, *c.bis2008) << c.was;
    }
    // No share is negative, so -1 turns a missing result into a failure.
    EXPECT_DOUBLE_EQ(e.GebaeudeanteilErbbaurecht(ab2009).value_or(-1), *c.ab2009) << c.was;
  }
}
