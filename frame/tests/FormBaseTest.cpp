/*
 * Exercises the base classes for forms with a small document and view that have two pages. What is
 * typed into an item reaches the view as a change notification and marks the document modified;
 * DoDataExchange moves the items of the current page to or from the document's fields when the
 * form is opened, stored or switched to another page. The layout must be declared before a form is
 * opened, which the fixture does. Calls that go to the host are read back from HostLog, whose
 * entries pile up until they are cleared.
 */
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "frame/ORMIKApp.h"
#include "frame/ORMIKDialog.h"
#include "frame/ORMIKDocument.h"
#include "frame/ORMIKFormView.h"
#include "kvdoc/TDX.h"
#include "kvmaster/MandantenProjektVj.h"
#include "kvmodule/HostLog.h"
#include "kvtax/TAuswahlComboBox.h"
#include "kvtax/TJumpComboBox.h"
#include "mfc/DocumentRegistry.h"
#include "testkit/ModulFixture.h"

// A two-page form of the module as the families build theirs: page 1 a name, page 2 an amount.
class MusterDocument : public ORMIKDocument {
  // The runtime class lets the desk create the document by type, and its name is what CloseAnlage
  // compares.
  DECLARE_DYNCREATE(MusterDocument)
 public:
  int OnStoreObject() override {
    ++stored;
    SetModifiedFlag(FALSE);
    return 1;
  }
  PtString name;
  double betrag = 0;
  int stored = 0;
};
IMPLEMENT_DYNCREATE(MusterDocument, ORMIKDocument)

class ZweiterDocument : public ORMIKDocument {
  DECLARE_DYNCREATE(ZweiterDocument)
};
IMPLEMENT_DYNCREATE(ZweiterDocument, ORMIKDocument)

class MusterView : public ORMIKFormView {
  DECLARE_DYNCREATE(MusterView)
 public:
  MusterView() : ORMIKFormView("*MUSTER.RRC") {}
  void DoDataExchange(CDataExchange* pDX) override {
    // The view is also opened on a ZweiterDocument; the cast is then null and nothing is
    // exchanged.
    auto* doc = dynamic_cast<MusterDocument*>(GetDocument());
    if (!doc) return;
    // Counts loads and saves alike, by page; a page never exchanged reads as 0, since the map
    // creates the entry.
    ++exchanges[doc->m_AktSeite];
    if (doc->m_AktSeite == 1) _TDX_Text(pDX, 22000, doc->name);
    if (doc->m_AktSeite == 2) _TDX_Betrag(pDX, 22100, doc->betrag);
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // The notification code is in the high word of wParam. Only typing is handled here, so marks
    // and combos rely on the base class to mark the document.
    if (HIWORD(wParam) == EN_CHANGE) GetORMIKDocument()->UserModified(1);
    return ORMIKFormView::OnCommand(wParam, lParam);
  }
  // Maps the command to a page: 10902 gives 1, 10903 gives 2 and 10909 gives 8.
  void OnSeite(UINT id) { GetORMIKDocument()->GoToPage("muster", static_cast<int>(id) - 10901); }
  std::map<int, int> exchanges;
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(MusterView, ORMIKFormView)
BEGIN_MESSAGE_MAP(MusterView, ORMIKFormView)
ON_COMMAND_RANGE(10902, 10909, OnSeite)
END_MESSAGE_MAP()

namespace {

class FormBaseTest : public ModulFixture {
 protected:
  void SetUp() override {
    ModulFixture::SetUp();
    // The outer list holds the pages: ten items on page 1, one on page 2 and no page 3, which the
    // page test depends on. Declared before a view opens.
    CNLayouts::Declare("*MUSTER.RRC", {{{{22000, ItemKind::Text}, {10433, ItemKind::Static}, {23001, ItemKind::Mark},
                                         {23002, ItemKind::Mark}, {23100, ItemKind::Amount}, {23101, ItemKind::Mark},
                                         {23102, ItemKind::Mark}, {23200, ItemKind::Text}, {22400, ItemKind::Amount},
                                         {23300, ItemKind::Combo}},
                                        {{22100, ItemKind::Amount}}}});
  }
  MusterDocument* Open() {
    auto* doc = dynamic_cast<MusterDocument*>(GetDesk().Open(RUNTIME_CLASS(MusterDocument), RUNTIME_CLASS(MusterView)));
    EXPECT_NE(doc, nullptr);
    return doc;
  }
  static MusterView& View(CDocument* doc) { return *dynamic_cast<MusterView*>(Desk::FirstView(doc)); }
};

}  // namespace

TEST_F(FormBaseTest, OpensWithTheCaseMasterDataOnPageOne) {
  MusterDocument* doc = Open();
  EXPECT_EQ(doc->m_AktSeite, 1);
  EXPECT_EQ(doc->m_Stamm.m_Aktenzeichen, "12/345");
  EXPECT_EQ(doc->GetProjectBase(), GetFall().GetBase());
  EXPECT_EQ(HostLog::With("OpenDocumentSpecial"),
            std::vector<std::string>{"OpenDocumentSpecial 0 MusterDocument MusterView CTMDIChildWnd"});
  EXPECT_EQ(View(doc).exchanges[1], 1) << "page 1 is loaded once";
  EXPECT_FALSE(doc->IsModified()) << "opening does not mark the document modified";
}

TEST_F(FormBaseTest, TypingMarksModifiedAndStoreCommandReadsTheFormFirst) {
  MusterDocument* doc = Open();
  TypeInto(View(doc), 22000, "Gartenweg");
  EXPECT_TRUE(doc->IsModified());
  // The typed text lives in the form; the command has to run the exchange before OnStoreObject, or
  // the name would be missing from what is stored.
  PressButton(View(doc), 10033);
  EXPECT_EQ(doc->name, "Gartenweg");
  EXPECT_EQ(doc->stored, 1);
  EXPECT_FALSE(doc->IsModified());
  CNActionKeyDesc store{10033}, other{4711};
  // Key 10033 stores again like the button, though the document is no longer modified; 4711 is not
  // handled and answers 0.
  EXPECT_EQ(View(doc).DoAction("", "", &store), 1);
  EXPECT_EQ(doc->stored, 2);
  EXPECT_EQ(View(doc).DoAction("", "", &other), 0);
}

TEST_F(FormBaseTest, EveryChangeAPersonMakesMarksTheDocumentModified) {
  MusterDocument* doc = Open();
  MusterView& view = View(doc);
  view.GetComboBox(23300).AddString("Ja");
  view.SetXItemMark(23001, TRUE);
  view.SetXItemText(22000, "vom Modul");
  EXPECT_FALSE(doc->IsModified()) << "the module's own writes are no change";
  PressButton(view, 32672);
  EXPECT_FALSE(doc->IsModified()) << "a command changes no field";
  ClickOn(view, 23101);
  EXPECT_TRUE(doc->IsModified()) << "a click on a mark";
  doc->SetModifiedFlag(FALSE);
  SelectRow(view, 23300, 0);
  EXPECT_TRUE(doc->IsModified()) << "a choice in a combo";
}

TEST_F(FormBaseTest, PageSwitchingBuildsThePageKeyAndKeepsWhatWasTyped) {
  MusterDocument* doc = Open();
  MusterView& view = View(doc);
  // 0 covers both a page that is already current and, further down, one missing from the layout;
  // HostLog tells them apart, as the first makes no ChangePage call.
  EXPECT_EQ(doc->GoToPage("muster", 1), 0) << "already the current page";
  EXPECT_TRUE(HostLog::With("ChangePage").empty());

  view.SetXItemText(22000, "Gartenweg");
  // 10903 leads through OnSeite to page 2. The key is the name in capitals, an underscore and the
  // page: muster and 2 become MUSTER_2.
  PressButton(view, 10903);
  EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{"ChangePage MUSTER_2,2 1"});
  EXPECT_EQ(doc->m_AktSeite, 2);
  EXPECT_EQ(doc->name, "Gartenweg") << "the old page was read before the switch";
  EXPECT_EQ(view.GetPage(), 2);
  EXPECT_EQ(view.exchanges[2], 1) << "the new page is loaded with its own exchange";

  HostLog::Clear();
  EXPECT_EQ(doc->GoToPage("Muster", 3), 0) << "the layout has no page 3";
  EXPECT_EQ(doc->m_AktSeite, 3) << "the page becomes current all the same";
  EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{"ChangePage MUSTER_3,3 1"});
  AfxPumpMessages();
}

TEST_F(FormBaseTest, ClosingAsksForAProjectSaveAndCloseAnlageClosesTheFirstMatch) {
  MusterDocument* a = Open();
  MusterDocument* b = Open();
  GetDesk().Open(RUNTIME_CLASS(ZweiterDocument), RUNTIME_CLASS(MusterView));
  EXPECT_EQ(a->CloseAnlage("Unbekannt"), 0);
  EXPECT_EQ(a->CloseAnlage("musterdocument"), 0) << "names compare with case";
  // Called on b but a closes, because the search goes by the host's list and not from the calling
  // document.
  EXPECT_EQ(b->CloseAnlage("MusterDocument"), 1);
  std::vector<CDocument*> open = GetDesk().OpenDocuments();
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0], b) << "only the first in the host's list closed";
  EXPECT_EQ(HostLog::With("DoProjektSpeichern"), std::vector<std::string>{"DoProjektSpeichern 1"});
}

TEST_F(FormBaseTest, WithoutAModuleObjectTheDocumentStaysEmptyAndAsksNothing) {
  SetCurrentModul(nullptr);
  CDocument* doc = AfxDocumentRegistry().OpenDocument(RUNTIME_CLASS(MusterDocument), nullptr, RUNTIME_CLASS(MusterView));
  auto* muster = dynamic_cast<MusterDocument*>(doc);
  ASSERT_NE(muster, nullptr);
  EXPECT_TRUE(muster->m_Stamm.m_Aktenzeichen.IsEmpty());
  EXPECT_EQ(muster->GetProjectBase(), nullptr);
  EXPECT_EQ(muster->GetMandant(), nullptr);
  EXPECT_EQ(muster->GetMandantenProjektVj(), nullptr);
  GetDesk().Close(doc);
  EXPECT_TRUE(HostLog::With("DoProjektSpeichern").empty());
  // The current module is shared beyond this test's body, so the null set above has to be undone.
  SetCurrentModul(&GetModul());
}

TEST(VersionLists, AppendTheirFourNumbers) {
  struct Case {
    void (*list)(std::vector<int>&);
    std::vector<int> expected;
  } cases[] = {{ORMIKDocument::GetMatchVersion, {3, 7, 91, 0}},
               {ORMIKDocument::GetMatchVersion2012, {3, 2, 2, 0}},
               {ORMIKDocument::GetMatchVersion2016, {3, 11, 0, 0}},
               {ORMIKDocument::GetMatchVersion_7_2016, {4, 0, 80, 0}}};
  for (const Case& c : cases) {
    std::vector<int> v;
    c.list(v);
    EXPECT_EQ(v, c.expected);
  }
}

TEST_F(FormBaseTest, ResultItemsShowTheEnginesDisplayForm) {
  MusterView& view = View(Open());
  view.SetResultItem(22400, 1234.5);
  // Five decimals, a comma before them and a dot between thousands. MakeBetragString below turns
  // this form back to plain printf style for comparison.
  EXPECT_EQ(view.GetXItemText(22400), "1.234,50000");
  view.SetResultItem(22400, -0.000004);
  EXPECT_EQ(view.GetXItemText(22400), "-0,00000");
  view.SetResultItem(4711, 1.0);
  EXPECT_FALSE(view.HasItem(4711)) << "no item of that id: nothing happens";
  view.SetResultItem(22400, 1e30);
  EXPECT_EQ(MakeBetragString(view.GetXItemText(22400)), FormatString("%.5lf", 1e30)) << "too long: shown as it formats";
  // 0.015625 is exact in binary and lies midway between 0.01562 and 0.01563. The expected text is
  // formatted at run time, so it follows printf's own choice.
  for (double genau : {0.015625, 2.5e-6, -7.5e-6, 322048.0}) {  // ties at the fifth decimal, as printf rounds them
    view.SetResultItem(22400, genau);
    EXPECT_EQ(MakeBetragString(view.GetXItemText(22400)), FormatString("%.5lf", genau)) << genau;
  }
  view.SetResultItem(23200, PtDate(2035, 3, 15));
  EXPECT_EQ(view.GetXItemText(23200), "15.03.2035");
}

TEST_F(FormBaseTest, YesNoHelpers) {
  MusterView& view = View(Open());
  struct Zero {
    const char* amount;
    bool zero;
  } zeros[] = {{"0,0009", true}, {"-0,0009", true}, {"0,001", false}, {"-0,001", false}, {"", true}, {"1.234,00", false}};
  // Amounts whose absolute value is under 0,001 count as zero, and so does an empty item. 0,0009
  // therefore sets mark 23102 and 0,001 sets 23101.
  for (const Zero& z : zeros) {
    view.SetXItemText(23100, z.amount);
    view.UpdateYesNo(23100, 23101, 23102);
    EXPECT_EQ(view.GetXItemMark(23101), !z.zero) << z.amount;
    EXPECT_EQ(view.GetXItemMark(23102), z.zero) << z.amount;
  }
  EXPECT_EQ(ORMIKFormView::CheckState(true, 1), 1);
  EXPECT_EQ(ORMIKFormView::CheckState(true, 16), 16);
  EXPECT_EQ(ORMIKFormView::CheckState(false, 1), 0);
  EXPECT_EQ(ORMIKFormView::CheckState(false, 16), 0);

  // The first id is the mark to act on. As it is clear, the call answers false and leaves the
  // items alone.
  EXPECT_FALSE(view.ToggleJaNein(23001, 23002)) << "a clear mark changes nothing";
  EXPECT_TRUE(view.FindItem(23001)->IsEnabled());
  // Both marks are set before the call, so it has something to clear: 23002 loses its mark, while
  // 23001 is locked and the focus moves to 23002.
  view.SetXItemMark(23002, TRUE);
  ClickOn(view, 23001);
  EXPECT_TRUE(view.ToggleJaNein(23001, 23002));
  EXPECT_FALSE(view.GetXItemMark(23002));
  EXPECT_FALSE(view.FindItem(23001)->IsEnabled()) << "the marked item is locked";
  EXPECT_TRUE(view.FindItem(23002)->IsEnabled());
  EXPECT_EQ(view.GetFocusItemId(), 23002u);

  unsigned short flag = 7;
  // Without an exchange object it answers 1 and leaves flag at 7. Loading shows 7 as the text 1,
  // and saving an empty text turns flag into 0.
  EXPECT_EQ(view.TDX_CheckWithNumber(nullptr, 23200, flag), 1);
  EXPECT_EQ(flag, 7);
  CDataExchange load(&view, FALSE), save(&view, TRUE);
  EXPECT_EQ(view.TDX_CheckWithNumber(&load, 23200, flag), 0);
  EXPECT_EQ(view.GetXItemText(23200), "1");
  view.SetXItemText(23200, "");
  view.TDX_CheckWithNumber(&save, 23200, flag);
  EXPECT_EQ(flag, 0);
}

TEST_F(FormBaseTest, FormHeaderWithAndWithoutAcquirer) {
  MusterDocument* doc = Open();
  MusterView& view = View(doc);
  MandantenProjektVj jahr;
  doc->m_Aktenzeichen = "12/345";
  // m_Modus has not been set to 1 yet, so the call answers 0 and item 10433 stays empty.
  EXPECT_EQ(view.ShowFormularHeader(doc), 0) << "only in mode 1";
  EXPECT_EQ(view.GetXItemText(10433), "");
  doc->m_Modus = 1;
  GetModul().m_objMandantenProjektVj = nullptr;
  EXPECT_EQ(view.ShowFormularHeader(doc), -1) << "no project year";
  // jahr is a local, so the pointer must be taken back at the end, before jahr goes out of scope.
  GetModul().m_objMandantenProjektVj = &jahr;
  struct Case {
    const char* vorname;
    const char* erwerber;
    const char* erwerberVorname;
    const char* header;
  } cases[] = {{"", "", "", "12/345  Muster"},
               {"Max", "", "", "12/345  Muster Max"},
               {"", "Erbe", "Eva", "12/345  Muster / Erbe Eva"},
               {"", "", "Eva", "12/345  Muster / Eva"}};
  // Two blanks follow the number. The part after the slash appears when the acquirer has a name or
  // a first name, and a missing part adds no blank: Eva alone gives / Eva.
  for (const Case& c : cases) {
    doc->m_Stamm.m_Vorname = c.vorname;
    doc->m_Stamm.m_NameErwerber = c.erwerber;
    doc->m_Stamm.m_VornameErwerber = c.erwerberVorname;
    EXPECT_EQ(view.ShowFormularHeader(doc), 0);
    EXPECT_EQ(view.GetXItemText(10433), c.header);
  }
  CNLayouts::Declare("*MUSTER.RRC", {{{{10433, ItemKind::Text}}}});
  view.SetLayoutName("*MUSTER.RRC");
  EXPECT_EQ(view.ShowFormularHeader(doc), -1) << "item 10433 is no static text";
  GetModul().m_objMandantenProjektVj = nullptr;
}

namespace {
class NullAntwortModul : public FallModul {
 public:
  using FallModul::FallModul;
  int IsVersionMatch(std::vector<int>&) override { return 0; }
};
}  // namespace

TEST_F(FormBaseTest, LayerTenIsOnOnlyForACaseOfThe2016Version) {
  GetFall().m_Edition = {3, 11, 0, 0};
  EXPECT_TRUE(View(Open()).IsLayerOn(10)) << "a positive answer";
  GetFall().m_Edition = {3, 7, 91, 0};
  EXPECT_FALSE(View(Open()).IsLayerOn(10)) << "an older edition shows no 2016 items";
  // Constructing the module makes it the current one. The forms are therefore closed while it
  // still exists, and the fixture's module is put back afterwards.
  NullAntwortModul null(GetFall());
  EXPECT_FALSE(View(Open()).IsLayerOn(10)) << "the answer 0";
  GetDesk().CloseAll();
  SetCurrentModul(&GetModul());
}

TEST_F(FormBaseTest, ScrollCommandsAndSelectionCombo) {
  MusterDocument* doc = Open();
  MusterView& view = View(doc);
  PressButton(view, 32672);
  EXPECT_EQ(view.GetLastScrollCode(), -1) << "a form that does not scroll ignores it";
  view.SetScrollRange(SB_VERT, 0, 500);
  for (auto [command, code] : {std::pair{32672, SB_PAGEDOWN}, {32671, SB_PAGEUP}, {32935, SB_TOP}, {32936, SB_BOTTOM}}) {
    PressButton(view, command);
    EXPECT_EQ(view.GetLastScrollCode(), code);
  }

  PressButton(view, 10462);
  EXPECT_TRUE(HostLog::With("DoCurrentAction").empty()) << "no bar: only the two exchanges";
  // One exchange from opening and two from the button make 3; the scroll commands add none.
  EXPECT_EQ(view.exchanges[1], 3);
  // Set by hand, so that the form finds the combo: the first id leads to the bar, the second to
  // the control on it.
  doc->m_ToolbarId = 10008;
  doc->m_AuswahlComboId = 10462;
  auto combo = std::make_unique<TAuswahlComboBox>();
  combo->SetCurrentAction("Neu");
  view.GetParentFrame()->AddControlBar(10008).AddControl(10462, std::move(combo));
  PressButton(view, 10462);
  EXPECT_EQ(HostLog::With("DoCurrentAction"), std::vector<std::string>{"DoCurrentAction Neu"});
}

TEST_F(FormBaseTest, SelectionComboAndJumpListWorkAtTheDesk) {
  // Static because the desk keeps the pointer to it. The entry with the empty text ends the list,
  // so three rows give two entries.
  static const JumpListEntry liste[] = {
      {"Lage des Grundstücks", 10902, 1, 10097}, {"Verkehrswert", 10905, 1, 22975}, {"", 0, 1, 0}};
  ToolBarProperties toolBar{10008, "*erbtbstd.rrc", 10009, liste};
  auto* doc = dynamic_cast<MusterDocument*>(
      GetDesk().Open(RUNTIME_CLASS(MusterDocument), RUNTIME_CLASS(MusterView), nullptr, &toolBar));
  ASSERT_NE(doc, nullptr);
  MusterView& view = View(doc);
  auto* jump = dynamic_cast<TJumpComboBox*>(doc->m_pJumpCombo);
  ASSERT_NE(jump, nullptr) << "the desk built the jump toolbar the module asked for";
  EXPECT_EQ(jump->GetList(), liste) << "the desk keeps the list it was handed";
  EXPECT_EQ(jump->GetEntries().size(), 2u);
  PressButton(view, 32926);
  EXPECT_EQ(CWnd::GetFocus(), jump) << "the jump list has the focus";

  CControlBar* bar = view.GetParentFrame()->GetControlBar(doc->m_ToolbarId);
  auto* combo = bar ? dynamic_cast<TAuswahlComboBox*>(bar->FindControl(doc->m_AuswahlComboId)) : nullptr;
  ASSERT_NE(combo, nullptr) << "the document reaches the selection combo of its toolbar";
  combo->SetCurrentAction("Neu");
  PressButton(view, 10462);
  EXPECT_EQ(HostLog::With("DoCurrentAction"), std::vector<std::string>{"DoCurrentAction Neu"});
}

TEST_F(FormBaseTest, AnUnexpectedMessageBoxFailsTheTestWithItsText) {
  // Catches the failure and demands this text in it, so the test itself passes when the box is
  // reported.
  EXPECT_NONFATAL_FAILURE(AfxMessageBox("Die Zuordnung wurde abgebrochen."),
                          "unexpected message box \"Die Zuordnung wurde abgebrochen.\"");
  User().ExpectMessageBox("Wollen sie die Verbindung wirklich trennen?", IDNO);
  EXPECT_EQ(AfxMessageBox("Wollen sie die Verbindung wirklich trennen?", MB_YESNO), IDNO);
}

TEST_F(FormBaseTest, AScriptedAnswerMustBeOneOfTheBoxsButtons) {
  User().ExpectMessageBox("Gespeichert.", IDYES);
  EXPECT_NONFATAL_FAILURE(AfxMessageBox("Gespeichert.", MB_OK), "which has no such button");
}

// The module's layouts are installed: a form or dialog whose layout is not among them does not open, and the person
// is told which layout is missing.
TEST_F(FormBaseTest, AFormOrDialogWithoutItsLayoutDoesNotOpenAndSaysWhy) {
  EXPECT_FALSE(CNLayouts::OpenAllowed());
  CNLayouts::Forget("*MUSTER.RRC");
  const std::string text = "Das Layout \"*MUSTER.RRC\" ist nicht vorhanden. Das Fenster kann nicht geöffnet werden.";
  // Queued once for the form and once more for the dialog, since each attempt raises its own box.
  User().ExpectMessageBox(text, IDOK);
  EXPECT_EQ(GetDesk().Open(RUNTIME_CLASS(MusterDocument), RUNTIME_CLASS(MusterView)), nullptr);
  EXPECT_TRUE(GetDesk().OpenDocuments().empty());
  User().ExpectMessageBox(text, IDOK);
  ORMIKDialog dlg("*MUSTER.RRC", nullptr);
  EXPECT_EQ(dlg.DoModal(), -1) << "the dialog never runs";
}
