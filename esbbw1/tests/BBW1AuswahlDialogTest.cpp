/*
 * Checks which records the selection of a Feststellung lists, in which order, and what it hands
 * back for a choice, an empty OK and a Cancel. Run queues the person's script, shows the dialog
 * modally and copies its getters into a Wahl, because the dialog itself ends with Run. Pin counts
 * are checked along the way: the dialog holds a chosen record pinned until another choice replaces
 * it or the dialog ends. Row numbers in the scripts count from 0 and follow the order listed in
 * the first test.
 */
#include <gtest/gtest.h>

#include "esbbw1/src/ORMIKBBW1AuswahlDialog.h"
#include "esbbw1/tests/BBW1Fixture.h"
#include "kvmodule/HostLog.h"
#include "testkit/NeuerDatensatz.h"

namespace {

class BBW1AuswahlTest : public BBW1Fixture {
 protected:
  // The pointers are copies without a pin of their own; they stay usable because the case keeps
  // the records.
  struct Wahl {
    int rc = 0;
    ORMIKBBW2* bbw2 = nullptr;
    ORMIKBBW20* bbw20 = nullptr;
    ORMIKSt12* st12 = nullptr;
    ORMIKSt18* st18 = nullptr;
    ORMIKBV2009* bv2009 = nullptr;
    ORMIKBBW202009* bbw202009 = nullptr;
    ORMIKBBW70* bbw70 = nullptr;
  };
  // Runs the selection over the case's sets as the menu command does; `alt` passes only the first two sets.
  Wahl Run(ScriptedUser::DialogScript script, bool alle = true, bool alt = false) {
    // The script must be queued before DoModal, which returns only when the script has ended the
    // dialog.
    User().ExpectDialog("Auswahl der Feststellung", std::move(script));
    FallModul& m = GetModul();
    ORMIKBBW1AuswahlDialog dlg("*ERB12AW.RRC", &GetDesk().GetMainWnd(), m.GetBBW2Set(), m.GetBBW20Set(),
                               alt ? nullptr : m.GetSt12Set(), alt ? nullptr : m.GetSt18Set(),
                               alt ? nullptr : m.GetBV2009Set(), alt ? nullptr : m.GetBBW202009Set(),
                               alt ? nullptr : m.GetBBW70Set(), alle);
    Wahl w;
    w.rc = static_cast<int>(dlg.DoModal());
    w.bbw2 = dlg.GetORMIKBBW2();
    w.bbw20 = dlg.GetORMIKBBW20();
    w.st12 = dlg.GetORMIKSt12();
    w.st18 = dlg.GetORMIKSt18();
    w.bv2009 = dlg.GetORMIKBV2009();
    w.bbw202009 = dlg.GetORMIKBBW202009();
    w.bbw70 = dlg.GetORMIKBBW70();
    // A choice gives 1 - 0 = 1 pin; Cancel or an OK without a line gives 1 - 1 = 0. The count is
    // not tied to this dialog, so Run must not be called while something else holds a pin.
    EXPECT_EQ(FormularDimensionMapBase::OutstandingPins(), 1 - (w.rc != IDOK || Keine(w)))
        << "the dialog holds its choice pinned while it lives";
    return w;
  }
  static bool Keine(const Wahl& w) {
    return !w.bbw2 && !w.bbw20 && !w.st12 && !w.st18 && !w.bv2009 && !w.bbw202009 && !w.bbw70;
  }
  static std::vector<std::string> Zeilen(CDialog& d) {
    // The list is reached through CNFormBase, not CDialog; the reference cast throws if the dialog
    // is no such form.
    CListBox list = dynamic_cast<CNFormBase&>(d).GetListBox(20010);
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetText(i).str());
    return out;
  }
  static CNItemBase* Item(CDialog& d, UINT id) { return dynamic_cast<CNFormBase&>(d).FindItem(id); }
};

}  // namespace

TEST_F(BBW1AuswahlTest, BlocksInTheirOrderWithTheirLinesAndTheFilters) {
  Hof().m_Ort = "Dorf";
  Hof().m_Strasse = "Feldweg";
  Hof().m_Hausnummer = "2";
  auto* hof2 = NeuerDatensatz<ORMIKBBW20>(GetFall().GetBase());
  // Only the town is set, so the separators remain around the empty street and house number: "Au,
  // " ends in two blanks.
  hof2->m_Ort = "Au";
  GetFall().m_setBBW20.Append(hof2);
  St12().m_Ort = "Musterstadt";
  Wald().m_Ort = "Forst";
  Vermoegen().m_Ort = "Musterstadt";
  Vermoegen().m_Strasse = "Hauptstraße 1";
  // Later checks refer to these positions: 0 is St18(), 1 St12(), 4 Wald(), 6 Hof(), 8 Haus() and
  // 9 Vermoegen().
  const std::vector<std::string> alle = {"Muster Holz GmbH, ",
                                         "Schreinerei Muster, Musterstadt",
                                         "Holzhandel Muster, Musterstadt",
                                         "Muster Handel KG, ",
                                         "Forst, Hauptweg 3",
                                         "Musterhausen, Seeweg 8",
                                         "Dorf, Feldweg 2",
                                         "Au,  ",
                                         "Musterstadt, Gartenweg 5",
                                         "Übriges Vermögen, Musterstadt Hauptstraße 1"};
  Run([&](CDialog& d) {
    EXPECT_EQ(Zeilen(d), alle);
    EXPECT_EQ(dynamic_cast<CNFormBase&>(d).GetListBox(20010).GetCurSel(), 0) << "the first line is selected";
    EXPECT_FALSE(Item(d, 11201)->IsVisible()) << "no Neu";
    EXPECT_FALSE(Item(d, 11202)->IsVisible()) << "no Löschen";
    PressButton(d, IDCANCEL);
  });

  // Records linked into other returns are left out when not all are asked for.
  St18().m_TeilEinesAnteils = 1;
  St12().m_ZugeordnetAnteilsbewertung = 1;
  BV().m_TeilEinerBeteiligung = 1;
  Hof().m_AuswahlGesperrt = 1;
  Haus().m_Betriebsgrundstueck = 1;
  Run(
      [&](CDialog& d) {
        // The five marked records stood at 0, 1, 3, 6 and 8, which leaves 2, 4, 5, 7 and 9. The
        // second farm stays because only Hof() was marked.
        EXPECT_EQ(Zeilen(d), (std::vector<std::string>{alle[2], alle[4], alle[5], alle[7], alle[9]}));
        PressButton(d, IDCANCEL);
      },
      false);
  // The marks are still set, so this run shows that asking for all overrides them.
  Run([&](CDialog& d) {
    EXPECT_EQ(Zeilen(d), alle) << "with all asked for, every record is listed";
    PressButton(d, IDCANCEL);
  });

  // Before 2007 the menu command passes the property and agricultural sets only.
  Run(
      [&](CDialog& d) {
        EXPECT_EQ(Zeilen(d), (std::vector<std::string>{alle[6], alle[7], alle[8]}));
        PressButton(d, IDCANCEL);
      },
      true, true);
}

TEST_F(BBW1AuswahlTest, TheLineChosenYieldsItsRecordAndOnlyAPropertyGetsAFeststellung) {
  auto* hof2 = NeuerDatensatz<ORMIKBBW20>(GetFall().GetBase());
  GetFall().m_setBBW20.Append(hof2);
  // Row 7 is the eighth line. The double click ends the dialog by itself, so no button follows.
  Wahl w = Run([](CDialog& d) { SelectRow(d, 20010, 7, true); }, true, false);
  EXPECT_EQ(w.rc, IDOK);
  EXPECT_EQ(w.bbw20, hof2) << "a double click on the eighth line chooses the second agricultural record";
  // bbw20 is blanked out in a rebuilt Wahl, so Keine tells whether the five later kinds stayed
  // null.
  EXPECT_TRUE(Keine(Wahl{0, nullptr, nullptr, w.st12, w.st18, w.bv2009, w.bbw202009, w.bbw70}));

  w = Run([](CDialog& d) {
    SelectRow(d, 20010, 4);
    PressButton(d, 11200);
  });
  EXPECT_EQ(w.bbw202009, &Wald()) << "the return from 2009 stands before those of the old law";

  // Without this precondition the check after the choice would not show that the dialog made the
  // Feststellungserklärung.
  ASSERT_EQ(Haus().m_objBBW1, nullptr);
  w = Run([](CDialog& d) {
    SelectRow(d, 20010, 8);
    PressButton(d, 11200);
  });
  EXPECT_EQ(w.bbw2, &Haus());
  ASSERT_NE(Haus().m_objBBW1, nullptr) << "choosing a property gives it a Feststellungserklärung";
  EXPECT_FALSE(Haus().m_objBBW1->IsStored()) << "stored with the property's next store";

  w = Run([](CDialog& d) {
    SelectRow(d, 20010, 1);
    PressButton(d, 11200);
  });
  EXPECT_EQ(w.st12, &St12());
  EXPECT_EQ(St12().m_objBBW1, nullptr) << "an Anlage Betriebsvermögen gets none";

  // OK without a selected line, and Cancel, choose nothing; Cancel tells every document.
  w = Run([](CDialog& d) {
    // The dialog opens with its first line selected, so the selection has to be cleared to test an
    // OK without one.
    dynamic_cast<CNFormBase&>(d).GetListBox(20010).SetCurSel(-1);
    PressButton(d, 11200);
  });
  // The result is IDOK even with nothing chosen; a caller has to look at the pointers as well.
  EXPECT_EQ(w.rc, IDOK);
  EXPECT_TRUE(Keine(w));
  // Earlier runs may have logged too; cleared, the log holds only what this Cancel sends.
  HostLog::Clear();
  w = Run([](CDialog& d) {
    // A line is selected on purpose: Cancel must drop it.
    SelectRow(d, 20010, 2);
    PressButton(d, IDCANCEL);
  });
  EXPECT_NE(w.rc, IDOK);
  EXPECT_TRUE(Keine(w));
  EXPECT_EQ(HostLog::With("NotifyAllDocs"), std::vector<std::string>{"NotifyAllDocs 15"});
}

TEST_F(BBW1AuswahlTest, AChoiceReplacedIsReleasedAndAnEmptyListOffersNoOK) {
  // Both scripts are queued up front and are used in turn by the two DoModal calls below.
  User().ExpectDialog("Auswahl der Feststellung", [](CDialog& d) {
    SelectRow(d, 20010, 0);
    PressButton(d, 11200);
  });
  User().ExpectDialog("Auswahl der Feststellung", [](CDialog& d) {
    SelectRow(d, 20010, 6);
    PressButton(d, 11200);
  });
  {
    FallModul& m = GetModul();
    // Built here and not through Run, since one dialog object has to live through two runs. The
    // enclosing block ends it before the last pin check.
    ORMIKBBW1AuswahlDialog dlg("*ERB12AW.RRC", &GetDesk().GetMainWnd(), m.GetBBW2Set(), m.GetBBW20Set(),
                               m.GetSt12Set(), m.GetSt18Set(), m.GetBV2009Set(), m.GetBBW202009Set(), m.GetBBW70Set(),
                               true);
    dlg.DoModal();
    EXPECT_EQ(St18().GetPinCount(), 1);
    dlg.DoModal();
    EXPECT_EQ(St18().GetPinCount(), 0) << "the first choice is released when the second replaces it";
    EXPECT_EQ(dlg.GetORMIKSt18(), nullptr);
    EXPECT_EQ(dlg.GetORMIKBBW20(), &Hof());
  }
  EXPECT_EQ(Hof().GetPinCount(), 0) << "the dialog releases its choice when it ends";

  // With these two sets empty and the other five not passed, the list has nothing to show.
  GetFall().m_setBBW2.RemoveAll();
  GetFall().m_setBBW20.RemoveAll();
  Run(
      [](CDialog& d) {
        EXPECT_TRUE(Zeilen(d).empty());
        EXPECT_FALSE(Item(d, 11200)->IsEnabled());
        PressButton(d, IDCANCEL);
      },
      true, true);
}
