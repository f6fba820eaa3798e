/*
 * Tests the form engine without a window: a dialog is built on a layout declared in code,
 * UpdateData moves values between its fields and its items, and UserInput acts as the person who
 * types, clicks and presses. FormEngineTest declares the layout before it makes EingabeDialog,
 * whose DoDataExchange ties item numbers to fields. The handlers of the dialog write what they
 * receive into seen, which gives the order of notifications. Redeclaring the layout serves tests
 * that need other items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvdoc/TDX.h"
#include "kvfieldmap/MapBase.h"
#include "kvform32/CNDialog.h"
#include "kvform32/UserInput.h"
#include "mfc/UserAgent.h"

namespace {

// A MapBase around a single amount, needed because the typed-zero flag is kept by the map and not
// by the double.
class Eingaben : public MapBase {
 public:
  const FieldTable& GetFieldTable() const override { return StaticFieldTable(); }
  static const FieldTable& StaticFieldTable() {
    static const FieldTable t(&MapBase::StaticFieldTable(), {MAP_FIELD(Eingaben, m_Betrag)});
    return t;
  }
  double m_Betrag = 0;
};

// A dialog on a declared layout that exchanges one field of each kind and records its notifications.
class EingabeDialog : public CNDialog {
 public:
  EingabeDialog() : CNDialog("*EINGABE.RRC", nullptr) {}
  void DoDataExchange(CDataExchange* pDX) override {
    _TDX_Text(pDX, 100, text);
    _TDX_Betrag(pDX, 101, betrag);
    _TDX_Datum(pDX, 102, datum);
    _TDX_Integer(pDX, 103, kurz);
    _TDX_Prozent(pDX, 104, prozent);
    _TDX_BetragNullMap(pDX, 105, eingaben.m_Betrag, eingaben);
    // Three marks share one field, each with its own value; a mark that is off must not wipe out
    // the value another one has just saved.
    _TDX_Mark(pDX, 110, art, 1u);
    _TDX_Mark(pDX, 111, art, 16u);
    _TDX_Mark(pDX, 112, art, 256u);
    _TDX_Text(pDX, 999, text);  // no such item on the layout
  }
  LRESULT OnFeld(WPARAM w, LPARAM) {
    seen.push_back("7286:" + std::to_string(w));
    return 0;
  }
  void OnChange() { seen.push_back("change"); }
  void OnKill() { seen.push_back("kill"); }
  void OnOK() override {
    seen.push_back("ok");
    CNDialog::OnOK();
  }

  PtString text;
  double betrag = 0, prozent = 0;
  PtDate datum;
  int16_t kurz = 0;
  uint32_t art = 0;
  Eingaben eingaben;
  std::vector<std::string> seen;

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EingabeDialog, CNDialog)
ON_EN_CHANGE(101, OnChange)
ON_EN_KILLFOCUS(101, OnKill)
ON_MESSAGE(UserInput::WM_FIELDCHANGED, OnFeld)
END_MESSAGE_MAP()

class FormEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CNLayouts::Declare("*EINGABE.RRC",
                       {{{{100, ItemKind::Text}, {101, ItemKind::Amount}, {102, ItemKind::Date}, {103, ItemKind::Integer},
                          {104, ItemKind::Percent}, {105, ItemKind::Amount}, {110, ItemKind::Mark},
                          {111, ItemKind::Mark}, {112, ItemKind::Mark}}}});
    dlg = std::make_unique<EingabeDialog>();
    dlg->CreateHandle();
  }
  // Layouts are declared for the whole program, so they are dropped here or the next test would
  // find this one's items.
  void TearDown() override { CNLayouts::ForgetAll(); }
  std::unique_ptr<EingabeDialog> dlg;
};

}  // namespace

TEST(DisplayForm, FormatAndItsExactInverse) {
  struct Case {
    const char* c;
    const char* display;
  } cases[] = {{"1234.50000", "1.234,50000"}, {"-0.00000", "-0,00000"}, {"1234567.89", "1.234.567,89"},
               {"999", "999"},               {"-1000", "-1.000"},       {"0.5", "0,5"}};
  for (const Case& c : cases) {
    EXPECT_EQ(MakeFormatString(c.c), c.display);
    EXPECT_EQ(MakeBetragString(c.display), c.c);
  }
  // German form only: the "C" form, exponents, hex and words are no amount.
  struct Parse {
    const char* typed;
    bool ok;
    double value;
  } typed[] = {{"1.234,56", true, 1234.56}, {"1.234", true, 1234},   {"1,5", true, 1.5},
               {"", true, 0},               {" -12,30 ", true, -12.3}, {"+7", true, 7},
               {"999.999.999.999,99", true, 999999999999.99},          {"1234.56", false, 0},
               {"12.34", false, 0},         {"1.2345", false, 0},       {"1.000.000.000.000", false, 0},
               {"999.999.999.999,991", false, 0},                       {"1,2,3", false, 0},
               {"1 234", false, 0},         {"12,", false, 0}};
  for (const Parse& p : typed) {
    // -1 shows that ParseBetrag leaves the value alone when it refuses. "1.234" is 1234 because
    // the point groups thousands, while "12.34" and "1.2345" are refused since groups of three
    // digits have to follow it.
    double v = -1;
    EXPECT_EQ(ParseBetrag(p.typed, v), p.ok) << p.typed;
    EXPECT_DOUBLE_EQ(v, p.ok ? p.value : -1) << p.typed;
  }
  EXPECT_EQ(FormatBetrag(1234.5), "1.234,50");
  EXPECT_EQ(FormatBetrag(2.675), "2,68") << "rounded as the printouts round";
  EXPECT_EQ(FormatBetrag(-0.001), "0,00");
  PtDate d(2011, 5, 5);
  EXPECT_FALSE(ParseDateString("257.1.2020", d));
  EXPECT_EQ(d, PtDate(2011, 5, 5));
  EXPECT_EQ(ConvertDateToString(PtDate(2010, 3, 15)), "15.03.2010");
}

TEST_F(FormEngineTest, LoadShowsDisplayFormsAndSaveReadsThemBack) {
  dlg->text = "Gartenweg";
  dlg->betrag = 1234.5;
  dlg->datum = PtDate(2010, 3, 15);
  dlg->kurz = 12;
  dlg->UpdateData(FALSE);
  EXPECT_EQ(dlg->GetXItemText(100), "Gartenweg");
  EXPECT_EQ(dlg->GetXItemText(101), "1.234,50");
  EXPECT_EQ(dlg->GetXItemText(102), "15.03.2010");
  EXPECT_EQ(dlg->GetXItemText(103), "12");
  EXPECT_EQ(dlg->GetXItemText(104), "") << "a zero loads as an empty text";
  EXPECT_EQ(dlg->FindItem(999), nullptr) << "a declared layout has only its items";

  // One text to correct, one beyond int16_t, and two that are fine. Item 103 comes before 104 in
  // the exchange, so 12,5 arriving in prozent shows that a refused item does not stop the rest.
  struct Typed {
    UINT id;
    const char* text;
  } typed[] = {{101, "2.500,75"}, {102, "29.02.2011"}, {103, "99999"}, {104, "12,5"}};
  for (const Typed& t : typed) dlg->SetXItemText(t.id, t.text);
  // With no agent the message box is answered without a person and recorded; the list is cleared
  // so that the count below covers this exchange only.
  AfxSetUserAgent(nullptr);
  AfxClearShownMessageBoxes();
  EXPECT_FALSE(dlg->UpdateData(TRUE)) << "an exchange with a refused item fails";
  EXPECT_DOUBLE_EQ(dlg->betrag, 2500.75);
  EXPECT_EQ(dlg->datum, PtDate(2011, 2, 28)) << "29 February of a common year becomes 28 February";
  EXPECT_EQ(dlg->kurz, 12) << "a number beyond the field's range is refused";
  ASSERT_EQ(AfxShownMessageBoxes().size(), 1u);
  EXPECT_EQ(AfxShownMessageBoxes()[0].text, "Bitte geben Sie eine ganze Zahl von -32.768 bis 32.767 ein.");
  EXPECT_EQ(dlg->GetXItemText(103), "12") << "the item shows the field again";
  EXPECT_DOUBLE_EQ(dlg->prozent, 12.5);

  // Unlike 29 February, day 32 of month 13 has no near date to go to, so the field wins and the
  // item is written back; an empty text, though, is a valid entry and clears the date.
  dlg->SetXItemText(102, "32.13.2010");
  dlg->UpdateData(TRUE);
  EXPECT_EQ(dlg->datum, PtDate(2011, 2, 28)) << "a text that is no date leaves the field";
  EXPECT_EQ(dlg->GetXItemText(102), "28.02.2011");
  dlg->SetXItemText(102, "");
  dlg->UpdateData(TRUE);
  EXPECT_TRUE(dlg->datum.IsEmpty());
}

TEST_F(FormEngineTest, TypedZeroIsKeptApartFromEmpty) {
  dlg->UpdateData(FALSE);
  dlg->SetXItemText(105, "0");
  dlg->UpdateData(TRUE);
  EXPECT_TRUE(dlg->eingaben.GetGetippteNullFlag("m_Betrag"));
  // Loading again shows "0,00" only because of the flag; a zero without it loads as an empty text.
  dlg->UpdateData(FALSE);
  EXPECT_EQ(dlg->GetXItemText(105), "0,00");
  dlg->SetXItemText(105, "");
  dlg->UpdateData(TRUE);
  EXPECT_FALSE(dlg->eingaben.GetGetippteNullFlag(&dlg->eingaben.m_Betrag));
}

TEST_F(FormEngineTest, MarksOnOneFieldSaveRightInAnyOrderAndActAsAGroup) {
  // Starts with no mark, the first and the second ticked. The clicks go 112, 110, 111, which is
  // not the order of the exchange, so a save that let the last exchanged mark win would fail.
  for (uint32_t start : {0u, 1u, 16u}) {
    dlg->art = start;
    dlg->UpdateData(FALSE);
    EXPECT_EQ(dlg->GetXItemMark(111), start == 16u);
    for (UINT id : {112u, 110u, 111u}) {
      std::string why;
      ASSERT_TRUE(UserInput::Click(*dlg, id, &why)) << why;
      dlg->UpdateData(TRUE);
      EXPECT_EQ(dlg->art, id == 110 ? 1u : id == 111 ? 16u : 256u) << "after clicking " << id << " from " << start;
      EXPECT_EQ(dlg->GetXItemMark(110) + dlg->GetXItemMark(111) + dlg->GetXItemMark(112), 1);
    }
  }
  // The loop ends with 111 ticked and art at 16, so this click takes the group to no mark at all,
  // which a radio button would not allow.
  std::string why;
  ASSERT_TRUE(UserInput::Click(*dlg, 111, &why)) << why;
  EXPECT_FALSE(dlg->GetXItemMark(111)) << "a click unticks a ticked mark";
  dlg->UpdateData(TRUE);
  EXPECT_EQ(dlg->art, 0u) << "unticking the only mark clears the field";
}

TEST_F(FormEngineTest, TypingSendsChangeFieldChangedAndKillFocusInOrder) {
  dlg->UpdateData(FALSE);
  std::string why;
  ASSERT_TRUE(UserInput::Type(*dlg, 101, "5,00", &why)) << why;
  EXPECT_EQ(dlg->seen, (std::vector<std::string>{"change", "7286:101", "kill"}));
  EXPECT_EQ(dlg->GetFocusItemId(), 101u);
  dlg->EnableFormItem(100, FALSE);
  EXPECT_FALSE(UserInput::Type(*dlg, 100, "x", &why));
  EXPECT_EQ(why, "das Feld 100 ist gesperrt");
  EXPECT_FALSE(UserInput::Type(*dlg, 555, "x", &why));
  dlg->seen.clear();
  UserInput::Press(*dlg, IDOK);
  EXPECT_EQ(dlg->seen, std::vector<std::string>{"ok"}) << "the derived handler before the base map";
}

TEST(ModalDialog, WithoutAPersonItIsCancelledAndNothingIsConfirmed) {
  // Without a person the questions get the answer that changes nothing, IDNO or IDCANCEL; a box
  // with only OK has no other answer than IDOK.
  AfxSetUserAgent(nullptr);
  CNDialog dlg("*OFFEN.RRC", nullptr);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  AfxClearShownMessageBoxes();
  EXPECT_EQ(AfxMessageBox("Soll der Erwerber wirklich gelöscht werden?", MB_YESNO), IDNO);
  EXPECT_EQ(AfxMessageBox("Weiter?", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(AfxMessageBox("Gespeichert.", MB_OK), IDOK);
  ASSERT_EQ(AfxShownMessageBoxes().size(), 3u);
  EXPECT_EQ(AfxShownMessageBoxes()[0].text, "Soll der Erwerber wirklich gelöscht werden?");
  EXPECT_EQ(AfxShownMessageBoxes()[0].answer, IDNO);
  EXPECT_NE(dlg.FindItem(4711), nullptr) << "an open layout makes its items on first use";
}

TEST_F(FormEngineTest, AnItemNobodyTouchedKeepsEveryDecimalOfItsField) {
  // Both values have more decimals than the item shows, so a save that read the shown text back
  // would turn 33.333333 into 33.33 and 0.125 into 0.13.
  dlg->prozent = 33.333333;
  dlg->betrag = 0.125;
  dlg->UpdateData(FALSE);
  EXPECT_EQ(dlg->GetXItemText(104), "33,33");
  EXPECT_EQ(dlg->GetXItemText(101), "0,13");
  dlg->UpdateData(TRUE);
  EXPECT_DOUBLE_EQ(dlg->prozent, 33.333333) << "opening and storing a form changes no data";
  EXPECT_DOUBLE_EQ(dlg->betrag, 0.125);
  dlg->SetXItemText(104, "33,33");
  // With the trailing blank the text differs from the "0,13" shown; it is read as 0.13 and
  // replaces 0.125.
  dlg->SetXItemText(101, "0,13 ");
  dlg->UpdateData(TRUE);
  EXPECT_DOUBLE_EQ(dlg->betrag, 0.13) << "what the person typed is stored";
  dlg->SetXItemText(101, "");
  dlg->UpdateData(TRUE);
  EXPECT_DOUBLE_EQ(dlg->betrag, 0) << "clearing an item after a save clears its field";
}

TEST_F(FormEngineTest, DisabledButtonsAndItemsOfALayerThatIsOffRefuseThePerson) {
  // Replaces the fixture's layout, so the test makes its own dialog d after it. The 10 puts item
  // 301 on that layer, which is off until SetLayer turns it on.
  CNLayouts::Declare("*EINGABE.RRC", {{{{101, ItemKind::Amount}, {300, ItemKind::Button}, {301, ItemKind::Text, 10}}}});
  EingabeDialog d;
  d.CreateHandle();
  std::string why;
  d.EnableFormItem(300, FALSE);
  EXPECT_FALSE(UserInput::Press(d, 300, &why));
  EXPECT_EQ(why, "das Feld 300 ist gesperrt");
  EXPECT_TRUE(UserInput::Press(d, IDCANCEL)) << "a command without an item goes through";
  EXPECT_FALSE(UserInput::Type(d, 301, "x", &why));
  EXPECT_EQ(why, "das Feld 301 liegt auf der Ebene 10, die ausgeschaltet ist");
  d.SetLayer(10, 1);
  EXPECT_TRUE(UserInput::Type(d, 301, "x", &why)) << why;
}

TEST_F(FormEngineTest, AnItemTheLayoutDeclaresDisplayOnlyStaysDisabledWhateverTheFormAsks) {
  CNItemDecl anzeige{101, ItemKind::Amount};
  anzeige.displayOnly = true;
  CNLayouts::Declare("*EINGABE.RRC", {{{{100, ItemKind::Text}, anzeige}}});
  EingabeDialog d;
  d.CreateHandle();
  d.betrag = 12.5;
  d.UpdateData(FALSE);
  // Has no effect on an item declared for display only; item 100 goes off and on again to show
  // that the same calls do work on an input item.
  d.EnableFormItem(101, TRUE);
  d.EnableFormItem(100, FALSE);
  d.EnableFormItem(100, TRUE);
  std::string why;
  EXPECT_FALSE(UserInput::Type(d, 101, "99", &why));
  EXPECT_EQ(why, "das Feld 101 ist gesperrt");
  EXPECT_EQ(d.GetXItemText(101), "12,50") << "it still shows what the form puts there";
  EXPECT_TRUE(UserInput::Type(d, 100, "x", &why)) << "an input item follows the form: " << why;
}

namespace {
class ZeilenDialog : public CNDialog {
 public:
  ZeilenDialog() : CNDialog("*ZEILEN.RRC", nullptr) {}
  BOOL OnInitDialog() override {
    // Adds a row on every run and does not clear the list, so rows left over from an earlier
    // DoModal would show up in the count.
    GetListBox(20010).AddString("Zeile");
    return CNDialog::OnInitDialog();
  }
};
}  // namespace

TEST(ModalDialog, EveryRunStartsFromTheLayout) {
  AfxSetUserAgent(nullptr);
  ZeilenDialog dlg;
  dlg.DoModal();
  dlg.EnableFormItem(11200, FALSE);
  dlg.DoModal();
  EXPECT_EQ(dlg.GetListBox(20010).GetCount(), 1) << "the rows are not filled twice";
  EXPECT_TRUE(dlg.FindItem(11200)->IsEnabled());
}
