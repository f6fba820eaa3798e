// The Erbbaurecht, its Erbbaugrundstück and the land under a foreign building from 2009 (§§ 192 to 195 BewG,
// bewg-2012.md; Anlage 21 and Anlage 26 at 5 %: 40 years 17.16 and 0.1420, 10 years 7.72 and 0.6139).
#include <gtest/gtest.h>

#include "records/bewertung/Erbbaurecht2009.h"
#include "records/bewertung/Ertragswert2009.h"
#include "records/bewertung/Sachwert2009.h"

namespace {
Erbbaurecht2009::Eingaben Fall(Erbbaurecht2009::Seite seite, double entschaedigt) {
  Erbbaurecht2009::Eingaben e;
  e.seite = seite;
  e.bodenwert = 200000.0;
  e.zins = 5.0;
  e.restlaufzeit = 40;
  e.erbbauzins = 4000.0;
  e.gebaeudewert = e.gebaeudewertAblauf = 300000.0;
  e.entschaedigt = entschaedigt;
  return e;
}
}  // namespace

// Erbbaurecht: 5 % of 200 000 = 10 000 − 4 000 = 6 000 × 17.16 = 102 960. Fully compensated, the building counts
// whole: 402 960. Without compensation the land gets 300 000 × 0.1420 = 42 600: 257 400, 360 360.
// Erbbaugrundstück: 200 000 × 0.1420 = 28 400 + 4 000 × 17.16 = 68 640; plus 42 600 without compensation.
TEST(Erbbaurecht2009, BothSidesByTheCompensatedShare) {
  struct Case {
    Erbbaurecht2009::Seite seite;
    double entschaedigt, wert;
  } cases[] = {
      {Erbbaurecht2009::Seite::Erbbaurecht, 100, 402960}, {Erbbaurecht2009::Seite::Erbbaurecht, 0, 360360},
      {Erbbaurecht2009::Seite::Erbbaurecht, 50, 381660},  {Erbbaurecht2009::Seite::Belastet, 100, 97040},
      {Erbbaurecht2009::Seite::Belastet, 0, 139640},      {Erbbaurecht2009::Seite::Belastet, 50, 118340},
  };
  for (const Case& c : cases) {
    Erbbaurecht2009::Ergebnisse r = Erbbaurecht2009::Berechne(Fall(c.seite, c.entschaedigt));
    EXPECT_NEAR(*r.wert, c.wert, 1e-6) << c.entschaedigt;
  }
  Erbbaurecht2009::Ergebnisse r = Erbbaurecht2009::Berechne(Fall(Erbbaurecht2009::Seite::Erbbaurecht, 0));
  EXPECT_DOUBLE_EQ(*r.vervielfaeltiger, 17.16);
  EXPECT_NEAR(*r.bodenwertanteil, 102960, 1e-6);
  EXPECT_NEAR(*r.abgezinsterGebaeudewertanteil, 42600, 1e-6);
  EXPECT_NEAR(*r.gebaeudewertanteil, 257400, 1e-6);
  r = Erbbaurecht2009::Berechne(Fall(Erbbaurecht2009::Seite::Belastet, 0));
  EXPECT_NEAR(*r.abgezinsterBodenwert, 28400, 1e-6);
  EXPECT_NEAR(*r.kapitalisierteErbbauzinsen, 68640, 1e-6);
  EXPECT_NEAR(*r.gebaeudewertanteilGrundstueck, 300000, 1e-6);
}

// A typed Vergleichswert values by § 193 Abs. 1 / § 194 Abs. 1; no value is below 0 (§ 192); an unknown term, rate
// or building value leaves the value not known. § 195 Abs. 3: 100 000 × 0.6139 + 2 000 × 7.72 = 76 830.
TEST(Erbbaurecht2009, VergleichswertFloorAndWhatIsNotKnown) {
  Erbbaurecht2009::Eingaben e = Fall(Erbbaurecht2009::Seite::Erbbaurecht, 100);
  e.vergleichswert = 250000.0;
  EXPECT_EQ(Erbbaurecht2009::Berechne(e).wert, Wert(250000));
  e.vergleichswert = std::nullopt;
  e.erbbauzins = 20000.0;  // 10 000 − 20 000 = −10 000 × 17.16 + 1 000 building
  e.gebaeudewert = 1000.0;
  EXPECT_EQ(Erbbaurecht2009::Berechne(e).wert, Wert(0));

  for (int feld = 0; feld < 3; ++feld) {
    Erbbaurecht2009::Eingaben n = Fall(Erbbaurecht2009::Seite::Belastet, 0);
    if (feld == 0) n.restlaufzeit = std::nullopt;
    if (feld == 1) n.zins = std::nullopt;
    if (feld == 2) n.gebaeudewertAblauf = std::nullopt;
    EXPECT_FALSE(Erbbaurecht2009::Berechne(n).wert) << feld;
  }
  Erbbaurecht2009::Ergebnisse r = Erbbaurecht2009::BelastetesGrundstueck195(100000.0, 5.0, 10, 2000.0);
  EXPECT_NEAR(*r.abgezinsterBodenwert, 61390, 1e-6);
  EXPECT_NEAR(*r.kapitalisierteErbbauzinsen, 15440, 1e-6);
  EXPECT_NEAR(*r.wert, 76830, 1e-6);
}

// § 194 Abs. 4: what falls to the owner of the land is the building's value at the end of the term, not today's.
// Erbbaurecht: the building today 100 000 less the share at the end 60 000 × 0.1420 = 8 520: 91 480; the land
// 28 400 + 68 640 + 8 520 = 105 560.
TEST(Erbbaurecht2009, TheBuildingValueAtTheEndOfTheTermFallsToTheLand) {
  Erbbaurecht2009::Eingaben e = Fall(Erbbaurecht2009::Seite::Belastet, 0);
  e.gebaeudewert = 100000.0;
  e.gebaeudewertAblauf = 60000.0;
  Erbbaurecht2009::Ergebnisse r = Erbbaurecht2009::Berechne(e);
  EXPECT_NEAR(*r.gebaeudewertanteilGrundstueck, 60000, 1e-6);
  EXPECT_NEAR(*r.abgezinsterGebaeudewertanteil, 8520, 1e-6);
  EXPECT_NEAR(*r.wert, 105560, 1e-6);
  e.seite = Erbbaurecht2009::Seite::Erbbaurecht;
  r = Erbbaurecht2009::Berechne(e);
  EXPECT_NEAR(*r.gebaeudewertanteil, 91480, 1e-6);
}

// The building at the end of a term of 20 years. Ertragswert: 80 years of life, 30 of age today, 50 at the end: 30
// years left (above the 24 of § 185 Abs. 3 Satz 5), Gebäudereinertrag 4 600 × 15.37 (5 %, 30 years) = 70 702; at 70
// of age the minimum of 24 years: 4 600 × 13.80 = 63 480. Sachwert: 200 000 at 20 of 80 years is 150 000 today; 40
// years at the end: 100 000; a garage of 10 000 at 30 of 50 years reaches the 40 % minimum: 4 000.
TEST(Erbbaurecht2009, TheBuildingValueAtTheEndByItsRemainingLifeOrItsAge) {
  Ertragswert2009::Eingaben e;
  e.gebaeude = {{12000.0, 80, 30}};
  e.bodenwert = 100000.0;
  e.liegenschaftszins = 5.0;
  e.bewirtschaftungskosten = 2400.0;
  Ertragswert2009::Ergebnisse r = Ertragswert2009::Berechne(e);
  ASSERT_NEAR(*r.gebaeudereinertrag, 4600, 1e-6);
  EXPECT_NEAR(*Ertragswert2009::GebaeudeertragswertNach(e, r, 20), 70702, 1e-6);
  e.gebaeude[0].alter = 50;
  r = Ertragswert2009::Berechne(e);
  EXPECT_NEAR(*Ertragswert2009::GebaeudeertragswertNach(e, r, 20), 63480, 1e-6);
  EXPECT_FALSE(Ertragswert2009::GebaeudeertragswertNach(e, Ertragswert2009::Ergebnisse{}, 20));

  Sachwert2009::Teil haus{1000.0, 200.0, 1.0, false, 20, 80, false};
  Sachwert2009::Teil garage{500.0, 20.0, 1.0, true, 10, 50, false};
  EXPECT_NEAR(*Sachwert2009::GebaeudesachwertNach(Sachwert2009::Recht2009, {haus}, 0), 150000, 1e-6);
  EXPECT_NEAR(*Sachwert2009::GebaeudesachwertNach(Sachwert2009::Recht2009, {haus, garage}, 20), 104000, 1e-6);
}
