// Worked cases of the valuation until 2008, each computed by hand from §§ 139 and 145 to 149 BewG (bewg-2012.md).
#include <gtest/gtest.h>

#include <limits>

#include "records/bewertung/Abrundung.h"
#include "records/bewertung/Erbbaurecht2006.h"
#include "records/bewertung/Erbbaurecht2008.h"
#include "records/bewertung/Ertragswert2008.h"
#include "records/bewertung/InBebauung2008.h"
#include "records/bewertung/Mischverfahren2001.h"
#include "records/bewertung/Sonderfall2008.h"
#include "records/bewertung/Unbebaut2008.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
}  // namespace

// 24 000 a year × 12.5 = 300 000; 30 years × 0.5 % = 15 %: 300 000 − 45 000 = 255 000; + 20 % = 306 000; the land
// value 100 000 is lower, so 306 000 is taken.
TEST(Ertragswert2008, AgeDeductionSurchargeAndTheFloor) {
  Ertragswert2008::Eingaben e;
  e.gebaeude = {{24000.0, 30}};
  e.efhZfh = true;
  e.bodenwert = 100000.0;
  Ertragswert2008::Ergebnisse r = Ertragswert2008::Berechne(e);
  EXPECT_DOUBLE_EQ(r.vervielfaeltiger, 12.5);
  ASSERT_EQ(r.gebaeude.size(), 1u);
  EXPECT_DOUBLE_EQ(*r.gebaeude[0].ausgangswert, 300000);
  EXPECT_DOUBLE_EQ(*r.gebaeude[0].alterswertminderungProzent, 15);
  EXPECT_DOUBLE_EQ(*r.gebaeude[0].alterswertminderung, 45000);
  EXPECT_DOUBLE_EQ(*r.summe, 255000);
  EXPECT_DOUBLE_EQ(r.zuschlagProzent, 20);
  EXPECT_DOUBLE_EQ(*r.zuschlag, 51000);
  EXPECT_DOUBLE_EQ(*r.ertragswert, 306000);
  EXPECT_DOUBLE_EQ(*r.anzusetzen, 306000);

  // Without the surcharge and with a land value of 400 000 the floor of § 146 Abs. 6 wins.
  e.efhZfh = false;
  e.bodenwert = 400000.0;
  r = Ertragswert2008::Berechne(e);
  EXPECT_DOUBLE_EQ(*r.ertragswert, 255000);
  EXPECT_DOUBLE_EQ(*r.anzusetzen, 400000);
}

// 0.5 % per completed year, at most 25 % (§ 146 Abs. 4): 50 years reach the cap, 51 stay there.
TEST(Ertragswert2008, AgeDeductionTable) {
  struct Case {
    int alter;
    double prozent;
  } cases[] = {{0, 0}, {1, 0.5}, {15, 7.5}, {49, 24.5}, {50, 25}, {51, 25}, {120, 25}, {-3, 0}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Ertragswert2008::AlterswertminderungProzent(c.alter), c.prozent) << c.alter;
}

// Two buildings: 12 000 × 12.5 = 150 000 − 10 % (20 years) = 135 000 and 6 000 × 12.5 = 75 000 − 25 % = 56 250.
TEST(Ertragswert2008, EveryBuildingAndWhatIsNotKnown) {
  Ertragswert2008::Eingaben e;
  e.gebaeude = {{12000.0, 20}, {6000.0, 60}};
  e.bodenwert = 0.0;
  Ertragswert2008::Ergebnisse r = Ertragswert2008::Berechne(e);
  EXPECT_DOUBLE_EQ(*r.gebaeude[1].gekuerzterAusgangswert, 56250);
  EXPECT_DOUBLE_EQ(*r.summe, 191250);
  EXPECT_DOUBLE_EQ(*r.anzusetzen, 191250);

  struct Case {
    const char* was;
    Ertragswert2008::Eingaben e;
  } faelle[] = {
      {"age not known", {{{12000.0, std::nullopt}}, false, 0.0}},
      {"rent not known", {{{std::nullopt, 5}}, false, 0.0}},
      {"rent NaN", {{{Bekannt(kNaN), 5}}, false, 0.0}},
      {"rent overflowing", {{{1e308, 5}}, false, 0.0}},
      {"no building", {{}, false, 0.0}},
  };
  for (const Case& f : faelle) {
    Ertragswert2008::Ergebnisse n = Ertragswert2008::Berechne(f.e);
    EXPECT_FALSE(n.summe) << f.was;
    EXPECT_FALSE(n.ertragswert) << f.was;
    EXPECT_FALSE(n.anzusetzen) << f.was;
  }
  e.bodenwert = std::nullopt;
  r = Ertragswert2008::Berechne(e);
  EXPECT_TRUE(r.ertragswert);
  EXPECT_FALSE(r.anzusetzen) << "the floor needs the land value";
}

// 1 000 m² × 100 EUR = 100 000: 20 % off gives 80 000 (§ 145 Abs. 3), 30 % off 70 000 (§ 147 Abs. 2).
TEST(Unbebaut2008, LandValueWithItsDeduction) {
  EXPECT_DOUBLE_EQ(Unbebaut2008::Bodenwert(100000, false), 80000);
  EXPECT_DOUBLE_EQ(Unbebaut2008::Bodenwert(100000, true), 70000);
  EXPECT_DOUBLE_EQ(*Unbebaut2008::Berechne({80000.0}).grundstueckswert, 80000);
  EXPECT_FALSE(Unbebaut2008::Berechne({std::nullopt}).grundstueckswert);
}

// Land 70 000 + buildings at their tax value 53 456 = 123 456; rounded to 123 000 both before and from 2002, and
// 123 756 gives 123 500 from 2002 and 123 000 before (§ 139: full 500 euros).
TEST(Sonderfall2008, LandAndBuildingsAndTheRoundingAround2002) {
  EXPECT_DOUBLE_EQ(*Sonderfall2008::Berechne({70000.0, 53456.0}).grundstueckswert, 123456);
  EXPECT_FALSE(Sonderfall2008::Berechne({70000.0, std::nullopt}).grundstueckswert);
  struct Case {
    double wert;
    PtDate stichtag;
    double gerundet;
  } cases[] = {
      {123456, PtDate(2001, 5, 15), 123000}, {123456, PtDate(2002, 1, 1), 123000},
      {123756, PtDate(2002, 1, 1), 123500},  {123756, PtDate(2001, 12, 31), 123000},
      {123756, PtDate(2008, 12, 31), 123500}, {123756.4, PtDate(2009, 1, 1), 123756},
      {123499.9999999, PtDate(2005, 1, 1), 123500},  // a binary error of a sum costs no step
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Abrunden(c.wert, c.stichtag), c.gerundet) << c.stichtag.ToString();
}

// Ausgangswert 300 000 − 30 000 age − 200 m² × 150 EUR × 0.7 (21 000) = 249 000 Gebäudewertanteil; + land 70 000 +
// Steuerbilanzwert 40 000 = 359 000.
TEST(Mischverfahren2001, BuildingShareLandAndTaxBalanceValue) {
  Mischverfahren2001::Ergebnisse r = Mischverfahren2001::Berechne({300000.0, 30000.0, 200.0, 150.0, 70000.0, 40000.0});
  EXPECT_DOUBLE_EQ(*r.gebaeudewertanteil, 249000);
  EXPECT_DOUBLE_EQ(*r.grundstueckswert, 359000);
  r = Mischverfahren2001::Berechne({300000.0, std::nullopt, 200.0, 150.0, 70000.0, 40000.0});
  EXPECT_FALSE(r.gebaeudewertanteil);
  EXPECT_FALSE(r.grundstueckswert);
}

// Gesamtwert 306 000 (an Ertragswert above the land value): Gebäudewert 80 % = 244 800, land 61 200. With 60 % to the
// Erbbaurecht (15 years left, § 148 Abs. 3): Erbbaurecht 146 880, belastetes Grundstück 61 200 + 97 920 = 159 120.
TEST(Erbbaurecht2008, GesamtwertSplitByTheShare) {
  Wert gebaeude = Erbbaurecht2008::GebaeudewertNach146(306000.0);
  EXPECT_DOUBLE_EQ(*gebaeude, 244800);
  Erbbaurecht2008::Eingaben e{Erbbaurecht2008::Seite::Erbbaurecht, 306000.0, gebaeude, 60.0};
  Erbbaurecht2008::Ergebnisse r = Erbbaurecht2008::Berechne(e);
  EXPECT_DOUBLE_EQ(*r.bodenwert, 61200);
  EXPECT_DOUBLE_EQ(*r.gebaeudewertErbbaurecht, 146880);
  EXPECT_DOUBLE_EQ(*r.wert, 146880);
  e.seite = Erbbaurecht2008::Seite::Belastet;
  EXPECT_DOUBLE_EQ(*Erbbaurecht2008::Berechne(e).wert, 159120);
  e.anteil = std::nullopt;
  EXPECT_FALSE(Erbbaurecht2008::Berechne(e).wert) << "a share not known values neither side";
  EXPECT_FALSE(Erbbaurecht2008::GebaeudewertNach146(std::nullopt));
}

// Before 2007: 1 000 a year × 18.6 = 18 600 for the land; the Erbbaurecht 306 000 − 18 600 = 287 400, and never
// below 0.
TEST(Erbbaurecht2006, GroundRentTimes18Point6) {
  EXPECT_DOUBLE_EQ(*Erbbaurecht2006::KapitalisierterErbbauzins(1000.0), 18600);
  Erbbaurecht2006::Eingaben e{Erbbaurecht2006::Seite::Erbbaurecht, 306000.0, 1000.0, false};
  EXPECT_DOUBLE_EQ(*Erbbaurecht2006::Berechne(e).wert, 287400);
  e.ohneAbzug = true;
  EXPECT_DOUBLE_EQ(*Erbbaurecht2006::Berechne(e).wert, 306000);
  e = {Erbbaurecht2006::Seite::Erbbaurecht, 10000.0, 1000.0, false};
  EXPECT_DOUBLE_EQ(*Erbbaurecht2006::Berechne(e).wert, 0);
  e.seite = Erbbaurecht2006::Seite::Belastet;
  EXPECT_DOUBLE_EQ(*Erbbaurecht2006::Berechne(e).wert, 18600);
  e.erbbauzins = Bekannt(kInf);
  EXPECT_FALSE(Erbbaurecht2006::Berechne(e).wert);
}

// Land 80 000; Ertragswert after completion 306 000; 25 % of the costs incurred: 306 000 × 0.8 × 0.25 = 61 200;
// 80 000 + 61 200 = 141 200, below the value after completion. At 100 % 80 000 + 244 800 = 324 800 is capped at 306 000.
TEST(InBebauung2008, LandPlusTheCompletedShareAtMostTheFinishedValue) {
  InBebauung2008::Ergebnisse r = InBebauung2008::Berechne({80000.0, 306000.0, 25.0});
  EXPECT_DOUBLE_EQ(*r.maximalwert, 306000);
  EXPECT_DOUBLE_EQ(*r.gebaeudewert, 61200);
  EXPECT_DOUBLE_EQ(*r.wert, 141200);
  EXPECT_DOUBLE_EQ(*InBebauung2008::Berechne({80000.0, 306000.0, 100.0}).wert, 306000);
  EXPECT_DOUBLE_EQ(*InBebauung2008::Berechne({400000.0, 306000.0, 100.0}).maximalwert, 400000);
  EXPECT_FALSE(InBebauung2008::Berechne({80000.0, 306000.0, std::nullopt}).wert);
}
