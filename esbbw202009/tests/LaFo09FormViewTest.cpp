// The eight pages of the form LAFO09 as the person sees and types them: the exchange kinds, the marks that only
// show, the answers of page 3, the split values of page 7 and the linked real-estate return of page 1.
#include <gtest/gtest.h>

#include "esbbw202009/tests/LaFo09Fixture.h"
#include "kvdoc/TDX.h"
#include "mfc/Messages.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"

namespace {
using LaFo09FormViewTest = LaFo09Fixture;
}  // namespace

TEST_F(LaFo09FormViewTest, AnAmountKeepsATypedZeroAndASharePassesOnlyAsAShare) {
  Hof().m_HatVerbindlichkeiten = 1;
  ORMIKBBW202009FormView* view = &Open(&Hof());
  ASSERT_TRUE(Enabled(*view, 15450)) << "claimed Verbindlichkeiten take their amount";
  struct Fall {
    const char* getippt;
    bool flag;
    const char* danach;
  } faelle[] = {{"0", true, "0,00"}, {"", false, ""}};
  for (const Fall& f : faelle) {
    TypeInto(*view, 15450, f.getippt);
    PressButton(*view, 10033);
    EXPECT_EQ(Hof().m_SummeVerbindlichkeiten, 0.0);
    EXPECT_EQ(Hof().GetGetippteNullFlag(&Hof().m_SummeVerbindlichkeiten), f.flag) << f.getippt;
    // The form is closed and opened again so that the text comes from the record and not from what
    // was typed.
    GetDesk().CloseAll();
    view = &Open(&Hof());
    EXPECT_EQ(Text(*view, 15450), f.danach) << "after reopening";
  }

  TypeInto(*view, 19691, "3");
  TypeInto(*view, 19692, "10");
  PressButton(*view, 10033);
  EXPECT_EQ(Hof().m_AnteilZaehler, 3);
  EXPECT_EQ(Hof().m_AnteilNenner, 10);
  EXPECT_EQ(Gespeichert(Hof(), "m_AnteilNenner"), PtValue::Of(int64_t{10}));
  struct Abgelehnt {
    const char* zaehler;
    const char* nenner;
  } abgelehnt[] = {{"3,7", "10"}, {"-1", "5"}, {"3000000000", "10"}, {"11", "10"}};
  for (const Abgelehnt& a : abgelehnt) {
    TypeInto(*view, 19691, a.zaehler);
    TypeInto(*view, 19692, a.nenner);
    // The answer has to be registered before the press, because the message box appears and is
    // answered while the press is being handled.
    User().ExpectMessageBox(kErwartetAnteil, IDOK);
    PressButton(*view, 10033);
    User().VerifyDone();
    EXPECT_EQ(Hof().m_AnteilZaehler, 3) << a.zaehler;
    // The share is refused as a whole: with "-1" and "5" the denominator 5, acceptable by itself,
    // is not taken either.
    EXPECT_EQ(Hof().m_AnteilNenner, 10) << a.zaehler;
    EXPECT_EQ(Text(*view, 19691), "3,00") << "the item shows the field again";
  }
}

TEST_F(LaFo09FormViewTest, AnswerPairsShowTheirBitsAndSaveFromTheMarks) {
  // 17 is 1 + 16, so both answers are set at once, and the form has to show both marks instead of
  // choosing one.
  Hof().m_NichtLafonutzung = 17;
  Hof().m_HatVerbindlichkeiten = 0;
  // The amount contradicts the field, which says there are no Verbindlichkeiten; the form has to
  // follow the field.
  Hof().m_SummeVerbindlichkeiten = 50;
  ORMIKBBW202009FormView& view = Open(&Hof());
  EXPECT_TRUE(Mark(view, 15453));
  EXPECT_TRUE(Mark(view, 15454));
  EXPECT_FALSE(Mark(view, 15451)) << "the mark of the field wins over the amount";
  EXPECT_TRUE(Mark(view, 15452));
  EXPECT_FALSE(Enabled(view, 15450));
  // Ja is ticked already, so this click removes it. Only Nein remains, and storing turns 17 into
  // 16.
  ClickOn(view, 15453);
  PressButton(view, 10033);
  EXPECT_EQ(Hof().m_NichtLafonutzung, 16u);
  EXPECT_EQ(Hof().m_HatVerbindlichkeiten, 0);
  // This pair holds one answer at a time: ticking 15451 also clears 15452, and the stored field
  // becomes 1.
  ClickOn(view, 15451);
  PressButton(view, 10033);
  EXPECT_EQ(Hof().m_HatVerbindlichkeiten, 1);
  EXPECT_FALSE(Mark(view, 15452));
}

TEST_F(LaFo09FormViewTest, WhatTheRecordOrADialogSetsOnPageOneOnlyShows) {
  ORMIKBBW202009FormView& view = Open(&Hof());
  // The Stichtag that Open puts into the master data by default.
  EXPECT_EQ(Text(view, 20948), "15.03.2010");
  EXPECT_EQ(Text(view, 10091), "Finanzamt Musterstadt");
  for (UINT id : {20948u, 10091u, 16210u, 15390u, 15393u, 14317u, 15367u, 15408u, 15409u, 15457u, 18300u, 18310u,
                  17013u, 15463u, 22390u, 15464u, 22392u})
    EXPECT_FALSE(Enabled(view, id)) << id;
  // The master data's valuation path: 1 regular.
  EXPECT_TRUE(Mark(view, 15390));
  EXPECT_TRUE(Mark(view, 14317));
  EXPECT_TRUE(Mark(view, 15367));
  EXPECT_FALSE(Mark(view, 15369));
  EXPECT_TRUE(Mark(view, 15408)) << "no Wirtschaftsgebäude";
  // The counterpart to the list above: items the person fills in directly stay enabled, so a form
  // that is disabled altogether would not pass.
  for (UINT id : {10100u, 19691u, 15400u, 19690u, 17000u, 15453u, 22982u}) EXPECT_TRUE(Enabled(view, id)) << id;
}

TEST_F(LaFo09FormViewTest, AnAnswerOfPageThreeCanOnlyChangeToTheOther) {
  // The last two members say whether each box can be clicked. A single answer locks its own box
  // and leaves the other open; with none (0) or both (17) the two boxes stay open, so the person
  // can still settle the answer.
  struct Fall {
    uint32_t code;
    bool ja, nein, jaAn, neinAn;
  } faelle[] = {{1, true, false, false, true},
                {16, false, true, true, false},
                {0, false, false, true, true},
                {17, true, true, true, true}};
  for (const Fall& f : faelle) {
    // Both fields get the same code, so one opening checks both pairs.
    Hof().m_GemeinTierhaltung = Hof().m_Ueberbestand = f.code;
    ORMIKBBW202009FormView& view = Open(&Hof());
    GoTo(view, 3);
    // The second pair has its ids the other way round: Ja is 15714 and Nein 15713.
    for (auto [ja, nein] : {std::pair{14423u, 14425u}, std::pair{15714u, 15713u}}) {
      EXPECT_EQ(Mark(view, ja), f.ja) << f.code;
      EXPECT_EQ(Mark(view, nein), f.nein) << f.code;
      EXPECT_EQ(Enabled(view, ja), f.jaAn) << f.code;
      EXPECT_EQ(Enabled(view, nein), f.neinAn) << f.code;
    }
    GetDesk().CloseAll();
  }
}

TEST_F(LaFo09FormViewTest, PageSevenShowsTheSplitValuesOnlyWithTheAcquirersShare) {
  // The house as Betriebswohnung and as Wohnteil, each with a proven lower gemeiner Wert (§ 167 Abs. 4); the
  // partner's own ones with their values.
  ORMIKBBW2& haus = *GetFall().m_setBBW2.At(0);
  // The share 1/1 makes the house count as a Betriebswohnung; without it the value below would not
  // be shown.
  haus.m_BetriebswohnungZaehler = haus.m_BetriebswohnungNenner = 1;
  haus.m_BetriebswohnungWert = 1000;
  haus.m_WohnteilWert = 3000;
  Hof().m_AufteilungEingabe2[0] = 200;
  Hof().m_AufteilungEingabe3[0] = 400;
  struct Fall {
    double prozent;
    int32_t zaehler, nenner;
    bool gezeigt;
  } faelle[] = {{0, 0, 0, false}, {0, 1, 0, false}, {0, 1, 4, true}, {25, 0, 0, true}};
  for (const Fall& f : faelle) {
    // All three fields are set in every round, so no share from the sample or from the round
    // before remains.
    Hof().m_AnteilErwerberProzent = f.prozent;
    Hof().m_AnteilErwerberZaehler = f.zaehler;
    Hof().m_AnteilErwerberNenner = f.nenner;
    ORMIKBBW202009FormView& view = Open(&Hof());
    GoTo(view, 7);
    const char* leer = "";
    // The value appears in full, 1 000 and not the quarter of 250: the share decides whether it is
    // shown, not how much of it.
    EXPECT_EQ(Text(view, 16135), f.gezeigt ? "1.000,00000" : leer) << f.zaehler;
    EXPECT_EQ(Text(view, 15461), f.gezeigt ? "200,00000" : leer);
    EXPECT_EQ(Text(view, 16138), f.gezeigt ? "3.000,00000" : leer);
    EXPECT_EQ(Text(view, 15464), f.gezeigt ? "400,00000" : leer);
    GetDesk().CloseAll();
  }
}

TEST_F(LaFo09FormViewTest, PageOneShowsTheOneLinkedReturnAndNothingOfTwo) {
  ORMIKBBW2& haus = *GetFall().m_setBBW2.At(0);
  haus.m_WohnteilKennzeichen = 1;
  haus.m_WohnteilBetrag = 1234;
  haus.m_WohnteilWert = 5000;
  haus.m_WohnteilText = "Altenteil";
  // An amount without a Betriebswohnung share, set to show that the amount alone does not bring up
  // the Betriebswohnung items.
  haus.m_BetriebswohnungBetrag = 99;
  ORMIKBBW202009FormView* view = &Open(&Hof());
  EXPECT_TRUE(Mark(*view, 18300));
  EXPECT_TRUE(Mark(*view, 17011));
  EXPECT_FALSE(Mark(*view, 17013));
  EXPECT_TRUE(Mark(*view, 15462));
  EXPECT_FALSE(Mark(*view, 15463));
  EXPECT_EQ(Text(*view, 22390), "1.234,00");
  EXPECT_EQ(Text(*view, 15464), "5.000,00");
  EXPECT_EQ(Text(*view, 22392), "Altenteil");
  // Not a Betriebswohnung: its items show nothing of the house.
  EXPECT_EQ(Text(*view, 22350), "");
  EXPECT_FALSE(Mark(*view, 17012));
  GetDesk().CloseAll();

  auto* zweites = NeuerDatensatz<ORMIKBBW2>(GetFall().GetBase());
  zweites->m_BetriebswohnungZaehler = zweites->m_BetriebswohnungNenner = 1;
  zweites->m_BetriebswohnungBetrag = 77;
  Hof().m_setBBW2Verbindungen.Append(zweites);
  // Set by hand, because the link is appended directly here and not through the dialog, whose OK
  // would set it.
  Hof().m_HatBetriebswohnung = 1;
  view = &Open(&Hof());
  EXPECT_TRUE(Mark(*view, 15457));
  EXPECT_TRUE(Mark(*view, 18300));
  // With two links the items cannot tell whose values they would show, so all of them stay empty;
  // only the marks for the two roles remain.
  for (UINT id : {17012u, 17010u, 15460u, 15459u, 17013u, 17011u, 15463u, 15462u}) EXPECT_FALSE(Mark(*view, id)) << id;
  for (UINT id : {22350u, 15461u, 22390u, 15464u, 22372u, 22392u}) EXPECT_EQ(Text(*view, id), "") << id;
}

TEST_F(LaFo09FormViewTest, OpeningAndTheHostsRecalculationCalculateTheRecordOnceEach) {
  Hof().m_FlaecheForst[1] = 1.5;
  unsigned long vorher = ORMIKBBW202009::Berechnungen();
  ORMIKBBW202009FormView& view = Open(&Hof());
  EXPECT_EQ(ORMIKBBW202009::Berechnungen(), vorher + 1);
  // 1,5 in the changed element gives 9,79. Raising it to 2 below adds 0,5 and must give 10,29.
  EXPECT_DOUBLE_EQ(Hof().m_SummeFlaecheForst, 9.79);
  Hof().m_FlaecheForst[1] = 2;
  // MAKEWPARAM takes the low word first, so 1044 travels in the high word and the item id is 0.
  view.SendMessage(WM_COMMAND, MAKEWPARAM(0, 1044), 0);
  EXPECT_EQ(ORMIKBBW202009::Berechnungen(), vorher + 2);
  EXPECT_DOUBLE_EQ(Hof().m_SummeFlaecheForst, 10.29);
  EXPECT_FALSE(Doc().IsModified()) << "a calculation is no change of the person's";
}

TEST_F(LaFo09FormViewTest, TheRecalculationValuesTheFarmAndTheStoredCaseKeepsItsValuesAndWhatIsNotKnown) {
  // The sample farm in Oberbayern: Kiefer "I. und besser" 3 ha (26 €/ha); its Fichte "II." becomes 2 ha (75 €/ha).
  ORMIKBBW202009FormView& view = Open(&Hof());
  GoTo(view, 3);
  TypeInto(view, 15690, "2");
  PressButton(view, 10033);  // the typed area reaches the record; the recalculation as one types is not built yet
  unsigned long vorher = ORMIKBBW202009::Berechnungen();
  view.SendMessage(WM_COMMAND, MAKEWPARAM(0, 1044), 0);
  EXPECT_EQ(ORMIKBBW202009::Berechnungen(), vorher + 1);
  const double reingewinn = 75 * 2 * 18.6 + 26 * 3 * 18.6;  // 2 790 + 1 450,80
  // 2 790 + 1 450,80 = 4 240,80: each area times its rate per hectare, capitalized with 18,6.
  EXPECT_DOUBLE_EQ(Hof().m_WerteNutzung[1][0], reingewinn);
  // Its margins are known, the Betriebsform is not: the landwirtschaftliche Nutzung is "nicht bekannt".
  EXPECT_DOUBLE_EQ(Hof().m_SummeStandarddeckungsbeitraege, 20 * 598 + 10.5 * 402 + 12 * 421 + 30 * 636 + 2 * 754);
  EXPECT_TRUE(Hof().IsNichtBekannt(&Hof().m_Betriebsform));
  // The unknown Betriebsform carries over to the value that depends on it. The state is kept per
  // field and asked by the field's address, so the zero or number in the field does not reveal it.
  EXPECT_TRUE(Hof().IsNichtBekannt(&Hof().m_WerteNutzung[0][0]));
  PressButton(view, 10033);
  GetDesk().CloseAll();
  // Reads the stored value, not the one in memory, which would be right even if storing had
  // failed.
  EXPECT_EQ(Gespeichert(Hof(), "m_WerteNutzung[1][0]"), PtValue::Of(reingewinn));
  Open(&Hof());
  // Opening calculates the record again, so the value has to come out the same from the stored
  // entries.
  EXPECT_DOUBLE_EQ(Hof().m_WerteNutzung[1][0], reingewinn);
  EXPECT_TRUE(Hof().IsNichtBekannt(&Hof().m_WerteNutzung[0][0]));
}
