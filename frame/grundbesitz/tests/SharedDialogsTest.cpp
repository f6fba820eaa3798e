/*
 * Runs two shared dialogs with a scripted user. ExpectDialog registers the title and the actions
 * for the next dialog, so it has to come before the DoModal that opens it. The tests then check
 * what OK wrote, that Cancel left the caller's fields alone, and what the form behind the
 * Basiswert dialog shows. That form is a small document and view defined here, whose exchange
 * binds one mark and one text item.
 */
#include <gtest/gtest.h>

#include "frame/grundbesitz/ORMIKAbschlussBauDialog.h"
#include "frame/grundbesitz/ORMIKBasiswertregelungDialog.h"
#include "frame/ORMIKDocument.h"
#include "frame/ORMIKFormView.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKBasiswert.h"
#include "testkit/ModulFixture.h"

// A form whose page 1 shows the Basiswert flag, as the annexes that open the dialog do.
class BasiswertDocument : public ORMIKDocument {
  DECLARE_DYNCREATE(BasiswertDocument)
 public:
  // A member of the document, so it outlives the dialogs that get a pointer to it.
  ORMIKBasiswert basiswert;
  // Serves as a probe: text typed into item 20991 arrives here only when the form's items are
  // read.
  PtString bemerkung;
};
IMPLEMENT_DYNCREATE(BasiswertDocument, ORMIKDocument)

class BasiswertView : public ORMIKFormView {
  DECLARE_DYNCREATE(BasiswertView)
 public:
  void DoDataExchange(CDataExchange* pDX) override {
    auto* doc = dynamic_cast<BasiswertDocument*>(GetDocument());
    _TDX_Mark(pDX, 20990, doc->basiswert.m_Basiswertregelung, 1);
    _TDX_Text(pDX, 20991, doc->bemerkung);
  }
};
IMPLEMENT_DYNCREATE(BasiswertView, ORMIKFormView)

namespace {

class SharedDialogsTest : public ModulFixture {};

// The caller's three fields. The dialog gets their addresses, so they must live until DoModal has
// returned.
struct Baumassnahme {
  unsigned short flag = 0;
  int wert = 0;
  PtDate datum;
};

// The layout depends on the valuation date; the default lies after the change at the start of 2009
// tested below.
int RunAbschlussBau(Baumassnahme& b, const PtDate& stichtag = PtDate(2010, 3, 15)) {
  PtString layout = ORMIKAbschlussBauDialog::LayoutFuer(stichtag);
  ORMIKAbschlussBauDialog dlg(nullptr, &b.flag, &b.wert, &b.datum, layout);
  return static_cast<int>(dlg.DoModal());
}

}  // namespace

TEST_F(SharedDialogsTest, AbschlussBauOpensByTheFlagAndWritesOnOK) {
  // Value and date are filled in both runs, so only the flag can decide whether the items are
  // enabled.
  for (unsigned short flag : {0, 1}) {
    Baumassnahme b;
    b.flag = flag;
    b.wert = 80;
    b.datum = PtDate(2009, 6, 30);
    User().ExpectDialog("Abschluß der Baumaßnahme", [flag](CDialog& d) {
      auto& dlg = dynamic_cast<ORMIKAbschlussBauDialog&>(d);
      EXPECT_EQ(dlg.FindItem(22340)->IsEnabled(), flag != 0);
      EXPECT_EQ(dlg.FindItem(22342)->IsEnabled(), flag != 0);
      // The weight of item 22343 follows the flag too: 700 when it is set, 100 when not.
      EXPECT_EQ(dlg.FindItem(22343)->GetFontWeight(), flag ? 700 : 100);
      // 13151 and 13152 are the yes and no marks, so exactly one of them is set.
      EXPECT_EQ(dlg.GetXItemMark(13151), flag != 0);
      EXPECT_EQ(dlg.GetXItemMark(13152), flag == 0);
      PressButton(dlg, IDCANCEL);
    });
    EXPECT_EQ(RunAbschlussBau(b), IDCANCEL);
  }

  Baumassnahme b;
  User().ExpectDialog("Abschluß der Baumaßnahme", [](CDialog& d) {
    // The flag starts at 0, which leaves the two value items disabled until this click.
    ClickOn(d, 13151);
    TypeInto(d, 22340, "30.06.2009");
    TypeInto(d, 22342, "80");
    PressButton(d, IDOK);
  });
  EXPECT_EQ(RunAbschlussBau(b), IDOK);
  EXPECT_EQ(b.flag, 1);
  EXPECT_EQ(b.datum, PtDate(2009, 6, 30));
  EXPECT_EQ(b.wert, 80);
}

TEST_F(SharedDialogsTest, AbschlussBauSwitchingOffEmptiesTheValuesAndCancelKeepsTheFields) {
  Baumassnahme b;
  b.flag = 1;
  b.wert = 80;
  b.datum = PtDate(2009, 6, 30);
  User().ExpectDialog("Abschluß der Baumaßnahme", [](CDialog& d) {
    auto& dlg = dynamic_cast<ORMIKAbschlussBauDialog&>(d);
    ClickOn(dlg, 13152);
    EXPECT_FALSE(dlg.GetXItemMark(13151));
    // The items are emptied by the click itself, not only on OK.
    EXPECT_EQ(dlg.GetXItemText(22340), "");
    EXPECT_EQ(dlg.GetXItemText(22342), "");
    EXPECT_FALSE(dlg.FindItem(22340)->IsEnabled());
    ClickOn(dlg, 13151);
    EXPECT_EQ(dlg.GetXItemText(22340), "") << "switching back does not restore them";
    EXPECT_TRUE(dlg.FindItem(22340)->IsEnabled());
    PressButton(dlg, IDCANCEL);
  });
  RunAbschlussBau(b);
  // The dialog's items were empty when it was cancelled, yet the caller's fields still hold the
  // old values.
  EXPECT_EQ(b.flag, 1);
  EXPECT_EQ(b.wert, 80);
  EXPECT_EQ(b.datum, PtDate(2009, 6, 30));

  User().ExpectDialog("Abschluß der Baumaßnahme", [](CDialog& d) {
    ClickOn(d, 13152);
    PressButton(d, IDOK);
  });
  RunAbschlussBau(b);
  // With OK the emptied items are written: the flag and value become 0 and the date empty.
  EXPECT_EQ(b.flag, 0);
  EXPECT_EQ(b.wert, 0);
  EXPECT_TRUE(b.datum.IsEmpty());
}

TEST(AbschlussBauLayout, ChosenByTheValuationDate) {
  // The switch happens between 31 December 2008 and 1 January 2009. An empty date takes the newer
  // layout.
  EXPECT_EQ(ORMIKAbschlussBauDialog::LayoutFuer(PtDate(2008, 12, 31)), "*BBWE.RRC");
  EXPECT_EQ(ORMIKAbschlussBauDialog::LayoutFuer(PtDate(2009, 1, 1)), "*BBWE_1.RRC");
  EXPECT_EQ(ORMIKAbschlussBauDialog::LayoutFuer(PtDate()), "*BBWE_1.RRC");
}

TEST_F(SharedDialogsTest, BasiswertSetsTheFlagFromTheAmountAndRefreshesTheViews) {
  auto* doc = dynamic_cast<BasiswertDocument*>(GetDesk().Open(RUNTIME_CLASS(BasiswertDocument), RUNTIME_CLASS(BasiswertView)));
  ASSERT_NE(doc, nullptr);
  auto& view = dynamic_cast<BasiswertView&>(*Desk::FirstView(doc));
  // Any amount other than 0 sets the flag, including the negative one.
  struct Case {
    const char* typed;
    double amount;
    unsigned short flag;
  } cases[] = {{"25.000,00", 25000, 1}, {"0", 0, 0}, {"-5,00", -5, 1}};
  for (const Case& c : cases) {
    // Uses the typed amount as the remark, so each run has its own text to find in the document.
    view.SetXItemText(20991, c.typed);
    User().ExpectDialog("Basiswertregelung", [&c](CDialog& d) {
      TypeInto(d, 20992, c.typed);
      PressButton(d, IDOK);
    });
    ORMIKBasiswertregelungDialog dlg(doc, &view, &doc->basiswert);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(doc->basiswert.m_Basiswert, c.amount);
    EXPECT_EQ(doc->basiswert.m_Basiswertregelung, c.flag);
    EXPECT_EQ(doc->bemerkung, c.typed) << "the form was read into the record when the dialog opened";
    EXPECT_EQ(view.GetXItemMark(20990), c.flag == 1) << "page 1 shows the new flag at once";
  }
  EXPECT_TRUE(doc->IsModified()) << "OK marks the document modified";
  // Cleared so that the cancelled run below can show that it does not set the flag again.
  doc->SetModifiedFlag(FALSE);

  User().ExpectDialog("Basiswertregelung", [this](CDialog& d) {
    TypeInto(d, 20992, "12abc");
    // Registered inside the script because the message box appears while OK is being handled, with
    // the dialog still open.
    User().ExpectMessageBox(kErwartetBetrag, IDOK);
    PressButton(d, IDOK);
    EXPECT_FALSE(d.HasEnded()) << "a mistyped Basiswert keeps the dialog open";
    // The item returns to the record's amount, -5 from the last case above.
    EXPECT_EQ(dynamic_cast<CNDialog&>(d).GetXItemText(20992), "-5,00");
    PressButton(d, IDCANCEL);
  });
  ORMIKBasiswertregelungDialog vertippt(doc, &view, &doc->basiswert);
  EXPECT_EQ(vertippt.DoModal(), IDCANCEL);
  EXPECT_DOUBLE_EQ(doc->basiswert.m_Basiswert, -5) << "not read as 0";
  EXPECT_FALSE(doc->IsModified());

  view.SetXItemText(20991, "vor dem Abbruch");
  User().ExpectDialog("Basiswertregelung", [](CDialog& d) {
    TypeInto(d, 20992, "99,00");
    PressButton(d, IDCANCEL);
  });
  ORMIKBasiswertregelungDialog cancelled(doc, &view, &doc->basiswert);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_DOUBLE_EQ(doc->basiswert.m_Basiswert, -5);
  // Cancel drops the typed 99,00, but the remark stays in the document because the form was read
  // on opening.
  EXPECT_EQ(doc->bemerkung, "vor dem Abbruch");
}

TEST_F(SharedDialogsTest, BasiswertWithoutAFormDocumentSkipsTheViews) {
  ORMIKBasiswert basiswert;
  User().ExpectDialog("Basiswertregelung", [](CDialog& d) {
    TypeInto(d, 20992, "100");
    PressButton(d, IDOK);
  });
  // Without a document and view the dialog still writes the amount and the flag to the record.
  ORMIKBasiswertregelungDialog dlg(nullptr, nullptr, &basiswert);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(basiswert.m_Basiswertregelung, 1);
  ORMIKBasiswertregelungDialog empty;
  User().ExpectDialog("Basiswertregelung", [](CDialog& d) { PressButton(d, IDOK); });
  EXPECT_EQ(empty.DoModal(), IDOK) << "no record: nothing to write, nothing crashes";
}
