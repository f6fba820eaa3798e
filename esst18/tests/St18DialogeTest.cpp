// "Ausstattung der Anteile" and "Abschlag bei Organträgergesellschaften" opened from the form's buttons.
#include <gtest/gtest.h>

#include "esst18/tests/St18Fixture.h"
#include "kvdoc/TDX.h"

namespace {
// Opens the two small dialogs from the form's buttons and checks the items while they run and the
// record after they end. Dialog() goes to the page that holds the button, queues the script and
// presses. The dialogs differ in when they write: the Ausstattung reaches the record with OK,
// while an amount for the Organträger goes into it as soon as the person leaves the item.
class St18DialogeTest : public St18Fixture {
 protected:
  // The person opens the dialog with the button of the form's page and acts in it.
  void Dialog(ORMIKSt18FormView& view, int page, UINT button, const char* titel, ScriptedUser::DialogScript script) {
    GoTo(view, page);
    User().ExpectDialog(titel, std::move(script));
    PressButton(view, button);
  }
  static constexpr const char* kAusstattung = "Ausstattung der Anteile";
  static constexpr const char* kOrgantraeger = "Abschlag bei Organträgergesellschaften";
};
}  // namespace

TEST_F(St18DialogeTest, AusstattungNeinDisablesAndEmptiesThePercentagesAndJaLetsThemBeTyped) {
  // 16 is the code for Nein and belongs to mark 21625; Ja is 1 and belongs to 21620.
  Holz().m_AusstattungJaNein = 16;
  Holz().m_AusstattungProzent1 = 5;
  ORMIKSt18FormView& view = Open(&Holz());
  Dialog(view, 1, 11150, kAusstattung, [](CDialog& d) {
    auto& f = dynamic_cast<CNFormBase&>(d);
    EXPECT_EQ(d.GetDefID(), static_cast<UINT>(IDOK));
    EXPECT_TRUE(f.GetXItemMark(21625));
    EXPECT_FALSE(Enabled(f, 21630)) << "Nein on opening";
    EXPECT_FALSE(Enabled(f, 21635));
    EXPECT_EQ(Text(f, 21630), "5,00") << "the record's value stays until OK reads the emptied items";
    // Ja has to come before the typing, since it unlocks the two percentages.
    ClickOn(d, 21620);
    EXPECT_FALSE(f.GetXItemMark(21625)) << "one answer at a time";
    EXPECT_TRUE(Enabled(f, 21630));
    TypeInto(d, 21630, "12,5");
    TypeInto(d, 21635, "30");
    PressButton(d, IDOK);
  });
  EXPECT_EQ(Holz().m_AusstattungJaNein, 1u);
  EXPECT_DOUBLE_EQ(Holz().m_AusstattungProzent1, 12.5);
  EXPECT_DOUBLE_EQ(Holz().m_AusstattungProzent2, 30);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_TRUE(view.GetXItemMark(21620)) << "the form shows the answer";
  EXPECT_FALSE(view.GetXItemMark(21625));

  Dialog(view, 1, 11150, kAusstattung, [](CDialog& d) {
    auto& f = dynamic_cast<CNFormBase&>(d);
    EXPECT_TRUE(Enabled(f, 21630));
    // Starts from the 12,5 and 30 stored in the first round. Nein clears both texts at once, and
    // OK then reads the empty items as 0.
    ClickOn(d, 21625);
    EXPECT_FALSE(Enabled(f, 21630));
    EXPECT_EQ(Text(f, 21630), "") << "Nein empties the percentages";
    EXPECT_EQ(Text(f, 21635), "");
    PressButton(d, IDOK);
  });
  EXPECT_EQ(Holz().m_AusstattungJaNein, 16u);
  EXPECT_DOUBLE_EQ(Holz().m_AusstattungProzent1, 0);
  EXPECT_DOUBLE_EQ(Holz().m_AusstattungProzent2, 0);
}

TEST_F(St18DialogeTest, AusstattungRefusesAPercentageThatIsNone) {
  ORMIKSt18FormView& view = Open(&Holz());
  Dialog(view, 1, 11150, kAusstattung, [this](CDialog& d) {
    ClickOn(d, 21620);
    TypeInto(d, 21630, "zwölf");
    // Queued after the typing, because this dialog checks the percentage when OK is pressed and
    // not when the item is left.
    User().ExpectMessageBox(kErwartetProzent, IDOK);
    PressButton(d, IDOK);
    EXPECT_FALSE(d.HasEnded()) << "the dialog stays open";
    PressButton(d, IDCANCEL);
  });
  // The click on Ja is lost as well: OK was refused and Cancel wrote nothing.
  EXPECT_EQ(Holz().m_AusstattungJaNein, 0u);
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(St18DialogeTest, OrgantraegerLeavingAnAmountShowsTheRecordsAbschlagAtOnce) {
  Holz().m_OrgantraegerBasis = 1000;
  Holz().m_AbschlagOrgantraeger = 50;
  // Marks the Abschlag as known, so that the item opens with 50,00 and the change to "nicht
  // bekannt" can be seen.
  Holz().SetNichtBekannt(&Holz().m_AbschlagOrgantraeger, false);
  ORMIKSt18FormView& view = Open(&Holz());
  Dialog(view, 2, 11160, kOrgantraeger, [this](CDialog& d) {
    auto& f = dynamic_cast<CNFormBase&>(d);
    EXPECT_EQ(d.GetDefID(), static_cast<UINT>(IDOK));
    EXPECT_EQ(Text(f, 21752), "1.000,00");
    EXPECT_EQ(Text(f, 21755), "50,00") << "as the record holds it";
    EXPECT_FALSE(Enabled(f, 21755)) << "shown only";
    // The dot groups thousands, so the record receives 2500. Leaving the item also works out the
    // Abschlag again, before any OK.
    TypeInto(d, 21753, "2.500");
    EXPECT_DOUBLE_EQ(Holz().m_OrgantraegerBetrag1, 2500) << "leaving the amount puts it into the record";
    EXPECT_EQ(Text(f, 21755), "nicht bekannt") << "the Abschlag rests on a rate this system does not have";
    // Here the message must be queued before the typing, because leaving the item already checks
    // the amount.
    User().ExpectMessageBox(kErwartetBetrag, IDOK);
    TypeInto(d, 21754, "1x");
    // The refused text does not reach the record, and OK can still end the dialog.
    EXPECT_DOUBLE_EQ(Holz().m_OrgantraegerBetrag2, 0);
    PressButton(d, IDOK);
  });
  EXPECT_DOUBLE_EQ(Holz().m_OrgantraegerBetrag1, 2500);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(Text(view, 21755), "nicht bekannt") << "the form shows the Abschlag after OK";
}

TEST_F(St18DialogeTest, AFormOnNoRecordOpensBothDialogsAndChangesNothing) {
  // Without a record both dialogs must open, take input and close with OK, and the document must
  // not count as modified.
  ORMIKSt18FormView& view = Open(nullptr);
  Dialog(view, 1, 11150, kAusstattung, [](CDialog& d) {
    ClickOn(d, 21625);
    PressButton(d, IDOK);
  });
  Dialog(view, 2, 11160, kOrgantraeger, [](CDialog& d) {
    TypeInto(d, 21753, "100");
    PressButton(d, IDOK);
  });
  EXPECT_FALSE(Doc().IsModified());
}
