/*
 * Drives the property selection dialog through a scripted user and checks what it lists, deletes,
 * creates and hands back. The fixture's own property and two added ones form the list. A test
 * passes a script to Run, which registers it and then opens the dialog modally; the script selects
 * rows and presses buttons while DoModal is running. Afterwards the tests compare the return code
 * and the chosen record with the module's set, the open documents, the store count and the host
 * log.
 */
#include <gtest/gtest.h>

#include "frame/grundbesitz/ORMIKBBW2AuswahlDialog.h"
#include "esbbw1/src/ORMIKBBW1Document.h"
#include "esbbw2/tests/BBW2Fixture.h"
#include "esbbw2a/src/ORMIKBBW2aDocument.h"
#include "kvmodule/HostLog.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW2Set.h"
#include "testkit/NeuerDatensatz.h"

namespace {

class BBW2AuswahlTest : public BBW2Fixture {
 protected:
  void SetUp() override {
    BBW2Fixture::SetUp();
    // The order of these calls fixes the rows: the fixture's property is row 0, zweites row 1 and
    // drittes row 2. The tests address records by these positions.
    zweites = AddProperty("Neustadt", "Bahnhofstraße", "2");
    // Empty street and number keep their separators, so this line reads "Altdorf,  " with two
    // trailing spaces, and the expected texts below need both.
    drittes = AddProperty("Altdorf", "", "");
  }
  // Runs the selection in a mode with the person's script; returns DoModal's result.
  int Run(int modus, ScriptedUser::DialogScript script, ORMIKBBW2** chosen = nullptr) {
    // The script has to be registered before DoModal, which does not return until the dialog has
    // ended. A script must therefore finish with something that closes the dialog.
    User().ExpectDialog("Auswahl des Grundstücks", std::move(script));
    ORMIKBBW2AuswahlDialog dlg("*ERB12AW.RRC", &GetDesk().GetMainWnd(), GetModul().GetBBW2Set(), modus,
                               RUNTIME_CLASS(ORMIKBBW2Document));
    int rc = static_cast<int>(dlg.DoModal());
    // Read after DoModal whatever the result code is, so a caller can also check that no record
    // was chosen.
    if (chosen) *chosen = dlg.GetORMIKBBW2();
    return rc;
  }
  // Returned by value, yet calls on the temporary must reach the dialog's own control: a later
  // test clears the selection through it. The reference cast throws if the dialog is not a
  // CNFormBase.
  static CListBox List(CDialog& d) { return dynamic_cast<CNFormBase&>(d).GetListBox(20010); }
  static CNItemBase* Item(CDialog& d, UINT id) { return dynamic_cast<CNFormBase&>(d).FindItem(id); }
  // The line must match the list text character for character, including the separators left by
  // empty fields.
  static std::string Question(const char* line) {
    return std::string("Soll das Grundstück \"") + line + "\" wirklich gelöscht werden?";
  }

  ORMIKBBW2* zweites = nullptr;
  ORMIKBBW2* drittes = nullptr;
};

}  // namespace

TEST_F(BBW2AuswahlTest, ModesListTheirPropertiesAndHideManagement) {
  // Drops this property from mode 0, while modes 1 and -1 still list it.
  zweites->m_Betriebsgrundstueck = 1;
  struct Case {
    int modus;
    std::vector<std::string> lines;
    bool manage;
  } cases[] = {
      {1, {"Musterstadt, Gartenweg 5", "Neustadt, Bahnhofstraße 2", "Altdorf,  "}, true},
      {0, {"Musterstadt, Gartenweg 5", "Altdorf,  "}, false},  // the second is a Betriebsgrundstück
      {-1, {"Musterstadt, Gartenweg 5", "Neustadt, Bahnhofstraße 2", "Altdorf,  "}, false},
  };
  for (const Case& c : cases) {
    Run(c.modus, [&c](CDialog& d) {
      CListBox list = List(d);
      std::vector<std::string> lines;
      for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetText(i).str());
      EXPECT_EQ(lines, c.lines) << "mode " << c.modus;
      EXPECT_EQ(list.GetCurSel(), list.GetCount() - 1) << "the last line is selected";
      EXPECT_EQ(Item(d, 11201)->IsVisible(), c.manage);
      EXPECT_EQ(Item(d, 11202)->IsVisible(), c.manage);
      PressButton(d, IDCANCEL);
    });
  }
  // Three runs with one cancel each give three entries, so a further broadcast during a run would
  // fail here too.
  EXPECT_EQ(HostLog::With("NotifyAllDocs").size(), 3u) << "every cancel broadcasts event 15";
  EXPECT_EQ(HostLog::With("NotifyAllDocs")[0], "NotifyAllDocs 15");
}

TEST_F(BBW2AuswahlTest, DeletingTheFirstLineKeepsListAndRecordsInStep) {
  ORMIKBBW2* chosen = nullptr;
  int rc = Run(
      1,
      [this](CDialog& d) {
        User().ExpectMessageBox(Question("Musterstadt, Gartenweg 5"), IDYES);
        SelectRow(d, 20010, 0);
        PressButton(d, 11202);
        EXPECT_EQ(List(d).GetCount(), 2);
        EXPECT_EQ(List(d).GetCurSel(), -1) << "no line before the first";
        // Three rows have become two, so row 1 is now the former row 2. A dialog that still mapped
        // rows to the old positions would hand back zweites instead of drittes.
        SelectRow(d, 20010, 1);
        PressButton(d, 11200);
      },
      &chosen);
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(chosen, drittes) << "the former third line yields the former third record";
  // The entry carries the index of the deleted row and the document class that Run passed to the
  // constructor.
  EXPECT_EQ(HostLog::With("Provider DeleteBBW2"), std::vector<std::string>{"Provider DeleteBBW2 0 ORMIKBBW2Document"});
  EXPECT_EQ(GetModul().GetBBW2Set()->GetNum(), 2);
  ASSERT_NE(chosen->m_objBBW1, nullptr) << "OK gives a property its Feststellungserklärung";
  EXPECT_FALSE(chosen->m_objBBW1->IsStored()) << "not stored by the selection";
}

TEST_F(BBW2AuswahlTest, DeletingAPropertySelectsTheLineBeforeAndClosesItsFormWithoutStoring) {
  ORMIKBBW2Document* doc = Open(zweites);
  // Changed in memory and not stored; the question below must already show this text, so the list
  // line comes from the live record.
  zweites->m_Ort = "nicht gespeichert";
  doc->SetModifiedFlag(TRUE);
  // Taken before the dialog opens. The count is compared after OK as well, so the single extra
  // store also shows that confirming the first property stores nothing.
  uint64_t stores = GetFall().GetBase()->StoreCount();
  ORMIKBBW2* chosen = nullptr;
  Run(
      1,
      [this](CDialog& d) {
        User().ExpectMessageBox(Question("nicht gespeichert, Bahnhofstraße 2"), IDYES);
        SelectRow(d, 20010, 1);
        PressButton(d, 11202);
        EXPECT_EQ(List(d).GetCount(), 2);
        EXPECT_EQ(List(d).GetCurSel(), 0) << "the line before the deleted one";
        PressButton(d, 11200);
      },
      &chosen);
  EXPECT_EQ(chosen, First());
  EXPECT_TRUE(GetDesk().OpenDocuments().empty()) << "the form of the deleted property is closed";
  EXPECT_EQ(GetFall().GetBase()->StoreCount(), stores + 1) << "closed without storing; only the case's list is";
  // The record is still read after its deletion, so removing it from the set must not destroy the
  // object.
  EXPECT_FALSE(zweites->IsStored());
  EXPECT_EQ(GetModul().GetBBW2Set()->IndexOf(zweites), -1);
}

// Whatever form shows the deleted property closes without storing: its Einlageblatt and its Feststellung too,
// though the selection names the class of the property's own form; another property's forms stay.
TEST_F(BBW2AuswahlTest, DeletingAPropertyClosesEveryFormOfItWithoutStoring) {
  for (ORMIKBBW2* rec : {zweites, drittes}) {
    GiveBuilding(rec, 0);
    rec->m_setGebaeude.Append(NeuerDatensatz<ORMIKGebaeude>(GetFall().GetBase()));
    // Stores the buildings now, ahead of the baseline count below, so they cannot be mistaken for
    // stores made while closing forms.
    FallModul::StoreDeep(rec);
  }
  Open(zweites);
  for (ORMIKBBW2* rec : {zweites, drittes}) {
    // Open takes no record, so the property and the building index have to be set on the module
    // before each call.
    GetModul().m_objAktBBW2 = rec;
    GetModul().m_AktGebaeudeIndex = 1;
    ASSERT_NE(GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2aDocument), RUNTIME_CLASS(LeereBBW2View)), nullptr);
  }
  // The loop left drittes as the current property; without this the Feststellung would be opened
  // for the wrong one.
  GetModul().m_objAktBBW2 = zweites;
  ASSERT_NE(GetDesk().Open(RUNTIME_CLASS(ORMIKBBW1Document), RUNTIME_CLASS(LeereBBW2View)), nullptr);
  // With the forms marked as modified, a close that saved pending changes would show up in the
  // store count.
  for (CDocument* doc : GetDesk().OpenDocuments()) doc->SetModifiedFlag(TRUE);
  const uint64_t stores = GetFall().GetBase()->StoreCount();
  Run(1, [this](CDialog& d) {
    User().ExpectMessageBox(Question("Neustadt, Bahnhofstraße 2"), IDYES);
    SelectRow(d, 20010, 1);
    PressButton(d, 11202);
    // Cancel does not undo the deletion: the checks below still expect the record gone from the
    // set and its forms closed.
    PressButton(d, IDCANCEL);
  });
  std::vector<CDocument*> offen = GetDesk().OpenDocuments();
  ASSERT_EQ(offen.size(), 1u) << "only the other property's Einlageblatt stays";
  EXPECT_EQ(dynamic_cast<ORMIKBBW2aDocument&>(*offen[0]).GetORMIKBBW2(), drittes);
  EXPECT_EQ(GetFall().GetBase()->StoreCount(), stores + 1) << "closed without storing; only the case's list is";
  EXPECT_EQ(GetModul().GetBBW2Set()->IndexOf(zweites), -1);
}

TEST_F(BBW2AuswahlTest, NoAnswerNoSelectionAndTheLastLineGone) {
  Run(1, [this](CDialog& d) {
    User().ExpectMessageBox(Question("Altdorf,  "), IDNO);
    // No row is selected first, because the dialog opens with the last line selected, here
    // Altdorf.
    PressButton(d, 11202);
    EXPECT_EQ(List(d).GetCount(), 3) << "No changes nothing";
    List(d).SetCurSel(-1);
    PressButton(d, 11202);  // without a selected line there is no question
    PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(GetModul().GetBBW2Set()->GetNum(), 3);

  // Preset to a real record so that the null below can only come from the dialog.
  ORMIKBBW2* chosen = zweites;
  int rc = Run(
      1,
      [](CDialog& d) {
        List(d).SetCurSel(-1);
        PressButton(d, 11200);
      },
      &chosen);
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(chosen, nullptr) << "OK without a line hands back no record";

  // Index 0 twice, because the remaining records move up after each deletion: three records shrink
  // to one, and drittes is left.
  for (int i = 0; i < 2; ++i) GetModul().DeleteBBW2(0, nullptr);
  Run(1, [this](CDialog& d) {
    User().ExpectMessageBox(Question("Altdorf,  "), IDYES);
    PressButton(d, 11202);
    // With the list empty, OK and delete have no line to act on and are disabled.
    EXPECT_FALSE(Item(d, 11200)->IsEnabled());
    EXPECT_FALSE(Item(d, 11202)->IsEnabled());
    EXPECT_TRUE(Item(d, 11201)->IsEnabled()) << "Neu stays usable";
    PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(GetModul().GetBBW2Set()->GetNum(), 0);
}

TEST_F(BBW2AuswahlTest, NeuRefusedKeepsTheDialogAndAcceptedEndsItWithTheNewRecord) {
  // An answer of -1 makes the module refuse the new record, and 0 lets it through; the script
  // switches between them while the dialog stays open.
  GetModul().SetNewAnswer(-1);
  ORMIKBBW2* chosen = nullptr;
  Run(
      1,
      [this](CDialog& d) {
        PressButton(d, 11201);
        EXPECT_FALSE(dynamic_cast<ORMIKBBW2AuswahlDialog&>(d).HasEnded());
        EXPECT_EQ(List(d).GetCount(), 3);
        GetModul().SetNewAnswer(0);
        PressButton(d, 11201);
      },
      &chosen);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(GetModul().GetBBW2Set()->GetNum(), 4);
  // The new record is appended: three existing ones occupy 0 to 2, so it sits at index 3.
  EXPECT_EQ(GetModul().GetBBW2Set()->At(3), chosen);
  EXPECT_EQ(chosen->m_objBBW1, nullptr) << "Neu takes no Feststellungserklärung";
}

TEST_F(BBW2AuswahlTest, DoubleClickActsAsOKAndKeepsAnExistingFeststellung) {
  auto* fest = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
  // Set beforehand so that confirming has something to preserve; a dialog that always created a
  // new one would fail the pointer comparison at the end.
  zweites->m_objBBW1 = fest;
  ORMIKBBW2* chosen = nullptr;
  EXPECT_EQ(Run(
                0, [](CDialog& d) { SelectRow(d, 20010, 1, true); }, &chosen),
            IDOK);
  EXPECT_EQ(chosen, zweites);
  EXPECT_EQ(chosen->m_objBBW1, fest);
}
