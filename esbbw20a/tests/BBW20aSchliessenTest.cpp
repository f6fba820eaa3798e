// The open Sondernutzungen form of a return whose annex or whose return itself goes: it closes with what was typed
// into it stored, or without storing when the return is deleted, and no form is left on a record that is gone.
#include <gtest/gtest.h>

#include "esbbw20/src/ORMIKBBW20Document.h"
#include "esbbw20/src/ORMIKBBW20FormView.h"
#include "esbbw20a/tests/BBW20aFixture.h"
#include "frame/Loeschfrage.h"

namespace {

// Rueckgabe puts the return's own form beside the annex form. It sets the module's current return
// before opening, so that the form comes up on this farm. Offen counts open documents by the exact
// name of their runtime class.
class BBW20aSchliessenTest : public BBW20aFixture {
 protected:
  ORMIKBBW20FormView* Rueckgabe() {
    GetModul().m_objAktBBW20 = &Hof();
    auto* doc = GetDesk().Open(RUNTIME_CLASS(ORMIKBBW20Document), RUNTIME_CLASS(ORMIKBBW20FormView));
    return doc ? dynamic_cast<ORMIKBBW20FormView*>(Desk::FirstView(doc)) : nullptr;
  }
  int Offen(const char* klasse) {
    int n = 0;
    for (CDocument* d : GetDesk().OpenDocuments()) n += std::string(d->GetRuntimeClass()->m_lpszClassName) == klasse;
    return n;
  }
};

TEST_F(BBW20aSchliessenTest, FourNeinCloseTheAnnexFormWithWhatWasTypedIntoIt) {
  // With the other three at Nein (16), Hopfen is the last Ja, and the single click on 18334 makes
  // the fourth Nein.
  Hof().m_SondernutzungSpargel = Hof().m_SondernutzungWeinbau = Hof().m_SondernutzungGaertnerei = 16;
  ORMIKBBW20aFormView* anlage = Menue(0);
  ASSERT_NE(anlage, nullptr);
  // Typed but not stored: the 3 exists only in the annex form when the annex goes.
  TypeInto(*anlage, 14439, "3");
  ORMIKBBW20FormView* form = Rueckgabe();
  ASSERT_NE(form, nullptr);
  PressButton(*form, 10904);
  ClickOn(*form, 18334);
  EXPECT_EQ(Hof().m_objBBW20a, nullptr) << "the annex goes at four Nein";
  EXPECT_EQ(Offen("ORMIKBBW20aDocument"), 0) << "its form closes";
  EXPECT_EQ(Offen("ORMIKBBW20Document"), 1);
  EXPECT_DOUBLE_EQ(Nutzung(Hof(), 1)->m_FlaecheSelbstbewirtschaftet, 3) << "what was typed into it is kept";
  // Nobody pressed the button that stores. Closing the form has to write the row, which belongs to
  // the return and outlives the annex.
  EXPECT_EQ(Gespeichert(*Nutzung(Hof(), 1), "m_FlaecheSelbstbewirtschaftet"), PtValue::Of(3.0));
  GetDesk().CloseAll();
  ExpectBalanced();
}

TEST_F(BBW20aSchliessenTest, DeletingTheReturnClosesItsAnnexForm) {
  ASSERT_NE(Menue(0), nullptr);
  // The question quotes the line to be deleted, and that text is known only once the list is
  // shown. It is therefore announced inside the callback, before 11202 is pressed. IDCANCEL
  // afterwards just leaves the selection; the deletion stands.
  User().ExpectDialog("Auswahl des land- und forstw. Grundbesitzwerts", [this](CDialog& d) {
    SelectRow(d, 20010, 0);
    CString zeile = dynamic_cast<CNFormBase&>(d).GetListBox(20010).GetText(0);
    User().ExpectMessageBox(Loeschfrage(31220, zeile).str(), IDYES);
    PressButton(d, 11202);
    PressButton(d, IDCANCEL);
  });
  GetModul().HandleMainMenu(nullptr, nullptr, 30256);
  User().VerifyDone();
  EXPECT_EQ(GetFall().m_setBBW20.GetNum(), 0);
  // The annex form was opened from menu 30258, while the return is deleted through 30256, so the
  // deletion has to find and close a form it did not open.
  EXPECT_TRUE(GetDesk().OpenDocuments().empty()) << "no form is left on the deleted return";
}

}  // namespace
