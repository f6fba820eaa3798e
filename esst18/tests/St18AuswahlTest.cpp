// "Auswahl Anlage Anteilsbewertung" from the host's menu and as the link dialogs run it.
#include <gtest/gtest.h>

#include "esst18/tests/St18Fixture.h"
#include "frame/JumpListen.h"
#include "frame/Zuordnungsauswahl.h"
#include "kvtax/TJumpComboBox.h"
#include "records/Anteilscodes.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt12Set.h"

namespace {

// Runs the selection of records with scripted answers and checks which documents are open, what
// the case's list holds and which record the module has as current in m_objAktSt18. Menue() gets
// the button that ends the dialog, the line to choose and optionally a script that acts before
// that choice. HostLog is cleared before a step whose calls to the host are compared. Opening a
// record without acquirers raises the takeover question, so tests that end in such a form must
// queue an answer.
class St18AuswahlTest : public St18Fixture {
 protected:
  std::vector<CDocument*> Docs() { return GetDesk().OpenDocuments(); }
};

}  // namespace

TEST_F(St18AuswahlTest, ChoosingARecordOpensItsFormOnceWithToolbarAndJumpList) {
  AddSt18("Zweite AG");
  HostLog::Clear();
  EXPECT_EQ(Menue(IDOK, 0), 0);
  ASSERT_EQ(Docs().size(), 1u);
  auto* doc = dynamic_cast<ORMIKSt18Document*>(Docs()[0]);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetORMIKSt18(), &Holz());
  EXPECT_EQ(GetModul().m_objAktSt18, &Holz());
  // The whole list of log entries is compared, so a second opening would fail as well as a wrong
  // one.
  EXPECT_EQ(HostLog::With("OpenDocumentSpecial"),
            std::vector<std::string>{
                "OpenDocumentSpecial 43 ORMIKSt18Document ORMIKSt18FormView CTMDIChildWnd *erbtbstd.rrc"});
  auto* jump = dynamic_cast<TJumpComboBox*>(doc->m_pJumpCombo);
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->GetList(), JumpListSt18);
  EXPECT_EQ(GetModul().GetOpenSt18Document(&Holz()), doc);
  // No record gives no document, even while a form is open.
  EXPECT_EQ(GetModul().GetOpenSt18Document(nullptr), nullptr);

  // The same record again: its form comes to the front.
  HostLog::Clear();
  EXPECT_EQ(Menue(IDOK, 0), 0);
  // Still one document: the second choice finds the open form of the record and activates it.
  EXPECT_EQ(Docs().size(), 1u);
  EXPECT_EQ(HostLog::With("bActivate"), std::vector<std::string>{"bActivate ORMIKSt18Document"});

  // Cancel and OK without a line open nothing.
  EXPECT_EQ(Menue(IDCANCEL, 1), 0);
  // Checked before OK without a line, because that step clears the current record while Cancel
  // leaves it alone.
  EXPECT_EQ(GetModul().m_objAktSt18, &Holz()) << "Cancel changes no current record";
  EXPECT_EQ(Menue(IDOK, -1), 0);
  EXPECT_EQ(GetModul().m_objAktSt18, nullptr);
  EXPECT_EQ(Docs().size(), 1u);
}

TEST_F(St18AuswahlTest, FullModeListsEveryRecordAndLinkModeOnlyThoseFreeForTheLink) {
  // Four records for the two modes: the sample, one with m_TeilEinesAnteils set, one that already
  // refers to this very Anlage Betriebsvermögen, and a free one. The link mode has to leave out
  // the two in the middle.
  ORMIKSt12* empfaenger = GetFall().m_setSt12.At(0);
  ORMIKSt18* geteilt = AddSt18("Schon Anteil GmbH");
  geteilt->m_TeilEinesAnteils = 1;
  ORMIKSt18* selbst = AddSt18("Aus dem Empfänger AG");
  selbst->m_objBetriebsvermoegen.Set(empfaenger);
  AddSt18("Frei KG");

  // The button is 0 where the script ends the dialog itself, here with Cancel.
  Menue(0, 3, [&](CDialog& d) {
    auto& f = dynamic_cast<CNFormBase&>(d);
    EXPECT_EQ(Zeilen(d), (std::vector<std::string>{"Muster Holz GmbH", "Schon Anteil GmbH", "Aus dem Empfänger AG",
                                                   "Frei KG"}));
    EXPECT_EQ(f.GetListBox(20010).GetCurSel(), 3) << "the last line is selected";
    EXPECT_TRUE(f.FindItem(11201)->IsVisible());
    EXPECT_EQ(FormularDimensionMapBase::OutstandingPins(), 4) << "each listed record is pinned";
    PressButton(d, IDCANCEL);
  });

  // Link mode, as the link dialogs of the Anlage Betriebsvermögen run it through the frame.
  User().ExpectDialog("Auswahl Anlage Anteilsbewertung", [&](CDialog& d) {
    auto& f = dynamic_cast<CNFormBase&>(d);
    EXPECT_EQ(Zeilen(d), (std::vector<std::string>{"Muster Holz GmbH", "Frei KG"}));
    EXPECT_FALSE(f.FindItem(11201)->IsVisible());
    EXPECT_FALSE(f.FindItem(11202)->IsVisible());
    EXPECT_EQ(Text(f, 11200), "Zuordnen");
    SelectRow(d, 20010, 1);
    PressButton(d, 11200);
  });
  ORMIKSt18* gewaehlt = nullptr;
  // Reaches the dialog through the function that St18Zuordnungsauswahl.cpp registers during static
  // initialisation, so this also checks that the registration is linked in and has run.
  EXPECT_EQ(Zuordnungsauswahl::St18(nullptr, GetModul().GetSt18Set(), empfaenger, gewaehlt), IDOK);
  ASSERT_NE(gewaehlt, nullptr);
  EXPECT_EQ(gewaehlt->m_Bezeichnung, "Frei KG");
  EXPECT_EQ(MapSet::AllOutstandingGets(), 0) << "the referenced Anlage Betriebsvermögen was given back";
}

TEST_F(St18AuswahlTest, AnEmptyListOffersNeitherOkNorLoeschen) {
  // Emptied before the dialog opens, so the buttons must already be right when it appears.
  GetFall().m_setSt18.RemoveAll();
  Menue(IDCANCEL, -1, [&](CDialog& d) {
    auto& f = dynamic_cast<CNFormBase&>(d);
    EXPECT_FALSE(f.FindItem(11200)->IsEnabled());
    EXPECT_FALSE(f.FindItem(11202)->IsEnabled());
  });
}

TEST_F(St18AuswahlTest, NeuAddsTheRecordAfterTheMasterDataAndOpensIt) {
  // Cancel in the master data: the record is destroyed, the case and the list unchanged, the selection still open.
  const size_t lebend = GetFall().GetBase()->LiveObjects().size();
  HostLog::Clear();
  Menue(IDCANCEL, -1, [&](CDialog& d) {
    // Queued inside the script and before the press, because button 11201 opens the master data at
    // once, on top of the selection.
    User().ExpectDialog("Art der Ermittlung des gemeinen Werts", [](CDialog& s) { PressButton(s, IDCANCEL); });
    PressButton(d, 11201);
    EXPECT_FALSE(d.HasEnded());
    EXPECT_EQ(Zeilen(d), std::vector<std::string>{"Muster Holz GmbH"});
  });
  EXPECT_TRUE(HostLog::With("Provider NewSt18").empty());
  EXPECT_EQ(Namen(), std::vector<std::string>{"Muster Holz GmbH"});
  // Counting the live objects finds a record that was created for the dialog and left behind,
  // which the case's list alone would not show.
  EXPECT_EQ(GetFall().GetBase()->LiveObjects().size(), lebend) << "the cancelled record is gone";

  Menue(0, -1, [&](CDialog& d) {
    User().ExpectDialog("Art der Ermittlung des gemeinen Werts", [](CDialog& s) {
      ClickOn(s, 22160);
      PressButton(s, IDOK);
    });
    // The new record has no acquirers, so its form asks for the takeover as it opens, still within
    // the press of 11201.
    User().ExpectMessageBox(kUebernahme, IDNO);
    PressButton(d, 11201);
  });
  EXPECT_EQ(HostLog::With("Provider NewSt18").size(), 1u);
  ASSERT_EQ(GetFall().m_setSt18.GetNum(), 2);
  auto* neu = GetFall().m_setSt18.At(1);
  EXPECT_TRUE(neu->IsStored());
  EXPECT_EQ(neu->m_ArtDerErmittlung, ArtDerErmittlung::Schaetzung);
  EXPECT_EQ(GetFall().GetBase()->LiveObjects().size(), lebend + 1) << "only the new record, no leftover";
  ASSERT_EQ(Docs().size(), 1u);
  EXPECT_EQ(dynamic_cast<ORMIKSt18Document*>(Docs()[0])->GetORMIKSt18(), neu);
}

TEST_F(St18AuswahlTest, LoeschenAsksThenDeletesThatLineAndTheNextLineGivesTheFormerThird) {
  AddSt18("Zweite AG");
  ORMIKSt18* dritte = AddSt18("Dritte KG");
  const char* frage = "Soll die Anlage Anteilsbewertung \"Zweite AG\" wirklich gelöscht werden?";
  HostLog::Clear();
  Menue(IDOK, 1, [&](CDialog& d) {
    auto& f = dynamic_cast<CNFormBase&>(d);
    // Without a selection nothing is asked.
    f.GetListBox(20010).SetCurSel(-1);
    // No message box is queued at this point, so the press must pass without a question.
    PressButton(d, 11202);
    SelectRow(d, 20010, 1);
    User().ExpectMessageBox(frage, IDNO);
    PressButton(d, 11202);
    EXPECT_EQ(Zeilen(d).size(), 3u) << "No changes nothing";
    User().ExpectMessageBox(frage, IDYES);
    PressButton(d, 11202);
    EXPECT_EQ(Zeilen(d), (std::vector<std::string>{"Muster Holz GmbH", "Dritte KG"}));
    EXPECT_EQ(f.GetListBox(20010).GetCurSel(), 0) << "the line above is selected";
    // Meant for the moment after the script: OK opens "Dritte KG", which has no acquirers.
    User().ExpectMessageBox(kUebernahme, IDNO);
  });
  EXPECT_EQ(HostLog::With("Provider DeleteSt18"), std::vector<std::string>{"Provider DeleteSt18 1 ORMIKSt18Document"});
  EXPECT_EQ(Namen(), (std::vector<std::string>{"Muster Holz GmbH", "Dritte KG"}));
  EXPECT_EQ(GetModul().m_objAktSt18, dritte);
}

TEST_F(St18AuswahlTest, DeletingARecordClosesItsOpenFormWithoutStoringAndADoubleClickChooses) {
  ORMIKSt18* zweite = AddSt18("Zweite AG");
  // With an acquirer in place, the form opened by the double click below asks nothing.
  zweite->m_setErwerber.Append(NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase()));
  // The sample's Stichtag: the menu opens the annex of the law until 2008.
  ORMIKSt18FormView& view = Open(&Holz(), PtDate(2008, 3, 15));
  // Leaves an unstored change in the open form, so that closing it would have something to store.
  TypeInto(view, 10093, "Nicht mehr");
  // The count has to rise although the record itself is not stored, because the case's list
  // without the record is written.
  uint64_t vorher = GetFall().GetBase()->StoreCount();
  Menue(IDCANCEL, 0, [&](CDialog& d) {
    SelectRow(d, 20010, 0);
    User().ExpectMessageBox("Soll die Anlage Anteilsbewertung \"Muster Holz GmbH\" wirklich gelöscht werden?", IDYES);
    PressButton(d, 11202);
  });
  EXPECT_TRUE(Docs().empty()) << "the form of the deleted record is closed";
  EXPECT_TRUE(HostLog::With("Provider StoreSt18").empty()) << "and not stored";
  EXPECT_EQ(Namen(), std::vector<std::string>{"Zweite AG"});
  EXPECT_GT(GetFall().GetBase()->StoreCount(), vorher) << "the case's list was stored";

  // The last argument makes it a double click, which ends the selection by itself; no button press
  // follows.
  User().ExpectDialog("Auswahl Anlage Anteilsbewertung", [](CDialog& d) { SelectRow(d, 20010, 0, true); });
  GetModul().HandleMainMenu(nullptr, nullptr, 30241);
  ASSERT_EQ(Docs().size(), 1u);
  EXPECT_EQ(dynamic_cast<ORMIKSt18Document*>(Docs()[0])->GetORMIKSt18(), zweite);
}
