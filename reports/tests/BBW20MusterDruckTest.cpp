// The printouts of the old-law agricultural return of the sample of the law until 2008 as the host's print command
// prints them, and their refusal for a Stichtag from 2009.
#include <gtest/gtest.h>

#include "host/DruckLayouts.h"
#include "host/DruckTreiber.h"
#include "host/Fall.h"
#include "kvprint/RepLayouts.h"
#include "records/ORMIKBBW20.h"
#include "testkit/ModulFixture.h"

namespace {

class BBW20MusterDruckTest : public ModulFixture {
 protected:
  BBW20MusterDruckTest() : ModulFixture(Muster::Fall2008) {}

  std::string Drucke(const char* report) {
    std::string fehler;
    const DruckAuftrag* a = m_treiber.DruckeAusFall(report, GetFall(), CTKDXProtokollInfo("", ""), 1, fehler);
    EXPECT_NE(a, nullptr) << fehler;
    if (!a) return {};
    EXPECT_TRUE(a->ok) << a->text;
    return a->text;
  }

  DruckTreiber m_treiber;
};

TEST_F(BBW20MusterDruckTest, TheThreePrintoutsOfTheSampleFarm) {
  struct Fall {
    const char* report;
    std::vector<const char*> zeilen;
  } faelle[] = {
      {"CTORMIKBBW20BetriebsteilReport",
       {"Land- und forstwirtschaftlicher Grundbesitzwert - Wert des Betriebsteils\n12345 Musterstadt, Feldweg 3\n",
        "Ertragswert landwirtschaftliche Nutzung  67.762\n", "Fichte über 100 Jahre  1,50 ha   * 20 EUR/Ar  3.000\n",
        "Weinbauliche Nutzung  Franken, Traubenerzeugung\n", "Pfalz, Fassweinausbau\n",
        "Ertragswert weinbauliche Nutzung  6.340\n", "Anteil am Ertragswert  960\n",
        "Ertragswert gärtnerische Nutzung  2.640\n", "Ertragswert 1,00 ha * 0,26 EUR/Ar  26\n",
        "Summe sonstige land- und forstwirtschaftliche Nutzung  4.525\n", "Wert des Betriebsteils  87.601\n"}},
      {"CTORMIKBBW20PachtReport",
       {"Nutzungsteil Hopfen\nVerpachtete Flächen  Anteil am Ertragswert\nGrund und Boden  70,00 %\n",
        "Gärtnerische Nutzung  Obstbau\nZupachtflächen  Anteil am Ertragswert\nGrund und Boden  40,00 %\n"}},
      {"CTORMIKBBW20BerechnungReport",
       {"Ertragswert landwirtschaftliche Nutzung  67.762\n",
        "Summe sonstige land- und forstwirtschaftliche Nutzung  4.651\n", "Wert des Betriebsteils  87.601\n"}},
  };
  for (const Fall& f : faelle) {
    std::string text = Drucke(f.report);
    for (const char* zeile : f.zeilen)
      EXPECT_NE(text.find(zeile), std::string::npos) << f.report << ": " << zeile << text;
  }
}

// The sample's dwellings with its two Einlageblätter, as the Erbbaurecht's 80 % of the Gebäudewert (Wohnteil
// 120 535,44, Betriebswohnungen 43 275,54, as their valuation gives them), and its Betriebsteil of 87 601 sum to
// 251 411,98; rounded down to full 500 EUR 251 000, which its asset item carries whole (no fraction).
TEST_F(BBW20MusterDruckTest, TheCalculationFromTheDwellingsToTheShare) {
  std::string text = Drucke("CTORMIKBBW20BerechnungReport");
  for (const char* zeile :
       {"Wert des Wohnteils  120.535\nWert der Betriebswohnungen  43.276\nWert des Betriebsteils\n",
        "Wert des Betriebsteils  87.601\nGrundbesitzwert  251.412\n"
        "Grundbesitzwert, abgerundet auf volle 500 EUR  251.000\n"
        "Anteil am land- und forstwirtschaftlichen Grundbesitzwert\nBruchteil  0/0\nBetrag  251.000\n"})
    EXPECT_NE(text.find(zeile), std::string::npos) << zeile << text;
}

// On a page too short for the dwellings and the Betriebsteil together, the Betriebsteil goes on on the next page
// (what of it stood on the first is printed again whole), and the dwellings are not printed again.
TEST_F(BBW20MusterDruckTest, APartThatDoesNotFitGoesOnOnTheNextPage) {
  DruckLayouts::DeclareBBW20Berechnung(DruckLayouts::BBW20Berechnung, 14);
  std::string fehler;
  const DruckAuftrag* a =
      m_treiber.DruckeAusFall("CTORMIKBBW20BerechnungReport", GetFall(), CTKDXProtokollInfo("", ""), 1, fehler);
  ASSERT_NE(a, nullptr) << fehler;
  ASSERT_TRUE(a->ok) << a->text;
  ASSERT_GE(a->seiten.size(), 2u) << a->text;
  const std::string& seite2 = a->seiten[1];
  EXPECT_EQ(seite2.find("Wohnteil"), std::string::npos) << seite2;
  EXPECT_NE(seite2.find("12345 Musterstadt, Feldweg 3\nWert des Betriebsteils\n \nErtragswert landwirtschaftliche "
                        "Nutzung  67.762\n"),
            std::string::npos)
      << seite2;
  EXPECT_NE(seite2.find("Wert des Betriebsteils  87.601\n"), std::string::npos) << seite2;
  EXPECT_EQ(a->text.find("Wert des Betriebsteils  87.601\n"), a->text.rfind("Wert des Betriebsteils  87.601\n"));
  EXPECT_NE(a->text.find("Betrag  251.000\n"), std::string::npos) << a->text;
}

// A printout ended early (here by the page limit) leaves its position behind; the next printout of the class
// starts at its top all the same.
TEST_F(BBW20MusterDruckTest, APrintoutEndedEarlyDoesNotMoveTheNextOne) {
  struct Fall {
    const char* report;
    const char* layout;
    void (*declare)(const std::string&, int);
  } faelle[] = {
      {"CTORMIKBBW20BetriebsteilReport", DruckLayouts::BBW20Betriebsteil, &DruckLayouts::DeclareBBW20Betriebsteil},
      {"CTORMIKBBW20PachtReport", DruckLayouts::BBW20Pacht, &DruckLayouts::DeclareBBW20Pacht},
      {"CTORMIKBBW20BerechnungReport", DruckLayouts::BBW20Berechnung, &DruckLayouts::DeclareBBW20Berechnung},
  };
  for (const Fall& f : faelle) {
    const std::string ganz = Drucke(f.report);
    f.declare(f.layout, 12);
    DruckTreiber abgebrochen;
    abgebrochen.SetSeitenLimit(1);
    std::string fehler;
    const DruckAuftrag* a = abgebrochen.DruckeAusFall(f.report, GetFall(), CTKDXProtokollInfo("", ""), 1, fehler);
    ASSERT_NE(a, nullptr) << fehler;
    EXPECT_FALSE(a->ok) << f.report;
    RepLayouts::Forget(f.layout);
    EXPECT_EQ(Drucke(f.report), ganz) << f.report;
  }
}

class BBW20AbgelehntTest : public ModulFixture {
 protected:
  BBW20AbgelehntTest() : ModulFixture(Muster::BeideRechte) {}
};

TEST_F(BBW20AbgelehntTest, APrintoutOfTheLawUntil2008IsRefusedForAStichtagFrom2009) {
  DruckTreiber treiber;
  for (const char* report :
       {"CTORMIKBBW20BetriebsteilReport", "CTORMIKBBW20PachtReport", "CTORMIKBBW20BerechnungReport"}) {
    std::string fehler;
    EXPECT_EQ(treiber.DruckeAusFall(report, GetFall(), CTKDXProtokollInfo("", ""), 1, fehler), nullptr);
    EXPECT_NE(fehler.find("gilt nicht für den Stichtag 15.03.2010; er gilt für Stichtage vor dem 01.01.2009."),
              std::string::npos)
        << fehler;
  }
}

}  // namespace
