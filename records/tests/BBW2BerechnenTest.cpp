#include <unistd.h>

#include <filesystem>
#include <string>

#include "records/ORMIKErbbaurecht.h"
#include "records/tests/ImmobilienFixture.h"

using BBW2Berechnen = ImmobilienFixture;

TEST_F(BBW2Berechnen, CompletionDegreeFromTheConstructionCosts) {
  const PtDate d2008(2008, 6, 30), d2010(2010, 3, 15);
  struct Case {
    PtDate stichtag;
    double entstanden, gesamt, grad;
    bool bekannt;
  } cases[] = {
      {d2010, 50000, 200000, 25, true}, {d2008, 50000, 200000, 25, true}, {d2010, 0, 200000, 0, true},
      {d2010, 300, 200, 100, true},     {d2010, -5, 100, 0, true},
      {d2008, 100, 0, 0, false},        {d2010, 100, 0, 0, false},        {d2008, 0, 0, 0, false},  // no total costs
  };
  bbw2->m_Bebauung = 256;  // im Zustand der Bebauung
  for (const Case& c : cases) {
    bbw2->m_Seite1Betrag[0] = c.entstanden;
    bbw2->m_Seite1Betrag[1] = c.gesamt;
    bbw2->Berechnen(c.stichtag);
    EXPECT_DOUBLE_EQ(bbw2->m_Fertigstellungsgrad, c.grad) << c.entstanden << " / " << c.gesamt;
    EXPECT_EQ(bbw2->IsNichtBekannt(&bbw2->m_Fertigstellungsgrad), !c.bekannt) << c.entstanden << " / " << c.gesamt;
  }
  bbw2->m_Bebauung = 16;
  bbw2->Berechnen(d2010);
  EXPECT_FALSE(bbw2->IsNichtBekannt(&bbw2->m_Fertigstellungsgrad)) << "a finished building has no degree to know";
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
      {PtDate(2008, 12, 31), 0.8 * 63725, 50500},  // 20 % off, down to full 500 euros
      {PtDate(), 0, 0},                            // no law holds: nothing is valued
  };
  for (const Case& c : cases) {
    bbw2->Berechnen(c.stichtag);
    EXPECT_NEAR(bbw2->m_Bodenwert, c.bodenwert, 1e-6) << c.stichtag.ToString();
    EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, c.grundbesitzwert) << c.stichtag.ToString();
    EXPECT_EQ(bbw2->IsNichtBekannt(&bbw2->m_Grundbesitzwert), c.stichtag.IsEmpty()) << c.stichtag.ToString();
    EXPECT_EQ(bbw2->IsNichtBekannt(&bbw2->m_Bodenwert), c.stichtag.IsEmpty()) << c.stichtag.ToString();
    EXPECT_EQ(bbw2->m_Gesamtgrundstuecksflaeche, 520);
  }
}

// Until 2008 the Bodenrichtwert is reduced by 20 percent, by 30 percent for a built property valued as a Sonderfall
// (and, as the calculation printout has it, by the Mischverfahren).
TEST_F(BBW2Berechnen, LandValueDeductionUntil2008ByKindAndMethod) {
  ORMIKGrundstueck* p = Parzelle(1000, 100);
  struct Case {
    uint32_t bebauung, verfahren;
    PtDate stichtag;
    double bodenwert;
  } cases[] = {
      {1, 0, PtDate(2008, 12, 31), 80000},   {1, 16, PtDate(2008, 12, 31), 80000},
      {16, 1, PtDate(2008, 12, 31), 80000},  {16, 16, PtDate(2008, 12, 31), 70000},
      {16, 256, PtDate(2001, 6, 1), 70000},  {4096, 16, PtDate(2005, 1, 1), 70000},
      {16, 16, PtDate(2009, 1, 1), 100000},  {16, 256, PtDate(2016, 1, 1), 100000},
  };
  for (const Case& c : cases) {
    bbw2->m_Bebauung = c.bebauung;
    bbw2->m_Bewertungsverfahren = c.verfahren;
    bbw2->Berechnen(c.stichtag);
    EXPECT_NEAR(p->m_Bodenwert, c.bodenwert, 1e-6) << c.bebauung << " " << c.verfahren << " " << c.stichtag.ToString();
    EXPECT_NEAR(bbw2->m_Bodenwert, c.bodenwert, 1e-6) << c.bebauung << " " << c.verfahren;
    EXPECT_DOUBLE_EQ(p->m_WertGrundUndBoden, 100000);
  }
  // Without a Stichtag neither law's deduction applies: the land value is not known.
  bbw2->Berechnen(PtDate());
  EXPECT_TRUE(p->IsNichtBekannt(&p->m_Bodenwert));
  EXPECT_TRUE(bbw2->IsNichtBekannt(&bbw2->m_Bodenwert));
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
  EXPECT_TRUE(item->IsNichtBekannt(&item->m_Wert));

  p->m_Umrechnungskoeffizienten = 1;  // entered coefficients make it known again
  p->m_UmrechnungskoeffizientBewertung = 1.0;
  p->m_UmrechnungskoeffizientRichtwert = 1.0;
  bbw2->Berechnen(PtDate(2010, 1, 1));
  EXPECT_FALSE(bbw2->IsNichtBekannt(&bbw2->m_Grundbesitzwert));
  EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, 200000);
  item->Calc();
  EXPECT_DOUBLE_EQ(item->m_Wert, 200000);
  EXPECT_FALSE(item->IsNichtBekannt(&item->m_Wert));

  p->m_UmrechnungskoeffizientRichtwert = 0.0;  // an entered 0 divides nothing: the values are not known
  bbw2->Berechnen(PtDate(2010, 1, 1));
  EXPECT_TRUE(p->IsNichtBekannt(&p->m_WertGrundUndBoden));
  EXPECT_TRUE(p->IsNichtBekannt(&p->m_Bodenwert));
  EXPECT_FALSE(p->IsNichtBekannt(&p->m_UmrechnungskoeffizientBewertung)) << "the entries stay as typed";
  EXPECT_DOUBLE_EQ(p->m_UmrechnungskoeffizientBewertung, 1.0);
  EXPECT_TRUE(bbw2->IsNichtBekannt(&bbw2->m_Grundbesitzwert));
}

// No kind but the unbebautes Grundstück has its value computed here: the value, and the asset item that carries it
// into the main return, are not known rather than 0.
TEST_F(BBW2Berechnen, AValueThatIsNotComputedIsNotKnownAndSoIsItsAssetItem) {
  Parzelle(500, 100);
  struct Case {
    uint32_t bebauung;
    bool bekannt;
  } cases[] = {{16, false}, {256, true}, {4096, false}, {0, false}, {1, true}};  // 256: land and no costs yet
  for (const Case& c : cases) {
    bbw2->m_Bebauung = c.bebauung;
    bbw2->Berechnen(PtDate(2010, 3, 15));
    item->Calc();
    EXPECT_EQ(bbw2->IsNichtBekannt(&bbw2->m_Grundbesitzwert), !c.bekannt) << c.bebauung;
    EXPECT_EQ(item->IsNichtBekannt(&item->m_Wert), !c.bekannt) << c.bebauung;
    EXPECT_DOUBLE_EQ(item->m_Wert, c.bekannt ? 50000 : 0) << c.bebauung;
  }
  bbw2->m_Bebauung = 16;
  bbw2->Berechnen(PtDate(2010, 3, 15));
  item->Calc();
  ASSERT_EQ(item->Store(1, 0), 0);
  item->Revert();
  EXPECT_TRUE(item->IsNichtBekannt(&item->m_Wert)) << "the stored item stays not known";
}

// The claimed gemeiner Wert counts only where it is lower than the value determined; while nothing can be determined
// the value stays not known, claim or not.
TEST_F(BBW2Berechnen, TheVerkehrswertCountsWhenLower) {
  ORMIKGrundstueck* p = Parzelle(500, 100);  // land value 50 000
  bbw2->m_AnsatzVerkehrswert = 1;
  struct Case {
    uint32_t bebauung;
    uint32_t wertkorrektur;  // 1 without coefficients: land value not known
    double verkehrswert, grundbesitzwert;
    bool bekannt;
  } cases[] = {
      {1, 0, 40000.5, 40000, true}, {1, 0, 60000, 50000, true}, {1, 0, 50000, 50000, true},
      {1, 1, 40000, 0, false},      {16, 0, 250000.75, 0, false},
  };
  for (const Case& c : cases) {
    bbw2->m_Bebauung = c.bebauung;
    p->m_Wertkorrektur = c.wertkorrektur;
    bbw2->m_Verkehrswert = c.verkehrswert;
    bbw2->Berechnen(PtDate(2010, 3, 15));
    EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, c.grundbesitzwert) << c.bebauung << " " << c.verkehrswert;
    EXPECT_EQ(bbw2->IsNichtBekannt(&bbw2->m_Grundbesitzwert), !c.bekannt) << c.bebauung << " " << c.verkehrswert;
  }
  bbw2->m_AnsatzVerkehrswert = 16;  // not claimed
  bbw2->Berechnen(PtDate(2010, 3, 15));
  EXPECT_TRUE(bbw2->IsNichtBekannt(&bbw2->m_Grundbesitzwert));
}

TEST_F(BBW2Berechnen, ValueChoiceAndTheYearlyRentOverAllBuildings) {
  Miete(100, 6, 600);
  auto* anbau = new ORMIKGebaeude(&base);
  bbw2->m_setGebaeude.Append(anbau);
  Miete(50, 5, 0, anbau);  // eigengenutzt: usual rent 250
  bbw2->m_Bebauung = 16;
  bbw2->Berechnen(PtDate(2010, 3, 15));
  EXPECT_DOUBLE_EQ(bbw2->m_Jahresrohertrag, 12 * 850.0);
  EXPECT_TRUE(bbw2->IsNichtBekannt(&bbw2->m_Grundbesitzwert));  // built: the legal valuation is not made here

  bbw2->m_SelbstermittelterGrundstueckswert = 199999.9999999;
  bbw2->Berechnen(PtDate(2010, 3, 15));
  EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, 200000);  // a value a hair below a euro counts as that euro
  EXPECT_FALSE(bbw2->IsNichtBekannt(&bbw2->m_Grundbesitzwert));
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

// The asset item reaches the return that holds it through the return's set, in a case loaded from its file too, and
// once taken out of that set (or standing behind the return's own item) it is no return's item any more.
TEST_F(BBW2Berechnen, TheAssetItemFollowsTheSetThatHoldsItAlsoInALoadedCase) {
  bbw2->m_SelbstermittelterGrundstueckswert = 300000;
  bbw2->Berechnen(PtDate(2010, 3, 15));
  auto dir = std::filesystem::temp_directory_path() / ("ormik-posten-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string fehler;
  ASSERT_TRUE(base.Create((dir / "fall.ormik").string(), fehler)) << fehler;
  ASSERT_EQ(bbw2->Store(1, 0), 0);
  ASSERT_EQ(item->Store(1, 0), 0);
  {
    PtBase wieder;
    ASSERT_TRUE(wieder.Open((dir / "fall.ormik").string(), fehler)) << fehler;
    auto* b = dynamic_cast<ORMIKBBW2*>(wieder.Find(bbw2->GetObjectId()));
    ASSERT_NE(b, nullptr);
    ERBVermoegensgegenstand* geladen = b->m_setVermoegensgegenstand.At(0);
    ASSERT_NE(geladen, nullptr);
    geladen->m_Wert = 0;
    geladen->Calc();
    EXPECT_DOUBLE_EQ(geladen->m_Wert, 300000);

    auto* davor = new ERBVermoegensgegenstand(&wieder);
    b->m_setVermoegensgegenstand.RemoveAt(0);
    b->m_setVermoegensgegenstand.Append(davor);
    b->m_setVermoegensgegenstand.Append(geladen);
    geladen->m_Wert = 7;
    geladen->Calc();
    EXPECT_DOUBLE_EQ(geladen->m_Wert, 7) << "behind the return's own item";
    davor->Calc();
    EXPECT_DOUBLE_EQ(davor->m_Wert, 300000);
    b->m_setVermoegensgegenstand.RemoveAll();
    davor->m_Wert = 8;
    davor->Calc();
    EXPECT_DOUBLE_EQ(davor->m_Wert, 8) << "taken out";
  }
  std::filesystem::remove_all(dir);
}

TEST(Erbbaurecht, RemainingTermInWholeYears) {
  struct Case {
    PtDate ende, stichtag;
    int jahre;
    bool bekannt;
  } cases[] = {
      {PtDate(2048, 12, 31), PtDate(2009, 1, 1), 40, true}, {PtDate(2048, 12, 30), PtDate(2009, 1, 1), 39, true},
      {PtDate(2035, 3, 15), PtDate(2010, 3, 15), 25, true}, {PtDate(2035, 3, 14), PtDate(2010, 3, 15), 25, true},
      {PtDate(2035, 3, 13), PtDate(2010, 3, 15), 24, true}, {PtDate(2012, 2, 28), PtDate(2008, 2, 29), 4, true},
      {PtDate(2010, 12, 31), PtDate(2010, 3, 15), 0, true}, {PtDate(2008, 3, 14), PtDate(2010, 3, 15), -2, true},
      {PtDate(2008, 6, 1), PtDate(2010, 3, 15), -1, true},  {PtDate(), PtDate(2010, 3, 15), 0, false},
      {PtDate(2035, 3, 15), PtDate(), 0, false},
  };
  for (const Case& c : cases) {
    ORMIKErbbaurecht e;
    e.m_Ende = c.ende;
    EXPECT_EQ(e.CalcRestlaufzeit(c.stichtag), c.jahre) << c.ende.ToString() << " " << c.stichtag.ToString();
    EXPECT_EQ(e.IsRestlaufzeitNichtBekannt(c.stichtag), !c.bekannt)
        << c.ende.ToString() << " " << c.stichtag.ToString();
  }
}

// The calculation takes both Liegenschaftszinssätze from the law's table by kind and commercial share, a typed rate
// first; the law until 2008 has none.
TEST_F(BBW2Berechnen, LiegenschaftszinssaetzeFromTheLawsTable) {
  bbw2->m_Bebauung = 16;
  bbw2->m_Grundstuecksart = 4;
  bbw2->m_AnteilGewerblich = 60;
  bbw2->Berechnen(PtDate(2010, 3, 15));
  EXPECT_DOUBLE_EQ(bbw2->m_Liegenschaftszins, 6.0);
  EXPECT_DOUBLE_EQ(bbw2->m_Liegenschaftszins2, 6.0);
  bbw2->m_LiegenschaftszinsEingabe = 4.5;
  bbw2->Berechnen(PtDate(2010, 3, 15));
  EXPECT_DOUBLE_EQ(bbw2->m_Liegenschaftszins, 4.5);
  EXPECT_DOUBLE_EQ(bbw2->m_Liegenschaftszins2, 6.0);
  bbw2->m_LiegenschaftszinsEingabe = 0;
  bbw2->Berechnen(PtDate(2008, 12, 31));
  EXPECT_DOUBLE_EQ(bbw2->m_Liegenschaftszins, 0);
  EXPECT_DOUBLE_EQ(bbw2->m_Liegenschaftszins2, 0);
}

// Until 2008 a proven lower gemeiner Wert replaces the value by §§ 145 to 149 (§ 138 Abs. 4), a higher one does not;
// the asset item carries the share in the property. 24 000 × 12.5 − 15 % + 20 % = 306 000 on 15.3.2008.
TEST_F(BBW2Berechnen, Until2008TheLowerVerkehrswertAndTheShare) {
  Miete(100, 20, 2000);
  haus->m_Bezugsfertigkeit = PtDate(1978, 1, 1);
  bbw2->m_Bebauung = 16;
  bbw2->m_Bewertungsverfahren = 1;
  bbw2->m_Wohnzwecke = 1;
  bbw2->m_MehrAls2Wohnungen = 16;
  bbw2->m_AnsatzVerkehrswert = 1;
  struct Case {
    double verkehrswert, grundbesitzwert;
  } cases[] = {{250000.5, 250000}, {400000, 306000}, {0, 306000}};
  for (const Case& c : cases) {
    bbw2->m_Verkehrswert = c.verkehrswert;
    bbw2->Berechnen(PtDate(2008, 3, 15));
    EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, c.grundbesitzwert) << c.verkehrswert;
  }
  bbw2->m_AnteilZaehler = 1;
  bbw2->m_AnteilNenner = 2;
  item->Calc();
  EXPECT_DOUBLE_EQ(item->m_Wert, 153000);
}

// The Mietwohngrundstück of the Erbbaurecht cases from 2009: land 800 m² × 300 €, 2 000 € a month, built 1980.
class BBW2BerechnenErbbaurecht : public ImmobilienFixture {
 protected:
  void SetUp() override {
    ImmobilienFixture::SetUp();
    Parzelle(800, 300);
    Miete(100, 20, 2000);
    haus->m_Bezugsfertigkeit = PtDate(1980, 1, 1);
    haus->m_Gebaeudeart = 2;
    bbw2->m_Bebauung = 4096;
    bbw2->m_Bewertungsverfahren = 1;
    bbw2->m_Grundstuecksart = 2;
  }
};

// From 2009 a Mietwohngrundstück (land 800 m² × 300 € = 240 000; 2 000 € a month, built 1980, Gebäudeertragswert
// 118 324.80 on 15.6.2010) as an Erbbaurecht with 6 000 € Erbbauzins up to 31.12.2049 (39 years) and as its
// Erbbaugrundstück. § 193 Abs. 4 at 5 % (the law's), or at a typed 4 % (which comes first):
//   Erbbaurecht, fully compensated: (12 000 − 6 000) × 17.02 = 102 120 + 118 324.80 = 220 444; at 4 %
//     (9 600 − 6 000) × 19.58 = 70 488: 188 812.
//   Erbbaugrundstück: 240 000 × 0.1491 = 35 784 + 6 000 × 17.02 = 102 120: 137 904; without compensation plus the
//     building's value at the end (§ 194 Abs. 4): 69 years of age, the 24 years of § 185 Abs. 3 Satz 5 left,
//     Gebäudereinertrag 6 480 × 13.80 = 89 424 × 0.1491 = 13 333.12: 151 237. At 4 %: 240 000 × 0.2166 + 6 000 ×
//     19.58 = 169 464.
TEST_F(BBW2BerechnenErbbaurecht, ErbbaurechtAndErbbaugrundstueckFrom2009) {
  ORMIKErbbaurecht& e = bbw2->m_objErbbaurecht;
  e.m_Erbbauzins = 6000;
  e.m_Ende = PtDate(2049, 12, 31);
  struct Case {
    uint32_t sonderfall, entschaedigung;
    double getippt, wert;
  } cases[] = {
      {4096, 1, 0, 220444}, {4096, 1, 4, 188812}, {8192, 1, 0, 137904}, {8192, 16, 0, 151237}, {8192, 1, 4, 169464},
  };
  for (const Case& c : cases) {
    bbw2->m_Sonderfall = c.sonderfall;
    e.m_Entschaedigung = c.entschaedigung;
    e.m_LiegenschaftszinsEingabe = c.getippt;
    bbw2->Berechnen(PtDate(2010, 6, 15));
    EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, c.wert) << c.sonderfall << " " << c.getippt;
    EXPECT_DOUBLE_EQ(bbw2->m_Ergebnis5, c.wert) << c.sonderfall << " " << c.getippt;
    EXPECT_DOUBLE_EQ(bbw2->m_Liegenschaftszins2, c.getippt != 0 ? c.getippt : 5) << c.sonderfall;
    // The Erbbaugrundstück shows the Gebäudeertragswert at the end of the term, the Erbbaurecht today's.
    EXPECT_NEAR(bbw2->m_Ergebnis3, c.sonderfall == 8192 ? 89424 : 118324.80, 1e-6) << "the Gebäudeertragswert";
  }
  bbw2->m_Sonderfall = 4096;
  e.m_LiegenschaftszinsEingabe = 0;
  bbw2->Berechnen(PtDate(2010, 6, 15));
  EXPECT_NEAR(bbw2->m_Bodenwertanteil, 102120, 1e-6);
  EXPECT_DOUBLE_EQ(bbw2->m_VervielfaeltigerErbbau, 17.02);
  EXPECT_NEAR(bbw2->m_Ergebnis4, 118324.80, 1e-6);

  // § 195: the building on foreign land is its Gebäudeertragswert, 118 324; the land under it 240 000 × 0.1491 +
  // the Entgelt 6 000 × 17.02 = 137 904 (m_Ergebnis3 the rounded value).
  bbw2->m_Sonderfall = 16384;
  bbw2->Berechnen(PtDate(2010, 6, 15));
  EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, 118324);
  bbw2->m_Sonderfall = 32768;
  e.m_EntgeltNutzungsrecht = 6000;
  bbw2->Berechnen(PtDate(2010, 6, 15));
  EXPECT_NEAR(bbw2->m_Ergebnis1, 35784, 1e-6);
  EXPECT_NEAR(bbw2->m_Ergebnis2, 102120, 1e-6);
  EXPECT_DOUBLE_EQ(bbw2->m_Ergebnis3, 137904);
  EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, 137904);

  e.m_Ende = PtDate();  // no end of the right: no remaining term, no value
  bbw2->Berechnen(PtDate(2010, 6, 15));
  EXPECT_TRUE(bbw2->IsNichtBekannt(&bbw2->m_Grundbesitzwert));
}

// An Erbbaurecht from 2009 whose term ended before the Stichtag has no remaining term to capitalise: Vervielfältiger
// 0 (Anlage 21), Abzinsungsfaktor 1 (Anlage 26), so the building without compensation falls to the land whole and
// the right is worth 0 (§ 193 Abs. 3 and 5, § 194 Abs. 4), a value, not "nicht bekannt".
TEST_F(BBW2BerechnenErbbaurecht, AnErbbaurechtFrom2009WhoseTermHasEndedIsWorthNothing) {
  bbw2->m_Sonderfall = 4096;
  ORMIKErbbaurecht& e = bbw2->m_objErbbaurecht;
  e.m_Erbbauzins = 6000;
  e.m_Entschaedigung = 16;
  e.m_Ende = PtDate(2009, 12, 31);
  bbw2->Berechnen(PtDate(2010, 6, 15));
  for (const double* f : {&bbw2->m_VervielfaeltigerErbbau, &bbw2->m_Bodenwertanteil,
                          &bbw2->m_GebaeudewertanteilErbbaugrundstueck, &bbw2->m_Grundbesitzwert})
    EXPECT_FALSE(bbw2->IsNichtBekannt(f));
  EXPECT_DOUBLE_EQ(bbw2->m_VervielfaeltigerErbbau, 0);
  EXPECT_DOUBLE_EQ(bbw2->m_Bodenwertanteil, 0);
  EXPECT_NEAR(bbw2->m_GebaeudewertanteilErbbaugrundstueck, bbw2->m_Ergebnis3, 1e-6)
      << "the Gebäudeertragswert discounted by the factor 1";
  EXPECT_NEAR(bbw2->m_Ergebnis3, 118324.80, 1e-6);
  EXPECT_DOUBLE_EQ(bbw2->m_Ergebnis4, 0);
  EXPECT_DOUBLE_EQ(bbw2->m_Grundbesitzwert, 0);
}
