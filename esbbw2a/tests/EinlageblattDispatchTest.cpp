// The road from the host's menu to the Grundstück Einlageblatt, driven as the host drives the module.
#include <gtest/gtest.h>

#include "esbbw2a/src/ORMIKBBW2a2016Document.h"
#include "esbbw2a/src/ORMIKBBW2a2016FormView.h"
#include "esbbw2a/src/ORMIKBBW2aDocument.h"
#include "kvform32/CNFormBase.h"
#include "kvmodule/HostLog.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "testkit/Hands.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

namespace {

class EinlageblattDispatchTest : public ModulFixture {
 protected:
  void SetUp() override {
    ModulFixture::SetUp();
  }
  void TearDown() override {
    User().VerifyDone();
    ModulFixture::TearDown();
  }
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
    User().ExpectDialog("Auswahl Anlage Grundstückswert", [gebaeude](CDialog& d) {
      CListBox list = dynamic_cast<CNFormBase&>(d).GetListBox(20010);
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
  GetFall().m_Stamm.m_Stichtag = PtDate(2017, 6, 1);
  GetFall().m_Edition = {3, 11, 0, 0};
  ORMIKBBW2* rec = Grundstueck(3);
  HostLog::Clear();
  Menue(2);
  ASSERT_EQ(Docs().size(), 1u);
  auto* doc = dynamic_cast<ORMIKBBW2aDocument*>(Docs()[0]);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetRuntimeClass(), RUNTIME_CLASS(ORMIKBBW2a2016Document));
  EXPECT_EQ(doc->m_nGebaeudeIndex, 2);
  EXPECT_EQ(HostLog::With("OpenDocumentSpecial"),
            std::vector<std::string>{"OpenDocumentSpecial 51 ORMIKBBW2a2016Document ORMIKBBW2a2016FormView "
                                     "CTMDIChildWnd *erbtb13.rrc"});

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
