// The Sachwert from 2009 in both wordings (§§ 189 to 191 BewG, bewg-2012.md and bewg-2021.md), with the examples
// the calculation printouts give for their sections.
#include <gtest/gtest.h>

#include "records/bewertung/Sachwert2009.h"

namespace {
using Teil = Sachwert2009::Teil;

Teil Gebaeude(double rhw, int alter, int gnd) {
  Teil t;
  t.satz = rhw;
  t.menge = 1.0;
  t.alter = alter;
  t.gesamtnutzungsdauer = gnd;
  return t;
}

Wert Keine(double) { return std::nullopt; }
}  // namespace

// 2009: 800 × 30 / 80 = 300 off, 500; 50 years (0.625 > 0.6) take 60 % = 480 off, 320; exactly 0.6 is linear.
// 2016: 700 × 30 / 70 = 300 off, 400; 55 years (0.79 > 0.7) take 70 % = 490 off, 210. An age below 0 counts as 0,
// a useful life of 0 makes no deduction.
TEST(Sachwert2009, AgeDeductionAndItsMinimumValue) {
  struct Case {
    const Sachwert2009::Recht* recht;
    double rhw;
    int alter, gnd;
    double abzug, wert;
    bool mindestwert;
  } cases[] = {
      {&Sachwert2009::Recht2009, 800, 30, 80, 300, 500, false}, {&Sachwert2009::Recht2009, 800, 50, 80, 480, 320, true},
      {&Sachwert2009::Recht2009, 800, 48, 80, 480, 320, false}, {&Sachwert2009::Recht2016, 700, 30, 70, 300, 400, false},
      {&Sachwert2009::Recht2016, 700, 55, 70, 490, 210, true},  {&Sachwert2009::Recht2016, 700, 49, 70, 490, 210, false},
      {&Sachwert2009::Recht2016, 700, -3, 70, 0, 700, false},   {&Sachwert2009::Recht2016, 700, 10, 0, 0, 700, false},
      {&Sachwert2009::Recht2009, 801, 30, 80, 301, 500, false},  // 300.375 rounded up
  };
  for (const Case& c : cases) {
    Sachwert2009::TeilErgebnis r = Sachwert2009::BewerteTeil(*c.recht, Gebaeude(c.rhw, c.alter, c.gnd));
    EXPECT_EQ(r.alterswertminderung, Wert(c.abzug)) << c.rhw << " " << c.alter << "/" << c.gnd;
    EXPECT_EQ(r.sachwert, Wert(c.wert)) << c.rhw << " " << c.alter << "/" << c.gnd;
    EXPECT_EQ(r.mindestwert, c.mindestwert) << c.rhw << " " << c.alter << "/" << c.gnd;
  }
}

// From 2016 an Abbruchverpflichtung with its date leaves the deduction linear before the end of the actual useful
// life and caps it from then on; 2009 knows no such rule.
TEST(Sachwert2009, AbbruchverpflichtungFrom2016) {
  Teil t = Gebaeude(1000, 18, 20);
  t.abbruchverpflichtung = true;
  EXPECT_EQ(Sachwert2009::BewerteTeil(Sachwert2009::Recht2016, t).sachwert, Wert(100));
  EXPECT_EQ(Sachwert2009::BewerteTeil(Sachwert2009::Recht2009, t).sachwert, Wert(400));
  t.alter = 20;
  EXPECT_EQ(Sachwert2009::BewerteTeil(Sachwert2009::Recht2016, t).sachwert, Wert(300));
}

// Two garages at 245 € × 1.113 = 272.685, rounded down to 272 each: 544. Two Kleingaragen of 1980 on 15.3.2011 at
// 290 €: 580, 31 of 50 years (0.62) leave 40 %, 232.
TEST(Sachwert2009, GarageParts) {
  Teil garage = Gebaeude(245, 0, 60);
  garage.menge = 2.0;
  garage.index = 1.113;
  garage.satzAbrunden = true;
  Sachwert2009::TeilErgebnis r = Sachwert2009::BewerteTeil(Sachwert2009::Recht2016, garage);
  EXPECT_EQ(r.satz, Wert(272));
  EXPECT_EQ(r.regelherstellungswert, Wert(544));

  Teil klein = Gebaeude(290, 31, 50);
  klein.menge = 2.0;
  r = Sachwert2009::BewerteTeil(Sachwert2009::Recht2009, klein);
  EXPECT_EQ(r.regelherstellungswert, Wert(580));
  EXPECT_TRUE(r.mindestwert);
  EXPECT_EQ(r.sachwert, Wert(232));
}

// The Schwimmbecken (normal) of 60 m² at 500 €, completed 1980, in 2012: 30 of 30 years (the age at most the useful
// life), 30 000 less 60 % = 12 000. Facilities count when above 10 % of the Gebäudesachwert: 10 000 of 100 000 does
// not, 10 000.01 does.
TEST(Sachwert2009, OutdoorFacilitiesAndTheTenPercentCheck) {
  Teil becken = Gebaeude(500, 30, 30);
  becken.menge = 60.0;
  EXPECT_EQ(Sachwert2009::BewerteTeil(Sachwert2009::Recht2009, becken).sachwert, Wert(12000));

  struct Case {
    double aussen;
    bool zaehlen;
    double ohneBoden;
  } cases[] = {{10000.0, false, 100000.0}, {10000.01, true, 110000.01}};
  for (const Case& c : cases) {
    Sachwert2009::Eingaben e;
    e.gebaeude = {Gebaeude(100000, 0, 80)};
    e.aussenanlagen = {Gebaeude(c.aussen, 0, 40)};
    e.bodenwert = 50000.0;
    e.wertzahl = 0.9;
    Sachwert2009::Ergebnisse r = Sachwert2009::Berechne(Sachwert2009::Recht2009, e, Keine);
    EXPECT_EQ(r.aussenanlagenZaehlen, c.zaehlen) << c.aussen;
    EXPECT_NEAR(*r.ohneBoden, c.ohneBoden, 1e-6) << c.aussen;
    EXPECT_NEAR(*r.sachwert, (c.ohneBoden + 50000.0) * 0.9, 1e-6) << c.aussen;
  }
}

// The typed Sachwertfaktor comes before Anlage 25, which is asked with the vorläufiger Sachwert; an index or a
// Wertzahl not known leaves the value not known; no building: the land value times the Wertzahl.
TEST(Sachwert2009, WertzahlAndWhatIsNotKnown) {
  Sachwert2009::Eingaben e;
  e.gebaeude = {Gebaeude(200000, 0, 80)};
  e.bodenwert = 100000.0;
  double gefragt = 0.0;
  auto anlage25 = [&](double vorlaeufig) -> Wert {
    gefragt = vorlaeufig;
    return 1.1;
  };
  Sachwert2009::Ergebnisse r = Sachwert2009::Berechne(Sachwert2009::Recht2016, e, anlage25);
  EXPECT_DOUBLE_EQ(gefragt, 300000);
  EXPECT_EQ(r.wertzahl, Wert(1.1));
  EXPECT_NEAR(*r.sachwert, 330000, 1e-6);
  e.wertzahl = 0.8;
  EXPECT_NEAR(*Sachwert2009::Berechne(Sachwert2009::Recht2016, e, anlage25).sachwert, 240000, 1e-6);

  EXPECT_TRUE(Sachwert2009::Berechne(Sachwert2009::Recht2016, e, Keine).sachwert) << "the typed factor asks nothing";
  e.wertzahl = std::nullopt;
  EXPECT_FALSE(Sachwert2009::Berechne(Sachwert2009::Recht2016, e, Keine).sachwert);
  e.wertzahl = 1.0;
  e.gebaeude[0].index = std::nullopt;
  r = Sachwert2009::Berechne(Sachwert2009::Recht2016, e, Keine);
  EXPECT_FALSE(r.gebaeudesachwert);
  EXPECT_FALSE(r.sachwert);
  e.gebaeude[0].index = 1.0;
  e.gebaeude[0].alter = std::nullopt;
  EXPECT_FALSE(Sachwert2009::Berechne(Sachwert2009::Recht2016, e, Keine).sachwert);
  e.gebaeude.clear();
  EXPECT_EQ(Sachwert2009::Berechne(Sachwert2009::Recht2016, e, Keine).sachwert, Wert(100000));
}
