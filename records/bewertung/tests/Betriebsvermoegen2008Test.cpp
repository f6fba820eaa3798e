// The Betriebsvermögen engine on its own: results from the inputs alone, never infinite or NaN.
#include <gtest/gtest.h>

#include <limits>

#include "records/bewertung/Betriebsvermoegen2008.h"

using B = Betriebsvermoegen2008;

// 100 000 in the bank, a linked property of 80 000 and one not known, 40 000 debts; 75 days of 36 000.
TEST(Betriebsvermoegen2008, LinkedValuesFeedTheirLinesAndANotKnownOneEveryValueOverIt) {
  B::Eingaben e;
  // In each line the Steuerbilanz value comes before the one by BewG; the 0 and 5 of the two
  // properties show later whether a link replaced them.
  e.posten = {{B::SonstigeVG, 100000.0, 100000.0},
              {B::Sachanlagen, Wert(), 0.0, B::Grundstuecke, B::Unbebaut, false},
              {B::Sachanlagen, Wert(), 5.0, B::Grundstuecke, B::Bebaut, false},
              {B::Verbindlichkeiten, 40000.0, 40000.0}};
  e.abschluss = PtDate(2007, 12, 31);
  e.stichtag = PtDate(2008, 3, 15);
  e.gewinnVerlust = 36000;

  B::Ergebnisse ohne = B::Berechne(e);  // no links given: the lines keep what they hold
  EXPECT_EQ(ohne.bewg[2], Wert(5.0));
  // 100 000 + 0 + 5 − 40 000 debts.
  EXPECT_EQ(ohne.zwischenwert, Wert(60005.0));
  EXPECT_EQ(ohne.tage, 75);
  // 36 000 × 75 / 360: the year counts 360 days; 366 would give about 7 377.
  EXPECT_EQ(ohne.korrGewinnVerlustAnteilig, Wert(7500.0));
  EXPECT_EQ(ohne.wertBetriebsvermoegen, Wert(67505.0));

  // From here the links replace the typed values: 80 000 takes the place of 0, and the value not
  // known displaces the 5 instead of falling back to it.
  e.grundstuecke = std::vector<B::Grundstueck>{{B::Unbebaut, 80000.0}, {B::Bebaut, Wert()}};
  B::Ergebnisse r = B::Berechne(e);
  EXPECT_EQ(r.bewg[1], Wert(80000.0));
  EXPECT_EQ(r.bewg[2], std::nullopt);
  // A property counts by its kind even when its value is not known.
  EXPECT_EQ(r.anzahlGrundstuecke, (std::array<int32_t, 5>{1, 1, 0, 0, 0}));
  EXPECT_EQ(r.abschnitte[B::Sachanlagen].bewg, std::nullopt);
  EXPECT_EQ(r.abschnitte[B::Sachanlagen].stb, Wert(0.0)) << "no line of the section has a Steuerbilanz value";
  EXPECT_EQ(r.summeBesitzposten, std::nullopt);
  // The gap spreads only upwards through sums that contain it; debts and the profit share stay
  // known.
  EXPECT_EQ(r.summeSchuldposten, Wert(40000.0));
  EXPECT_EQ(r.zwischenwert, std::nullopt);
  EXPECT_EQ(r.summeHinzuAbrechnungen, Wert(7500.0));
  EXPECT_EQ(r.wertBetriebsvermoegen, std::nullopt);
}

TEST(Betriebsvermoegen2008, NoResultIsInfiniteOrNaN) {
  const double gross = std::numeric_limits<double>::max();
  B::Eingaben e;
  e.posten = {{B::SonstigeVG, gross, gross}, {B::Forderungen, gross, gross}};
  e.abschluss = PtDate(2007, 12, 31);
  e.stichtag = PtDate(2008, 3, 15);
  // The overflow of the first two or the NaN alone would be enough to make this sum not known.
  e.hinzuAbrechnungen = {gross, gross, std::numeric_limits<double>::quiet_NaN()};
  B::Ergebnisse r = B::Berechne(e);
  EXPECT_EQ(r.summeBesitzposten, std::nullopt);
  // One line of the largest double is still finite; only adding the second section overflows.
  EXPECT_EQ(r.abschnitte[B::SonstigeVG].bewg, Wert(gross));
  EXPECT_EQ(r.summeHinzuAbrechnungen, std::nullopt);
  EXPECT_EQ(r.wertBetriebsvermoegen, std::nullopt);
}
