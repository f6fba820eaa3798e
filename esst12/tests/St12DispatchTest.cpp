// The road from the host's menu to the Anlage Betriebsvermögen, driven as the host drives the module.
#include <gtest/gtest.h>

#include "esst12/src/ORMIKSt12Document.h"
#include "esst12/src/ORMIKSt12FormView.h"
#include "frame/JumpListen.h"
#include "kvform32/CNFormBase.h"
#include "kvmodule/HostLog.h"
#include "kvtax/TJumpComboBox.h"
#include "records/ORMIKSt12.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKSt12Set.h"
#include "esst12/tests/St12Fixture.h"

namespace {

// The tests follow menu 30221 from `HandleMainMenu` through the selection dialog to the open form.
// `Menue` queues the dialog script and then calls the module, which runs the dialog, sets
// `m_objAktSt12` and opens or activates a document. The results are read from that pointer, from
// the desk's open documents and from `HostLog`, which is cleared before a step so that its entries
// belong to that step.
class St12DispatchTest : public St12Fixture {
 protected:
  // The person picks menu 30221 and ends the selection with the button, on the line given (-1: none chosen).
  int Menue(UINT button, int line) {
    User().ExpectDialog("Auswahl Anlage Betriebsvermögen", [button, line](CDialog& d) {
      if (line >= 0)
        SelectRow(d, 20010, line);
      else
        dynamic_cast<CNFormBase&>(d).GetListBox(20010).SetCurSel(-1);
      PressButton(d, button);
    });
    return GetModul().HandleMainMenu(nullptr, nullptr, 30221);
  }
  std::vector<CDocument*> Docs() { return GetDesk().OpenDocuments(); }
};

}  // namespace

TEST_F(St12DispatchTest, ChoosingARecordOpensItsFormAndASecondChoiceActivatesIt) {
  ORMIKSt12* erste = GetModul().GetSt12Set()->At(0);
  HostLog::Clear();
  EXPECT_EQ(Menue(IDOK, 0), 0);
  EXPECT_EQ(GetModul().m_objAktSt12, erste);
  ASSERT_EQ(Docs().size(), 1u);
  auto* doc = dynamic_cast<ORMIKSt12Document*>(Docs()[0]);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetORMIKSt12(), erste);
  EXPECT_NE(dynamic_cast<ORMIKSt12FormView*>(Desk::FirstView(doc)), nullptr);
  EXPECT_EQ(HostLog::With("OpenDocumentSpecial"),
            std::vector<std::string>{
                "OpenDocumentSpecial 39 ORMIKSt12Document ORMIKSt12FormView CTMDIChildWnd *erbtb12.rrc"});
  auto* jump = dynamic_cast<TJumpComboBox*>(doc->m_pJumpCombo);
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->GetList(), JumpListSt12);
  EXPECT_EQ(doc->GetTitle(), "Anlage Betriebsvermögen - Schreinerei Muster");
  EXPECT_FALSE(doc->IsModified()) << "opening a form never marks it modified";

  // Clearing the log separates the two choices: the second one must log an activation and no
  // opening, with still one document on the desk.
  HostLog::Clear();
  EXPECT_EQ(Menue(IDOK, 0), 0);
  EXPECT_EQ(Docs().size(), 1u);
  EXPECT_EQ(HostLog::With("bActivate"), std::vector<std::string>{"bActivate ORMIKSt12Document"});
  EXPECT_TRUE(HostLog::With("OpenDocumentSpecial").empty());
}

TEST_F(St12DispatchTest, CancelAndOkWithoutALineOpenNothing) {
  // A known current record is set first, as otherwise a Cancel that changed it could go unnoticed.
  ORMIKSt12* vorher = GetModul().m_objAktSt12 = &Schreinerei();
  HostLog::Clear();
  EXPECT_EQ(Menue(IDCANCEL, 0), 0);
  EXPECT_EQ(GetModul().m_objAktSt12, vorher) << "Cancel changes no current record";
  // OK without a line differs from Cancel: it replaces the current record with null, and the
  // module then opens nothing.
  EXPECT_EQ(Menue(IDOK, -1), 0);
  EXPECT_EQ(GetModul().m_objAktSt12, nullptr);
  EXPECT_TRUE(Docs().empty());
  EXPECT_TRUE(HostLog::With("OpenDocumentSpecial").empty());
}

TEST_F(St12DispatchTest, ANewRecordFromTheMenuTakesTheAcquirersAndKeepsWhatIsTyped) {
  // Both expectations are queued before the menu call because the dialog and the question follow
  // each other inside it. The question comes since a new record has no acquirers yet.
  User().ExpectDialog("Auswahl Anlage Betriebsvermögen", [](CDialog& d) { PressButton(d, 11201); });
  User().ExpectMessageBox(
      "Möchten Sie die Erwerber aus dem Mantelbogen übernehmen?\nDen Anteil am Erwerb können Sie gegebenenfalls "
      "abändern.",
      IDYES);
  EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30221), 0);
  ASSERT_EQ(Docs().size(), 1u);
  auto* doc = dynamic_cast<ORMIKSt12Document*>(Docs()[0]);
  ASSERT_NE(doc, nullptr);
  // The sample holds two records, so the new one is at index 2.
  ORMIKSt12* neu = GetModul().GetSt12Set()->At(2);
  EXPECT_EQ(doc->GetORMIKSt12(), neu);
  EXPECT_EQ(neu->m_setErwerber.GetNum(), 1);
  EXPECT_EQ(doc->GetTitle(), "Anlage Betriebsvermögen - ");
  auto& view = *dynamic_cast<ORMIKSt12FormView*>(Desk::FirstView(doc));
  TypeInto(view, 10093, "Bäckerei Korn");
  GoTo(view, 4);
  // The point groups thousands here, so "12.000" is stored as 12000 and not as 12.
  TypeInto(view, 21418, "12.000");
  // No store button is pressed; closing alone must read the typed values into the record and store
  // them, including those of the page left before.
  EXPECT_TRUE(GetDesk().Close(doc));
  EXPECT_EQ(neu->m_Bezeichnung, "Bäckerei Korn");
  EXPECT_EQ(neu->m_GewinnVerlust, 12000);
  EXPECT_EQ(neu->m_setVermoegensgegenstand.At(0)->m_Bezeichnung, "Betriebsvermögen - Bäckerei Korn");
}
