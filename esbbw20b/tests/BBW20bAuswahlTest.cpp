// "Auswahl Anlage Grundbesitzwert" from the host's menu (30260): the lines of every sheet, the number OK hands on,
// Neu under a chosen return, Löschen with the provider's delete, and the sheet opened, activated or refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esbbw20/src/ORMIKBBW20Document.h"
#include "esbbw20/src/ORMIKBBW20FormView.h"
#include "esbbw20b/tests/BBW20bFixture.h"
#include "frame/Loeschfrage.h"
#include "frame/grundbesitz/LandUndForstBis2008.h"

namespace {

// Drives the dialog through its items: 20010 is the list, 11201 Neu and 11202 Löschen. An expected
// dialog or message box is announced before the action that opens it, and its callback acts while
// the dialog is open.
class BBW20bAuswahlTest : public BBW20bFixture {
 protected:
  static constexpr const char* kHoefe = "Auswahl des land- und forstw. Grundbesitzwerts";

  std::vector<CDocument*> Docs() { return GetDesk().OpenDocuments(); }
  // Copies the texts as they stand now; after a deletion it has to be called again.
  static std::vector<std::string> Zeilen(CDialog& d) {
    CListBox liste = dynamic_cast<CNFormBase&>(d).GetListBox(20010);
    std::vector<std::string> out;
    for (int i = 0; i < liste.GetCount(); ++i) out.push_back(liste.GetText(i).str());
    return out;
  }
  // The question quotes the text of the line, so it is read and the answer announced before the
  // button is pressed, while the line still exists.
  void JaLoeschen(CDialog& d, int zeile) {
    SelectRow(d, 20010, zeile);
    User().ExpectMessageBox(Loeschfrage(31220, Zeilen(d)[static_cast<size_t>(zeile)].c_str()).str(), IDYES);
    PressButton(d, 11202);
  }
  // Null unless exactly one document is open and it is a sheet, so a result also proves that no
  // second form was opened.
  ORMIKBBW20bDocument* Offen() {
    return Docs().size() == 1 ? dynamic_cast<ORMIKBBW20bDocument*>(Docs()[0]) : nullptr;
  }
};

TEST_F(BBW20bAuswahlTest, EverySheetIsALineNumberedInItsReturnAndOkHandsOnReturnAndNumber) {
  // Created before the return without sheets, but given its own sheets last: the lines follow the
  // returns, not the order in which sheets were added.
  ORMIKBBW20* zweiter = NeuerHof("Zweitdorf");
  NeuesBlatt(Hof());
  NeuesBlatt(Hof());
  NeuerHof("Ohne Blatt");
  NeuesBlatt(*zweiter);
  NeuesBlatt(*zweiter);
  User().ExpectDialog(kAuswahl, [](CDialog& d) {
    EXPECT_EQ(Zeilen(d), (std::vector<std::string>{"Musterhausen, Hauptweg 3 Nr. 1", "Musterhausen, Hauptweg 3 Nr. 2",
                                                   "Zweitdorf, Hauptweg 3 Nr. 1", "Zweitdorf, Hauptweg 3 Nr. 2"}))
        << "a return without sheets has no line";
    EXPECT_EQ(dynamic_cast<CNFormBase&>(d).GetListBox(20010).GetCurSel(), 3) << "the last line is selected";
    SelectRow(d, 20010, 2, true);
  });
  EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30260), 0);
  ASSERT_NE(Offen(), nullptr);
  EXPECT_EQ(Offen()->GetORMIKBBW20(), zweiter);
  EXPECT_EQ(Offen()->m_EinlageblattNr, 1);
  EXPECT_EQ(Offen()->GetTitle(), "Grundstück Einlageblatt - Zweitdorf, Hauptweg 3 - Bebautes Grundstück Nr. 1");
  User().VerifyDone();
}

TEST_F(BBW20bAuswahlTest, AfterDeletingTheFirstOfThreeSheetsTheLinesKeepTheirTextsButOkHandsOnTheRightNumber) {
  ORMIKBBW20b* erstes = NeuesBlatt(Hof(), {"W0", "W1"});
  NeuesBlatt(Hof(), {"zweites"});
  ORMIKBBW20b* drittes = NeuesBlatt(Hof(), {"drittes"});
  // The ids are noted now, because the sheet and its rent row may not be used through their
  // pointers after the deletion.
  const uint32_t blattId = erstes->GetObjectId(), zeileId = erstes->m_setRaum.At(0)->GetObjectId();
  // The third sheet is open: its form follows its sheet to the number 2.
  ASSERT_NE(Open(&Hof(), 3), nullptr);
  ORMIKBBW20bDocument* offen = &Doc();
  // Leaves only the entries of the deletion and what follows it in the log.
  HostLog::Clear();
  User().ExpectDialog(kAuswahl, [&](CDialog& d) {
    JaLoeschen(d, 0);
    // The texts keep the numbers 2 and 3 given when the list was filled, while the number handed
    // on is counted anew: the second remaining line gives 2.
    EXPECT_EQ(Zeilen(d), (std::vector<std::string>{"Musterhausen, Hauptweg 3 Nr. 2", "Musterhausen, Hauptweg 3 Nr. 3"}));
    SelectRow(d, 20010, 1, true);
  });
  EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30260), 0);
  EXPECT_EQ(HostLog::With("Provider DeleteBBW20b"),
            std::vector<std::string>{"Provider DeleteBBW20b 0 ORMIKBBW20bDocument"});
  EXPECT_EQ(GetModul().m_AktBBW20bIndex, 2);
  ASSERT_EQ(Docs().size(), 1u) << "the open form of that sheet is activated";
  EXPECT_EQ(Docs()[0], offen);
  EXPECT_EQ(offen->m_EinlageblattNr, 2);
  // The view must hold the former third sheet, now at index 1, under the document's new number 2.
  EXPECT_EQ(Desk::FirstView(offen) ? dynamic_cast<ORMIKBBW20bFormView*>(Desk::FirstView(offen))->m_objEinlageblatt
                                   : nullptr,
            drittes);
  EXPECT_EQ(Hof().m_setEinlageblaetter.GetNum(), 2);
  EXPECT_EQ(GespeicherteMitglieder(Hof(), "m_setEinlageblaetter"), 2u) << "the return is stored without it";
  EXPECT_EQ(GetFall().GetBase()->Get(blattId), nullptr) << "the sheet is gone from the case file";
  EXPECT_EQ(GetFall().GetBase()->Get(zeileId), nullptr) << "and its rent rows with it";
  User().VerifyDone();
}

TEST_F(BBW20bAuswahlTest, DeletingAnOpenSheetClosesItsFormAndOkWithoutANewChoiceOpensNothing) {
  NeuesBlatt(Hof());
  ASSERT_NE(Open(&Hof(), 1), nullptr);
  // Makes the open form modified. Closing a modified sheet normally stores it, so the count of
  // stores at the end shows whether the deletion went round that.
  TypeInto(*Desk::FirstView(&Doc()), 17006, "nicht gespeichert");
  User().ExpectDialog(kAuswahl, [&](CDialog& d) {
    JaLoeschen(d, 0);
    EXPECT_TRUE(Docs().empty()) << "the form of the deleted sheet closes without storing";
    EXPECT_FALSE(dynamic_cast<CNFormBase&>(d).FindItem(11200)->IsEnabled());
    EXPECT_FALSE(dynamic_cast<CNFormBase&>(d).FindItem(11202)->IsEnabled());
    // Ends the dialog with OK while no line is left to choose. The menu then takes over null and 0
    // as the current sheet, and with these no form is opened.
    d.EndDialog(IDOK);
  });
  EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30260), 0);
  EXPECT_EQ(GetModul().m_objAktBBW20, nullptr);
  EXPECT_EQ(GetModul().m_AktBBW20bIndex, 0);
  EXPECT_TRUE(Docs().empty());
  EXPECT_EQ(HostLog::With("Provider StoreBBW20").size(), 0u);
  User().VerifyDone();
}

TEST_F(BBW20bAuswahlTest, DeletingTheReturnClosesTheFormsOfItsSheets) {
  NeuesBlatt(Hof());
  ORMIKBBW20* zweiter = NeuerHof("Zweitdorf");
  NeuesBlatt(*zweiter);
  ASSERT_NE(Open(&Hof(), 1), nullptr);
  ASSERT_NE(Open(zweiter, 1), nullptr);
  // Index 0 is the fixture's own return; the form of the second return's sheet has to survive.
  EXPECT_EQ(GetModul().DeleteBBW20(0, CRuntimeClass::FromName("ORMIKBBW20Document")), 0);
  ASSERT_EQ(Docs().size(), 1u) << "the sheet of the deleted return closes";
  EXPECT_EQ(Offen()->GetORMIKBBW20(), zweiter);
}

TEST_F(BBW20bAuswahlTest, NeuAppendsASheetToTheChosenReturnAndCancelOrNoReturnAddNothing) {
  ORMIKBBW20* zweiter = NeuerHof("Zweitdorf");
  NeuesBlatt(*zweiter);
  // Taken after the set-up has stored its records, so any later difference comes from the dialogs.
  const uint64_t gespeichert = GetFall().GetBase()->StoreCount();
  // Cancelled, and OK with no return chosen: nothing is added, nothing stored.
  for (bool ok : {false, true}) {
    User().ExpectDialog(kAuswahl, [&](CDialog& d) {
      // Announced inside the first callback, because the list of returns opens on top of the sheet
      // list when Neu is pressed.
      User().ExpectDialog(kHoefe, [ok](CDialog& h) {
        EXPECT_FALSE(dynamic_cast<CNFormBase&>(h).FindItem(11201)->IsVisible()) << "the returns are only chosen";
        if (!ok) {
          PressButton(h, IDCANCEL);
          return;
        }
        h.EndDialog(IDOK);
      });
      PressButton(d, 11201);
      // Giving up the choice of a return leads back to the sheet list, which stays open and has to
      // be cancelled itself.
      EXPECT_FALSE(d.HasEnded());
      EXPECT_EQ(Zeilen(d).size(), 1u);
      PressButton(d, IDCANCEL);
    });
    GetModul().HandleMainMenu(nullptr, nullptr, 30260);
    EXPECT_EQ(zweiter->m_setEinlageblaetter.GetNum(), 1);
    EXPECT_EQ(Hof().m_setEinlageblaetter.GetNum(), 0);
    EXPECT_EQ(GetFall().GetBase()->StoreCount(), gespeichert);
    EXPECT_TRUE(Docs().empty());
  }
  User().ExpectDialog(kAuswahl, [&](CDialog& d) {
    // Row 1 is the second return. No button of the outer dialog follows: a successful Neu ends it
    // with the new sheet as the choice.
    User().ExpectDialog(kHoefe, [](CDialog& h) { SelectRow(h, 20010, 1, true); });
    PressButton(d, 11201);
  });
  EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30260), 0);
  ASSERT_EQ(zweiter->m_setEinlageblaetter.GetNum(), 2);
  EXPECT_EQ(GespeicherteMitglieder(*zweiter, "m_setEinlageblaetter"), 2u) << "the return is stored with it";
  ASSERT_NE(Offen(), nullptr);
  EXPECT_EQ(Offen()->GetORMIKBBW20(), zweiter);
  EXPECT_EQ(Offen()->m_EinlageblattNr, 2) << "the new sheet opens";
  User().VerifyDone();
}

TEST_F(BBW20bAuswahlTest, TheMenuActivatesTheOpenSheetOfTheSameNumberAndRefusesACaseFrom2009) {
  NeuesBlatt(Hof());
  NeuesBlatt(Hof());
  for (int zeile : {0, 0, 1}) {
    User().ExpectDialog(kAuswahl, [zeile](CDialog& d) { SelectRow(d, 20010, zeile, true); });
    GetModul().HandleMainMenu(nullptr, nullptr, 30260);
  }
  ASSERT_EQ(Docs().size(), 2u) << "one form per sheet";
  GetDesk().CloseAll();

  // The first day of the law from 2009. Only the message box is announced, no dialog, as the
  // refusal comes before the list is built.
  GetFall().m_Stamm.m_Stichtag = PtDate(2009, 1, 1);
  User().ExpectMessageBox(LandUndForstBis2008::Abgelehnt(PtDate(2009, 1, 1)), IDOK);
  EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30260), 0);
  EXPECT_TRUE(Docs().empty());
  User().VerifyDone();
}

}  // namespace

// Only the form of the deleted sheet closes: the return's own form, which shows the return with all its sheets,
// stays open.
TEST_F(BBW20bAuswahlTest, DeletingASheetLeavesTheFormOfItsReturnOpen) {
  NeuesBlatt(Hof());
  GetFall().m_Stamm.m_Stichtag = kStichtag2008;
  // The return's form is opened directly and not through the menu, so the current return is set by
  // hand first.
  GetModul().m_objAktBBW20 = &Hof();
  CDocument* rueckgabe = GetDesk().Open(RUNTIME_CLASS(ORMIKBBW20Document), RUNTIME_CLASS(ORMIKBBW20FormView));
  ASSERT_NE(rueckgabe, nullptr);
  ASSERT_NE(Open(&Hof(), 1), nullptr);
  User().ExpectDialog(kAuswahl, [&](CDialog& d) {
    JaLoeschen(d, 0);
    // Cancelling the list does not bring the deleted sheet back; its form stays closed.
    PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30260), 0);
  // One comparison covers both sides: the sheet's form is gone and the return's form is the one
  // left.
  EXPECT_EQ(Docs(), std::vector<CDocument*>{rueckgabe});
  User().VerifyDone();
}
