// Worked cases of the Vergleichswert and the Ertragswert from 2009, each computed by hand from §§ 183 to 188 BewG
// with Anlagen 21 to 23 (bewg-2012.md).
#include <gtest/gtest.h>

#include <limits>

#include "ptdb/PtDate.h"
#include "records/bewertung/Ertragswert2009.h"
#include "records/bewertung/Mindestwert.h"
#include "records/bewertung/Vergleichswert2009.h"
#include "records/recht/Anlage23.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A Mietwohngrundstück of 2010: land 240 000, 2 000 € a month, 5 %.
Ertragswert2009::Eingaben Mietwohngrundstueck(int alter, double monatsmiete = 2000.0) {
  Ertragswert2009::Eingaben e;
  e.gebaeude = {{12.0 * monatsmiete, 80, alter}};
  e.bodenwert = 240000.0;
  e.liegenschaftszins = 5.0;
  e.bewirtschaftungskosten = 0.0;
  e.anlage23 = Anlage23FassungAm(PtDate(2010, 6, 1));
  e.grundstuecksart = 2;
  return e;
}
}  // namespace

// 80 − 30 = 50 years; 24 000 − 23 % (40 to 59 years) 5 520 = 18 480; − 5 % of 240 000 = 12 000: 6 480 × 18.26
// (5 %, 50 years) = 118 324.80; Ertragswert 358 324.80.
TEST(Ertragswert2009, EveryStepOfTheLaw) {
  Ertragswert2009::Ergebnisse r = Ertragswert2009::Berechne(Mietwohngrundstueck(30));
  EXPECT_DOUBLE_EQ(*r.rohertrag, 24000);
  EXPECT_EQ(*r.restnutzungsdauer, 50);
  EXPECT_DOUBLE_EQ(*r.bewirtschaftungskostenProzent, 23);
  EXPECT_DOUBLE_EQ(*r.bewirtschaftungskosten, 5520);
  EXPECT_DOUBLE_EQ(*r.reinertrag, 18480);
  EXPECT_DOUBLE_EQ(*r.bodenwertverzinsung, 12000);
  EXPECT_DOUBLE_EQ(*r.gebaeudereinertrag, 6480);
  EXPECT_DOUBLE_EQ(*r.vervielfaeltiger, 18.26);
  EXPECT_NEAR(*r.gebaeudeertragswert, 118324.80, 1e-6);
  EXPECT_NEAR(*r.ertragswert, 358324.80, 1e-6);
  EXPECT_NEAR(*r.anzusetzen, 358324.80, 1e-6);
}

// The remaining life is the useful life less the age, at least 30 % of the useful life (rounded up to whole
// years); an age below 0 counts as 0; without a useful life or an age it is not known.
TEST(Ertragswert2009, RemainingUsefulLife) {
  struct Case {
    std::optional<int> gnd, alter, rnd;
  } cases[] = {
      {80, 30, 50}, {80, 56, 24}, {80, 70, 24}, {80, 200, 24}, {80, -5, 80}, {45, 40, 14},
      {std::nullopt, 10, std::nullopt}, {80, std::nullopt, std::nullopt}, {0, 0, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Ertragswert2009::Restnutzungsdauer(c.gnd, c.alter), c.rnd)
        << c.gnd.value_or(-1) << " / " << c.alter.value_or(-1);
}

// 70 years old: 24 years (30 % of 80); 27 % = 6 480, 17 520 − 12 000 = 5 520 × 13.80 = 76 176; 316 176. At 1 000 € a
// month the Gebäudereinertrag is 9 240 − 12 000 = −2 760 and the land value 240 000 is the floor.
TEST(Ertragswert2009, TheMinimumLifeAndTheFloor) {
  Ertragswert2009::Ergebnisse r = Ertragswert2009::Berechne(Mietwohngrundstueck(70));
  EXPECT_EQ(*r.restnutzungsdauer, 24);
  EXPECT_DOUBLE_EQ(*r.bewirtschaftungskosten, 6480);
  EXPECT_DOUBLE_EQ(*r.vervielfaeltiger, 13.80);
  EXPECT_NEAR(*r.anzusetzen, 316176, 1e-6);

  r = Ertragswert2009::Berechne(Mietwohngrundstueck(30, 1000.0));
  EXPECT_DOUBLE_EQ(*r.gebaeudereinertrag, -2760);
  EXPECT_LT(*r.ertragswert, 240000);
  EXPECT_DOUBLE_EQ(*r.anzusetzen, 240000);
}

// Two buildings, 24 000 a year with 50 years and 12 000 with 20 (80 years, 60 old): (50 × 24 000 + 24 × 12 000) /
// 36 000 = 41.33, 41 years; an entered amount of 7 000 replaces the rate.
TEST(Ertragswert2009, SeveralBuildingsWeighedByTheirRohertragAndAnEnteredAmount) {
  Ertragswert2009::Eingaben e = Mietwohngrundstueck(30);
  e.gebaeude.push_back({12000.0, 80, 60});
  Ertragswert2009::Ergebnisse r = Ertragswert2009::Berechne(e);
  ASSERT_EQ(r.gebaeude.size(), 2u);
  EXPECT_EQ(*r.gebaeude[1].restnutzungsdauer, 24);
  EXPECT_EQ(*r.restnutzungsdauer, 41);
  EXPECT_DOUBLE_EQ(*r.bewirtschaftungskostenProzent, 23);
  EXPECT_DOUBLE_EQ(*r.rohertrag, 36000);

  e.bewirtschaftungskosten = 7000.0;
  r = Ertragswert2009::Berechne(e);
  EXPECT_DOUBLE_EQ(*r.bewirtschaftungskostenProzent, 0);
  EXPECT_DOUBLE_EQ(*r.reinertrag, 29000);
}

// What cannot be known stays so down to the value; a property without buildings is worth its land.
TEST(Ertragswert2009, NotKnownInputs) {
  Ertragswert2009::Eingaben e = Mietwohngrundstueck(30);
  e.gebaeude[0].gesamtnutzungsdauer = std::nullopt;  // no building type
  Ertragswert2009::Ergebnisse r = Ertragswert2009::Berechne(e);
  EXPECT_FALSE(r.restnutzungsdauer);
  EXPECT_FALSE(r.bewirtschaftungskosten);
  EXPECT_FALSE(r.gebaeudeertragswert);
  EXPECT_FALSE(r.anzusetzen);

  e = Mietwohngrundstueck(30);
  e.liegenschaftszins = std::nullopt;  // a kind § 188 gives no rate
  EXPECT_FALSE(Ertragswert2009::Berechne(e).anzusetzen);
  e = Mietwohngrundstueck(30);
  e.grundstuecksart = 1;  // no column of Anlage 23, no amount entered
  EXPECT_FALSE(Ertragswert2009::Berechne(e).anzusetzen);
  e = Mietwohngrundstueck(30);
  e.gebaeude[0].rohertrag = std::nullopt;
  EXPECT_FALSE(Ertragswert2009::Berechne(e).anzusetzen);
  e = Mietwohngrundstueck(30);
  e.bodenwert = std::nullopt;
  EXPECT_FALSE(Ertragswert2009::Berechne(e).anzusetzen);

  e = Mietwohngrundstueck(30);
  e.gebaeude.clear();
  r = Ertragswert2009::Berechne(e);
  EXPECT_DOUBLE_EQ(*r.rohertrag, 0);
  EXPECT_EQ(*r.restnutzungsdauer, 0);
  EXPECT_DOUBLE_EQ(*r.gebaeudeertragswert, 0);
  EXPECT_DOUBLE_EQ(*r.anzusetzen, 240000);

  // Two buildings without rent: no weight, no division by zero.
  e.gebaeude = {{0.0, 80, 10}, {0.0, 80, 20}};
  r = Ertragswert2009::Berechne(e);
  EXPECT_EQ(*r.restnutzungsdauer, 0);
  EXPECT_DOUBLE_EQ(*r.anzusetzen, 240000);
}

// § 183: the Vergleichswert as entered, below the land value too (no floor as in § 184 Abs. 3); none entered (0)
// or NaN is not known.
TEST(Vergleichswert2009, TheEnteredValueWithoutAFloor) {
  struct Case {
    Wert vergleichswert, wert;
  } cases[] = {
      {250000.5, 250000.5}, {90000.0, 90000.0}, {0.0, std::nullopt}, {Bekannt(kNaN), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Vergleichswert2009::Berechne({c.vergleichswert}).anzusetzen, c.wert);
  EXPECT_EQ(MindestensBodenwert(1.0, 2.0), Wert(2.0));
}
