// "Auswahl Anlage Betriebsvermögen" in manage and link mode, as the person uses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esst12/src/ORMIKSt12AuswahlDialog.h"
#include "esst12/tests/St12Fixture.h"
#include "kvform32/CNFormBase.h"
#include "kvmodule/HostLog.h"

namespace {

constexpr const char* kTitel = "Auswahl Anlage Betriebsvermögen";

std::string Frage(const char* zeile) {
  return std::string("Soll die Anlage Betriebsvermögen \"") + zeile + "\" wirklich gelöscht werden?";
}

class St12AuswahlDialogTest : public St12Fixture {
 protected:
  void SetUp() override {
    // The base set-up has to come first because `Neue` needs the module and its case. The order of
    // the two calls after it fixes the line numbers used in the tests.
    St12Fixture::SetUp();
    zweite = Neue("Zweite");
    dritte = Neue("Dritte");
  }
  static CNFormBase& Form(CDialog& d) { return dynamic_cast<CNFormBase&>(d); }
  static std::vector<std::string> Zeilen(CDialog& d) {
    CListBox list = Form(d).GetListBox(20010);
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetText(i).str());
    return out;
  }
  // Runs the dialog; the script acts in it and ends it.
  INT_PTR Run(ORMIKSt12AuswahlDialog& dlg, ScriptedUser::DialogScript script) {
    // `DoModal` blocks until the dialog ends, so the script must be waiting before the call.
    User().ExpectDialog(kTitel, std::move(script));
    return dlg.DoModal();
  }

  ORMIKSt12* zweite = nullptr;
  ORMIKSt12* dritte = nullptr;
};

}  // namespace

TEST_F(St12AuswahlDialogTest, ManageModeListsEveryRecordWithTheLastSelected) {
  ORMIKSt12AuswahlDialog dlg("*ERB12AW.RRC", AfxGetMainWnd(), GetModul().GetSt12Set(), true);
  EXPECT_EQ(Run(dlg,
                [](CDialog& d) {
                  EXPECT_EQ(Zeilen(d),
                            (std::vector<std::string>{"Schreinerei Muster", "Holzhandel Muster", "Zweite", "Dritte"}));
                  // Four lines make index 3 the last one. The script then presses OK without
                  // selecting, so the preselected record comes back.
                  EXPECT_EQ(Form(d).GetListBox(20010).GetCurSel(), 3);
                  EXPECT_EQ(Form(d).GetXItemText(11200), "");
                  PressButton(d, 11200);
                }),
            IDOK);
  EXPECT_EQ(dlg.GetORMIKSt12(), dritte);
}

TEST_F(St12AuswahlDialogTest, LinkModeLeavesOutLinkedRecordsAndTheOwner) {
  // The two records carry one different flag each, which shows that either flag alone keeps a
  // record out of the list.
  zweite->m_TeilEinerBeteiligung = 1;
  dritte->m_ZugeordnetAnteilsbewertung = 1;
  ORMIKSt12* vierte = Neue("Vierte");
  ORMIKSt12* fuenfte = Neue("Fünfte");
  // `fuenfte` is passed as the owner and so is not offered to itself; of six records three lines
  // remain.
  ORMIKSt12AuswahlDialog dlg("*ERB12AW.RRC", AfxGetMainWnd(), GetModul().GetSt12Set(), false, fuenfte);
  EXPECT_EQ(Run(dlg,
                [](CDialog& d) {
                  EXPECT_EQ(Zeilen(d), (std::vector<std::string>{"Schreinerei Muster", "Holzhandel Muster", "Vierte"}));
                  EXPECT_EQ(Form(d).GetXItemText(11200), "Zuordnen");
                  for (UINT id : {11201u, 11202u}) EXPECT_FALSE(Form(d).FindItem(id)->IsVisible()) << id;
                  PressButton(d, 11200);
                }),
            IDOK);
  EXPECT_EQ(dlg.GetORMIKSt12(), vierte) << "the record of the line, not of the same place in the set";
}

TEST_F(St12AuswahlDialogTest, DeletingAsksWithTheLineAndOkGivesTheRecordOfTheLineThen) {
  ORMIKSt12AuswahlDialog dlg("*ERB12AW.RRC", AfxGetMainWnd(), GetModul().GetSt12Set(), true);
  // The log is cleared after the records are made, so it holds only what the dialog causes.
  HostLog::Clear();
  EXPECT_EQ(Run(dlg,
                [this](CDialog& d) {
                  SelectRow(d, 20010, 2);
                  User().ExpectMessageBox(Frage("Zweite"), IDNO);
                  PressButton(d, 11202);
                  EXPECT_EQ(Zeilen(d).size(), 4u) << "No deletes nothing";
                  User().ExpectMessageBox(Frage("Zweite"), IDYES);
                  PressButton(d, 11202);
                  EXPECT_EQ(Zeilen(d), (std::vector<std::string>{"Schreinerei Muster", "Holzhandel Muster", "Dritte"}));
                  // The selection moves to the line above the deleted one, from 2 to 1.
                  EXPECT_EQ(Form(d).GetListBox(20010).GetCurSel(), 1);
                  SelectRow(d, 20010, 2);
                  PressButton(d, 11200);
                }),
            IDOK);
  EXPECT_EQ(dlg.GetORMIKSt12(), dritte);
  // The question was asked twice but the provider was called once, for the answer Yes.
  EXPECT_EQ(HostLog::With("Provider DeleteSt12"), std::vector<std::string>{"Provider DeleteSt12 2 ORMIKSt12Document"});
  EXPECT_EQ(GetModul().GetSt12Set()->GetNum(), 3);
}

TEST_F(St12AuswahlDialogTest, AfterDeletingTheFirstLineOkHandsBackNothing) {
  ORMIKSt12AuswahlDialog dlg("*ERB12AW.RRC", AfxGetMainWnd(), GetModul().GetSt12Set(), true);
  EXPECT_EQ(Run(dlg,
                [this](CDialog& d) {
                  SelectRow(d, 20010, 0);
                  User().ExpectMessageBox(Frage("Schreinerei Muster"), IDYES);
                  PressButton(d, 11202);
                  EXPECT_EQ(Form(d).GetListBox(20010).GetCurSel(), -1);
                  PressButton(d, 11200);
                }),
            IDOK);
  EXPECT_EQ(dlg.GetORMIKSt12(), nullptr);
}

TEST_F(St12AuswahlDialogTest, DeletingWithoutASelectionAsksNothing) {
  ORMIKSt12AuswahlDialog dlg("*ERB12AW.RRC", AfxGetMainWnd(), GetModul().GetSt12Set(), true);
  HostLog::Clear();
  Run(dlg, [](CDialog& d) {
    // Clearing the selection by hand reaches the delete button while it is still enabled and the
    // list is full.
    Form(d).GetListBox(20010).SetCurSel(-1);
    PressButton(d, 11202);  // the script fails on a question
    EXPECT_EQ(Zeilen(d).size(), 4u);
    PressButton(d, IDCANCEL);
  });
  EXPECT_TRUE(HostLog::With("Provider DeleteSt12").empty());
  EXPECT_EQ(dlg.GetORMIKSt12(), nullptr);
}

TEST_F(St12AuswahlDialogTest, TheLastDeletedLineDisablesChoosingAndDeleting) {
  // This also drops the sample's records and the two from `SetUp`, leaving a single line that is
  // preselected, so the script can delete without choosing a row.
  GetModul().GetSt12Set()->RemoveAll();
  ORMIKSt12* einzige = Neue("Einzige");
  (void)einzige;
  ORMIKSt12AuswahlDialog dlg("*ERB12AW.RRC", AfxGetMainWnd(), GetModul().GetSt12Set(), true);
  Run(dlg, [this](CDialog& d) {
    User().ExpectMessageBox(Frage("Einzige"), IDYES);
    PressButton(d, 11202);
    EXPECT_FALSE(Form(d).FindItem(11200)->IsEnabled());
    EXPECT_FALSE(Form(d).FindItem(11202)->IsEnabled());
    EXPECT_TRUE(Form(d).FindItem(11201)->IsEnabled()) << "Neu stays possible";
    PressButton(d, IDCANCEL);
  });
}

TEST_F(St12AuswahlDialogTest, NeuHandsBackTheNewRecordAndAFailedOneKeepsTheDialogOpen) {
  ORMIKSt12AuswahlDialog dlg("*ERB12AW.RRC", AfxGetMainWnd(), GetModul().GetSt12Set(), true);
  // The button for a new record ends the dialog with IDOK by itself; the script presses nothing
  // else.
  EXPECT_EQ(Run(dlg, [](CDialog& d) { PressButton(d, 11201); }), IDOK);
  ASSERT_EQ(GetModul().GetSt12Set()->GetNum(), 5);
  // With four records before, the new one stands at index 4.
  EXPECT_EQ(dlg.GetORMIKSt12(), GetModul().GetSt12Set()->At(4));

  GetModul().SetStoreFails(true);
  ORMIKSt12AuswahlDialog zweiter("*ERB12AW.RRC", AfxGetMainWnd(), GetModul().GetSt12Set(), true);
  EXPECT_EQ(Run(zweiter,
                [this](CDialog& d) {
                  User().ExpectMessageBox("Der neue Datensatz konnte nicht gespeichert werden.", IDOK);
                  PressButton(d, 11201);
                  EXPECT_EQ(Zeilen(d).size(), 5u) << "the dialog is still open, its list untouched";
                  PressButton(d, IDCANCEL);
                }),
            IDCANCEL);
  // The count is still 5, so the record that could not be stored is not left behind in the set.
  EXPECT_EQ(GetModul().GetSt12Set()->GetNum(), 5);
  GetModul().SetStoreFails(false);
}

TEST_F(St12AuswahlDialogTest, ALineThatLooksLikeAFormatIsAskedAboutAsItStands) {
  // The name holds printf placeholders. It must reach the question as plain text, since reading it
  // as a format would look for arguments that do not exist.
  zweite->m_Bezeichnung = "100 %s %n %d GmbH";
  ORMIKSt12AuswahlDialog dlg("*ERB12AW.RRC", AfxGetMainWnd(), GetModul().GetSt12Set(), true);
  Run(dlg, [this](CDialog& d) {
    SelectRow(d, 20010, 2);
    User().ExpectMessageBox(Frage("100 %s %n %d GmbH"), IDNO);
    PressButton(d, 11202);
    PressButton(d, IDCANCEL);
  });
}
