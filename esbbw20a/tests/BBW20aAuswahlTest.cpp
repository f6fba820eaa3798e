// "Auswahl Anlage Sondernutzungen" from the host's menu (30258): which returns it lists, the form opened or
// activated, nothing without a choice, and a case of the law from 2009 refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esbbw20a/src/ORMIKBBW20aAuswahlDialog.h"
#include "esbbw20a/tests/BBW20aFixture.h"
#include "frame/grundbesitz/LandUndForstBis2008.h"

namespace {

// The helpers reach the running dialog through its CNFormBase side. The cast is to a reference, so
// a dialog of another kind throws instead of being read wrongly. FindItem's result is used without
// a check: an id passed to Sichtbar or Frei must exist in the layout.
class BBW20aAuswahlTest : public BBW20aFixture {
 protected:
  // Copies the lines from top to bottom, so comparing with a vector checks their order as well as
  // their texts.
  static std::vector<std::string> Zeilen(CDialog& d) {
    CListBox liste = dynamic_cast<CNFormBase&>(d).GetListBox(20010);
    std::vector<std::string> out;
    for (int i = 0; i < liste.GetCount(); ++i) out.push_back(liste.GetText(i).str());
    return out;
  }
  static bool Sichtbar(CDialog& d, UINT id) { return dynamic_cast<CNFormBase&>(d).FindItem(id)->IsVisible(); }
  static bool Frei(CDialog& d, UINT id) { return dynamic_cast<CNFormBase&>(d).FindItem(id)->IsEnabled(); }
};

// Only a return with a Sondernutzung answered Ja takes part, also when another one still has an annex.
TEST_F(BBW20aAuswahlTest, OnlyReturnsWithASondernutzungAnsweredJaAreListed) {
  // Zweitdorf has an annex but answers Hopfen with Nein. That it is not listed shows that the
  // answer decides, not the annex record.
  NeuerHof("Zweitdorf", false, true);
  ORMIKBBW20* dritter = NeuerHof("Drittdorf", true, true);
  ORMIKBBW20aAuswahlDialog dlg("*ERB12AW.RRC", AfxGetMainWnd(), GetModul().GetBBW20Set());
  User().ExpectDialog(kAuswahl, [](CDialog& d) {
    EXPECT_EQ(Zeilen(d), (std::vector<std::string>{"Musterstadt, Feldweg 3", "Drittdorf, Feldweg 3"}));
    EXPECT_EQ(dynamic_cast<CNFormBase&>(d).GetListBox(20010).GetCurSel(), 1) << "the last line is selected";
    EXPECT_FALSE(Sichtbar(d, 11201));
    EXPECT_FALSE(Sichtbar(d, 11202));
    EXPECT_TRUE(Frei(d, 11200));
    PressButton(d, 11200);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_objBBW20, dritter);

  // Spargel, Weinbau or Gärtnerei answered Ja count alike; a set that is not there lists nothing.
  Hof().m_SondernutzungHopfen = 16;
  Hof().m_SondernutzungGaertnerei = 1;
  // 0 is neither Ja (1) nor Nein (16); such a return is left out just like one answered Nein.
  dritter->m_SondernutzungHopfen = 0;
  ORMIKBBW20aAuswahlDialog zwei("*ERB12AW.RRC", AfxGetMainWnd(), GetModul().GetBBW20Set());
  User().ExpectDialog(kAuswahl, [](CDialog& d) {
    EXPECT_EQ(Zeilen(d), (std::vector<std::string>{"Musterstadt, Feldweg 3"}));
    PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(zwei.DoModal(), IDCANCEL);
  ORMIKBBW20aAuswahlDialog leer("*ERB12AW.RRC", AfxGetMainWnd(), nullptr);
  User().ExpectDialog(kAuswahl, [](CDialog& d) {
    EXPECT_TRUE(Zeilen(d).empty());
    // Without lines button 11200 is disabled, yet IDOK still ends the dialog with IDOK. A caller
    // has to test m_objBBW20 for null; the return code does not tell whether a return was chosen.
    EXPECT_FALSE(Frei(d, 11200));
    PressButton(d, IDOK);
  });
  ASSERT_EQ(leer.DoModal(), IDOK);
  EXPECT_EQ(leer.m_objBBW20, nullptr);
  User().VerifyDone();
}

TEST_F(BBW20aAuswahlTest, TheMenuOpensTheChosenAnnexActivatesItAgainAndOpensNothingWithoutAChoice) {
  ORMIKBBW20* zweiter = NeuerHof("Zweitdorf", true, true);
  // The second pass runs while the form of the first is still open, so the same choice must find
  // that form.
  for (int mal = 0; mal < 2; ++mal) {
    ASSERT_NE(Menue(0), nullptr);
    ASSERT_EQ(GetDesk().OpenDocuments().size(), 1u) << "the open form is activated, no second one";
    EXPECT_EQ(Doc().m_objBBW20, &Hof());
    EXPECT_EQ(Doc().m_objBBW20a, Hof().m_objBBW20a);
    EXPECT_EQ(GetModul().m_objAktBBW20a, Hof().m_objBBW20a);
  }
  ASSERT_NE(Menue(1), nullptr);
  EXPECT_EQ(GetDesk().OpenDocuments().size(), 2u) << "another return opens its own form";
  EXPECT_EQ(Doc().m_objBBW20, zweiter);
  EXPECT_EQ(GetModul().GetOpenBBW20aDocument(zweiter, zweiter->m_objBBW20a), &Doc());
  EXPECT_EQ(GetModul().GetOpenBBW20aDocument(zweiter, Hof().m_objBBW20a), nullptr) << "both records must match";
  EXPECT_EQ(GetModul().GetOpenBBW20aDocument(zweiter, nullptr), nullptr);
  EXPECT_EQ(GetModul().GetOpenBBW20aDocument(nullptr, zweiter->m_objBBW20a), nullptr);
  // Menue hands back the last open document. Forms left open here would hide that OK without a
  // line opens nothing.
  GetDesk().CloseAll();

  Menue(-1);
  EXPECT_TRUE(GetDesk().OpenDocuments().empty()) << "OK without a line opens nothing";
  // Neither pointer may still name a return or an annex chosen earlier.
  EXPECT_EQ(GetModul().m_objAktBBW20, nullptr);
  EXPECT_EQ(GetModul().m_objAktBBW20a, nullptr);
  User().ExpectDialog(kAuswahl, [](CDialog& d) { PressButton(d, IDCANCEL); });
  EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30258), 0);
  EXPECT_TRUE(GetDesk().OpenDocuments().empty());
  User().VerifyDone();
  ExpectBalanced();
}

TEST_F(BBW20aAuswahlTest, ACaseOfTheLawFrom2009IsToldAndOpensNothing) {
  // 1.1.2009 is the first day refused, and 31.12.2008 below is the last one accepted: together
  // they fix the limit to the day.
  for (PtDate stichtag : {PtDate(2009, 1, 1), PtDate(2010, 3, 15)}) {
    GetFall().m_Stamm.m_Stichtag = stichtag;
    // Only the message box is announced, not the selection: the refusal comes before any list is
    // shown.
    User().ExpectMessageBox(LandUndForstBis2008::Abgelehnt(stichtag), IDOK);
    EXPECT_EQ(GetModul().HandleMainMenu(nullptr, nullptr, 30258), 0);
    User().VerifyDone();
    EXPECT_TRUE(GetDesk().OpenDocuments().empty());
  }
  // 31.12.2008 is the law until 2008.
  GetFall().m_Stamm.m_Stichtag = PtDate(2008, 12, 31);
  EXPECT_NE(Menue(0), nullptr);
}

}  // namespace
