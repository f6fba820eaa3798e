// What the 2009 form does as the person types and clicks: the totals of a page, the livestock units, the split of
// page 7, the answer pairs and the form's menu.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "esbbw202009/src/LaFo09ItemIds.h"
#include "esbbw202009/tests/LaFo09Fixture.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKBBW2.h"

using namespace LaFo09ItemIds;

namespace {
using LaFo09EingabeTest = LaFo09Fixture;

// Returns the shown texts in the order of the ids, so two snapshots of a page can be compared as a
// whole.
std::vector<std::string> Texte(CNFormBase& form, const std::vector<UINT>& ids) {
  std::vector<std::string> t;
  for (UINT id : ids) t.push_back(form.GetXItemText(id).str());
  return t;
}
}  // namespace

TEST_F(LaFo09EingabeTest, ATypedItemShowsItsPageTotalsAfterOneCalculationAndStoreAndReopeningShowTheSame) {
  struct Zeile {
    int seite;
    UINT item;
    const char* text;
    std::vector<UINT> ergebnisse;  // empty: the item recalculates nothing
  } zeilen[] = {
      {2, 15470, "12,5", {15478, 15490}},
      {2, Kultur(0), "3", {}},
      {4, 15715, "4", {15658, 15723, 15858}},
      {5, 15900, "1,5", {15882, 15908, 16083, 15944, 15980}},
      {6, 15996, "2", {16004}},
      {6, 16000, "0,5", {16004}},
      {7, 16143, "10", {16142, 16144, 16146, 16148, 16150, 16152, 16154, 16156, 16158}},
      {8, 16159, "20", {16160, 16162, 16203, 16212, 16229}},
      {8, 16202, "100", {16160, 16203, 16229}},
      {8, 16227, "1000", {16228, 16229}},
      {1, 10100, "Neuort", {}},
  };
  ORMIKBBW202009FormView* view = &Open(&Hof(), PtDate(2012, 1, 1));
  // The rows build on each other: each one stores its entry into the same farm, and the next row
  // starts from that state.
  for (const Zeile& z : zeilen) {
    GoTo(*view, z.seite);
    const std::vector<std::string> vorher = Texte(*view, z.ergebnisse);
    // The counter keeps running over openings and rows, so only the difference across the one
    // entry says anything. It is read after the page change and before typing.
    const unsigned long n = ORMIKBBW202009::Berechnungen();
    TypeInto(*view, z.item, z.text);
    // One entry may renew many results, nine for item 16143, yet it may cost only one calculation.
    // Items without results, such as the Ort, must cost none.
    EXPECT_EQ(ORMIKBBW202009::Berechnungen() - n, z.ergebnisse.empty() ? 0u : 1u) << z.item;
    const std::vector<std::string> gezeigt = Texte(*view, z.ergebnisse);
    if (!z.ergebnisse.empty()) {
      // The lists are compared as a whole, so one changed text is enough; a result that happens to
      // keep its value does not fail the row.
      EXPECT_NE(gezeigt, vorher) << z.item << " shows its totals at once";
    }
    // 10033 stores the form into the record. CloseAll then ends the view, so the pointer has to be
    // set anew before the next access.
    PressButton(*view, 10033);
    GetDesk().CloseAll();
    view = &Open(&Hof(), PtDate(2012, 1, 1));
    GoTo(*view, z.seite);
    EXPECT_EQ(Texte(*view, z.ergebnisse), gezeigt) << z.item;
  }
  // The typed 12,5 replaces one part of the total; the other part is read from the record, so the
  // expectation does not depend on the sample's figure.
  EXPECT_DOUBLE_EQ(Hof().m_EigentumsflaecheLandwirtschaft, 12.5 + Hof().m_FlaecheLandwirtschaft[1]);
  GoTo(*view, 8);
  // 20 × 0,08 = 1,6, shown with five decimals. The key is known for the Stichtag 2012 used here;
  // the next test has the same entry with a Stichtag in 2010.
  EXPECT_EQ(Text(*view, 16160), "1,60000") << "20 Alpakas of 0,08 VE";
}

TEST_F(LaFo09EingabeTest, LivestockUnitsBeforeTheKnownKeysShowNichtBekannt) {
  ORMIKBBW202009FormView& view = Open(&Hof(), PtDate(2010, 3, 15));
  GoTo(view, 8);
  TypeInto(view, 16159, "20");
  EXPECT_EQ(Text(view, 16160), "nicht bekannt");
  // The unknown result of one row carries over into the page's last result, which must not show a
  // sum of the known rows alone.
  EXPECT_EQ(Text(view, 16229), "nicht bekannt");
  GoTo(view, 7);
  TypeInto(view, 16141, "30");
  // The same Stichtag still gives a value here, so "nicht bekannt" on page 8 comes from its keys
  // and not from the date alone. 30 passes the step at 20: the first 20 count 10 each, the other
  // 10 count 7 each.
  EXPECT_EQ(Text(view, 16142), "270,00000") << "the steps of § 169 hold from 2009: 20 × 10 + 10 × 7";
}

TEST_F(LaFo09EingabeTest, TheSplitOfPageSevenAddsToTheLastCalculationAndWithoutAShareShowsZero) {
  // The share can be given as a percentage or as a fraction, and either one counts alone, so both
  // are cleared to start without a share.
  Hof().m_AnteilErwerberProzent = 0;
  Hof().m_AnteilErwerberZaehler = Hof().m_AnteilErwerberNenner = 0;
  // The house is a Betriebswohnung too, proven to be worth 1 000 (§ 167 Abs. 4); the partner's own Betriebswohnung
  // 80 less 30 of debts.
  ORMIKBBW2& haus = *GetFall().m_setBBW2.At(0);
  haus.m_BetriebswohnungZaehler = haus.m_BetriebswohnungNenner = 1;
  haus.m_BetriebswohnungWert = 1000;
  Hof().m_AufteilungEingabe2[0] = 80;
  Hof().m_AufteilungEingabe2[1] = 30;
  ORMIKBBW202009FormView& view = Open(&Hof());
  GoTo(view, 7);
  // Read after Open, because opening the form calculates the record once itself.
  const unsigned long n = ORMIKBBW202009::Berechnungen();
  // A numerator without a denominator is no share yet. The entry still refreshes the split, which
  // turns the items to zero.
  TypeInto(view, 19715, "1");
  EXPECT_EQ(ORMIKBBW202009::Berechnungen(), n) << "the split is not calculated";
  for (UINT id : {16135u, 15461u, 16138u, 15464u}) EXPECT_EQ(Text(view, id), "0,00000") << id;
  TypeInto(view, 19716, "2");
  // 1 000 of the house plus the partner's 80 − 30 = 50 give 1 050; item 15461 shows the 50 alone.
  EXPECT_EQ(Text(view, 16135), "1.050,00000");
  EXPECT_EQ(Text(view, 15461), "50,00000");
}

TEST_F(LaFo09EingabeTest, AnAnswerPairTakesOneAnswerAndMarksTheDocumentModified) {
  struct Paar {
    int seite;
    UINT ja, nein;
    // A pointer to member lets one loop body set and read the field that belongs to each pair.
    uint32_t ORMIKBBW202009::*feld;
  } paare[] = {
      {1, 15453, 15454, &ORMIKBBW202009::m_NichtLafonutzung}, {3, 14423, 14425, &ORMIKBBW202009::m_GemeinTierhaltung},
      {3, 15714, 15713, &ORMIKBBW202009::m_Ueberbestand},     {4, 15849, 15848, &ORMIKBBW202009::m_ForstUeberbestand},
      {5, 15899, 15898, &ORMIKBBW202009::m_WeinbauUeberbestand},
  };
  for (const Paar& p : paare) {
    // Without an answer both boxes start enabled. A stored 1 would leave Ja disabled, and the
    // first click could not be made.
    Hof().*p.feld = 0;
    ORMIKBBW202009FormView& view = Open(&Hof());
    GoTo(view, p.seite);
    // The order matters: the click on Ja disables Ja and leaves Nein enabled, so the second round
    // can click Nein. Ja is stored as 1, Nein as 16.
    for (auto [geklickt, anderes, code] : {std::tuple{p.ja, p.nein, 1u}, std::tuple{p.nein, p.ja, 16u}}) {
      // Cleared before each click, so the second answer has to set the flag again by itself.
      Doc().SetModifiedFlag(FALSE);
      ClickOn(view, geklickt);
      EXPECT_EQ(Hof().*p.feld, code) << geklickt;
      EXPECT_TRUE(Mark(view, geklickt));
      EXPECT_FALSE(Mark(view, anderes)) << geklickt;
      EXPECT_FALSE(Enabled(view, geklickt));
      EXPECT_TRUE(Enabled(view, anderes));
      // The clicked box becomes disabled and cannot keep the focus, so the focus moves to the
      // other answer.
      EXPECT_EQ(view.GetFocusItemId(), anderes) << geklickt;
      EXPECT_TRUE(Doc().IsModified()) << geklickt;
    }
    // The clicks leave the document modified and nothing here stores it, so it is discarded before
    // the next pair opens.
    GetDesk().DiscardAll();
  }
}

TEST_F(LaFo09EingabeTest, FlaechenAndereZweckeKeepsTheAnswerClickedAgainAndTakesTheOther) {
  Hof().m_FlaechenAndereZwecke = 16;
  ORMIKBBW202009FormView& view = Open(&Hof());
  ClickOn(view, 15456);
  EXPECT_TRUE(Mark(view, 15456)) << "Nein clicked again stays ticked";
  EXPECT_EQ(Hof().m_FlaechenAndereZwecke, 16u);
  // Reset here so that the last check speaks for the click on Ja alone.
  Doc().SetModifiedFlag(FALSE);
  ClickOn(view, 15455);
  EXPECT_EQ(Hof().m_FlaechenAndereZwecke, 1u);
  EXPECT_TRUE(Mark(view, 15455));
  EXPECT_FALSE(Mark(view, 15456));
  EXPECT_TRUE(Enabled(view, 15456)) << "this pair disables nothing";
  EXPECT_TRUE(Doc().IsModified());
}

TEST_F(LaFo09EingabeTest, TheMenuHasTheEightPagesAndTheMasterDataFlagged) {
  ORMIKBBW202009FormView& view = Open(&Hof());
  const TMenuItem* menu = view.GetMenuTree().GetRoot();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetID(), 1u);
  EXPECT_EQ(menu->GetText(), "Menu");
  std::vector<std::tuple<UINT, std::string, bool>> eintraege;
  for (const TMenuItem& m : menu->GetChildren()) eintraege.emplace_back(m.GetID(), m.GetText().str(), m.GetFlag());
  std::vector<std::tuple<UINT, std::string, bool>> erwartet;
  // The ids run from 10902 for page 1 to 10909 for page 8, the same ones that GoTo presses.
  for (UINT k = 1; k <= 8; ++k) erwartet.emplace_back(10901 + k, "Seite &" + std::to_string(k), false);
  erwartet.emplace_back(10441, "&Stammdaten", true);
  // Comparing whole lists also catches a wrong order and surplus entries.
  EXPECT_EQ(eintraege, erwartet);
}
