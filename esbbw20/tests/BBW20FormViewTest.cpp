// The four pages of the Land- und forstw. Grundbesitzwert of the law until 2008 at the desk: what the person types,
// clicks and answers, the sums that follow, and the Sondernutzungen annex.
#include <gtest/gtest.h>

#include "frame/grundbesitz/BBW20Mietzeilen.h"
#include "esbbw20/tests/BBW20Fixture.h"
#include <limits>
#include <sstream>

#include "host/SkriptPerson.h"
#include "kvdoc/TDX.h"
#include "kvutil/HostStrings.h"
#include "records/ORMIKNutzungenPacht.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW20a.h"

namespace {
using BBW20FormViewTest = BBW20Fixture;

// The page buttons lie side by side, so page 1 is 10902 and page 4 is 10905. FindItem sees the
// items of the page that is open, so a test goes to an item's page before it types or clicks
// there.
void Seite(ORMIKBBW20FormView& view, int seite) { PressButton(view, 10901 + static_cast<UINT>(seite)); }
}  // namespace

// 80 × 6,5 = 520. The sum is checked on the screen right after typing and again after the form was
// closed and opened anew. The detour over page 3 and the Hopfen answer shows that leaving page 1
// loses nothing.
TEST_F(BBW20FormViewTest, ARentTypedOnPageOneSurvivesStoreAndReopening) {
  ORMIKBBW20FormView* view = Open(&Hof());
  ASSERT_NE(view, nullptr);
  TypeInto(*view, 10100, "Musterdorf");
  TypeInto(*view, 22451, "80");
  TypeInto(*view, 22587, "6,5");
  // Five decimals while the product is freshly worked out; the same amount read back after
  // reopening has two.
  EXPECT_EQ(Text(*view, 22591), "520,00000");
  Seite(*view, 3);
  ClickOn(*view, 18332);
  PressButton(*view, 10033);
  GetDesk().CloseAll();
  EXPECT_TRUE(GetDesk().OpenDocuments().empty());
  EXPECT_EQ(Hof().m_Ort.str(), "Musterdorf");
  view = Open(&Hof());
  EXPECT_EQ(Text(*view, 22591), "520,00") << "the row's rent is kept";
  EXPECT_EQ(Text(*view, 22587), "6,50");
  EXPECT_EQ(Text(*view, 22646), "520,00") << "and added up in the page's sum";
}

// The change falls between 31.12.2006 and 1.1.2007, so the first two cases stand on either side of
// it. An empty Stichtag behaves like 2007.
TEST_F(BBW20FormViewTest, TheStichtagChoosesLayoutRentRowsAndWhereTheLandValueShows) {
  struct Fall {
    PtDate stichtag;
    const char* layout;
    // Rows are counted on from page 1 to page 2: 3 and 2 give rows 0 to 2 and 3 to 4, while 5 and
    // 4 give rows 0 to 4 and 5 to 8.
    int zeilen1, zeilen2;
    int bodenwertSeite, bauSeite;
  } faelle[] = {
      {PtDate(2006, 12, 31), "*BBW20_1.RRC", 3, 2, 2, 3},
      {PtDate(2007, 1, 1), "*LAND_1.RRC", 5, 4, 1, 2},
      {PtDate(), "*LAND_1.RRC", 5, 4, 1, 2},
  };
  using namespace BBW20Mietzeilen;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.layout);
    ORMIKBBW20FormView* view = Open(&Hof(), f.stichtag);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetLayoutName(), f.layout);
    const bool neu = f.zeilen1 == 5;
    for (int seite = 1; seite <= 4; ++seite) {
      Seite(*view, seite);
      // A half-open range: for 2007 page 2 gets 5 up to but not including 9. On pages 3 and 4 bis
      // is 0 and lies below von, so the row loop does not run.
      const int von = seite == 1 ? 0 : f.zeilen1, bis = seite == 1 ? f.zeilen1 : seite == 2 ? f.zeilen1 + f.zeilen2 : 0;
      for (int row = von; row < bis; ++row) {
        const Zeile2007 z2007 = Wohnung2007(row);
        const ZeileAlt zAlt = WohnungAlt(row);
        // The two row types are arrays of different length, 8 and 12 ids, so the chosen one is
        // copied into a vector that one loop can walk.
        const auto ids = neu ? std::vector<UINT>(z2007.begin(), z2007.end()) : std::vector<UINT>(zAlt.begin(), zAlt.end());
        // An id of 0 marks a place the row has no item for, as the last two of row 4 in the 2007
        // layout, and is passed over.
        for (UINT id : ids)
          if (id) {
            EXPECT_NE(view->FindItem(id), nullptr) << "row " << row << " item " << id;
          }
      }
      // Checked on all four pages, so the item must be there on its own page and absent on the
      // other three.
      EXPECT_EQ(view->FindItem(14500) != nullptr, seite == f.bodenwertSeite) << "page " << seite;
      EXPECT_EQ(view->FindItem(22250) != nullptr, seite == f.bauSeite) << "page " << seite;
    }
    // The form has to go before the next case, which opens the same record under another Stichtag.
    GetDesk().DiscardAll();
  }
  // The ids the layouts name.
  EXPECT_EQ(Wohnung2007(4), (Zeile2007{22512, 22513, 22505, 22511, 22636, 22632, 0, 0}));
  EXPECT_EQ(Wohnung2007(8), (Zeile2007{20160, 20162, 20164, 20168, 20174, 20172, 20170, 20176}));
  EXPECT_EQ(WohnungAlt(2),
            (ZeileAlt{22405, 22411, 22413, 22415, 22417, 22419, 22559, 22561, 22704, 22706, 22834, 22836}));
  EXPECT_EQ(WohnungAlt(4),
            (ZeileAlt{22445, 22451, 22453, 22455, 22457, 22459, 22540, 22542, 22685, 22687, 22815, 22817}));
}

// The set starts with one row, W0, and 22385 belongs to row 1, which has no record yet. Empty text
// followed by storing must leave the set at one; only real text adds the second.
TEST_F(BBW20FormViewTest, ARowBeyondTheSetIsCreatedByTypingIntoItAndClearingCreatesNothing) {
  ORMIKBBW20* hof = MusterFall::LandUndForstBis2008(GetFall());
  auto* raum = NeuerDatensatz<ORMIKRaum>(GetFall().GetBase());
  raum->m_Angabe1Text = "W0";
  hof->m_objWohnteil.m_setRaum.Append(raum);
  // Owner and row are stored first, so that the later comparison of stored members starts from a
  // record that exists.
  ASSERT_EQ(FallModul::StoreDeep(hof), 0);
  ORMIKBBW20FormView* view = Open(hof, PtDate(2006, 12, 31));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Text(*view, 22385), "") << "row 1 is shown empty";
  TypeInto(*view, 22385, "");
  PressButton(*view, 10033);
  EXPECT_EQ(Zeilen(*hof), std::vector<std::string>{"W0"});
  TypeInto(*view, 22385, "W1");
  PressButton(*view, 10033);
  EXPECT_EQ(Zeilen(*hof), (std::vector<std::string>{"W0", "W1"}));
  // Compares the stored member ids with those in memory; a row that was only appended in memory
  // would pass the check before this one but fail here.
  EXPECT_EQ(GespeicherteMitglieder(*hof, "m_objWohnteil.m_setRaum"), hof->m_objWohnteil.m_setRaum.Ids());
  GetDesk().CloseAll();
  view = Open(hof, PtDate(2006, 12, 31));
  EXPECT_EQ(Text(*view, 22385), "W1");
}

// Item 22262 is on both pages with different meanings. Round 0 types the two values; round 1 types
// nothing and only loads and stores both pages, so a page that wrote its item into the other
// page's field would spoil a value there.
TEST_F(BBW20FormViewTest, In2007TheDateOfPageOneAndTheNumberOfPageTwoAtItem22262BothSurvive) {
  // With 256 the construction block of page 2 can be used and 18423 clicked; with 16, as in the
  // next test, it is disabled.
  Hof().m_Bebauung = 256;
  for (int runde = 0; runde < 2; ++runde) {
    ORMIKBBW20FormView* view = Open(&Hof());
    ASSERT_NE(view, nullptr);
    if (runde == 0) TypeInto(*view, 22262, "01.02.2003");
    PressButton(*view, 10033);
    Seite(*view, 2);
    if (runde == 0) {
      ClickOn(*view, 18423);
      TypeInto(*view, 22262, "7");
    }
    PressButton(*view, 10033);
    GetDesk().CloseAll();
  }
  EXPECT_EQ(Hof().m_objWohnteil.m_Bezugsfertigkeit[1], PtDate(2003, 2, 1));
  EXPECT_EQ(Hof().m_objWohnteil.m_InBebauungZahl[1], 7);
  EXPECT_EQ(Hof().m_Bebauung, 256u) << "saving page 2 leaves the kind of property alone";
}

// The record starts with construction data that does not fit its kind, 16. Going to page 2 is
// enough to clear m_InBebauung in the record, before anything is stored; the storing at the end
// must leave the kind itself alone.
TEST_F(BBW20FormViewTest, PageTwoOfARecordNotInConstructionClearsTheConstructionBlock) {
  Hof().m_Bebauung = 16;
  Hof().m_objWohnteil.m_InBebauung = 3;
  Hof().m_objWohnteil.m_InBebauungBetrag1[0] = 500;
  ORMIKBBW20FormView* view = Open(&Hof());
  Seite(*view, 2);
  EXPECT_EQ(Hof().m_objWohnteil.m_InBebauung, 0u);
  EXPECT_FALSE(view->GetXItemMark(18422));
  EXPECT_EQ(Text(*view, 22240), "");
  for (UINT id : {18422u, 18423u, 22240u, 18424u, 18426u}) EXPECT_FALSE(view->FindItem(id)->IsEnabled()) << id;
  PressButton(*view, 10033);
  EXPECT_EQ(Hof().m_Bebauung, 16u);
}

// The annex hangs on four Ja/Nein questions: the first Ja creates it, a further Ja keeps the same
// one, and it goes only when all four read Nein. Creation and deletion both reach the stored owner
// at once, without the store button.
TEST_F(BBW20FormViewTest, TheSondernutzungAnswersCreateAndDeleteTheAnnex) {
  ORMIKBBW20FormView* view = Open(&Hof());
  Seite(*view, 3);
  ASSERT_EQ(Hof().m_objBBW20a, nullptr);
  ClickOn(*view, 18332);  // Hopfen Ja
  ORMIKBBW20a* erste = Hof().m_objBBW20a;
  ASSERT_NE(erste, nullptr);
  EXPECT_TRUE(erste->IsStored());
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(Hof().m_SondernutzungHopfen, 1u);
  EXPECT_EQ(Gespeichert(Hof(), "m_objBBW20a"), PtValue::Of(int64_t{erste->GetObjectId()})) << "stored with its owner";
  // Kept as a number, because the annex is deleted further down and the pointer must not be
  // followed after that.
  const auto alteId = erste->GetObjectId();
  ClickOn(*view, 18336);  // Spargel Ja
  EXPECT_EQ(Hof().m_objBBW20a, erste) << "no second annex";
  // Three Nein and one unanswered keep it.
  ClickOn(*view, 18334);
  ClickOn(*view, 18338);
  ClickOn(*view, 18354);
  EXPECT_EQ(Hof().m_objBBW20a, erste);
  // Creating the annex already set the flag; it is reset so that the check after the fourth Nein
  // proves the deletion sets it by itself.
  Doc().SetModifiedFlag(FALSE);
  ClickOn(*view, 18358);
  EXPECT_EQ(Hof().m_objBBW20a, nullptr) << "four Nein delete it without a question";
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_NE(Gespeichert(Hof(), "m_objBBW20a"), PtValue::Of(int64_t{alteId}))
      << "the stored record names no annex that is gone";
  // A Ja after the deletion must create an annex again, so the form may not hold on to the old
  // one.
  ClickOn(*view, 18352);  // Weinbau Ja
  ASSERT_NE(Hof().m_objBBW20a, nullptr);
  EXPECT_EQ(Hof().m_SondernutzungWeinbau, 1u);
  PressButton(*view, 10033);
  GetDesk().CloseAll();
  view = Open(&Hof());
  Seite(*view, 3);
  EXPECT_TRUE(view->GetXItemMark(18352)) << "the answer survives closing and reopening";
  EXPECT_FALSE(view->GetXItemMark(18354));
}

TEST_F(BBW20FormViewTest, ZivilschutzAndVerkehrswertAnswers) {
  struct Fall {
    PtDate stichtag;
    // Whether the Ja mark of the Verkehrswert, 22970, is still enabled once it has been clicked.
    bool jaWiederFrei;
  } faelle[] = {{PtDate(2008, 12, 31), false}, {PtDate(), true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.stichtag.ToString());
    // Both rounds share one record, and the first ends by storing Nein (16). The starting values
    // are therefore set anew in each round.
    Hof().m_objWohnteil.m_Zivilschutz = 1;
    Hof().m_objWohnteil.m_ZivilschutzNutzung = 16;
    Hof().m_objWohnteil.m_VerkehrswertJaNein = 0;
    Hof().m_objWohnteil.m_Verkehrswert = 0;
    ORMIKBBW20FormView* view = Open(&Hof(), f.stichtag);
    Seite(*view, 3);
    EXPECT_TRUE(view->GetXItemMark(22960));
    ClickOn(*view, 22950);
    EXPECT_EQ(Hof().m_objWohnteil.m_ZivilschutzNutzung, 0u) << "cleared in the record at once";
    EXPECT_FALSE(view->GetXItemMark(22960));
    EXPECT_FALSE(view->FindItem(22960)->IsEnabled());
    ClickOn(*view, 22970);
    EXPECT_EQ(view->FindItem(22970)->IsEnabled(), f.jaWiederFrei);
    // An amount has to be there, or the emptied item after Nein would prove nothing.
    TypeInto(*view, 22980, "250.000");
    // Read after the amount is typed, so that only the calculation started by the Nein is counted.
    const unsigned long vorher = ORMIKBBW20::Berechnungen();
    ClickOn(*view, 22975);
    EXPECT_EQ(ORMIKBBW20::Berechnungen(), vorher + 1);
    EXPECT_EQ(Text(*view, 22980), "");
    EXPECT_FALSE(view->FindItem(22980)->IsEnabled());
    PressButton(*view, 10033);
    EXPECT_EQ(Hof().m_objWohnteil.m_VerkehrswertJaNein, 16u);
    GetDesk().DiscardAll();
  }
}

// Percentage and fraction exclude each other: typing the numerator or denominator empties the
// percentage, and typing a percentage empties both parts of the fraction. The record is checked
// without storing, so these changes must reach it as they are typed.
TEST_F(BBW20FormViewTest, TheErbbaurechtShareIsAPercentageOrAFraction) {
  // With 1 the share items are open; a 16 here would disable them.
  Hof().m_objErbbaurecht.m_Entschaedigung = 1;
  Hof().m_objErbbaurecht.m_AnteilProzent = 25;
  ORMIKBBW20FormView* view = Open(&Hof());
  Seite(*view, 3);
  ORMIKErbbaurecht& e = Hof().m_objErbbaurecht;
  TypeInto(*view, 21485, "1");
  TypeInto(*view, 21490, "2");
  EXPECT_EQ(Text(*view, 10015), "");
  EXPECT_EQ(e.m_AnteilProzent, 0);
  EXPECT_EQ(e.m_AnteilZaehler, 1);
  EXPECT_EQ(e.m_AnteilNenner, 2);
  TypeInto(*view, 10015, "50");
  EXPECT_EQ(Text(*view, 21485), "");
  EXPECT_EQ(Text(*view, 21490), "");
  EXPECT_EQ(e.m_AnteilProzent, 50);
  EXPECT_EQ(e.m_AnteilZaehler, 0);
  // The message must be announced before the typing that raises it. "1,5" is no whole number, so
  // it is refused and the 50 percent typed before stays.
  User().ExpectMessageBox(ErwartetGanzzahl(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()).str(), IDOK);
  TypeInto(*view, 21485, "1,5");
  EXPECT_EQ(e.m_AnteilZaehler, 0);
  EXPECT_EQ(e.m_AnteilProzent, 50);
  GetDesk().DiscardAll();
}

// The calculation counter is read before and after one field change. A change that sets off
// further updates must still come to one calculation, and three of the cases to none.
TEST_F(BBW20FormViewTest, AFieldChangeRunsItsUpdateAndCalculatesAtMostOnce) {
  struct Fall {
    PtDate stichtag;
    int seite;
    UINT id;
    const char* text;
    unsigned long berechnungen;
    UINT ergebnis;  // an item that shows the result, 0 for none
    // The text to find in ergebnis; with nullptr no text is compared.
    const char* zeigt;
  } faelle[] = {
      {PtDate(2008, 3, 15), 1, 22431, "3", 1, 0, nullptr},
      {PtDate(2008, 3, 15), 1, 22572, "4,5", 1, 22576, "13,50000"},
      {PtDate(2006, 12, 31), 1, 22531, "100", 1, 22646, nullptr},
      {PtDate(2006, 12, 31), 2, 22431, "2", 1, 0, nullptr},
      {PtDate(2006, 12, 31), 2, 22527, "100", 0, 22644, nullptr},
      {PtDate(2008, 3, 15), 4, 14365, "5", 0, 14363, nullptr},
      {PtDate(2008, 3, 15), 3, 22980, "5", 0, 0, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.id) + " " + f.stichtag.ToString());
    // 22980 is open only while the answer is not Nein, so the last case needs a Ja.
    Hof().m_objWohnteil.m_VerkehrswertJaNein = 1;
    ORMIKBBW20FormView* view = Open(&Hof(), f.stichtag);
    Seite(*view, f.seite);
    // The rent needs an area to give a sum: 3 × 4,5 = 13,5. It is typed before the counter is
    // read, so its own calculation stays out of the count.
    if (f.id == 22572) TypeInto(*view, 22431, "3");
    const unsigned long vorher = ORMIKBBW20::Berechnungen();
    TypeInto(*view, f.id, f.text);
    EXPECT_EQ(ORMIKBBW20::Berechnungen() - vorher, f.berechnungen);
    // Typing a value into 14365 also ticks the mark that belongs to it.
    if (f.id == 14365) {
      EXPECT_TRUE(view->GetXItemMark(14363));
    }
    if (f.zeigt) {
      EXPECT_EQ(Text(*view, f.ergebnis), f.zeigt);
    }
    GetDesk().DiscardAll();
  }
}

TEST_F(BBW20FormViewTest, AbschlussDerBaumassnahmeOpensInTheLayoutOfTheLawAndShowsTheDateAlsoAfterCancel) {
  struct Fall {
    PtDate stichtag;
    const char* layout;
  } faelle[] = {{PtDate(2008, 12, 31), "*BBWE.RRC"}, {PtDate(), "*BBWE_1.RRC"}};
  for (const Fall& f : faelle) {
    Hof().m_objWohnteil.m_DatumAbschlussBau[0] = PtDate(2004, 6, 1);
    ORMIKBBW20FormView* view = Open(&Hof(), f.stichtag);
    // Empties only the screen; the record keeps its date. The text found after the dialog can then
    // only come from the form showing the record again.
    view->SetXItemText(22340, "");
    std::string layout;
    // The script is set up first because the button does not return until the dialog has ended. If
    // the dialog were no CNFormBase, layout would stay empty and the comparison below would fail.
    User().ExpectDialog("Abschluß der Baumaßnahme", [&](CDialog& d) {
      if (auto* form = dynamic_cast<CNFormBase*>(&d)) layout = form->GetLayoutName().str();
      UserInput::Press(d, IDCANCEL);
    });
    PressButton(*view, 11170);
    EXPECT_EQ(layout, f.layout);
    EXPECT_EQ(Text(*view, 22340), "01.06.2004");
    GetDesk().DiscardAll();
  }
}

// The session runs as a text script: a rent on page 1, then 10904 for page 3, Hopfen Ja, store and
// close. The results are looked up in the stored record and in a form opened afterwards.
TEST_F(BBW20FormViewTest, ASessionTypesARentAndAnswersAndBothAreThereWhenTheFormOpensAgain) {
  std::istringstream in("open BBW20 1\ntype 22572 6,00\npress 10904\nclick 18332\npress 10033\nclose\n");
  SkriptPerson person;
  std::string fehler;
  ASSERT_TRUE(person.Lesen(in, fehler)) << fehler;
  {
    // The scripted person gets a desk of its own, which the inner block ends before the fixture's
    // desk opens the same record.
    Desk desk(&person);
    EXPECT_TRUE(person.Spielen(GetModul(), desk, fehler)) << fehler;
  }
  EXPECT_EQ(Gespeichert(Hof(), "m_SondernutzungHopfen"), PtValue::Of(int64_t{1}));
  ORMIKBBW20FormView* view = Open(&Hof());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Text(*view, 22572), "6,00");
  Seite(*view, 3);
  EXPECT_TRUE(view->GetXItemMark(18332));
  EXPECT_NE(Hof().m_objBBW20a, nullptr);
}

// One round has a leased area, the other none. The marks are read only after closing and
// reopening, so they must follow from the record: a typed zero has to be told apart from an item
// left empty, as 14363 shows.
TEST_F(BBW20FormViewTest, PageFourShowsTheLeaseLineOnlyWithLeasedAreasAndMarksFromAValueOrATypedZero) {
  for (bool gepachtet : {true, false}) {
    // All rows are set to zero first, since the sample brings a leased area of its own and one
    // such row would be enough to show the line.
    for (auto* e : Hof().m_setNutzungenPacht.Elements()) {
      static_cast<ORMIKNutzungenPacht*>(e)->m_FlaecheZupacht = 0;
      static_cast<ORMIKNutzungenPacht*>(e)->m_FlaecheVerpachtet = 0;
    }
    if (gepachtet) Hof().m_setNutzungenPacht.At(0)->m_FlaecheZupacht = 6;
    ORMIKBBW20FormView* view = Open(&Hof());
    Seite(*view, 4);
    EXPECT_EQ(Text(*view, 14794), gepachtet ? GetHostString(31222).str() : "");
    TypeInto(*view, 14369, "0");
    TypeInto(*view, 14373, "12");
    PressButton(*view, 10033);
    GetDesk().CloseAll();
    view = Open(&Hof());
    Seite(*view, 4);
    EXPECT_TRUE(view->GetXItemMark(14367)) << "a typed zero";
    EXPECT_TRUE(view->GetXItemMark(14371)) << "a value";
    EXPECT_FALSE(view->GetXItemMark(14363));
    GetDesk().CloseAll();
  }
}

// A click on a second mark of a group clears the first, and a click on the ticked mark leaves
// none, code 0. The answer 10012 writes 16, empties the share and closes its three items; 10013
// writes 1 and opens them again without bringing the 25 back.
TEST_F(BBW20FormViewTest, TheExclusiveMarkGroupsOfPageThreeWriteTheirCodes) {
  Hof().m_objErbbaurecht.m_Entschaedigung = 1;
  Hof().m_objErbbaurecht.m_AnteilProzent = 25;
  ORMIKBBW20FormView* view = Open(&Hof());
  Seite(*view, 3);
  ClickOn(*view, 22205);
  ClickOn(*view, 22215);
  EXPECT_FALSE(view->GetXItemMark(22205));
  EXPECT_EQ(Hof().m_objWohnteil.m_Sonderfall, 16384u);
  ClickOn(*view, 22215);
  EXPECT_EQ(Hof().m_objWohnteil.m_Sonderfall, 0u) << "unticked";
  ClickOn(*view, 10012);  // kein Entschädigungsanspruch
  EXPECT_EQ(Hof().m_objErbbaurecht.m_Entschaedigung, 16u);
  EXPECT_FALSE(view->GetXItemMark(10013));
  EXPECT_EQ(Text(*view, 10015), "");
  for (UINT id : {10015u, 21485u, 21490u}) EXPECT_FALSE(view->FindItem(id)->IsEnabled()) << id;
  ClickOn(*view, 10013);
  EXPECT_EQ(Hof().m_objErbbaurecht.m_Entschaedigung, 1u);
  for (UINT id : {10015u, 21485u, 21490u}) EXPECT_TRUE(view->FindItem(id)->IsEnabled()) << id;
  ClickOn(*view, 22275);  // Erbbaurecht Nein
  EXPECT_EQ(Hof().m_objErbbaurecht.m_ErbbaurechtJaNein, 16u);
  PressButton(*view, 10033);
  GetDesk().CloseAll();
  view = Open(&Hof());
  Seite(*view, 3);
  EXPECT_TRUE(view->GetXItemMark(10013));
  EXPECT_TRUE(view->GetXItemMark(22275));
  EXPECT_EQ(Text(*view, 10015), "") << "the percentage emptied with kein Anspruch reached the record on storing";
}

// A rent typed into a row of page 1 values the Wohnteil at once: 100 m² at 5 € = 500 a month, 6 000 a year × 12,5
// = 75 000, completed this year and without surcharge or tie; with the sample's Betriebsteil of 48 037 the
// Grundbesitzwert is 123 037, and the stored form gives its asset item 123 000 (§ 139).
TEST_F(BBW20FormViewTest, ARentTypedValuesTheOwnerAndAStoredFormGivesTheAssetItemItsValue) {
  Hof().m_objWohnteil.m_Bezugsfertigkeit[0] = PtDate(2008, 1, 1);
  ORMIKBBW20FormView* view = Open(&Hof());
  ASSERT_NE(view, nullptr);
  // The area alone already calculates, so it is typed before the counter is read and the rent must
  // add exactly one.
  TypeInto(*view, 22431, "100");
  const unsigned long vorher = ORMIKBBW20::Berechnungen();
  TypeInto(*view, 22572, "5");
  EXPECT_EQ(ORMIKBBW20::Berechnungen(), vorher + 1);
  EXPECT_DOUBLE_EQ(Hof().m_objWohnteil.m_Ausgangswert[0], 75000);
  EXPECT_DOUBLE_EQ(Hof().m_WertWohnteil, 75000);
  EXPECT_DOUBLE_EQ(Hof().m_Grundbesitzwert, 75000 + 48037);
  ERBVermoegensgegenstand* posten = Hof().m_setVermoegensgegenstand.At(0);
  PressButton(*view, 10033);
  EXPECT_FALSE(Doc().IsModified());
  // Read from storage, not from the object: 123 037 is rounded down to full thousands on the way
  // to the asset item, while the Grundbesitzwert itself keeps the exact sum.
  EXPECT_EQ(Gespeichert(*posten, "m_Wert"), PtValue::Of(123000.0));
}
