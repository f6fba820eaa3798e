// "Angaben zur Zu- und Verpachtung" from page 4 of the form: the uses with leased areas, their regions, which items
// the areas open, the standard shares the data library does not know, and what OK and Cancel leave in the rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esbbw20/tests/BBW20Fixture.h"
#include "frame/ORMIKFormView.h"
#include "records/ORMIKNutzungenPacht.h"

namespace {

class BBW20ZuVerpachtungTest : public BBW20Fixture {
 protected:
  // The sample's rows: 0 Landwirtschaft (6 ha leased in), 1 and 2 unleased, 3 to 5 Weinbau of the first block,
  // 6 to 8 of the second.
  ORMIKNutzungenPacht& Zeile(long i) { return *Hof().m_setNutzungenPacht.At(i); }

  // Opens the form on page 4 and the dialog from it; the script acts in the dialog.
  void Pacht(ScriptedUser::DialogScript script) {
    ORMIKBBW20FormView* view = Open(&Hof());
    ASSERT_NE(view, nullptr);
    PressButton(*view, 10905);
    User().ExpectDialog("Angaben zur Zu- und Verpachtung", std::move(script));
    PressButton(*view, 14437);
  }

  static CNFormBase& Form(CDialog& d) { return dynamic_cast<CNFormBase&>(d); }
  static bool Enabled(CDialog& d, UINT id) { return Form(d).FindItem(id)->IsEnabled(); }
  static std::vector<std::string> Eintraege(CDialog& d) {
    CComboBox combo = Form(d).GetComboBox(10009);
    std::vector<std::string> out;
    for (int i = 0; i < combo.GetCount(); ++i) {
      CString t;
      combo.GetLBText(i, t);
      out.push_back(t.str());
    }
    return out;
  }
};

TEST_F(BBW20ZuVerpachtungTest, OnlyLeasedUsesAreListedWithTheRegionsOfTheirBlock) {
  Hof().m_Weinbaugebiet = 1;
  Hof().m_Weinbaugebiet2 = 2;
  Zeile(1).m_Nutzungsart = 99;
  Zeile(1).m_FlaecheVerpachtet = 1;
  for (long i : {3, 4, 5, 6}) Zeile(i).m_FlaecheVerpachtet = 1;
  Zeile(6).m_FlaecheZupacht = -1;
  Pacht([&](CDialog& d) {
    EXPECT_EQ(Eintraege(d), (std::vector<std::string>{"Landwirtschaftliche Nutzung", "-", "Weinbau Traubenerzeugung Ahr",
                                                        "Weinbau Fasswein Ahr", "Weinbau Flaschenwein Ahr",
                                                        "Weinbau Traubenerzeugung Baden"}));
    EXPECT_TRUE(Enabled(d, 11202));
    // The first row leases in only.
    for (UINT id : {14760, 14762, 14785, 14787}) EXPECT_TRUE(Enabled(d, id)) << id;
    for (UINT id : {14763, 14765, 14790, 14792}) EXPECT_FALSE(Enabled(d, id)) << id;
    // A Zupacht of -1 is a leased area for the list but opens no leased-in item.
    SelectRow(d, 10009, 5);
    for (UINT id : {14760, 14762, 14785, 14787}) EXPECT_FALSE(Enabled(d, id)) << id;
    for (UINT id : {14763, 14765, 14790, 14792}) EXPECT_TRUE(Enabled(d, id)) << id;
    PressButton(d, IDCANCEL);
  });
  // Each listed row was recalculated before it showed, the unlisted ones were not.
  for (long i : {0, 1, 3, 4, 5, 6}) EXPECT_TRUE(Zeile(i).IsNichtBekannt(&Zeile(i).m_AnteilProzent[0])) << i;
  for (long i : {2, 7, 8}) EXPECT_FALSE(Zeile(i).IsNichtBekannt(&Zeile(i).m_AnteilProzent[0])) << i;
  ExpectBalanced();
}

// A Weinbaugebiet outside its table (-1 from an empty combo, or a number past its end) reads as nothing chosen.
TEST_F(BBW20ZuVerpachtungTest, ARegionOutsideItsTableShowsTheDash) {
  Hof().m_Weinbaugebiet = -1;
  Hof().m_Weinbaugebiet2 = 99;
  for (long i : {3, 6}) Zeile(i).m_FlaecheVerpachtet = 1;
  Pacht([&](CDialog& d) {
    EXPECT_EQ(Eintraege(d), (std::vector<std::string>{"Landwirtschaftliche Nutzung", "Weinbau Traubenerzeugung -",
                                                        "Weinbau Traubenerzeugung -"}));
    PressButton(d, IDCANCEL);
  });
  ExpectBalanced();
}

TEST_F(BBW20ZuVerpachtungTest, AnUnknownStandardShareReadsNichtBekanntAndATypedOneCountsAfterOk) {
  Pacht([&](CDialog& d) {
    EXPECT_EQ(Form(d).GetXItemText(14761).str(), ORMIKFormView::kNichtBekannt);
    EXPECT_EQ(Form(d).GetXItemText(14764).str(), ORMIKFormView::kNichtBekannt) << "shown twice";
    EXPECT_EQ(Form(d).GetXItemText(14762).str(), "100,00");
    TypeInto(d, 14761, "30");
    PressButton(d, IDOK);
  });
  EXPECT_EQ(Zeile(0).m_AnteilProzent[0], 30);
  EXPECT_EQ(Zeile(0).m_AnteilProzent[1], 0) << "the untouched ones stay not known";
  EXPECT_TRUE(Doc().IsModified());
  ExpectBalanced();
  GetDesk().CloseAll();
  Pacht([&](CDialog& d) {
    EXPECT_EQ(Form(d).GetXItemText(14761).str(), "30,00");
    EXPECT_EQ(Form(d).GetXItemText(14768).str(), ORMIKFormView::kNichtBekannt);
    PressButton(d, IDCANCEL);
  });
}

TEST_F(BBW20ZuVerpachtungTest, RowsLeftBySwitchingKeepTheirValuesThroughCancel) {
  Zeile(3).m_FlaecheVerpachtet = 2;
  Pacht([&](CDialog& d) {
    TypeInto(d, 14762, "50");
    SelectRow(d, 10009, 1);
    TypeInto(d, 14765, "70");
    PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(Zeile(0).m_AnteilProzentZupacht[0], 50) << "taken by the switch";
  EXPECT_EQ(Zeile(3).m_AnteilProzentVerpachtung[0], 0) << "the current row's items are dropped";
  EXPECT_FALSE(Doc().IsModified());
  ExpectBalanced();
}

// The Betriebsteil after one calculation: the own EMZ and forest typed on page 3 (10 000 × 0,35 = 3 500; 10 ha Fichte
// über 100 Jahre × 20 × 100 = 20 000) beside the sample's 27 000 EMZ leased in with Grund und Boden at 100 %
// (9 450); a Wirtschaftsgut marked in the dialog without a share makes it "nicht bekannt" until one is typed.
TEST_F(BBW20ZuVerpachtungTest, TheBetriebsteilFollowsTheFormAndTheSharesOfTheDialog) {
  ORMIKBBW20FormView* view = Open(&Hof());
  ASSERT_NE(view, nullptr);
  PressButton(*view, 10904);
  TypeInto(*view, 14327, "10.000");
  TypeInto(*view, 14343, "10");
  PressButton(*view, 10905);  // page 4: page 3 goes into the record
  const unsigned long vorher = ORMIKBBW20::Berechnungen();
  view->SendMessage(WM_COMMAND, MAKEWPARAM(0, 1044), 0);
  EXPECT_EQ(ORMIKBBW20::Berechnungen(), vorher + 1);
  EXPECT_FALSE(Hof().IsNichtBekannt(&Hof().m_WertBetriebsteil));
  EXPECT_DOUBLE_EQ(Hof().m_WertBetriebsteil, 3500 + 9450 + 20000);

  User().ExpectDialog("Angaben zur Zu- und Verpachtung", [&](CDialog& d) {
    ClickOn(d, 14767);  // Wirtschaftsgebäude leased in, without a share
    PressButton(d, IDOK);
  });
  PressButton(*view, 14437);
  view->SendMessage(WM_COMMAND, MAKEWPARAM(0, 1044), 0);
  EXPECT_TRUE(Hof().IsNichtBekannt(&Hof().m_WertBetriebsteil));
  EXPECT_TRUE(Hof().GetBetriebsteilSchritte().nutzungen[0].zupacht.standardanteil[1]);
  User().ExpectDialog("Angaben zur Zu- und Verpachtung", [&](CDialog& d) {
    EXPECT_EQ(Form(d).GetXItemText(14768).str(), ORMIKFormView::kNichtBekannt) << "the standard share it needs";
    TypeInto(d, 14769, "20");  // 27 000 × 20 × 0,35 / 100 = 1 890
    PressButton(d, IDOK);
  });
  PressButton(*view, 14437);
  view->SendMessage(WM_COMMAND, MAKEWPARAM(0, 1044), 0);
  EXPECT_FALSE(Hof().IsNichtBekannt(&Hof().m_WertBetriebsteil));
  EXPECT_DOUBLE_EQ(Hof().m_WertBetriebsteil, 3500 + 9450 + 1890 + 20000);
  ExpectBalanced();
}

TEST_F(BBW20ZuVerpachtungTest, WithoutLeasedAreasTheListIsEmptyAndOkChangesNothing) {
  Zeile(0).m_FlaecheZupacht = 0;
  Pacht([&](CDialog& d) {
    EXPECT_TRUE(Eintraege(d).empty());
    EXPECT_FALSE(Enabled(d, 11202));
    PressButton(d, IDOK);
  });
  EXPECT_EQ(Zeile(0).m_AnteilProzentZupacht[0], 100);
  ExpectBalanced();
}

}  // namespace
