// The road from the host's menu to the Ausstattungsbogen forms, driven as the host drives the module.
#include <gtest/gtest.h>

#include "esbbw2b2009/src/ORMIKBBW2b2016Document.h"
#include "esbbw2b2009/src/ORMIKBBW2b2016FormView.h"
#include "esbbw2b2009/src/ORMIKBBW2c2016Document.h"
#include "esbbw2b2009/src/ORMIKBBW2c2016FormView.h"
#include "esbbw2b2009/src/ORMIKBBW2d2016Document.h"
#include "esbbw2b2009/tests/AusstattungsbogenFixture.h"
#include "frame/JumpListen.h"
#include "kvform32/CNFormBase.h"
#include "kvmodule/HostLog.h"
#include "kvtax/TJumpComboBox.h"
#include "records/Grundstueckscodes.h"

namespace {

// Goes through the menu handler, so that the selection, the search for an open form and the
// opening run together; the helper Menue answers the selection dialog in place of a person.
class AusstattungsbogenDispatchTest : public AusstattungsbogenFixture {
 protected:
  void TearDown() override {
    User().VerifyDone();
    AusstattungsbogenFixture::TearDown();
  }
  // The person picks the menu id and ends the selection with OK on the line of the building (-1: none chosen).
  void Menue(UINT id, int gebaeude) {
    // Position 0 has no number in its list text, position 1 ends in "Nr. 1". A negative position
    // also yields the bare text, but the loop below then never looks for it.
    std::string text = "Musterstadt, Gartenweg 3";
    if (gebaeude > 0) text += " Nr. " + std::to_string(gebaeude);
    // Has to be registered before the menu call, since the selection dialog runs inside that call.
    User().ExpectDialog("Auswahl Ausstattungsbogen", [text, gebaeude](CDialog& d) {
      CListBox list = dynamic_cast<CNFormBase&>(d).GetListBox(20010);
      // Clears any line already selected, so that OK counts only for the line picked here, or for
      // none with -1.
      list.SetCurSel(-1);
      for (int i = 0; i < list.GetCount() && gebaeude >= 0; ++i)
        if (list.GetText(i).str() == text) SelectRow(d, 20010, i);
      PressButton(d, 11200);
    });
    // The handler returns 0 even when no form opens, so the tests look at the open documents for
    // the outcome.
    EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, id), 0);
  }
  std::vector<CDocument*> Docs() { return GetDesk().OpenDocuments(); }
  // Date and edition are set together, with the same values that Open uses for a 2016 document.
  void Fall2016() {
    GetFall().m_Stamm.m_Stichtag = PtDate(2017, 6, 1);
    GetFall().m_Edition = {3, 11, 0, 0};
  }
};

}  // namespace

TEST_F(AusstattungsbogenDispatchTest, WithoutMasterDataTheFormDoesNotOpen) {
  Grundstueck(Bewertungsverfahren::Sachwert, {1});
  // The row for 30262 asks for the master data before its selection and gives up with IDCANCEL, so
  // no dialog answer is prepared here.
  GetFall().m_bFallDatenFehlen = true;
  EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30262), 0) << "no selection is shown";
  EXPECT_TRUE(Docs().empty());
}

TEST_F(AusstattungsbogenDispatchTest, TheFirstBuildingIsAChoiceOfTheMenuButNotOfTheFinder) {
  // With this date the menu takes the 2009 edition, hence the exact class check further down.
  GetFall().m_Stamm.m_Stichtag = PtDate(2010, 6, 1);
  ORMIKBBW2* rec = Grundstueck(Bewertungsverfahren::Sachwert, {1, 1});
  HostLog::Clear();
  Menue(30262, 0);
  EXPECT_EQ(GetModul().m_objAktBBW2, rec);
  EXPECT_EQ(GetModul().m_AktGebaeudeIndex, 0);
  ASSERT_EQ(Docs().size(), 1u);
  auto* doc = dynamic_cast<ORMIKBBW2b2009Document*>(Docs()[0]);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetRuntimeClass(), RUNTIME_CLASS(ORMIKBBW2b2009Document));
  EXPECT_EQ(doc->m_nGebaeudeIndex, 0);
  EXPECT_EQ(HostLog::With("OpenDocumentSpecial"),
            std::vector<std::string>{
                "OpenDocumentSpecial 52 ORMIKBBW2b2009Document ORMIKBBW2b2009FormView CTMDIChildWnd *erbtb13.rrc"});
  EXPECT_EQ(dynamic_cast<TJumpComboBox*>(doc->m_pJumpCombo)->GetList(), JumpListGebaeude);

  HostLog::Clear();
  // Same record and same position as the open form, so the menu brings that one to the front
  // instead of opening a second.
  Menue(30262, 0);
  EXPECT_EQ(Docs().size(), 1u) << "the menu compares the position 0 like any other";
  EXPECT_EQ(HostLog::With("bActivate"), std::vector<std::string>{"bActivate ORMIKBBW2b2009Document"});
  EXPECT_EQ(GetModul().GetOpenBBW2b2009Document(rec, 0), nullptr) << "the finder takes building 0 as none";

  // Position 1 differs from the index 0 of the open form, so the search finds nothing and a new
  // document is opened.
  Menue(30262, 1);
  EXPECT_EQ(Docs().size(), 2u) << "another building of the same property opens its own form";
  EXPECT_EQ(GetModul().GetOpenBBW2b2009Document(rec, 1), Docs()[1]);
  EXPECT_EQ(GetModul().GetOpenBBW2b2009Document(nullptr, 1), nullptr);

  Menue(30262, -1);
  EXPECT_EQ(Docs().size(), 2u) << "OK without a line opens nothing";
}

TEST_F(AusstattungsbogenDispatchTest, AnOpenNichtwohnenFormIsNotTheResidentialFormOfItsBuilding) {
  ORMIKBBW2* rec = Grundstueck(Bewertungsverfahren::Sachwert, {1, 1});
  // Position 1 is needed because the finders return null for building 0 before they search.
  Open<ORMIKBBW2c2016Document, ORMIKBBW2c2016FormView>(rec, 1);
  ASSERT_EQ(Docs().size(), 1u);
  EXPECT_EQ(GetModul().GetOpenBBW2c2016Document(rec, 1), Docs()[0]);
  // The Nichtwohnen document derives from the 2009 class, so a cast alone would accept it; the
  // comparison of the exact runtime class keeps it out.
  EXPECT_EQ(GetModul().GetOpenBBW2b2009Document(rec, 1), nullptr) << "only the residential forms";
  EXPECT_EQ(GetModul().GetOpenBBW2d2016Document(rec, 1), nullptr);

  HostLog::Clear();
  Menue(30262, 1);
  EXPECT_TRUE(HostLog::With("bActivate").empty());
  ASSERT_EQ(Docs().size(), 2u);
  // Open has already put the case on the 2016 edition, so the menu chooses the 2016 residential
  // class.
  EXPECT_EQ(Docs()[1]->GetRuntimeClass(), RUNTIME_CLASS(ORMIKBBW2b2016Document)) << "the case's edition";
  EXPECT_EQ(GetModul().GetOpenBBW2b2009Document(rec, 1), Docs()[1]) << "the 2016 residential form is found";
}

TEST_F(AusstattungsbogenDispatchTest, NichtwohnenAndSonstigeOpenTheirOwnForms) {
  Fall2016();
  ORMIKBBW2* rec = Grundstueck(Bewertungsverfahren::Sachwert, {12, 30});
  HostLog::Clear();
  Menue(30263, 0);
  Menue(30264, 1);
  // Repeats the first pick, so three menu calls give two openings and one activation.
  Menue(30263, 0);
  EXPECT_EQ(HostLog::With("OpenDocumentSpecial"),
            (std::vector<std::string>{
                "OpenDocumentSpecial 61 ORMIKBBW2c2016Document ORMIKBBW2c2016FormView CTMDIChildWnd *erbtb12.rrc",
                "OpenDocumentSpecial 62 ORMIKBBW2d2016Document ORMIKBBW2d2016FormView CTMDIChildWnd *erbtb13.rrc"}));
  EXPECT_EQ(HostLog::With("bActivate"), std::vector<std::string>{"bActivate ORMIKBBW2c2016Document"});
  EXPECT_EQ(GetModul().GetOpenBBW2d2016Document(rec, 1), Docs()[1]);
}
