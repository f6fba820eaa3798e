// Work id 1047: the agricultural returns of both laws in one list, what Neu and Löschen do to the case, and the
// form of the chosen law opened, activated or refused.
#include <gtest/gtest.h>

#include <string>

#include "esbbw202009/src/ORMIKBBW202009AuswahlDialog.h"
#include "esbbw202009/src/ORMIKBBW20Data.h"
#include "esbbw202009/tests/LaFo09Fixture.h"
#include "frame/Loeschfrage.h"
#include "host/MusterFall.h"
#include "kvgrid/CGXGridCore.h"
#include "kvmodule/HostLog.h"
#include "ptdb/PtStringCSet.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20Set.h"
#include "records/ORMIKErwerber.h"

namespace {

constexpr const char* kTitel = "Auswahl des land- und forstw. Grundbesitzwerts";
constexpr const char* kStamm = "Auswahl des Grundbesitzes";

// Each test queues what the user will do first (ExpectDialog, ExpectMessageBox) and then calls
// Work(), which plays the script while the list is open. Checks inside a script therefore see the
// live grid. Checks after Work() see what is left in the case, the open documents and the host
// log.
class LaFo09AuswahlTest : public LaFo09Fixture {
 protected:
  // Two returns of the law until 2008 before the sample's return from 2009.
  void ZweiAlte() {
    // The two places differ after "Alt", so a row's text tells which return is left once the other
    // is deleted. They enter the set in this order, which makes Altheim the record at index 1.
    for (const char* ort : {"Altdorf", "Altheim"}) {
      ORMIKBBW20* alt = MusterFall::LandUndForstBis2008(GetFall());
      alt->m_Ort = ort;
      alt->Store(1, 0);
    }
  }
  static CGXGridCore& Grid(CDialog& d) {
    // The cast to a reference throws when the dialog is no CNFormBase; the cast of the linked
    // window gives null for anything but a grid. The helper therefore needs a dialog whose item
    // 20010 is already linked to its grid.
    return *dynamic_cast<CGXGridCore*>(dynamic_cast<CNFormBase&>(d).FindItem(20010)->GetLinkedWnd());
  }
  static CGXStyle Zelle(CDialog& d, ROWCOL row) {
    CGXStyle style;
    Grid(d).ComposeStyleRowCol(row, 1, style);
    return style;
  }
  static std::string Zeile(CDialog& d, ROWCOL row) { return Grid(d).GetValueRowCol(row, 1).str(); }
  static bool Frei(CDialog& d, UINT id) { return dynamic_cast<CNFormBase&>(d).FindItem(id)->IsEnabled(); }
  // `danach`: the message the case shows after the question, answered with OK.
  void Loesche(CDialog& d, ROWCOL row, int antwort, const char* danach = nullptr) {
    // The row is selected first because the button acts on the selection. The question quotes the
    // row's text, so that text is read before the press, while the row is still there.
    SelectGridRow(d, 20010, row);
    User().ExpectMessageBox(Loeschfrage(31220, Zeile(d, row).c_str()).str(), antwort);
    // Queued before the press like the question, because both boxes come up within that one
    // PressButton.
    if (danach) User().ExpectMessageBox(danach, IDOK);
    PressButton(d, 11202);
  }
  int Work() { return GetModul().HandleWorkId(nullptr, nullptr, 1047, m_leer); }
  std::vector<CDocument*> Docs() { return GetDesk().OpenDocuments(); }
  PtStringCSet m_leer;
};

TEST_F(LaFo09AuswahlTest, BothLawsAreListedOldFirstAndEachRowDeletesThroughItsLaw) {
  ZweiAlte();
  // Fetched before the dialog runs: once Altdorf at index 0 is deleted, index 1 no longer leads to
  // this record. The pointer is compared with the chosen return at the end.
  ORMIKBBW20* altheim = GetFall().m_setBBW20.At(1);
  User().ExpectDialog(kTitel, [&](CDialog& d) {
    // Two old returns plus the sample's two from 2009. Row 0 holds the heading "Anlagen" and is
    // not part of the count, so the data rows run from 1 to 4.
    ASSERT_EQ(Grid(d).GetRowCount(), 4u);
    EXPECT_EQ(Grid(d).GetValueRowCol(0, 1).str(), "Anlagen");
    for (ROWCOL row : {1u, 2u}) {
      EXPECT_EQ(Zelle(d, row).GetInterior(), ORMIKBBW20Data::kFarbeAlt) << row;
      EXPECT_EQ(Zelle(d, row).GetUserAttribute(51022).str(), ORMIKBBW20Data::kAlteRechtslage) << row;
    }
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the text starts with "Altdorf, ".
    EXPECT_EQ(Zeile(d, 1).rfind("Altdorf, ", 0), 0u) << Zeile(d, 1);
    EXPECT_FALSE(Zelle(d, 3).GetIncludeInterior()) << "a return from 2009 is not coloured";
    EXPECT_EQ(Zeile(d, 3), Hof().m_Ort.str() + ", " + Hof().m_Strasse.str() + " " + Hof().m_Hausnummer.str());
    // Row 3 is asked about three times: answered No, answered Yes while the store fails, and
    // answered Yes with the store working. Only the last removes it, and then deleting row 1 moves
    // Altheim up to the top, which leaves two of the four rows.
    Loesche(d, 3, IDNO);
    EXPECT_EQ(Grid(d).GetRowCount(), 4u) << "No keeps the row";
    GetModul().SetStoreFails(true);
    Loesche(d, 3, IDYES, "Der Datensatz konnte nicht gelöscht werden.");
    GetModul().SetStoreFails(false);
    EXPECT_EQ(Grid(d).GetRowCount(), 4u) << "a return the case could not delete is still listed";
    Loesche(d, 3, IDYES);
    Loesche(d, 1, IDYES);
    EXPECT_EQ(Grid(d).GetRowCount(), 2u);
    EXPECT_EQ(Zeile(d, 1).rfind("Altheim, ", 0), 0u);
    // What the chosen return's form tells as it refuses to open.
    User().ExpectMessageBox(
        "Der Land- und forstw. Grundbesitzwert nach dem Recht bis 2008 gilt nicht für den Stichtag 15.03.2010. Für "
        "Stichtage ab dem 01.01.2009 gilt der Land- und forstw. Grundbesitzwert nach dem Recht ab 2009.",
        IDOK);
    // With the last argument true the row is taken at once, without a press of 11200. The refusal
    // has to be expected before this line, as the script ends here.
    SelectGridRow(d, 20010, 1, true);
  });
  EXPECT_EQ(Work(), 0);
  User().VerifyDone();
  // Two entries for three questions: the attempt that failed and the one that succeeded. The
  // question answered No never reaches the provider.
  EXPECT_EQ(HostLog::With("Provider DeleteBBW202009 0 ORMIKBBW202009Document").size(), 2u);
  EXPECT_EQ(HostLog::With("Provider DeleteBBW20 0 ORMIKBBW20Document").size(), 1u);
  EXPECT_EQ(GetFall().m_setBBW202009.GetNum(), 1) << "the sample's second return from 2009 stays";
  // The choice is remembered although its form refused to open, and only for the law it belongs
  // to: the pointer for the other law stays null.
  EXPECT_EQ(GetModul().m_objAktBBW20, altheim);
  EXPECT_EQ(GetModul().m_objAktBBW202009, nullptr);
  EXPECT_TRUE(Docs().empty()) << "a return of the law until 2008 does not open on a Stichtag of 2010";
  EXPECT_EQ(FormularDimensionMapBase::OutstandingPins(), 0);
  EXPECT_EQ(MapSet::AllOutstandingGets(), 0);
}

TEST_F(LaFo09AuswahlTest, NeuTakesTheAcquirersAndCancelOrAFailedStoreLeavesNothing) {
  // Without ZweiAlte() the case has no old returns either, so emptying this set gives a list with
  // no rows at all. Opening and deleting are then disabled, while 11201 can still be pressed.
  GetFall().m_setBBW202009.RemoveAll();
  GetFall().Speichern();
  User().ExpectDialog(kTitel, [&](CDialog& d) {
    EXPECT_EQ(Grid(d).GetRowCount(), 0u);
    EXPECT_FALSE(Frei(d, 11200));
    EXPECT_FALSE(Frei(d, 11202));
    // The inner dialog is expected before each press because the press itself opens it. Three
    // attempts follow: cancelled, confirmed with a failing store, confirmed with a working one.
    // Only the third may leave a record, which is why the count after Work() is 1.
    User().ExpectDialog(kStamm, [](CDialog& s) { PressButton(s, IDCANCEL); });
    PressButton(d, 11201);
    GetModul().SetStoreFails(true);
    User().ExpectDialog(kStamm, [](CDialog& s) { PressButton(s, IDOK); });
    User().ExpectMessageBox("Der neue Datensatz konnte nicht gespeichert werden.", IDOK);
    PressButton(d, 11201);
    GetModul().SetStoreFails(false);
    EXPECT_EQ(Grid(d).GetRowCount(), 0u) << "the record the case refused is not listed";
    User().ExpectDialog(kStamm, [](CDialog& s) { PressButton(s, IDOK); });
    PressButton(d, 11201);
  });
  EXPECT_EQ(Work(), 0);
  User().VerifyDone();
  ASSERT_EQ(GetFall().m_setBBW202009.GetNum(), 1);
  ORMIKBBW202009* neu = GetFall().m_setBBW202009.At(0);
  EXPECT_EQ(neu->m_objBBW1.m_setErwerber.GetNum(), static_cast<long>(GetFall().m_Erwerber.size()));
  // Without this line the comparison above would also hold for a case with no acquirers, 0 against
  // 0.
  EXPECT_GT(neu->m_objBBW1.m_setErwerber.GetNum(), 0);
  EXPECT_NE(GetFall().GetBase()->Get(neu->GetObjectId()), nullptr) << "stored";
  ASSERT_EQ(Docs().size(), 1u) << "the new return's form opens";
  EXPECT_EQ(dynamic_cast<ORMIKBBW202009Document*>(Docs()[0])->GetORMIKBBW202009(), neu);
}

TEST_F(LaFo09AuswahlTest, TheChosenFormOfEitherLawOpensOnceAndNothingOpensWithoutAChoiceOrOnCancel) {
  ZweiAlte();
  // The old law's form opens only for a Stichtag before 2009, so the date moves back for the first
  // half of the test and forward again before a return from 2009 is chosen.
  GetFall().m_Stamm.m_Stichtag = PtDate(2008, 3, 15);
  User().ExpectDialog(kTitel, [](CDialog& d) { PressButton(d, IDCANCEL); });
  EXPECT_EQ(Work(), 0);
  EXPECT_TRUE(Docs().empty());
  EXPECT_EQ(HostLog::With("NotifyAllDocs 15").size(), 1u) << "Cancel lets the open forms refresh";
  // Both passes choose row 2, Altheim. The document opened in the first pass is still there in the
  // second, so a count of 1 shows that it was reused.
  for (int mal = 0; mal < 2; ++mal) {
    User().ExpectDialog(kTitel, [](CDialog& d) { SelectGridRow(d, 20010, 2, true); });
    Work();
    ASSERT_EQ(Docs().size(), 1u) << "the open form is activated, no second one";
    EXPECT_STREQ(Docs()[0]->GetRuntimeClass()->m_lpszClassName, "ORMIKBBW20Document");
  }
  // Empties the desk, so that the single document counted next can only be the one opened from row
  // 3, the first return after the two old ones.
  GetDesk().DiscardAll();
  GetFall().m_Stamm.m_Stichtag = PtDate(2010, 3, 15);
  User().ExpectDialog(kTitel, [](CDialog& d) {
    SelectGridRow(d, 20010, 3);
    PressButton(d, 11200);
  });
  Work();
  ASSERT_EQ(Docs().size(), 1u);
  EXPECT_EQ(dynamic_cast<ORMIKBBW202009Document*>(Docs()[0])->GetORMIKBBW202009(), &Hof());
  GetDesk().DiscardAll();
  User().ExpectDialog(kTitel, [](CDialog& d) {
    // The range list and the current cell are both reset, so neither of them still points to a
    // data row when OK is pressed.
    Grid(d).GetParam()->GetRangeList()->DeleteAll();
    Grid(d).SetCurrentCell(0, 0);
    PressButton(d, 11200);
  });
  Work();
  EXPECT_TRUE(Docs().empty()) << "OK without a row opens nothing";
  User().VerifyDone();
}

}  // namespace
