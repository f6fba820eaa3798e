// The valuation by the law until 2008 as a tax adviser types it into the Anlage Grundstückswert and stores it: the
// record's results and the asset item that carries the value into the main return. Every case is computed by hand
// from §§ 139 and 145 to 149 BewG (bewg-2012.md); the steps stand in the comments.
#include <gtest/gtest.h>

#include "esbbw2/tests/BBW2FormViewFixture.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKSt12.h"
#include "records/Rechtsstand.h"

using namespace BBW2ItemIds;

namespace {

class BBW2Bewertung2008Test : public BBW2FormViewFixture {
 protected:
  BBW2Bewertung2008Test() : BBW2FormViewFixture(Muster::Fall2008) {}
  void SetUp() override {
    BBW2FormViewFixture::SetUp();
    // The sample property's garages stay out of these cases.
    Gebaeude().m_GaragenmieteUeblich = Gebaeude().m_GaragenmieteVereinbart = 0;
  }

  // One parcel, as the land-value sheet leaves it after OK (page 1 only shows parcels), and on page 1, when asked,
  // "only for living, not more than two dwellings".
  void Grund(ORMIKBBW2FormView& view, int32_t flaeche, double bodenrichtwert, bool efhZfh = false) {
    ORMIKGrundstueck& p = *Haus().m_setGrundstueck.At(0);
    p.m_Grundstuecksflaeche = flaeche;
    p.m_Bodenrichtwert = bodenrichtwert;
    p.Store(1, 0);
    Haus().Berechnen(GetFall().m_Stamm.m_Stichtag);
    GoTo(view, 1);
    if (!efhZfh) return;
    if (!view.GetXItemMark(18300)) ClickOn(view, 18300);  // Wohnzwecke: Ja
    if (!view.GetXItemMark(18330)) ClickOn(view, 18330);  // mehr als zwei Wohnungen: Nein
  }

  // Page 2: the Bezugsfertigkeit and one rent row at a rate per m² with its agreed rent; the sample's other rows
  // are cleared as the person clears them.
  static void Miete(ORMIKBBW2FormView& view, const char* bezugsfertig, const char* flaeche, const char* satz,
                    const char* vereinbart) {
    GoTo(view, 2);
    if (bezugsfertig) TypeInto(view, 22260, bezugsfertig);
    TypeInto(view, MietzeileIds(1)[kAngabeZahl], flaeche);
    TypeInto(view, MietzeileIds(1)[kMietAngabeBetrag], satz);
    TypeInto(view, MietzeileIds(1)[kVereinbarteMiete], vereinbart);
    for (int row = 2; row <= 3; ++row)
      for (int feld : {kAngabeZahl, kMietAngabeBetrag, kUeblicheMiete, kVereinbarteMiete})
        TypeInto(view, MietzeileIds(row)[static_cast<size_t>(feld)], "");
  }

  // What the stored property carries into the main return. The sample's property is a Betriebsgrundstück of the
  // sample's Anlage Betriebsvermögen: its own item marks that and carries 0, and the Anlage, stored with it,
  // carries the value once.
  double Posten() {
    ERBVermoegensgegenstand* item = Haus().m_setVermoegensgegenstand.At(0);
    EXPECT_NE(item, nullptr);
    if (!item) return -1;
    EXPECT_TRUE(item->IsStored());
    EXPECT_EQ(item->m_ImBetriebsvermoegen, 1);
    EXPECT_EQ(item->m_Wert, 0);
    ORMIKSt12* betrieb = GetFall().m_setSt12.At(0);
    EXPECT_TRUE(betrieb && betrieb->m_setInlBetriebsgrundstuecke.At(0) == &Haus());
    if (!betrieb) return -1;
    EXPECT_FALSE(betrieb->IsNichtBekannt(&betrieb->m_SummeInlBetriebsgrundstuecke));
    const PtRow* gespeichert = GetFall().GetBase()->Get(betrieb->GetObjectId());
    EXPECT_TRUE(gespeichert && *gespeichert == betrieb->SaveRow()) << "the Anlage was stored with the property";
    return betrieb->m_SummeInlBetriebsgrundstuecke;
  }

  void Bebauung(uint32_t bebauung, uint32_t verfahren, uint32_t sonderfall = 0) {
    Haus().m_Bebauung = bebauung;
    Haus().m_Bewertungsverfahren = verfahren;
    Haus().m_Sonderfall = sonderfall;
  }
};

}  // namespace

// 100 m² × 20 EUR = 2 000 a month, 24 000 a year × 12.5 = 300 000; Bezugsfertigkeit 1.1.1978, 30 completed years on
// 15.3.2008 × 0.5 % = 15 %: 300 000 − 45 000 = 255 000; + 20 % = 306 000. Land 500 m² × 100 EUR = 50 000 − 20 % =
// 40 000 is lower. 306 000 is a multiple of 500.
TEST_F(BBW2Bewertung2008Test, ErtragswertWithAgeDeductionAndSurcharge) {
  ORMIKBBW2FormView& view = Open(PtDate(2008, 3, 15));
  Grund(view, 500, 100, true);
  Miete(view, "01.01.1978", "100", "20", "2.000");
  Store(view);

  ORMIKGebaeude& g = Gebaeude();
  EXPECT_DOUBLE_EQ(g.m_Vervielfaeltiger, 12.5);
  EXPECT_DOUBLE_EQ(g.m_Ausgangswert, 300000);
  EXPECT_EQ(g.m_Alter, 30);
  EXPECT_DOUBLE_EQ(g.m_AlterswertminderungProzent, 15);
  EXPECT_DOUBLE_EQ(g.m_Alterswertminderung, 45000);
  EXPECT_DOUBLE_EQ(g.m_GekuerzterAusgangswert, 255000);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis1, 255000);
  EXPECT_DOUBLE_EQ(Haus().m_ZuschlagEfhZfh, 20);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis2, 306000);
  EXPECT_DOUBLE_EQ(Haus().m_Bodenwert, 40000);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis3, 306000);
  EXPECT_DOUBLE_EQ(Haus().m_Grundbesitzwert, 306000);
  EXPECT_DOUBLE_EQ(Posten(), 306000);

  // An agreed rent of 1 999 (within 20 % of the usual 2 000) counts: 23 988 × 12.5 = 299 850 − 15 % = 254 872.50,
  // + 20 % = 305 847, rounded down to full 500 euros: 305 500.
  Miete(view, nullptr, "100", "20", "1.999");
  Store(view);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis2, 305847);
  EXPECT_DOUBLE_EQ(Haus().m_Grundbesitzwert, 305500);
  EXPECT_DOUBLE_EQ(Posten(), 305500);
}

// Land 500 m² × 1 000 EUR = 500 000 − 20 % = 400 000, above the Ertragswert 255 000 (no surcharge): the floor of
// § 146 Abs. 6 wins.
TEST_F(BBW2Bewertung2008Test, TheLandValueAsFloorWins) {
  ORMIKBBW2FormView& view = Open(PtDate(2008, 3, 15));
  Grund(view, 500, 1000);
  Miete(view, "01.01.1978", "100", "20", "2.000");
  Store(view);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis2, 255000);
  EXPECT_DOUBLE_EQ(Haus().m_ZuschlagEfhZfh, 0);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis3, 400000);
  EXPECT_DOUBLE_EQ(Haus().m_Grundbesitzwert, 400000);
  EXPECT_DOUBLE_EQ(Posten(), 400000);
}

// Before 2007 only a rent too low is replaced: the agreed 2 500 a month stays, 30 000 a year × 12.5 = 375 000; 27
// completed years on 1.6.2005: 13.5 % = 50 625, so 324 375, rounded down to 324 000.
TEST_F(BBW2Bewertung2008Test, ErtragswertBefore2007TakesTheAgreedRent) {
  ORMIKBBW2FormView& view = Open(PtDate(2005, 6, 1));
  Grund(view, 500, 100);
  Miete(view, "01.01.1978", "100", "20", "2.500");
  Store(view);
  EXPECT_DOUBLE_EQ(Gebaeude().m_Ausgangswert, 375000);
  EXPECT_DOUBLE_EQ(Gebaeude().m_AlterswertminderungProzent, 13.5);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis3, 324375);
  EXPECT_DOUBLE_EQ(Haus().m_Grundbesitzwert, 324000);
}

// 500 m² × 123.45 EUR = 61 725 − 20 % = 49 380, rounded down to 49 000.
TEST_F(BBW2Bewertung2008Test, UnbebautWithItsDeduction) {
  Bebauung(1, 0);
  ORMIKBBW2FormView& view = Open(PtDate(2008, 3, 15));
  Grund(view, 500, 123.45);
  Store(view);
  EXPECT_DOUBLE_EQ(Haus().m_Bodenwert, 49380);
  EXPECT_DOUBLE_EQ(Haus().m_Grundbesitzwert, 49000);
  EXPECT_DOUBLE_EQ(Posten(), 49000);
}

// Land 1 000 m² × 100 EUR = 100 000 − 30 % = 70 000 (§ 147 Abs. 2); the buildings at their tax value from the
// special-case row; the sum rounded down to full 1 000 before 2002 and to full 500 euros from then on.
TEST_F(BBW2Bewertung2008Test, SonderfallRoundsBy1000Before2002And500From2002) {
  struct Case {
    PtDate stichtag;
    const char* abzug;
    double gebaeude, grundstueck, gerundet;
  } cases[] = {
      {PtDate(2001, 5, 15), "6.544", 53456, 123456, 123000}, {PtDate(2002, 1, 1), "6.544", 53456, 123456, 123000},
      {PtDate(2001, 5, 15), "6.244", 53756, 123756, 123000}, {PtDate(2005, 6, 1), "6.244", 53756, 123756, 123500},
      {PtDate(2008, 3, 15), "6.244", 53756, 123756, 123500},
  };
  Bebauung(16, 16);
  SonderfallZeilen(1);
  for (const Case& c : cases) {
    ORMIKBBW2FormView& view = Open(c.stichtag);
    Grund(view, 1000, 100);
    GoTo(view, IstRechtAb(c.stichtag, DatumAb2007) ? 3 : 4);
    TypeInto(view, SonderfallzeileIds(1)[kWertA], "60.000");
    TypeInto(view, SonderfallzeileIds(1)[kWertB], c.abzug);
    Store(view);
    EXPECT_DOUBLE_EQ(Haus().m_Bodenwert, 70000) << c.stichtag.ToString();
    EXPECT_DOUBLE_EQ(Haus().m_Ergebnis3, c.gebaeude) << c.stichtag.ToString();
    EXPECT_DOUBLE_EQ(Haus().m_Ergebnis4, c.grundstueck) << c.stichtag.ToString();
    EXPECT_DOUBLE_EQ(Haus().m_Grundbesitzwert, c.gerundet) << c.stichtag.ToString();
    EXPECT_DOUBLE_EQ(Posten(), c.gerundet) << c.stichtag.ToString();
    GetDesk().CloseAll();
  }
}

// 1.6.2001: 24 000 a year × 12.5 = 300 000, 20 years: − 10 % = 270 000; the land value of the built-on area (the
// whole land, 1 000 m² at 100 EUR) × 0.7 = 70 000 comes off: Gebäudewertanteil 200 000. Land 70 000 + 200 000 +
// the Steuerbilanzwert of the special-case row 40 000 = 310 000.
TEST_F(BBW2Bewertung2008Test, MischverfahrenBefore2002) {
  Bebauung(16, 256);
  SonderfallZeilen(1);
  ORMIKBBW2FormView& view = Open(PtDate(2001, 6, 1));
  Grund(view, 1000, 100);
  Miete(view, "01.06.1981", "100", "20", "2.000");
  GoTo(view, 4);
  TypeInto(view, SonderfallzeileIds(1)[kWertA], "40.000");
  Store(view);
  EXPECT_DOUBLE_EQ(Gebaeude().m_Ausgangswert, 300000);
  EXPECT_DOUBLE_EQ(Gebaeude().m_Alterswertminderung, 30000);
  EXPECT_EQ(Haus().m_Bodenwertflaeche, 1000);
  EXPECT_DOUBLE_EQ(Haus().m_BodenrichtwertMischverfahren, 100);
  EXPECT_DOUBLE_EQ(Haus().m_Gebaeudewertanteil, 200000);
  EXPECT_DOUBLE_EQ(Haus().m_Steuerbilanzwert, 40000);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis2, 70000);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis4, 310000);
  EXPECT_DOUBLE_EQ(Haus().m_Grundbesitzwert, 310000);
  EXPECT_DOUBLE_EQ(Posten(), 310000);
}

// On 15.3.2008 the Gesamtwert 306 000 (as in the first case) splits into the Gebäudewert 80 % = 244 800 and the land
// 61 200 (§ 148 Abs. 4); the Erbbaurecht takes its share of the Gebäudewert, the belastete Grundstück the land and
// the rest (§ 148 Abs. 3). 12 years left give 50 %, an ended right 0 %.
TEST_F(BBW2Bewertung2008Test, ErbbaurechtAndItsErbbaugrundstueckByTheClaim) {
  struct Case {
    const char* was;
    UINT anspruch;  // 10013 voller, 10012 kein, 0 unanswered
    const char* prozent;
    const char* zaehler;
    const char* nenner;
    const char* ende;
    double erbbaurecht, grundstueck;
  } cases[] = {
      {"1 with 25 %", 10013, "25,00", "", "", "01.06.2020", 61000, 244500},     // 61 200; 61 200 + 183 600
      {"1 with 1/3", 10013, "", "1", "3", "01.06.2020", 81500, 224000},         // 81 600; 61 200 + 163 200
      {"1 without a share", 10013, "", "", "", "01.06.2020", 244500, 61000},    // 244 800; 61 200
      {"16 with 12 years left", 10012, "", "", "", "01.06.2020", 122000, 183500},  // 122 400; 61 200 + 122 400
      {"0 counts as 16", 0, "", "", "", "01.06.2020", 122000, 183500},
      {"an ended right", 10012, "", "", "", "01.06.2005", 0, 306000},
  };
  for (const Case& c : cases) {
    for (uint32_t fall : {4096u, 8192u}) {
      Bebauung(4096, 1, fall);
      ORMIKErbbaurecht& e = Haus().m_objErbbaurecht;
      e.m_Entschaedigung = e.m_AnteilZaehler = e.m_AnteilNenner = 0;
      e.m_AnteilProzent = 0;
      ORMIKBBW2FormView& view = Open(PtDate(2008, 3, 15));
      Grund(view, 500, 100, true);
      Miete(view, "01.01.1978", "100", "20", "2.000");
      GoTo(view, 3);
      if (c.anspruch) ClickOn(view, c.anspruch);
      Store(view);
      GetDesk().CloseAll();
      ORMIKBBW2FormView& again = Open(PtDate(2008, 3, 15));  // the share opens with a claim stored
      GoTo(again, 3);
      if (*c.prozent) TypeInto(again, 10015, c.prozent);
      if (*c.nenner) TypeInto(again, 21490, c.nenner);  // a numerator needs its denominator first
      if (*c.zaehler) TypeInto(again, 21485, c.zaehler);
      TypeInto(again, 20572, c.ende);
      Store(again);
      double erwartet = fall == 4096u ? c.erbbaurecht : c.grundstueck;
      EXPECT_DOUBLE_EQ(Haus().m_Ergebnis3, 306000) << c.was;
      EXPECT_DOUBLE_EQ(Haus().m_Ergebnis4, fall == 4096u ? 244800 : 61200) << c.was;
      EXPECT_DOUBLE_EQ(Haus().m_Grundbesitzwert, erwartet) << c.was << " " << fall;
      EXPECT_DOUBLE_EQ(Posten(), erwartet) << c.was << " " << fall;
      GetDesk().CloseAll();
    }
  }
}

// Before 2007 the belastete Grundstück is 1 000 a year × 18.6 = 18 600, rounded 18 500; the Erbbaurecht the Gesamtwert
// less that. On 1.6.2005: 300 000 − 13.5 % = 259 500, + 20 % = 311 400; − 18 600 = 292 800, rounded 292 500.
TEST_F(BBW2Bewertung2008Test, ErbbaurechtBefore2007LessTheGroundRentTimes18Point6) {
  for (uint32_t fall : {4096u, 8192u}) {
    Bebauung(4096, 1, fall);
    ORMIKBBW2FormView& view = Open(PtDate(2005, 6, 1));
    Grund(view, 500, 100, true);
    Miete(view, "01.01.1978", "100", "20", "2.000");
    GoTo(view, 3);
    ClickOn(view, 22275);  // Erbbaurecht: Nein
    TypeInto(view, 22265, "1.000");
    Store(view);
    EXPECT_DOUBLE_EQ(Haus().m_Grundbesitzwert, fall == 4096u ? 292500 : 18500) << fall;
    EXPECT_DOUBLE_EQ(Posten(), fall == 4096u ? 292500 : 18500) << fall;
    GetDesk().CloseAll();
  }
}

// 50 000 of 200 000 construction costs: 25 %. After completion 24 000 × 12.5 = 300 000 without an age, + 20 % =
// 360 000; × 0.8 × 25 % = 72 000; + land 40 000 = 112 000, below the value after completion.
TEST_F(BBW2Bewertung2008Test, PropertyUnderConstruction) {
  Bebauung(256, 1);
  ORMIKBBW2FormView& view = Open(PtDate(2008, 3, 15));
  Grund(view, 500, 100, true);
  TypeInto(view, 22240, "50.000");
  TypeInto(view, 22245, "200.000");
  Miete(view, nullptr, "100", "20", "2.000");
  Store(view);
  EXPECT_DOUBLE_EQ(Haus().m_Fertigstellungsgrad, 25);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis1, 40000);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis2, 360000);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis3, 360000);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis4, 72000);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis5, 112000);
  EXPECT_DOUBLE_EQ(Haus().m_Grundbesitzwert, 112000);
  EXPECT_DOUBLE_EQ(Posten(), 112000);
}

// An empty Stichtag is the newest law: a built property is never valued by the law until 2008.
TEST_F(BBW2Bewertung2008Test, AnEmptyStichtagIsNeverTheLawUntil2008) {
  ORMIKBBW2FormView& view = Open(PtDate());
  Grund(view, 500, 100, true);
  Store(view);
  EXPECT_DOUBLE_EQ(Haus().m_Ergebnis3, 0);
  EXPECT_TRUE(Haus().IsNichtBekannt(&Haus().m_Grundbesitzwert));
}

// A new property of a case of 15.3.2008, made with Neu, its kind chosen in its dialog and its rent typed into the
// form: 24 000 a year × 12.5 = 300 000 − 15 % (30 years) = 255 000, + 20 % = 306 000; without land no floor.
TEST_F(BBW2Bewertung2008Test, ANewPropertyTypedAndStored) {
  GetFall().m_Stamm.m_Stichtag = PtDate(2008, 3, 15);
  ORMIKBBW2* neu = nullptr;
  ASSERT_EQ(GetModul().NewBBW2(neu), 0);
  GetModul().m_objAktBBW2 = neu;
  auto* doc = dynamic_cast<ORMIKBBW2Document*>(
      GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView)));
  ASSERT_NE(doc, nullptr);
  auto& view = *dynamic_cast<ORMIKBBW2FormView*>(Desk::FirstView(doc));
  User().ExpectDialog("Auswahl der Grundstücksart", [](CDialog& d) {
    ClickOn(d, 22190);       // bebaut
    SelectRow(d, 20622, 0);  // Ein- und Zweifamilienhaus
    PressButton(d, IDOK);
  });
  PressButton(view, 10441);
  User().ExpectDialog("Auswahl der Grundstücksart", [](CDialog& d) {  // the methods of a built property open
    ClickOn(d, 22222);                                                 // Ertragswertverfahren
    PressButton(d, IDOK);
  });
  PressButton(view, 10441);
  ASSERT_EQ(neu->m_Bewertungsverfahren, 1u);
  ClickOn(view, 18300);  // Wohnzwecke: Ja
  ClickOn(view, 18330);  // mehr als zwei Wohnungen: Nein
  GoTo(view, 2);
  TypeInto(view, 22260, "01.01.1978");
  TypeInto(view, MietzeileIds(1)[kAngabeZahl], "100");
  TypeInto(view, MietzeileIds(1)[kMietAngabeBetrag], "20");
  TypeInto(view, MietzeileIds(1)[kVereinbarteMiete], "2.000");
  Store(view);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_DOUBLE_EQ(neu->m_Ergebnis1, 255000);
  EXPECT_DOUBLE_EQ(neu->m_Ergebnis2, 306000);
  EXPECT_DOUBLE_EQ(neu->m_Grundbesitzwert, 306000);
  ERBVermoegensgegenstand* item = neu->m_setVermoegensgegenstand.At(0);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->IsStored());
  EXPECT_DOUBLE_EQ(item->m_Wert, 306000);
  EXPECT_FALSE(item->IsNichtBekannt(&item->m_Wert));
}
