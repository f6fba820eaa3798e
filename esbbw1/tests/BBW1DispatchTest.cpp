// The road from the host's menu to the Feststellungserklärung, driven as the host drives the module.
#include <gtest/gtest.h>

#include <algorithm>

#include "esbbw1/tests/BBW1Fixture.h"
#include "frame/JumpListen.h"
#include "kvform32/CNFormBase.h"
#include "kvmodule/HostLog.h"
#include "kvtax/TJumpComboBox.h"
#include "testkit/Hands.h"

namespace {

// Drives the module by its menu command alone and then looks at three results: the module's
// current records, the open documents and the host's log.
class BBW1DispatchTest : public BBW1Fixture {
 protected:
  void TearDown() override {
    User().VerifyDone();
    BBW1Fixture::TearDown();
  }
  // The person picks menu 30251 and ends the selection with the button on the line of that text (empty: none
  // chosen); returns the lines the selection offered.
  std::vector<std::string> Menue(const std::string& text, UINT button = 11200) {
    std::vector<std::string> zeilen;
    // The lines are collected by reference, which works because the dialog runs and ends inside
    // HandleMainMenu, before Menue returns.
    User().ExpectDialog("Auswahl der Feststellung", [&zeilen, button, text](CDialog& d) {
      CListBox list = dynamic_cast<CNFormBase&>(d).GetListBox(20010);
      // Clears the preselected first line; otherwise an empty text would still choose it.
      list.SetCurSel(-1);
      for (int i = 0; i < list.GetCount(); ++i) {
        zeilen.push_back(list.GetText(i).str());
        if (!text.empty() && zeilen.back() == text) SelectRow(d, 20010, i);
      }
      PressButton(d, button);
    });
    // The command returns 0 after a Cancel too, so the result says nothing about a choice.
    EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30251), 0);
    return zeilen;
  }
  std::vector<CDocument*> Docs() { return GetDesk().OpenDocuments(); }
};

}  // namespace

TEST_F(BBW1DispatchTest, TheReferenceDateDecidesWhichParentsAreOffered) {
  // The last day before the 2007 law, so the boundary itself is tested.
  SetStichtag(PtDate{2006, 12, 31});
  std::vector<std::string> alt = Menue("", IDCANCEL);
  EXPECT_EQ(alt, (std::vector<std::string>{"Musterstadt, Feldweg 3", "Musterstadt, Gartenweg 5"}))
      << "only the property and the old-law farm";
  SetStichtag(PtDate{});
  std::vector<std::string> neu = Menue("", IDCANCEL);
  EXPECT_GT(neu.size(), alt.size()) << "an empty date is the newest law and offers every kind";
  // The newer list must contain the old lines as well, not merely be longer.
  for (const std::string& z : alt) EXPECT_NE(std::find(neu.begin(), neu.end(), z), neu.end()) << z;
  EXPECT_NE(std::find(neu.begin(), neu.end(), "Schreinerei Muster, Musterstadt"), neu.end());
  // The date is still empty here, which alone would offer every kind; the missing master data
  // outweighs it.
  GetFall().m_bFallDatenFehlen = true;
  EXPECT_EQ(Menue("", IDCANCEL), alt) << "without master data only real estate and old agriculture";
  EXPECT_TRUE(Docs().empty());
}

TEST_F(BBW1DispatchTest, ChoosingAParentOpensItsFeststellungAndTheSameChoiceActivatesIt) {
  GetFall().m_Edition = Edition2012();
  ORMIKBBW1& fest = GibFeststellung(Haus());
  // A filled acquirer list keeps the takeover question from coming up when the form opens, so the
  // script needs no answer for it.
  GibErwerber(fest, "Muster");
  HostLog::Clear();
  Menue("Musterstadt, Gartenweg 5");
  EXPECT_EQ(GetModul().m_objAktBBW2, &Haus());
  EXPECT_EQ(GetModul().m_objAktBBW1, &fest);
  ASSERT_EQ(Docs().size(), 1u);
  auto* doc = dynamic_cast<ORMIKBBW1Document*>(Docs()[0]);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetRuntimeClass(), RUNTIME_CLASS(ORMIKBBW1Document));
  EXPECT_EQ(doc->GetORMIKBBW1(), &fest);
  EXPECT_EQ(HostLog::With("OpenDocumentSpecial"),
            std::vector<std::string>{
                "OpenDocumentSpecial 53 ORMIKBBW1Document ORMIKBBW1FormView CTMDIChildWnd *erbtb13.rrc"});
  auto* jump = dynamic_cast<TJumpComboBox*>(doc->m_pJumpCombo);
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->GetList(), JumpListBBW1);
  EXPECT_EQ(GetModul().GetOpenBBW1Document(&fest), doc);

  HostLog::Clear();
  // The same choice again must find the open document by its Feststellungserklärung: one document
  // remains and the log shows bActivate.
  Menue("Musterstadt, Gartenweg 5");
  EXPECT_EQ(Docs().size(), 1u);
  EXPECT_EQ(HostLog::With("bActivate"), std::vector<std::string>{"bActivate ORMIKBBW1Document"});

  // OK without a line keeps the previous Feststellungserklärung, whose open form comes to the front.
  HostLog::Clear();
  Menue("");
  // The parent is cleared while the Feststellungserklärung stays, so the two members need not
  // belong together after an empty choice.
  EXPECT_EQ(GetModul().m_objAktBBW2, nullptr);
  EXPECT_EQ(GetModul().m_objAktBBW1, &fest);
  EXPECT_EQ(Docs().size(), 1u);
  EXPECT_EQ(HostLog::With("bActivate"), std::vector<std::string>{"bActivate ORMIKBBW1Document"});

  // Closed, nothing chosen opens nothing: a new form takes its record from a parent and there is none.
  GetDesk().CloseAll();
  HostLog::Clear();
  Menue("");
  EXPECT_EQ(GetModul().m_objAktBBW1, &fest);
  EXPECT_TRUE(Docs().empty());
  EXPECT_TRUE(HostLog::With("OpenDocumentSpecial").empty());
  // Asking for no Feststellungserklärung finds no document.
  EXPECT_EQ(GetModul().GetOpenBBW1Document(nullptr), nullptr);
}

TEST_F(BBW1DispatchTest, TheEmbeddedFeststellungOfA2016CaseOpensInThe2016Form) {
  GetFall().m_Edition = Edition2016();
  SetStichtag(PtDate{});
  // This parent holds its Feststellungserklärung by value, so there is none to make first and the
  // module has to work with the member's address.
  GibErwerber(Vermoegen().m_objBBW1, "Muster");
  // A first, cancelled run only fetches the lines. The other assets come last, so back() chooses
  // them without spelling out their text.
  std::vector<std::string> zeilen = Menue("", IDCANCEL);
  Menue(zeilen.back());
  EXPECT_EQ(GetModul().m_objAktBBW70, &Vermoegen());
  EXPECT_EQ(GetModul().m_objAktBBW1, &Vermoegen().m_objBBW1) << "the address of the embedded one";
  ASSERT_EQ(Docs().size(), 1u);
  // Compares the exact class; a plain ORMIKBBW1Document would fail here.
  EXPECT_EQ(Docs()[0]->GetRuntimeClass(), RUNTIME_CLASS(ORMIKBBW12016Document));
  EXPECT_EQ(GetModul().GetOpenBBW1Document(&Vermoegen().m_objBBW1), Docs()[0])
      << "the finder asks for the 2016 class as well";
}
