// The road from the host's menu to the Grundstück Einlageblatt, driven as the host drives the module.
#include <gtest/gtest.h>

#include "esbbw2a/src/ORMIKBBW2a2016Document.h"
#include "esbbw2a/src/ORMIKBBW2a2016FormView.h"
#include "esbbw2a/src/ORMIKBBW2aDocument.h"
#include "esbbw2b2009/src/ORMIKBBW2b2009Document.h"
#include "frame/Loeschfrage.h"
#include "kvform32/CNFormBase.h"
#include "kvmodule/HostLog.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "testkit/Hands.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

namespace {

// Each test scripts the person's dialogs in advance, lets the module run the menu command and then
// checks the open documents and the host log.
class EinlageblattDispatchTest : public ModulFixture {
 protected:
  void SetUp() override {
    ModulFixture::SetUp();
  }
  void TearDown() override {
    // Checked before the base fixture is taken down, while the scripted user can still be asked.
    User().VerifyDone();
    ModulFixture::TearDown();
  }
  // Positions count from 0: Grundstueck(3) gives buildings 0, 1 and 2, and the list line Nr. 2 is
  // the one at position 2. Place, street and house number make up the text that Menue looks for.
  ORMIKBBW2* Grundstueck(int gebaeude) {
    ORMIKBBW2* rec = nullptr;
    GetModul().NewBBW2(rec);
    rec->m_Ort = "Neustadt";
    rec->m_Strasse = "Lindenweg";
    rec->m_Hausnummer = "3";
    for (int g = 0; g < gebaeude; ++g) {
      auto* haus = NeuerDatensatz<ORMIKGebaeude>(GetFall().GetBase());
      haus->m_Gebaeudeart = 1;
      rec->m_setGebaeude.Append(haus);
    }
    FallModul::StoreDeep(rec);
    return rec;
  }
  // The person picks menu 30255 and ends the selection with OK on the building's line (0: none chosen).
  void Menue(int gebaeude) {
    // The handler is registered first because the dialog opens and closes within HandleMainMenu.
    User().ExpectDialog("Auswahl Anlage Grundstückswert", [gebaeude](CDialog& d) {
      CListBox list = dynamic_cast<CNFormBase&>(d).GetListBox(20010);
      // Clears any preselection. With gebaeude 0 no line ends in Nr. 0, so OK is pressed with
      // nothing selected.
      list.SetCurSel(-1);
      std::string text = "Neustadt, Lindenweg 3 Nr. " + std::to_string(gebaeude);
      for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetText(i).str() == text) SelectRow(d, 20010, i);
      PressButton(d, 11200);
    });
    EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30255), 0);
  }
  std::vector<CDocument*> Docs() { return GetDesk().OpenDocuments(); }
};

}  // namespace

TEST_F(EinlageblattDispatchTest, AnOpen2016SheetOfTheBuildingIsBroughtToTheFront) {
  // Reference date and edition are set before the menu is used, so that they are in force when the
  // sheet is opened.
  GetFall().m_Stamm.m_Stichtag = PtDate(2017, 6, 1);
  GetFall().m_Edition = {3, 11, 0, 0};
  ORMIKBBW2* rec = Grundstueck(3);
  HostLog::Clear();
  Menue(2);
  ASSERT_EQ(Docs().size(), 1u);
  // The cast to the base class gives access to the building's position; the runtime class check
  // then pins the exact class.
  auto* doc = dynamic_cast<ORMIKBBW2aDocument*>(Docs()[0]);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetRuntimeClass(), RUNTIME_CLASS(ORMIKBBW2a2016Document));
  EXPECT_EQ(doc->m_nGebaeudeIndex, 2);
  EXPECT_EQ(HostLog::With("OpenDocumentSpecial"),
            std::vector<std::string>{"OpenDocumentSpecial 51 ORMIKBBW2a2016Document ORMIKBBW2a2016FormView "
                                     "CTMDIChildWnd *erbtb13.rrc"});

  // Emptied again, so that the activation is checked against the entries of the second call alone.
  HostLog::Clear();
  Menue(2);
  EXPECT_EQ(Docs().size(), 1u) << "found through the older class it derives from";
  EXPECT_EQ(HostLog::With("bActivate"), std::vector<std::string>{"bActivate ORMIKBBW2a2016Document"});
  EXPECT_EQ(GetModul().GetOpenBBW2aDocument(rec, 2), doc);

  Menue(1);
  EXPECT_EQ(Docs().size(), 2u) << "another building of the property has its own sheet";

  Menue(0);
  EXPECT_EQ(Docs().size(), 2u) << "OK without a line opens nothing";
  EXPECT_EQ(GetModul().GetOpenBBW2aDocument(rec, 0), nullptr);
  EXPECT_EQ(GetModul().GetOpenBBW2aDocument(nullptr, 2), nullptr);
}

// A deleted building takes every form of it along without storing, its Ausstattungsbogen too; the forms of the later
// buildings follow them to their new positions, whatever their family, and the menu finds them there.
TEST_F(EinlageblattDispatchTest, DeletingABuildingClosesEachFormOfItAndTheLaterOnesFollow) {
  GetFall().m_Stamm.m_Stichtag = PtDate(2010, 6, 1);
  ORMIKBBW2* rec = Grundstueck(3);
  rec->m_Bewertungsverfahren = Bewertungsverfahren::Sachwert;
  // Kept as a pointer, so that the building can be recognised after its position changes from 2 to
  // 1.
  ORMIKGebaeude* zwei = rec->m_setGebaeude.At(2);
  // This list is picked by row, and row 0 is the building at position 0, unlike the
  // Grundstückswert list, whose row 0 is Nr. 1. The result is the last open document, so it only
  // fits a form that was just opened.
  auto bogen = [&](int gebaeude) {
    User().ExpectDialog("Auswahl Ausstattungsbogen", [gebaeude](CDialog& d) {
      SelectRow(d, 20010, gebaeude);
      PressButton(d, 11200);
    });
    EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30262), 0);
    return dynamic_cast<ORMIKBBW2b2009Document*>(Docs().back());
  };
  Menue(2);
  auto* blattZwei = dynamic_cast<ORMIKBBW2aDocument*>(Docs().back());
  ORMIKBBW2b2009Document* bogenHaupt = bogen(0);
  ORMIKBBW2b2009Document* bogenEins = bogen(1);
  ORMIKBBW2b2009Document* bogenZwei = bogen(2);
  ASSERT_TRUE(blattZwei && bogenHaupt && bogenEins && bogenZwei);
  // Leaves the form of building 1 with an unsaved edit; without one, the check that nothing is
  // stored on closing would prove little.
  ClickOn(*Desk::FirstView(bogenEins), 22419);
  ASSERT_TRUE(bogenEins->IsModified());

  HostLog::Clear();
  User().ExpectDialog("Auswahl Anlage Grundstückswert", [this](CDialog& d) {
    SelectRow(d, 20010, 0);
    // The question comes up while the delete button is being pressed, so its answer has to be
    // scripted beforehand.
    User().ExpectMessageBox(Loeschfrage(31220, "Neustadt, Lindenweg 3 Nr. 1").str(), IDYES);
    PressButton(d, 11202);
    // Cancel ends the selection without opening a sheet; the deletion stands.
    PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30255), 0);
  EXPECT_EQ(rec->m_setGebaeude.GetNum(), 2);
  EXPECT_EQ(rec->m_setGebaeude.At(1), zwei);
  EXPECT_EQ(Docs(), (std::vector<CDocument*>{blattZwei, bogenHaupt, bogenZwei}))
      << "the Ausstattungsbogen of the deleted building is closed";
  EXPECT_EQ(HostLog::With("Provider StoreBBW2"), std::vector<std::string>{}) << "closed without storing";
  // This building now has position 1, the one the closed form pointed to, so an edit written late
  // by position would land here.
  EXPECT_EQ(zwei->m_ArtDerAusstattung[2], 0u) << "no edit of the deleted building reaches the next one";
  // Position 2 becomes 1, while the building at 0, in front of the deleted one, keeps its place.
  EXPECT_EQ(blattZwei->m_nGebaeudeIndex, 1);
  EXPECT_EQ(bogenHaupt->m_nGebaeudeIndex, 0);
  EXPECT_EQ(bogenZwei->m_nGebaeudeIndex, 1) << "the Ausstattungsbogen follows its building";
  EXPECT_EQ(GetModul().GetOpenBBW2b2009Document(rec, 1), bogenZwei);
  EXPECT_EQ(dynamic_cast<CNFormBase*>(Desk::FirstView(bogenZwei))->GetXItemText(19762), "1");
  EXPECT_EQ(bogenZwei->GetTitle(), "Anlage Ausstattungsbogen - Neustadt, Lindenweg 3 - Nr. 1");
  // Only the last six characters are compared, the length of " Nr. 1", since the part before them
  // also names the kind and method.
  const std::string titel = blattZwei->GetTitle().str();
  EXPECT_EQ(titel.substr(titel.size() - 6), " Nr. 1") << titel;

  HostLog::Clear();
  // Position 1 now means the former building 2. Its form is already open, so the count stays at
  // three.
  bogen(1);
  EXPECT_EQ(Docs().size(), 3u) << "the menu brings the moved form to the front";
  EXPECT_EQ(HostLog::With("bActivate"), std::vector<std::string>{"bActivate ORMIKBBW2b2009Document"});
}
