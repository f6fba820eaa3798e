// "Auswahl Anlage AUF" from the host's menu: listing, Neu through the chooser, Löschen, and the form it opens.
#include <gtest/gtest.h>

#include <functional>

#include "esst12/src/ORMIKSt12Document.h"
#include "esst12/src/ORMIKSt12FormView.h"
#include "esst13/tests/St13Fixture.h"
#include "frame/JumpListen.h"
#include "kvmodule/HostLog.h"
#include "kvtax/TJumpComboBox.h"
#include "mfc/CDialog.h"

namespace {

// The selection and the chooser that Neu opens carry the same title, so a test queues the
// chooser's script from inside the selection's script.
constexpr const char* kTitel = "Auswahl Anlage AUF";

// Plays the person at the menu command: a script works the selection dialog while it is open, and
// the helpers read its list and buttons.
class St13AuswahlTest : public St13Fixture {
 protected:
  // The script has to be queued before the command, because the dialog opens and ends inside
  // HandleMainMenu. The command's own result is returned, 0 after Cancel.
  int Menue(std::function<void(CDialog&)> script) {
    User().ExpectDialog(kTitel, std::move(script));
    return GetModul().HandleMainMenu(nullptr, nullptr, 30231);
  }
  // The cast to a reference throws std::bad_cast if the dialog is not a CNFormBase, so a wrong
  // dialog fails the test at once.
  static CListBox Liste(CDialog& d) { return dynamic_cast<CNFormBase&>(d).GetListBox(20010); }
  static std::vector<std::string> Zeilen(CDialog& d) {
    std::vector<std::string> z;
    CListBox list = Liste(d);
    for (int i = 0; i < list.GetCount(); ++i) z.push_back(list.GetText(i).str());
    return z;
  }
  // The id must be an item of this dialog, as what FindItem returns is dereferenced directly.
  static bool Sichtbar(CDialog& d, UINT id) { return dynamic_cast<CNFormBase&>(d).FindItem(id)->IsVisible(); }
  static bool Aktiv(CDialog& d, UINT id) { return dynamic_cast<CNFormBase&>(d).FindItem(id)->IsEnabled(); }
  std::vector<CDocument*> Docs() { return GetDesk().OpenDocuments(); }
};

}  // namespace

// The sample has two owners, Schreinerei with an Anlage and Holzhandel without. The third one
// added here has none either, so the selection shows one line and the chooser the other two.
TEST_F(St13AuswahlTest, TheSelectionListsTheOwnersOfAnAnlageAndNeuTheOthers) {
  NeueSt12("Tischlerei Neu", false);
  EXPECT_EQ(Menue([this](CDialog& d) {
              EXPECT_EQ(Zeilen(d), std::vector<std::string>{"Schreinerei Muster"});
              EXPECT_EQ(Liste(d).GetCurSel(), 0) << "the last line is selected";
              EXPECT_TRUE(Sichtbar(d, 11201));
              // Queued before 11201 is pressed, since the chooser runs within that press.
              User().ExpectDialog(kTitel, [](CDialog& c) {
                EXPECT_EQ(Zeilen(c), (std::vector<std::string>{"Holzhandel Muster", "Tischlerei Neu"}));
                // In the chooser the buttons for Neu (11201) and Löschen (11202) are hidden, so it
                // cannot open a further chooser or delete.
                EXPECT_FALSE(Sichtbar(c, 11201));
                EXPECT_FALSE(Sichtbar(c, 11202));
                PressButton(c, IDCANCEL);
              });
              PressButton(d, 11201);
              EXPECT_FALSE(d.HasEnded()) << "Cancel in the chooser returns to the selection";
              PressButton(d, IDCANCEL);
            }),
            0);
  EXPECT_TRUE(Docs().empty());
  // Index 2 is the owner added above, behind the sample's two. Cancelling must not have given it
  // an Anlage.
  EXPECT_EQ(GetFall().m_setSt12.At(2)->m_objSt13, nullptr);
}

// Follows Neu to its end: the record is created and stored, the current owner and Anlage are set,
// and the form opens on them. Choosing the same line again must reuse that form.
TEST_F(St13AuswahlTest, NeuStoresTheNewAnlageAndItsOwnerAndOpensItsForm) {
  ORMIKSt12& neu = NeueSt12("Tischlerei Neu", false);
  HostLog::Clear();
  Menue([this](CDialog& d) {
    User().ExpectDialog(kTitel, [](CDialog& c) {
      // Row 0 of the chooser is Holzhandel Muster, row 1 the new owner.
      SelectRow(c, 20010, 1);
      PressButton(c, 11200);
    });
    PressButton(d, 11201);
  });
  ORMIKSt13* rec = neu.m_objSt13;
  ASSERT_NE(rec, nullptr);
  EXPECT_TRUE(rec->IsStored());
  // Revert drops what was only changed in memory, so a link that survives it must have been
  // stored.
  neu.Revert();
  EXPECT_EQ(neu.m_objSt13, rec) << "the owner was stored with it";
  EXPECT_EQ(GetModul().m_objAktSt12, &neu);
  EXPECT_EQ(GetModul().m_objAktSt13, rec);
  // Stops the test here if no form opened, because the next line takes the first document.
  ASSERT_EQ(Docs().size(), 1u);
  auto* doc = dynamic_cast<ORMIKSt13Document*>(Docs()[0]);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetORMIKSt12(), &neu);
  EXPECT_EQ(doc->GetORMIKSt13(), rec);
  EXPECT_EQ(doc->GetTitle(), "Anlage Aufteilung - Tischlerei Neu");
  EXPECT_EQ(HostLog::With("OpenDocumentSpecial"),
            std::vector<std::string>{
                "OpenDocumentSpecial 41 ORMIKSt13Document ORMIKSt13FormView CTMDIChildWnd *erbtb13.rrc"});
  auto* jump = dynamic_cast<TJumpComboBox*>(doc->m_pJumpCombo);
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->GetList(), JumpListSt13);

  // Choosing it again brings its open form to the front.
  HostLog::Clear();
  // The selection now lists two owners, so row 1 is Tischlerei Neu, and 11200 is its OK button.
  Menue([](CDialog& d) {
    SelectRow(d, 20010, 1);
    PressButton(d, 11200);
  });
  EXPECT_EQ(Docs().size(), 1u);
  EXPECT_EQ(HostLog::With("bActivate"), std::vector<std::string>{"bActivate ORMIKSt13Document"});
  EXPECT_TRUE(HostLog::With("OpenDocumentSpecial").empty());
}

// A failed store must undo the whole of Neu: the owner's link, the stored objects and the new
// record itself.
TEST_F(St13AuswahlTest, ANewAnlageThatCannotBeStoredLeavesNothingBehind) {
  ORMIKSt12& neu = NeueSt12("Tischlerei Neu", false);
  // Counted after the new owner was stored, so that a difference later can come only from the
  // failed attempt.
  size_t stored = GetFall().GetBase()->StoredCount();
  GetModul().SetStoreFails(true);
  Menue([this](CDialog& d) {
    User().ExpectDialog(kTitel, [](CDialog& c) {
      SelectRow(c, 20010, 1);
      PressButton(c, 11200);
    });
    // Queued together with the chooser's script, since both the chooser and this message appear
    // during the one press of 11201.
    User().ExpectMessageBox("Die Anlage Aufteilung konnte nicht angelegt werden.", IDOK);
    PressButton(d, 11201);
    // The selection survives the failure and has to be ended by the Cancel below.
    EXPECT_FALSE(d.HasEnded());
    PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(neu.m_objSt13, nullptr);
  EXPECT_EQ(GetFall().GetBase()->StoredCount(), stored);
  EXPECT_TRUE(Docs().empty());
  size_t st13 = 0;
  // Looks at live objects as well as the stored count: a rejected record still held by the base
  // would make this 2 instead of 1.
  for (PtObject* obj : GetFall().GetBase()->LiveObjects()) st13 += dynamic_cast<ORMIKSt13*>(obj) ? 1 : 0;
  EXPECT_EQ(st13, 1u) << "only the sample's own Anlage Aufteilung";
}

// Every owner has one: the chooser is empty with OK disabled; its list double-clicked ends it without an owner,
// which counts as Cancel.
TEST_F(St13AuswahlTest, NeuWhenEveryOwnerHasOneChoosesNothing) {
  // The sample's Holzhandel has none yet: it gets one, so every owner has one.
  ORMIKSt12& holzhandel = *GetFall().m_setSt12.At(1);
  // Index 1 is Holzhandel. The link is set in memory first and then stored together with its owner
  // by StoreDeep.
  holzhandel.m_objSt13 = NeuerDatensatz<ORMIKSt13>(GetFall().GetBase());
  FallModul::StoreDeep(&holzhandel);
  Menue([this](CDialog& d) {
    User().ExpectDialog(kTitel, [](CDialog& c) {
      EXPECT_TRUE(Zeilen(c).empty());
      EXPECT_FALSE(Aktiv(c, 11200));
      // Sends the list's double-click notification straight to the dialog, the list's id in the
      // low word and the code in the high word. This reaches the OK path although the OK button is
      // disabled.
      c.SendMessage(WM_COMMAND, MAKEWPARAM(20010, LBN_DBLCLK), 0);
    });
    PressButton(d, 11201);
    EXPECT_FALSE(d.HasEnded()) << "an empty choice is no choice";
    PressButton(d, IDCANCEL);
  });
  EXPECT_TRUE(Docs().empty());
}

TEST_F(St13AuswahlTest, OKWithoutALineOpensNoForm) {
  Menue([](CDialog& d) {
    // An index of -1 clears the selection, so OK is pressed with no line to take an owner from.
    Liste(d).SetCurSel(-1);
    PressButton(d, 11200);
  });
  // Both pointers stay null, so there is no current owner or Anlage that a form could open on.
  EXPECT_EQ(GetModul().m_objAktSt12, nullptr);
  EXPECT_EQ(GetModul().m_objAktSt13, nullptr);
  EXPECT_TRUE(Docs().empty());
}

// Runs Löschen through No, Yes, a press without a selection and the last line, while a modified
// form of the first Anlage is open.
TEST_F(St13AuswahlTest, LoeschenAsksRemovesTheAnlageAndClosesItsForm) {
  ORMIKSt12& zweite = NeueSt12("Tischlerei Neu", true);
  // Kept now because the owner's link is null after the deletion, and the record's stored state is
  // checked at the end.
  ORMIKSt13* erste = Schreinerei().m_objSt13;
  ORMIKSt13FormView& view = Oeffne(&Schreinerei());
  // Leaves an unsaved edit in the form, so that storing on close would show up in the host log.
  TypeInto(view, 21485, "3");
  ASSERT_TRUE(Doc().IsModified());
  HostLog::Clear();
  Menue([this](CDialog& d) {
    SelectRow(d, 20010, 0);
    const char* frage = "Soll die Anlage Aufteilung zu \"Schreinerei Muster\" wirklich gelöscht werden?";
    // The first answer is No, after which both lines must still be there. The same question is
    // then answered with Yes.
    User().ExpectMessageBox(frage, IDNO);
    PressButton(d, 11202);
    EXPECT_EQ(Zeilen(d).size(), 2u);
    User().ExpectMessageBox(frage, IDYES);
    PressButton(d, 11202);
    EXPECT_EQ(Zeilen(d), std::vector<std::string>{"Tischlerei Neu"});
    // After a deletion the selection moves to the line above: row 0 gives 0 - 1 = -1, which is no
    // selection.
    EXPECT_EQ(Liste(d).GetCurSel(), -1) << "the line above the first is none";
    PressButton(d, 11202);  // nothing selected: nothing is asked
    // The remaining owner has moved up to row 0 and must be selected again, because the deletion
    // left no line selected.
    SelectRow(d, 20010, 0);
    User().ExpectMessageBox("Soll die Anlage Aufteilung zu \"Tischlerei Neu\" wirklich gelöscht werden?", IDYES);
    PressButton(d, 11202);
    EXPECT_TRUE(Zeilen(d).empty());
    // With an empty list neither OK nor Löschen has a line to work on, so both are disabled.
    EXPECT_FALSE(Aktiv(d, 11200));
    EXPECT_FALSE(Aktiv(d, 11202));
    PressButton(d, IDCANCEL);
  });
  EXPECT_TRUE(Docs().empty()) << "its form closed";
  EXPECT_EQ(Schreinerei().m_objSt13, nullptr);
  EXPECT_FALSE(erste->IsStored());
  EXPECT_EQ(zweite.m_objSt13, nullptr);
  // Reloads the owner from the store, which proves that the removed link was stored and not just
  // cleared in memory.
  Schreinerei().Revert();
  EXPECT_EQ(Schreinerei().m_objSt13, nullptr);
  EXPECT_TRUE(HostLog::With("Provider StoreSt13").empty()) << "its form closed without storing";
}

// Deleting the owner takes its Anlage Aufteilung with it; the Anlage's open form closes without storing.
TEST_F(St13AuswahlTest, DeletingTheOwnerClosesTheFormOfItsAnlage) {
  // Taken before the deletion, as the record is afterwards no longer to be reached through its
  // owner.
  ORMIKSt13* rec = Schreinerei().m_objSt13;
  ORMIKSt13FormView& view = Oeffne(&Schreinerei());
  TypeInto(view, 21485, "3");
  HostLog::Clear();
  // Index 0 is Schreinerei, whose Anlage has the open form with an unsaved edit. A result of 0
  // means that the deletion went through.
  EXPECT_EQ(GetModul().DeleteSt12(0, RUNTIME_CLASS(ORMIKSt12Document)), 0) << "as its selection deletes it";
  EXPECT_TRUE(Docs().empty());
  EXPECT_TRUE(HostLog::With("Provider StoreSt13").empty());
  EXPECT_FALSE(rec->IsStored());
}


// Only the form of the Anlage Aufteilung closes: its owner's form, which shows the owner, stays open.
TEST_F(St13AuswahlTest, DeletingTheAnlageLeavesTheFormOfItsOwnerOpen) {
  // The owner's form takes its record from the current owner, so this has to be set before the
  // form is opened.
  GetModul().m_objAktSt12 = &Schreinerei();
  CDocument* betrieb = GetDesk().Open(RUNTIME_CLASS(ORMIKSt12Document), RUNTIME_CLASS(ORMIKSt12FormView));
  ASSERT_NE(betrieb, nullptr);
  Oeffne(&Schreinerei());
  Menue([this](CDialog& d) {
    SelectRow(d, 20010, 0);
    User().ExpectMessageBox("Soll die Anlage Aufteilung zu \"Schreinerei Muster\" wirklich gelöscht werden?", IDYES);
    PressButton(d, 11202);
    PressButton(d, IDCANCEL);
  });
  // Compares the document pointers: exactly one document is left, and it is the owner's, not a
  // newly opened one.
  EXPECT_EQ(Docs(), std::vector<CDocument*>{betrieb});
  EXPECT_EQ(Schreinerei().m_objSt13, nullptr);
}
