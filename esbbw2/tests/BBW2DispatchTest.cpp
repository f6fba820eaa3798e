// The road from the host's menu to the Anlage Grundstückswert, driven as the host drives the module.
#include <gtest/gtest.h>

#include "esbbw2/src/ORMIKBBW22016Document.h"
#include "esbbw2/src/ORMIKBBW22016FormView.h"
#include "esbbw2/src/ORMIKBBW2FormView.h"
#include "esbbw2/tests/BBW2Fixture.h"
#include "frame/JumpListen.h"
#include "kvdoc/CNMDIFrameWnd.h"
#include "kvform32/CNFormBase.h"
#include "kvmodule/HostLog.h"
#include "kvtax/TJumpComboBox.h"
#include "mfc/CCmdUI.h"
#include "ptdb/PtStringCSet.h"
#include "records/ORMIKBBW2Set.h"

namespace {

class BBW2DispatchTest : public BBW2Fixture {
 protected:
  void SetUp() override {
    BBW2Fixture::SetUp();
    zweites = AddProperty("Neustadt", "Bahnhofstraße", "2");
  }
  void TearDown() override {
    // An expected dialog that never came up is reported here, before the base fixture takes its
    // parts down.
    User().VerifyDone();
    BBW2Fixture::TearDown();
  }
  static std::vector<int> Edition2016() { return {3, 11, 0, 0}; }
  static std::vector<int> Edition2012() { return {3, 7, 91, 0}; }

  // The person picks menu 30253 and ends the selection with the button, on the line given (-1: none chosen).
  int Menue(UINT button, int line) {
    // The dialog runs inside HandleMainMenu, so its handler has to be registered before the call.
    // Button and line are captured by value.
    User().ExpectDialog("Auswahl des Grundstücks", [button, line](CDialog& d) {
      if (line >= 0)
        SelectRow(d, 20010, line);
      else
        dynamic_cast<CNFormBase&>(d).GetListBox(20010).SetCurSel(-1);
      // With line -1 the selection is taken away explicitly, so the result does not depend on a
      // line the dialog may show as chosen when it opens.
      PressButton(d, button);
    });
    return GetModul().HandleMainMenu(nullptr, nullptr, 30253);
  }
  std::vector<CDocument*> Docs() { return GetDesk().OpenDocuments(); }

  ORMIKBBW2* zweites = nullptr;
};

}  // namespace

TEST_F(BBW2DispatchTest, ChoosingAPropertyOpensItsFormWithToolbarAndJumpList) {
  GetFall().m_Edition = Edition2012();
  HostLog::Clear();
  EXPECT_EQ(Menue(IDOK, 1), 0);
  EXPECT_EQ(GetModul().m_objAktBBW2, zweites);
  ASSERT_EQ(Docs().size(), 1u);
  auto* doc = dynamic_cast<ORMIKBBW2Document*>(Docs()[0]);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetRuntimeClass(), RUNTIME_CLASS(ORMIKBBW2Document));
  EXPECT_EQ(doc->GetORMIKBBW2(), zweites);
  EXPECT_NE(dynamic_cast<ORMIKBBW2FormView*>(Desk::FirstView(doc)), nullptr);
  // The log entry is compared whole and as a list of one, so a wrong view or frame class fails
  // here, and so does a second window.
  EXPECT_EQ(HostLog::With("OpenDocumentSpecial"),
            std::vector<std::string>{
                "OpenDocumentSpecial 45 ORMIKBBW2Document ORMIKBBW2FormView CTMDIChildWnd *erbtbstd.rrc"});
  auto* jump = dynamic_cast<TJumpComboBox*>(doc->m_pJumpCombo);
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->GetList(), JumpListBBW2) << "the desk keeps the module's static list";
  ASSERT_EQ(jump->GetEntries().size(), 8u);
  EXPECT_EQ(jump->GetEntries()[7].m_Titel, "Verkehrswert");

  // The same property again: its form comes to the front, no second one opens.
  HostLog::Clear();
  // The log was cleared first: otherwise the OpenDocumentSpecial of the first opening would still
  // stand in it and the check for none below would fail.
  EXPECT_EQ(Menue(IDOK, 1), 0);
  EXPECT_EQ(Docs().size(), 1u);
  EXPECT_EQ(HostLog::With("bActivate"), std::vector<std::string>{"bActivate ORMIKBBW2Document"});
  EXPECT_TRUE(HostLog::With("OpenDocumentSpecial").empty());

  // Another property opens a second form.
  EXPECT_EQ(Menue(IDOK, 0), 0);
  EXPECT_EQ(Docs().size(), 2u);
  EXPECT_EQ(dynamic_cast<ORMIKBBW2Document*>(Docs()[1])->GetORMIKBBW2(), GetModul().GetBBW2Set()->At(0));
}

TEST_F(BBW2DispatchTest, CancelAndOkWithoutALineOpenNothing) {
  ORMIKBBW2* vorher = GetModul().m_objAktBBW2 = zweites;
  EXPECT_EQ(Menue(IDCANCEL, 0), 0) << "0 also on Cancel";
  EXPECT_EQ(GetModul().m_objAktBBW2, vorher) << "Cancel changes no current record";
  EXPECT_TRUE(Docs().empty());

  HostLog::Clear();
  // The current record is still zweites at this point, so the null found afterwards comes from
  // this OK.
  EXPECT_EQ(Menue(IDOK, -1), 0);
  EXPECT_EQ(GetModul().m_objAktBBW2, nullptr) << "OK without a line leaves no current record";
  EXPECT_TRUE(Docs().empty()) << "a form on no record could store nothing typed into it";
  EXPECT_TRUE(HostLog::With("OpenDocumentSpecial").empty());
}

TEST_F(BBW2DispatchTest, TheEditionIsChosenByTheVersionMatch) {
  struct Fall {
    std::vector<int> edition;
    CRuntimeClass* doc;
    CRuntimeClass* view;
  } faelle[] = {
      {Edition2012(), RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView)},
      {Edition2016(), RUNTIME_CLASS(ORMIKBBW22016Document), RUNTIME_CLASS(ORMIKBBW22016FormView)},
      {{4, 0, 0, 0}, RUNTIME_CLASS(ORMIKBBW22016Document), RUNTIME_CLASS(ORMIKBBW22016FormView)},
  };
  for (const Fall& f : faelle) {
    GetFall().m_Edition = f.edition;
    Menue(IDOK, 0);
    ASSERT_EQ(Docs().size(), 1u);
    // The exact runtime class is compared; a class derived from the expected one would not pass.
    EXPECT_EQ(Docs()[0]->GetRuntimeClass(), f.doc) << f.edition[1];
    EXPECT_EQ(Desk::FirstView(Docs()[0])->GetRuntimeClass(), f.view) << f.edition[1];
    // Each round chooses the same property. With the form of the round before still open, the menu
    // would activate that one and the edition would not be asked.
    GetDesk().CloseAll();
  }
}

// The search for an open form covers both document classes whatever the edition of the case, here
// opened under 3.11 and looked for under 3.7.91. Otherwise two forms could stand open on one
// record.
TEST_F(BBW2DispatchTest, AnOpen2016FormIsActivatedInACaseOfAnotherVersion) {
  GetFall().m_Edition = Edition2016();
  Menue(IDOK, 1);
  GetFall().m_Edition = Edition2012();
  HostLog::Clear();
  Menue(IDOK, 1);
  EXPECT_EQ(Docs().size(), 1u);
  EXPECT_EQ(HostLog::With("bActivate"), std::vector<std::string>{"bActivate ORMIKBBW22016Document"});
}

TEST_F(BBW2DispatchTest, OtherIdsAreNotTheModules) {
  HostLog::Clear();
  // HandleMainMenu answers 1 for an id that is not its own and 0 for 30253, on Cancel too.
  // HandleMainMenuUI below answers 1 for 30253.
  EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30222), 1) << "no dialog, nothing shown";
  EXPECT_TRUE(Docs().empty());

  CCmdUI ui;
  ui.m_nID = 30253;
  EXPECT_EQ(GetModul().HandleMainMenuUI(nullptr, nullptr, 30253, &ui), 1);
  EXPECT_TRUE(ui.m_bEnabled);
  EXPECT_FALSE(ui.m_bChecked);

  // A work id no family handles goes to the host with the four arguments, and its answer is returned.
  PtStringCSet texte;
  texte.m_Texte.push_back("a");
  CNMDIFrameWnd rahmen;
  EXPECT_EQ(GetModul().HandleWorkId(nullptr, &rahmen, 1036, texte), 1);
  // In the log the hyphen stands for the null argument and Rahmen for the frame passed in.
  EXPECT_EQ(HostLog::With("SteuerModul::HandleWorkId"),
            std::vector<std::string>{"SteuerModul::HandleWorkId 1036 - Rahmen 1"});
}

TEST_F(BBW2DispatchTest, TheFinderAsksForBothClassesAndNotForANullRecord) {
  HostLog::Clear();
  EXPECT_EQ(GetModul().GetOpenBBW2Document(nullptr), nullptr);
  EXPECT_TRUE(HostLog::With("GetOpenDocuments").empty()) << "no host call for a null record";

  EXPECT_EQ(GetModul().GetOpenBBW2Document(zweites), nullptr);
  EXPECT_EQ(HostLog::With("GetOpenDocuments"),
            (std::vector<std::string>{"GetOpenDocuments ORMIKBBW2Document", "GetOpenDocuments ORMIKBBW22016Document"}));

  // A document opened directly through the desk takes its record from m_objAktBBW2, so this must
  // be set before Open.
  GetModul().m_objAktBBW2 = zweites;
  CDocument* alt = GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(LeereBBW2View));
  EXPECT_EQ(GetModul().GetOpenBBW2Document(zweites), alt);
  // The first document has to go before the second opens, or the finder could answer with it and
  // the 2016 class would stay untested.
  GetDesk().CloseAll();
  CDocument* neu = GetDesk().Open(RUNTIME_CLASS(ORMIKBBW22016Document), RUNTIME_CLASS(LeereBBW2View));
  EXPECT_EQ(GetModul().GetOpenBBW2Document(zweites), neu);
  // A document of the right class is open, but on zweites: the record has to match as well.
  EXPECT_EQ(GetModul().GetOpenBBW2Document(GetModul().GetBBW2Set()->At(0)), nullptr);
}
