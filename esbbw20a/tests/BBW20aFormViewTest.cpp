// The two pages of the Sondernutzungen at the desk: the use rows in their blocks, the Weinbaugebiete, the owner's
// calculation as the host asks for it, page 2 with and without the annex record, the lease dialog and the project
// year.
#include <gtest/gtest.h>

#include <string>

#include "esbbw20a/tests/BBW20aFixture.h"
#include "kvdoc/CTDocMsg.h"
#include "kvdoc/TDX.h"
#include "kvutil/HostStrings.h"

namespace {

class BBW20aFormViewTest : public BBW20aFixture {
 protected:
  static bool Mark(CNFormBase& form, UINT id) { return form.GetXItemMark(id) != FALSE; }
  // The notification code 0x414 goes into the high word, the control id 0 into the low one.
  // SendMessage returns only after the view has handled it, so results can be checked on the next
  // line.
  static void Neuberechnung(CWnd& view) { view.SendMessage(WM_COMMAND, MAKEWPARAM(0, 0x414), 0); }
};

TEST_F(BBW20aFormViewTest, EachUseRowShowsInTheItemsOfItsCodeAndGebiet) {
  struct Fall {
    int32_t art, gebiet;
    // The pointer to member lets the table name the field of a row, so that one loop fills all
    // cases and a second one reads them back from the items.
    double ORMIKNutzungenPacht::* feld;
    UINT item;
  } faelle[] = {
      {1, 0, &ORMIKNutzungenPacht::m_FlaecheVerpachtet, 14441},
      {2, 0, &ORMIKNutzungenPacht::m_EMZZupacht, 14453},
      {3, 0, &ORMIKNutzungenPacht::m_FlaecheSelbstbewirtschaftet, 14459},
      {3, 1, &ORMIKNutzungenPacht::m_FlaecheSelbstbewirtschaftet, 14481},
      {5, 1, &ORMIKNutzungenPacht::m_FlaecheZupacht, 14497},
      {6, 0, &ORMIKNutzungenPacht::m_FlaecheIntensivnutzung, 14606},
      {12, 0, &ORMIKNutzungenPacht::m_EMZZupacht, 14668},
  };
  double wert = 1;
  // Each case gets its own number, 1 to 7, so an item tied to the wrong row shows a wrong amount:
  // code 3 with Gebiet 1 gets 4, and item 14481 must show that. Nutzung returns null for a missing
  // row, so the sample farm must have a row for every pair in the table.
  for (const Fall& f : faelle) Nutzung(Hof(), f.art, f.gebiet)->*f.feld = wert++;
  Hof().m_Weinbaugebiet = 2;
  // -1 stands for no choice: the combo box has no selection and the text beside it is a dash.
  // Other values are the position in the list, so 13 is the last of its 14 entries.
  Hof().m_Weinbaugebiet2 = -1;
  ORMIKBBW20aFormView* view = Menue(0);
  ASSERT_NE(view, nullptr);
  wert = 1;
  for (const Fall& f : faelle) EXPECT_EQ(Text(*view, f.item), FormatBetrag(wert++).str()) << f.item;
  EXPECT_EQ(Text(*view, 14463), "") << "the first block shows its own rows only";
  EXPECT_EQ(Text(*view, 14457), "Baden");
  EXPECT_EQ(view->GetComboBox(14455).GetCurSel(), 2);
  EXPECT_EQ(Text(*view, 14479), "-") << "no Weinbaugebiet chosen";
  EXPECT_EQ(view->GetComboBox(14477).GetCurSel(), -1);
  EXPECT_EQ(view->GetComboBox(14477).GetCount(), 14);

  SelectRow(*view, 14477, 13);
  TypeInto(*view, 14487, "0");
  PressButton(*view, 10033);
  EXPECT_EQ(Hof().m_Weinbaugebiet2, 13);
  // The number alone can't tell a typed zero from an area never filled in, which shows as an empty
  // item. The row therefore keeps a flag for the field, looked up by the field's address.
  EXPECT_TRUE(Nutzung(Hof(), 4, 1)->GetGetippteNullFlag(&Nutzung(Hof(), 4, 1)->m_FlaecheSelbstbewirtschaftet));
  GetDesk().CloseAll();
  view = Menue(0);
  EXPECT_EQ(Text(*view, 14479), "Württemberg");
  EXPECT_EQ(Text(*view, 14487), "0,00") << "a typed zero stays";
  // The codes the page does not show have no items.
  EXPECT_EQ(ORMIKBBW20aFormView::Zeile(0, 0), ORMIKBBW20aFormView::Nutzungszeile{});
  // Row 13 does have items, but on page 2 (14670, 14672 and 14674). For such a code, or a Gebiet
  // without a block, Zeile returns a default Nutzungszeile.
  EXPECT_EQ(ORMIKBBW20aFormView::Zeile(13, 0), ORMIKBBW20aFormView::Nutzungszeile{});
  EXPECT_EQ(ORMIKBBW20aFormView::Zeile(4, 2), ORMIKBBW20aFormView::Nutzungszeile{});
}

// The host's recalculation reads what was typed into the return and calculates it once; a mistyped area is refused
// once, and the row keeps its area.
TEST_F(BBW20aFormViewTest, TheHostsRecalculationTakesTheTypedAreaAndCalculatesTheReturnOnce) {
  ORMIKBBW20aFormView* view = Menue(0);
  ASSERT_NE(view, nullptr);
  // The counter is static and shared by the returns. It is read after the form has opened, so
  // calculations made while opening don't count.
  unsigned long vorher = ORMIKBBW20::Berechnungen();
  TypeInto(*view, 14445, "2,5");
  EXPECT_TRUE(Doc().IsModified());
  Neuberechnung(*view);
  EXPECT_EQ(ORMIKBBW20::Berechnungen(), vorher + 1);
  EXPECT_DOUBLE_EQ(Nutzung(Hof(), 2)->m_FlaecheSelbstbewirtschaftet, 2.5);

  TypeInto(*view, 14445, "2,5 ha");
  User().ExpectMessageBox(kErwartetBetrag, IDOK);
  Neuberechnung(*view);
  User().VerifyDone();
  // The refused text does not stop the calculation: it runs once more, with the 2.5 the row still
  // has.
  EXPECT_EQ(ORMIKBBW20::Berechnungen(), vorher + 2);
  EXPECT_DOUBLE_EQ(Nutzung(Hof(), 2)->m_FlaecheSelbstbewirtschaftet, 2.5);
  EXPECT_EQ(Text(*view, 14445), "2,50") << "the item shows the row's area again";
  // Storing brings no second message, because the item has already gone back to the row's 2,50.
  PressButton(*view, 10033);
  EXPECT_EQ(Gespeichert(*Nutzung(Hof(), 2), "m_FlaecheSelbstbewirtschaftet"), PtValue::Of(2.5));
}

TEST_F(BBW20aFormViewTest, PageTwoKeepsTheTableAndTheNineExplanationsOfTheAnnex) {
  Nutzung(Hof(), 13)->m_FlaecheVerpachtet = 0.75;
  Hof().m_ViehloserBetrieb = 16;
  ORMIKBBW20aFormView* view = Menue(0);
  ASSERT_NE(view, nullptr);
  PressButton(*view, 10903);
  EXPECT_EQ(Text(*view, 14672), "0,75");
  EXPECT_EQ(Text(*view, 14794), GetHostString(31222).str()) << "the sample's arable land is leased in";
  EXPECT_TRUE(Mark(*view, 14421));
  EXPECT_FALSE(Mark(*view, 14419));
  EXPECT_EQ(Text(*view, 14750), "Hopfen in Musterstadt");
  // The two marks switch separately. The first click sets Ja (1), the second takes Nein (16) away,
  // which leaves 1 in the field.
  ClickOn(*view, 14419);
  ClickOn(*view, 14421);
  TypeInto(*view, 14670, "4");
  TypeInto(*view, 14676 + 5 * 3 + 2, "Rebschule");
  TypeInto(*view, 14680 + 5 * 3, "0");
  for (UINT i = 0; i < 9; ++i) TypeInto(*view, 14750 + i, ("Zeile " + std::to_string(i + 1)).c_str());
  EXPECT_TRUE(GetDesk().Close(&Doc())) << "closing stores";
  ORMIKBBW20a& a = *Hof().m_objBBW20a;
  EXPECT_EQ(Hof().m_ViehloserBetrieb, 1u);
  EXPECT_EQ(Gespeichert(*Nutzung(Hof(), 13), "m_FlaecheSelbstbewirtschaftet"), PtValue::Of(4.0));
  EXPECT_EQ(a.m_Tabelle[2][3], "Rebschule");
  EXPECT_TRUE(a.GetGetippteNullFlag(&a.m_TabelleBetrag[3]));
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(Gespeichert(a, "m_Erlaeuterungen[" + std::to_string(i) + "]"),
              PtValue::Of("Zeile " + std::to_string(i + 1)));

  view = Menue(0);
  PressButton(*view, 10903);
  EXPECT_EQ(Text(*view, 14758), "Zeile 9");
  EXPECT_EQ(Text(*view, 14680 + 5 * 3), "0,00");
  EXPECT_TRUE(Mark(*view, 14419));
}

// A return answered Ja whose annex record is missing shows its row 13 and marks, not the table.
TEST_F(BBW20aFormViewTest, WithoutTheAnnexRecordPageTwoExchangesRowThirteenAndTheMarksOnly) {
  ORMIKBBW20* ohne = NeuerHof("Ohnedorf", true, false);
  ORMIKBBW20aFormView* view = Menue(1);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(Doc().m_objBBW20, ohne);
  EXPECT_EQ(Doc().m_objBBW20a, nullptr);
  PressButton(*view, 10903);
  TypeInto(*view, 14674, "1,5");
  ClickOn(*view, 14419);
  // There is no annex record to take this text. Storing neither creates one nor reports anything,
  // and the reopened page shows the item empty.
  TypeInto(*view, 14750, "geht nirgends hin");
  PressButton(*view, 10033);
  EXPECT_DOUBLE_EQ(Nutzung(*ohne, 13)->m_FlaecheZupacht, 1.5);
  EXPECT_EQ(ohne->m_ViehloserBetrieb, 1u);
  GetDesk().CloseAll();
  view = Menue(1);
  PressButton(*view, 10903);
  EXPECT_EQ(Text(*view, 14674), "1,50");
  EXPECT_EQ(Text(*view, 14750), "");
}

TEST_F(BBW20aFormViewTest, TheLeaseDialogEditsTheReturnsRowsAndThePageShowsThemAgain) {
  ORMIKBBW20aFormView* view = Menue(0);
  ASSERT_NE(view, nullptr);
  PressButton(*view, 10903);
  // The dialog runs inside the PressButton on 14437, so what the person does in it has to be
  // announced beforehand.
  User().ExpectDialog("Angaben zur Zu- und Verpachtung", [](CDialog& d) {
    CString erste;
    dynamic_cast<CNFormBase&>(d).GetComboBox(10009).GetLBText(0, erste);
    EXPECT_EQ(erste, "Landwirtschaftliche Nutzung");
    TypeInto(d, 14762, "60");
    PressButton(d, IDOK);
  });
  PressButton(*view, 14437);
  User().VerifyDone();
  // The combo box starts on its first entry, the use with code 0, so the 60 goes to that row's
  // first share.
  EXPECT_DOUBLE_EQ(Nutzung(Hof(), 0)->m_AnteilProzentZupacht[0], 60);
  // OK in the dialog changes the row and marks the document as modified; the case database gets
  // the value only when the form is stored.
  EXPECT_TRUE(Doc().IsModified());
  PressButton(*view, 10033);
  EXPECT_EQ(Gespeichert(*Nutzung(Hof(), 0), "m_AnteilProzentZupacht[0]"), PtValue::Of(60.0));
}

TEST_F(BBW20aFormViewTest, TheHostsContextExchangeMovesTheProjectYearsTaxNumber) {
  ORMIKBBW20aFormView* view = Menue(0);
  ASSERT_NE(view, nullptr);
  GetFall().m_ProjektVj.m_Steuernummer = "123 456 789 012";
  // The second argument is the exchange flag, the third the direction: false fills the items from
  // the project year, true writes them back. 13 is sent both with and without the flag, so the
  // flag decides and not the number.
  CTMsgContextDataExchange ohne(13, false, false);
  Doc().UpdateAllViews(nullptr, 13, &ohne);
  EXPECT_EQ(Text(*view, 10092), "") << "a message without the exchange flag exchanges nothing";
  CTMsgContextDataExchange laden(3, true, false);
  Doc().UpdateAllViews(nullptr, 3, &laden);
  EXPECT_EQ(Text(*view, 10092), "123 456 789 012");
  // The item takes no typing on this form: the host writes it.
  view->FindItem(10092)->SetText("987 654 321 098");
  CTMsgContextDataExchange speichern(13, true, true);
  Doc().UpdateAllViews(nullptr, 13, &speichern);
  EXPECT_EQ(GetFall().m_ProjektVj.m_Steuernummer, "987 654 321 098");
}

}  // namespace
