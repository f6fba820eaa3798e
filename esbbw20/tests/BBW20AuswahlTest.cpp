// "Auswahl des land- und forstw. Grundbesitzwerts" from the host's menu (30256): the lines after a delete, Neu as
// the case answers it, and the form opened, activated or refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/grundbesitz/ORMIKBBW20AuswahlDialog.h"
#include "esbbw20/tests/BBW20Fixture.h"
#include "frame/Loeschfrage.h"

namespace {

constexpr const char* kTitel = "Auswahl des land- und forstw. Grundbesitzwerts";

class BBW20AuswahlTest : public BBW20Fixture {
 protected:
  // Three farms: the fixture's in Musterstadt and two more, named by their Ort.
  void Drei() {
    // NeuerHof has already stored the record when the Ort is set, so the new name is in memory
    // only. The set then holds Musterstadt at 0, Zweitdorf at 1 and Drittdorf at 2.
    for (const char* ort : {"Zweitdorf", "Drittdorf"}) NeuerHof()->m_Ort = ort;
  }
  std::vector<CDocument*> Docs() { return GetDesk().OpenDocuments(); }
  ORMIKBBW20* At(long i) { return GetFall().m_setBBW20.At(i); }
  static std::string Zeile(CDialog& d, int i) {
    return dynamic_cast<CNFormBase&>(d).GetListBox(20010).GetText(i).str();
  }
  void JaLoeschen(CDialog& d, int zeile) {
    SelectRow(d, 20010, zeile);
    // The question quotes the line, so its text is read while the line still exists, and the
    // answer is queued before the press that raises it.
    User().ExpectMessageBox(Loeschfrage(31220, Zeile(d, zeile).c_str()).str(), IDYES);
    PressButton(d, 11202);
  }
};

// Traced through the list: deleting row 1 leaves Musterstadt and Drittdorf with row 0 selected,
// deleting row 0 leaves Drittdorf alone. Row 0 must then yield the third record, not the one that
// stood there first.
TEST_F(BBW20AuswahlTest, AfterDeletingTheMiddleOrTheFirstLineTheChoiceIsTheRecordNowThere) {
  Drei();
  // Taken before the deletions, because afterwards index 2 no longer exists.
  ORMIKBBW20* dritte = At(2);
  ORMIKBBW20AuswahlDialog dlg("*ERB12AW.RRC", AfxGetMainWnd(), GetModul().GetBBW20Set(), true);
  User().ExpectDialog(kTitel, [&](CDialog& d) {
    EXPECT_EQ(Zeile(d, 0).rfind("Musterstadt, ", 0), 0u) << Zeile(d, 0);
    JaLoeschen(d, 1);
    EXPECT_EQ(dynamic_cast<CNFormBase&>(d).GetListBox(20010).GetCurSel(), 0) << "the line before is selected";
    JaLoeschen(d, 0);
    // The last argument makes the selection also close the dialog with IDOK; no button is pressed
    // here.
    SelectRow(d, 20010, 0, true);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetORMIKBBW20(), dritte);
  EXPECT_EQ(GetFall().m_setBBW20.GetNum(), 1);
  // The host is told once per deleted line.
  EXPECT_EQ(HostLog::With("Provider DeleteBBW20").size(), 2u);
}

// Without a set, choosing and deleting are disabled while Neu stays available, since the new
// record comes from the case and not from the list.
TEST_F(BBW20AuswahlTest, NoSetListsNothingAndNeuIsWhatTheCaseAnswers) {
  ORMIKBBW20AuswahlDialog leer("*ERB12AW.RRC", AfxGetMainWnd(), nullptr, true);
  User().ExpectDialog(kTitel, [&](CDialog& d) {
    CNFormBase& form = dynamic_cast<CNFormBase&>(d);
    EXPECT_EQ(form.GetListBox(20010).GetCount(), 0);
    EXPECT_FALSE(form.FindItem(11200)->IsEnabled());
    EXPECT_FALSE(form.FindItem(11202)->IsEnabled());
    EXPECT_TRUE(form.FindItem(11201)->IsEnabled());
    // Any answer but 0 stands for a refusal in this test; the dialog must survive it so that the
    // second press can succeed.
    GetModul().SetNewAnswer(1);
    PressButton(d, 11201);
    EXPECT_FALSE(d.HasEnded()) << "a refused Neu keeps the selection open";
    GetModul().SetNewAnswer(0);
    PressButton(d, 11201);
  });
  ASSERT_EQ(leer.DoModal(), IDOK);
  ASSERT_NE(leer.GetORMIKBBW20(), nullptr);
  // Index 0 is the fixture's farm, so the record just created is at 1.
  EXPECT_EQ(leer.GetORMIKBBW20(), At(1)) << "the new record is the case's";
}

TEST_F(BBW20AuswahlTest, TheMenuOpensTheChosenFormActivatesItAgainAndOpensNothingWithoutAChoice) {
  Drei();
  User().ExpectDialog(kTitel, [](CDialog& d) { PressButton(d, IDCANCEL); });
  // Cancelling is no error for the host: the menu still returns 0.
  EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30256), 0);
  EXPECT_TRUE(Docs().empty());

  // The first round opens the form, the second chooses the same record again and must find that
  // form.
  for (int mal = 0; mal < 2; ++mal) {
    User().ExpectDialog(kTitel, [](CDialog& d) { SelectRow(d, 20010, 1, true); });
    EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30256), 0);
    ASSERT_EQ(Docs().size(), 1u) << "the open form is activated, no second one";
    EXPECT_EQ(dynamic_cast<ORMIKBBW20Document*>(Docs()[0])->GetORMIKBBW20(), At(1));
  }
  // The desk has to be empty here, or the check for no documents at the end would see the form
  // from the loop.
  GetDesk().DiscardAll();

  User().ExpectDialog(kTitel, [this](CDialog& d) {
    SelectRow(d, 20010, 0);
    User().ExpectMessageBox(Loeschfrage(31220, Zeile(d, 0).c_str()).str(), IDYES);
    PressButton(d, 11202);
    // After the first line is deleted there is no line before it to select, so this press happens
    // without a choice.
    PressButton(d, 11200);
  });
  GetModul().HandleMainMenu(nullptr, nullptr, 30256);
  EXPECT_EQ(GetModul().m_objAktBBW20, nullptr);
  EXPECT_TRUE(Docs().empty()) << "OK without a line opens nothing";
  // Fails if a queued dialog or message box never appeared.
  User().VerifyDone();
}

// Only a message box is queued, no selection dialog, so the refusal has to come before the list is
// shown. The menu returns 0 here as well.
TEST_F(BBW20AuswahlTest, ACaseOfTheLawFrom2009IsToldAndListsNothing) {
  GetFall().m_Stamm.m_Stichtag = PtDate(2009, 1, 1);
  User().ExpectMessageBox(ORMIKBBW20Document::Abgelehnt(PtDate(2009, 1, 1)), IDOK);
  EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30256), 0);
  User().VerifyDone();
  EXPECT_TRUE(Docs().empty());
}

}  // namespace
