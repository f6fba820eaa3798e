/*
 * Runs the two dialogs that pick a property by its relief mark, one for m_AuswahlP13c and one for
 * m_AuswahlP13_1, over the same three records. A test hands Run a script that plays the user while
 * the dialog is open, then checks the record handed back and the marks on the records. Buttons
 * 11201 and 11202 set and remove a mark, and 11200 confirms the selected line. The two marks are
 * separate fields, so changing one must leave the other alone.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "esbbw2/src/ORMIKBBW2P13_1AuswahlDialog.h"
#include "esbbw2/src/ORMIKBBW2P13cAuswahlDialog.h"
#include "esbbw2/tests/BBW2Fixture.h"
#include "kvmodule/HostLog.h"
#include "kvutil/HostStrings.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKErwerber.h"
#include "testkit/NeuerDatensatz.h"

namespace {

// Three properties: the sample property and two more, the first and third marked for both reliefs.
class EntlastungsmarkenTest : public BBW2Fixture {
 protected:
  // The middle property stays unmarked, so list rows and set positions differ: among the marked
  // ones row 1 is Rec(2). The marks are stored here because later Reverts go back to them.
  void SetUp() override {
    BBW2Fixture::SetUp();
    AddProperty("Neustadt", "Lindenweg", "3");
    AddProperty("Altdorf", "Bachweg", "1");
    for (int i : {0, 2}) {
      Rec(i)->m_AuswahlP13c = 1;
      Rec(i)->m_AuswahlP13_1 = 1;
      Rec(i)->Store(1, 0);
    }
  }
  ORMIKBBW2* Rec(int i) { return GetModul().GetBBW2Set()->At(i); }

  // The script has to be registered before DoModal, which returns only once the script has closed
  // the dialog. A script that cancels must pass IDCANCEL as `erwartet`. The result is the set's
  // own record, not a copy, so it can be compared with Rec(i) after the dialog is gone.
  template <class Dialog>
  ORMIKBBW2* Run(int modus, std::function<void(CDialog&)> script, int erwartet = IDOK) {
    User().ExpectDialog("Auswahl des Grundstücks", std::move(script));
    Dialog dlg("*ERB12AW.RRC", &GetDesk().GetMainWnd(), GetModul().GetBBW2Set(), modus);
    EXPECT_EQ(dlg.DoModal(), erwartet);
    return dlg.GetORMIKBBW2();
  }

  // Keeps the order of the list box, so comparing the result checks the order as well as the
  // content.
  static std::vector<std::string> Zeilen(CDialog& d) {
    std::vector<std::string> out;
    CListBox list = dynamic_cast<CNFormBase&>(d).GetListBox(20010);
    for (int i = 0; i < list.GetCount(); ++i) out.emplace_back(list.GetText(i).GetString());
    return out;
  }
  // The host string is the printf format and `zeile` its only argument, so it must hold one string
  // placeholder. Text beyond 511 characters would be cut off.
  static std::string Frage(const char* zeile) {
    char text[512];
    std::snprintf(text, sizeof text, GetHostString(31220).GetString(), zeile);
    return text;
  }
};

const std::string kMuster = "Musterstadt, Gartenweg 5";
const std::string kNeustadt = "Neustadt, Lindenweg 3";
const std::string kAltdorf = "Altdorf, Bachweg 1";

}  // namespace

TEST_F(EntlastungsmarkenTest, TheModeFiltersByTheMark) {
  // Mode 1 lists the marked records, 0 the unmarked ones and 2 all of them; the two mark buttons
  // are hidden in mode 0.
  struct Case {
    int modus;
    std::vector<std::string> zeilen;
    bool knoepfe;
  } cases[] = {{1, {kMuster, kAltdorf}, true}, {0, {kNeustadt}, false}, {2, {kMuster, kNeustadt, kAltdorf}, true}};
  for (const Case& c : cases) {
    ORMIKBBW2* gewaehlt = Run<ORMIKBBW2P13cAuswahlDialog>(c.modus, [&](CDialog& d) {
      auto& form = dynamic_cast<CNFormBase&>(d);
      EXPECT_EQ(Zeilen(d), c.zeilen) << c.modus;
      // The last line is preselected: with two lines that is index 1, Altdorf. Pressing 11200
      // straight away therefore returns Rec(2), or in mode 0 Rec(1), the only line.
      EXPECT_EQ(form.GetListBox(20010).GetCurSel(), static_cast<int>(c.zeilen.size()) - 1);
      EXPECT_EQ(form.FindItem(11201)->IsVisible(), c.knoepfe);
      EXPECT_EQ(form.FindItem(11202)->IsVisible(), c.knoepfe);
      PressButton(d, 11200);
    });
    EXPECT_EQ(gewaehlt, c.modus == 0 ? Rec(1) : Rec(2));
  }
  // The two marks are independent.
  Rec(1)->m_AuswahlP13_1 = 1;
  Run<ORMIKBBW2P13cAuswahlDialog>(1, [](CDialog& d) {
    EXPECT_EQ(Zeilen(d), (std::vector<std::string>{kMuster, kAltdorf}));
    PressButton(d, IDCANCEL);
  }, IDCANCEL);
  // Rec(1) now carries this mark in memory, without a Store, and that is enough for the dialog to
  // list it as the third line.
  Run<ORMIKBBW2P13_1AuswahlDialog>(1, [](CDialog& d) {
    EXPECT_EQ(Zeilen(d).size(), 3u);
    PressButton(d, IDCANCEL);
  }, IDCANCEL);
}

TEST_F(EntlastungsmarkenTest, NeuMarksTheChosenRecordAndListsItInSetOrder) {
  ORMIKBBW2* gewaehlt = Run<ORMIKBBW2P13cAuswahlDialog>(1, [this](CDialog& d) {
    // Button 11201 opens a second dialog from inside the first, so its script must be registered
    // before the press. It offers just the records that still lack the mark.
    User().ExpectDialog("Auswahl des Grundstücks", [](CDialog& wahl) {
      EXPECT_EQ(Zeilen(wahl), std::vector<std::string>{kNeustadt});
      EXPECT_EQ(wahl.GetParent(), AfxGetMainWnd());
      PressButton(wahl, 11200);
    });
    PressButton(d, 11201);
    // Neustadt lands between the other two, not at the end, because the list follows the set.
    EXPECT_EQ(Zeilen(d), (std::vector<std::string>{kMuster, kNeustadt, kAltdorf}));
    SelectRow(d, 20010, 1);
    PressButton(d, 11200);
  });
  EXPECT_EQ(gewaehlt, Rec(1));
  EXPECT_EQ(Rec(1)->m_AuswahlP13c, 1);
  Rec(1)->Revert();
  EXPECT_EQ(Rec(1)->m_AuswahlP13c, 1) << "stored at once";

  // A choice that is cancelled marks nothing.
  Run<ORMIKBBW2P13_1AuswahlDialog>(1, [this](CDialog& d) {
    User().ExpectDialog("Auswahl des Grundstücks", [](CDialog& wahl) { PressButton(wahl, IDCANCEL); });
    PressButton(d, 11201);
    EXPECT_EQ(Zeilen(d).size(), 2u);
    PressButton(d, IDCANCEL);
  }, IDCANCEL);
  EXPECT_EQ(Rec(1)->m_AuswahlP13_1, 0);
}

TEST_F(EntlastungsmarkenTest, LoeschenTakesTheMarkOffAndStoresItWithTheAcquirersData) {
  auto* fest = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
  for (const char* name : {"Erbe", "Zweiterbe"}) {
    auto* e = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
    e->m_Name = name;
    e->m_KennzeichenP13c = 1;
    e->m_AngabeP13c[0] = "Angabe";
    e->m_AngabeP13c[1] = "Zweite Angabe";
    // Every field starts with a value other than its empty one, so the checks after the removal
    // can tell a reset from a field that was never filled.
    for (double& w : e->m_WertP13c) w = 12.5;
    fest->m_setErwerber.Append(e);
  }
  Rec(0)->m_objBBW1 = fest;
  Rec(0)->m_WertP13c = 1000;
  // The acquirers get no Store of their own; the deep store reaches them through m_objBBW1, which
  // their Reverts below depend on.
  FallModul::StoreDeep(Rec(0));

  ORMIKBBW2* gewaehlt = Run<ORMIKBBW2P13cAuswahlDialog>(1, [this](CDialog& d) {
    SelectRow(d, 20010, 0);
    User().ExpectMessageBox(Frage(kMuster.c_str()), IDNO);
    PressButton(d, 11202);
    EXPECT_EQ(Zeilen(d).size(), 2u) << "No changes nothing";
    User().ExpectMessageBox(Frage(kMuster.c_str()), IDYES);
    PressButton(d, 11202);
    EXPECT_EQ(Zeilen(d), std::vector<std::string>{kAltdorf});
    // Removing a line leaves nothing selected, unlike opening the dialog, which selects the last
    // line.
    EXPECT_EQ(dynamic_cast<CNFormBase&>(d).GetListBox(20010).GetCurSel(), -1);
    PressButton(d, 11200);
  });
  EXPECT_EQ(gewaehlt, nullptr) << "OK without a line hands back nothing";
  ORMIKBBW2* muster = Rec(0);
  muster->Revert();
  EXPECT_EQ(muster->m_AuswahlP13c, 0);
  EXPECT_EQ(muster->m_WertP13c, 0.0);
  EXPECT_EQ(muster->m_AuswahlP13_1, 1) << "the other mark stays";
  for (long i = 0; i < 2; ++i) {
    ORMIKErwerber* e = fest->m_setErwerber.At(i);
    e->Revert();
    EXPECT_EQ(e->m_KennzeichenP13c, 0) << i;
    EXPECT_EQ(e->m_AngabeP13c[0], "") << i;
    EXPECT_EQ(e->m_AngabeP13c[1], "") << i;
    for (double w : e->m_WertP13c) EXPECT_EQ(w, 0.0) << i;
    EXPECT_EQ(e->m_Name, i == 0 ? "Erbe" : "Zweiterbe");
  }
  EXPECT_EQ(GetModul().GetBBW2Set()->GetNum(), 3) << "the records stay in the case";

  // P13_1 touches no acquirer; its Cancel tells the open documents, the P13c Cancel tells nothing.
  fest->m_setErwerber.At(0)->m_KennzeichenP13c = 1;
  HostLog::Clear();
  Run<ORMIKBBW2P13_1AuswahlDialog>(1, [this](CDialog& d) {
    SelectRow(d, 20010, 0);
    User().ExpectMessageBox(Frage(kMuster.c_str()), IDYES);
    PressButton(d, 11202);
    // The mark came off when the question was answered with yes, so this Cancel does not bring it
    // back.
    PressButton(d, IDCANCEL);
  }, IDCANCEL);
  muster->Revert();
  EXPECT_EQ(muster->m_AuswahlP13_1, 0);
  // Read without a Revert, since the 1 set above was never stored and a Revert would drop it.
  EXPECT_EQ(fest->m_setErwerber.At(0)->m_KennzeichenP13c, 1);
  // Comparing the whole vector also proves that there was exactly one notification.
  EXPECT_EQ(HostLog::With("NotifyAllDocs"), std::vector<std::string>{"NotifyAllDocs 15"});
  HostLog::Clear();
  Run<ORMIKBBW2P13cAuswahlDialog>(2, [](CDialog& d) { PressButton(d, IDCANCEL); }, IDCANCEL);
  EXPECT_TRUE(HostLog::With("NotifyAllDocs").empty());
}
