/*
 * Runs a dialog with two tabbed pages once as a modal dialog, with a scripted agent in the place
 * of the person. The dialog creates the sheet when item 20000 is built, adds both pages in
 * OnInitDialog and shows the first one. Each page moves one field of a shared Eintrag through its
 * DoDataExchange, so the record shows which page has saved and when. The record and the script
 * have to outlive DoModal, because pages and agent reach them through plain pointers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kvdoc/TDX.h"
#include "kvform32/CNDialog.h"
#include "kvform32/CNPropertyPage.h"
#include "kvform32/CNPropertySheet.h"
#include "kvform32/UserInput.h"
#include "mfc/UserAgent.h"

namespace {

struct Eintrag {
  PtString name;
  double betrag = 0;
};

class NamePage : public CNPropertyPage {
 public:
  NamePage(CWnd* parent, Eintrag* e) : CNPropertyPage("*SEITE1.RRC", parent), eintrag(e) { SetCaption("Allgemein"); }
  void DoDataExchange(CDataExchange* pDX) override { _TDX_Text(pDX, 100, eintrag->name); }
  Eintrag* eintrag;
};

class BetragPage : public CNPropertyPage {
 public:
  BetragPage(CWnd* parent, Eintrag* e) : CNPropertyPage("*SEITE2.RRC", parent), eintrag(e) { SetCaption("Berechnung"); }
  void DoDataExchange(CDataExchange* pDX) override { _TDX_Betrag(pDX, 200, eintrag->betrag); }
  Eintrag* eintrag;
};

// A tabbed dialog as the module builds them: the sheet for item 20000, its pages, the active page saves.
class SheetDialog : public CNDialog {
 public:
  explicit SheetDialog(Eintrag* e) : CNDialog("*BLATT.RRC", nullptr), eintrag(e) {}
  int CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id, DWORD style) override {
    // Only item 20000 is taken over here; other ids get the base class's treatment. The item is
    // linked after the sheet's own CreateItem has succeeded, and 0 passes a failure on to the
    // caller.
    if (id != 20000) return CNDialog::CreateItem(item, name, rect, parent, id, style);
    sheet = std::make_unique<CNPropertySheet>("", this, -1);
    if (!sheet->CreateItem(nullptr, rect, parent, id, style)) return 0;
    item->LinkWnd(sheet.get());
    return 1;
  }
  BOOL OnInitDialog() override {
    CNDialog::OnInitDialog();
    SetWindowText("Blatt");
    seite1 = std::make_unique<NamePage>(this, eintrag);
    seite2 = std::make_unique<BetragPage>(this, eintrag);
    // AddPage is called on the sheet unchecked, so CreateItem must have run for item 20000 by now.
    // The sheet gets raw pointers; the dialog keeps ownership of the pages.
    sheet->AddPage(seite1.get());
    sheet->AddPage(seite2.get());
    sheet->SetActivePage(0, 1);
    return TRUE;
  }
  void DoDataExchange(CDataExchange* pDX) override {
    // Saving is passed on to the active page alone, since a page left earlier has already saved on
    // the tab change. A load does nothing here: pages load when they are shown.
    if (pDX->m_bSaveAndValidate && sheet && sheet->GetActivePage()) sheet->GetActivePage()->UpdateData(TRUE);
  }
  Eintrag* eintrag;
  std::unique_ptr<CNPropertySheet> sheet;
  std::unique_ptr<NamePage> seite1;
  std::unique_ptr<BetragPage> seite2;
};

class Script : public UserAgent {
 public:
  std::function<void(CDialog&)> act;
  void OnDialog(CDialog& d) override { act(d); }
  int OnMessageBox(const CString&, const CString&, UINT) override { return IDOK; }
};

}  // namespace

TEST(PropertySheet, PagesLoadWhenShownKeepWhatWasTypedAndTheActivePageSavesOnOK) {
  CNLayouts::Declare("*BLATT.RRC", {{{{20000, ItemKind::Sheet}}}});
  CNLayouts::Declare("*SEITE1.RRC", {{{{100, ItemKind::Text}}}});
  CNLayouts::Declare("*SEITE2.RRC", {{{{200, ItemKind::Amount}}}});
  Eintrag e;
  e.name = "Alt";
  SheetDialog dlg(&e);
  Script script;
  script.act = [&](CDialog& d) {
    auto& sd = dynamic_cast<SheetDialog&>(d);
    ASSERT_NE(sd.sheet, nullptr) << "the dialog made the sheet for item 20000";
    EXPECT_EQ(sd.seite1->GetXItemText(100), "Alt") << "the first page was loaded when shown";
    EXPECT_FALSE(sd.seite2->IsCreated()) << "a page not shown yet is not built";
    std::string why;
    ASSERT_TRUE(UserInput::Type(*sd.seite1, 100, "Neu", &why)) << why;
    // With tab 1 switched off the selection has to fail and give its reason; the same call
    // succeeds once the tab is on again.
    sd.sheet->GetTabControl()->SetEnableTab(1, 0);
    EXPECT_FALSE(UserInput::SelectTab(sd, 20000, 1, &why));
    EXPECT_EQ(why, "der Reiter 1 ist ausgeschaltet");
    sd.sheet->GetTabControl()->SetEnableTab(1, 1);
    ASSERT_TRUE(UserInput::SelectTab(sd, 20000, 1, &why)) << why;
    EXPECT_EQ(e.name, "Neu") << "leaving a page keeps what was typed";
    // German notation: the point groups thousands and the comma starts the decimals, so the record
    // ends up with 1234.5.
    ASSERT_TRUE(UserInput::Type(*sd.seite2, 200, "1.234,50", &why)) << why;
    UserInput::Press(sd, IDOK);
  };
  UserAgent* previous = AfxSetUserAgent(&script);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // The agent is put back before script goes out of scope, or later tests would call a dead
  // object.
  AfxSetUserAgent(previous);
  EXPECT_DOUBLE_EQ(e.betrag, 1234.5);
  EXPECT_EQ(dlg.sheet->GetActiveIndex(), 1);
  // Two pages give the indexes 0 and 1, so 5 is refused.
  EXPECT_FALSE(dlg.sheet->SetActivePage(5, 1));
  CNLayouts::ForgetAll();
}
