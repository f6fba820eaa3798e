#include "records/ORMIKErbbaurecht.h"
#include "records/tests/ImmobilienFixture.h"

using BBW2Berechnen = ImmobilienFixture;

TEST_F(BBW2Berechnen, CompletionDegreeFromTheConstructionCosts) {
  struct Case {
    double entstanden, gesamt, grad;
  } cases[] = {{50000, 200000, 25}, {0, 200000, 0}, {100, 0, 0}, {300, 200, 100}, {-5, 100, 0}};
  for (const Case& c : cases) {
    bbw2->m_Seite1Betrag[0] = c.entstanden;
    bbw2->m_Seite1Betrag[1] = c.gesamt;
    bbw2->Berechnen(PtDate(2010, 3, 15));
    EXPECT_DOUBLE_EQ(bbw2->m_Fertigstellungsgrad, c.grad) << c.entstanden << " / " << c.gesamt;
  }
}

TEST_F(BBW2Berechnen, LandValueAndRoundedValueOfAnUnbuiltPropertyByTheLawOfTheDate) {
  Parzelle(500, 123.45);  // 61 725
  Parzelle(20, 100);      //  2 000
  bbw2->m_Bebauung = 1;
  struct Case {
    PtDate stichtag;
    double bodenwert, grundbesitzwert;
  } cases[] = {
      {PtDate(2010, 3, 15), 63725, 63725},
      {PtDate(), 63725, 63725},
      {PtDate(2008, 12, 31), 0.8 * 63725, 50500},  // 20 % off, down to full 500 euros
  };
  for (const Case& c : cases) {
    bbw2->Berechnen(c.stichtag);
    EXPECT_NEAR(bbw2->m_Bodenwert, c.bodenwert, 1e-6) << c.stichtag.ToString();
    EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, c.grundbesitzwert) << c.stichtag.ToString();
    EXPECT_EQ(bbw2->m_Gesamtgrundstuecksflaeche, 520);
  }
}

TEST_F(BBW2Berechnen, ParcelCorrections) {
  ORMIKGrundstueck* p = Parzelle(1000, 200);
  p->m_Wertkorrektur = 2;
  p->m_KorrekturGroesse = 0.9;
  p->Berechnen(PtDate(2010, 1, 1));
  EXPECT_DOUBLE_EQ(p->m_WertGrundUndBoden, 180000);

  p->m_Wertkorrektur = 1;
  p->m_Umrechnungskoeffizienten = 1;
  p->m_UmrechnungskoeffizientBewertung = 1.1;
  p->m_UmrechnungskoeffizientRichtwert = 1.0;
  p->Berechnen(PtDate(2010, 1, 1));
  EXPECT_DOUBLE_EQ(p->m_WertGrundUndBoden, 220000);

  p->m_Wertkorrektur = 4;
  p->m_SelbstermittelterBodenwert = 150000;
  p->Berechnen(PtDate(2008, 1, 1));
  EXPECT_DOUBLE_EQ(p->m_Bodenwert, 150000);
}

TEST_F(BBW2Berechnen, CoefficientsFromTheGfzAreNotKnownAndNeitherIsWhatRestsOnThem) {
  ORMIKGrundstueck* p = Parzelle(1000, 200);
  p->m_Wertkorrektur = 1;
  p->m_Umrechnungskoeffizienten = 0;
  p->m_GfzBewertungsgrundstueck = 1.2;
  p->m_GfzRichtwertgrundstueck = 1.0;
  bbw2->m_Bebauung = 1;
  bbw2->Berechnen(PtDate(2010, 1, 1));
  EXPECT_TRUE(p->IsNichtBekannt(&p->m_UmrechnungskoeffizientBewertung));
  EXPECT_TRUE(p->IsNichtBekannt(&p->m_Bodenwert));
  EXPECT_TRUE(bbw2->IsNichtBekannt(&bbw2->m_Bodenwert));
  EXPECT_TRUE(bbw2->IsNichtBekannt(&bbw2->m_Grundbesitzwert));
  item->m_Wert = 99;
  item->Calc();
  EXPECT_DOUBLE_EQ(item->m_Wert, 0);

  p->m_Umrechnungskoeffizienten = 1;  // entered coefficients make it known again
  p->m_UmrechnungskoeffizientBewertung = 1.0;
  p->m_UmrechnungskoeffizientRichtwert = 1.0;
  bbw2->Berechnen(PtDate(2010, 1, 1));
  EXPECT_FALSE(bbw2->IsNichtBekannt(&bbw2->m_Grundbesitzwert));
  EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, 200000);
}

TEST_F(BBW2Berechnen, ValueChoiceAndTheYearlyRentOverAllBuildings) {
  Miete(100, 6, 600);
  auto* anbau = new ORMIKGebaeude(&base);
  bbw2->m_setGebaeude.Append(anbau);
  Miete(50, 5, 0, anbau);  // eigengenutzt: usual rent 250
  bbw2->m_Bebauung = 16;
  bbw2->Berechnen(PtDate(2010, 3, 15));
  EXPECT_DOUBLE_EQ(bbw2->m_Jahresrohertrag, 12 * 850.0);
  EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, 0);  // built: the legal valuation is not made here

  bbw2->m_AnsatzVerkehrswert = 1;
  bbw2->m_Verkehrswert = 250000.75;
  bbw2->Berechnen(PtDate(2010, 3, 15));
  EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, 250000);

  bbw2->m_SelbstermittelterGrundstueckswert = 199999.9999999;
  bbw2->Berechnen(PtDate(2010, 3, 15));
  EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, 200000);  // a value a hair below a euro counts as that euro
  bbw2->Berechnen(PtDate(2006, 3, 15));
  EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, 200000);
}

TEST_F(BBW2Berechnen, TheAssetItemCarriesTheShareOfTheValueAndItsName) {
  bbw2->m_SelbstermittelterGrundstueckswert = 300000;
  bbw2->m_AnteilZaehler = 1;
  bbw2->m_AnteilNenner = 3;
  bbw2->Berechnen(PtDate(2010, 3, 15));
  item->Calc();
  EXPECT_DOUBLE_EQ(item->m_Wert, 100000);
  bbw2->m_AnteilNenner = 0;
  item->Calc();
  EXPECT_DOUBLE_EQ(item->m_Wert, 300000);

  auto* fremd = new ERBVermoegensgegenstand(&base);  // held by no return: its value stays
  fremd->m_Wert = 42;
  fremd->Calc();
  EXPECT_DOUBLE_EQ(fremd->m_Wert, 42);

  bbw2->m_Ort = "Musterstadt";
  bbw2->m_Strasse = "Gartenweg";
  bbw2->m_Hausnummer = "5";
  EXPECT_EQ(bbw2->GetVermoegensgegenstandName(), "Grundvermögen - Musterstadt,  Gartenweg 5");
  bbw2->m_Ort = "";
  EXPECT_EQ(bbw2->GetVermoegensgegenstandName(), "Grundvermögen - ,  Gartenweg 5");
}

TEST(Erbbaurecht, RemainingTermInWholeYears) {
  struct Case {
    PtDate ende, stichtag;
    int jahre;
  } cases[] = {
      {PtDate(2035, 3, 15), PtDate(2010, 3, 15), 25}, {PtDate(2035, 3, 14), PtDate(2010, 3, 15), 24},
      {PtDate(2010, 12, 31), PtDate(2010, 3, 15), 0}, {PtDate(2008, 3, 15), PtDate(2010, 3, 15), -2},
      {PtDate(2008, 6, 1), PtDate(2010, 3, 15), -1},  {PtDate(), PtDate(2010, 3, 15), 0},
      {PtDate(2035, 3, 15), PtDate(), 0},
  };
  for (const Case& c : cases) {
    ORMIKErbbaurecht e;
    e.m_Ende = c.ende;
    EXPECT_EQ(e.CalcRestlaufzeit(c.stichtag), c.jahre) << c.ende.ToString() << " " << c.stichtag.ToString();
  }
}
