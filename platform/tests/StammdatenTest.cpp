/*
 * Tests master data lookups, the tax number mask, the two pickers, the stamp coordinator and the
 * message queue. The fixture fills a StammBase with two offices and two clients and installs
 * Mensch as the user agent. A dialog opened by a picker reaches the test's act function, which
 * makes a choice or cancels, and the picker turns that into its return code and output. Offices
 * are handed out pinned, so the tests call Forget on each one they receive.
 */
#include <gtest/gtest.h>

#include <functional>

#include "kvclient/TKanzleiStempelKoordinator.h"
#include "kvform32/UserInput.h"
#include "kvmaster/FinanzamtQuery.h"
#include "kvmaster/StammBase.h"
#include "kvpick/MessageQueue.h"
#include "kvpick/PickDialogs.h"
#include "kvtax/MaskPictEdit.h"
#include "mfc/CDialog.h"
#include "mfc/UserAgent.h"

namespace {

class Mensch : public UserAgent {
 public:
  // Has to be set before a dialog opens, since calling an empty std::function throws.
  std::function<void(CDialog&)> act;
  std::string title;
  void OnDialog(CDialog& d) override {
    // The title is read before act runs, because act ends the dialog.
    title = d.GetTitle().str();
    act(d);
  }
  int OnMessageBox(const CString&, const CString&, UINT) override { return IDOK; }
};

class StammdatenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = AfxSetUserAgent(&person);
    stamm.AddFinanzamt("2345", "Musterstadt", "Finanzamt Musterstadt", "999/999/99999");
    stamm.AddFinanzamt("2346", "Neustadt", "Finanzamt Neustadt", "");
    stamm.AddMandant(4711, "Muster", "Max");
    stamm.AddMandant(4712, "Beispiel", "Berta");
  }
  // person is a member of the fixture, so the former agent must be back before it is destroyed.
  void TearDown() override { AfxSetUserAgent(previous); }
  StammBase stamm;
  Mensch person;
  UserAgent* previous = nullptr;
};

}  // namespace

TEST_F(StammdatenTest, QueriesTakeValuesWholeAndTheToolPinsWhatItFinds) {
  FinanzamtIndirectCSet set;
  FinanzamtQuery q;
  q.Setm_FinanzamtsNummer("2346", 1);
  EXPECT_EQ(PtAllSet::Make(&stamm, "Finanzamt", q, set), 1);
  EXPECT_EQ(set.At(0)->getNamen(0), "Finanzamt Neustadt");
  FinanzamtQuery spliced;
  // The quotes are part of the text to compare. No short name equals the whole text, so the set
  // comes out empty although "Musterstadt" exists.
  spliced.Setm_KurzName("Musterstadt' OR '1'='1", 1);
  EXPECT_EQ(PtAllSet::Make(&stamm, "Finanzamt", spliced, set), 0) << "a text is compared, never read as a query";
  EXPECT_EQ(PtAllSet::Make(&stamm, "Person", FinanzamtQuery(), set), 0);

  Finanzamt* fa = nullptr;
  // 0 means found. The caller then owns one pin and gives it back with Forget; on failure the
  // pointer is set to null and there is nothing to release.
  ASSERT_EQ(KvmasterStDbTools::GetFinanzamt(&stamm, "2345", fa), 0);
  EXPECT_EQ(fa->GetPinCount(), 1) << "the office found comes pinned for its caller";
  EXPECT_EQ(GetSteuerNrFormat(fa), "999/999/99999");
  fa->Forget();
  EXPECT_NE(KvmasterStDbTools::GetFinanzamt(&stamm, "9999", fa), 0);
  EXPECT_EQ(fa, nullptr);
  EXPECT_EQ(GetSteuerNrFormat(stamm.Finanzaemter()[1]), kSteuerNrStandardMaske) << "an office without a mask";
  EXPECT_EQ(GetSteuerNrFormat(nullptr), kSteuerNrStandardMaske);
}

TEST_F(StammdatenTest, ATextFitsAMaskDigitForDigitAndLiteralForLiteral) {
  // Each 9 in the mask takes exactly one digit and a slash only itself. A digit too few or too
  // many, a letter or a hyphen makes the text fail.
  struct Case {
    const char* text;
    bool fits;
  } cases[] = {{"123/456/78901", true}, {"", true}, {"123/456/7890", false}, {"123-456-78901", false},
               {"12a/456/78901", false}, {"123/456/789012", false}};
  for (const Case& c : cases) EXPECT_EQ(MaskPictPasst(c.text, "999/999/99999"), c.fits) << c.text;
  EXPECT_TRUE(MaskPictPasst("123 456 789 012", kSteuerNrStandardMaske));
}

TEST_F(StammdatenTest, ThePickersHandBackWhatThePersonChose) {
  // Serves both pickers, as their lists share the id 20010. Row 1 is the second entry counted from
  // zero: office 2346 in one and client 4712 in the other.
  person.act = [](CDialog& d) {
    std::string why;
    EXPECT_TRUE(UserInput::Select(d, 20010, 1, false, &why)) << why;
    EXPECT_TRUE(UserInput::Press(d, IDOK, &why)) << why;
  };
  Finanzamt* fa = nullptr;
  EXPECT_EQ(StarteFAmtAuswahl(nullptr, &stamm, fa, 0), 0);
  EXPECT_EQ(person.title, kFAmtAuswahlTitel);
  ASSERT_NE(fa, nullptr);
  EXPECT_EQ(fa->m_FinanzamtsNummer, "2346");
  fa->Forget();
  long nummer = 0;
  EXPECT_EQ(StarteMandantenAuswahl(nullptr, &stamm, nummer), 0);
  EXPECT_EQ(person.title, kMandantenAuswahlTitel);
  EXPECT_EQ(nummer, 4712);

  // Cancelling answers 1. fa still holds the office picked before, so the null expected next must
  // come from the picker.
  person.act = [](CDialog& d) { d.EndDialog(IDCANCEL); };
  EXPECT_EQ(StarteFAmtAuswahl(nullptr, &stamm, fa, 0), 1);
  EXPECT_EQ(fa, nullptr);
  nummer = 0;
  EXPECT_EQ(StarteMandantenAuswahl(nullptr, &stamm, nummer), 1);
  EXPECT_EQ(nummer, 0);
  EXPECT_EQ(StarteFAmtAuswahl(nullptr, nullptr, fa, 0), 1) << "without master data nothing opens";

  KanzleiStempel stempel;
  stempel.m_Zeile[0] = "Kanzlei";
  // The stamp is filed under number 2, so asking for number 1 must fail.
  stamm.SetStempel(2, stempel);
  TKanzleiStempelKoordinator koordinator(&stamm);
  KanzleiStempel out;
  EXPECT_EQ(koordinator.GetStempel(2, 4711, out), 0);
  EXPECT_EQ(out.m_Zeile[0], "Kanzlei");
  EXPECT_NE(koordinator.GetStempel(1, 4711, out), 0);
  // The Forget calls above match the pins handed out; a picker that gave its office back unpinned
  // would show here.
  EXPECT_EQ(FormularDimensionMapBase::OverReleases(), 0);
}

// The queued lines reach the person as one message under the kind, with the closing text last; the next message
// starts from an empty queue.
TEST(MessageQueueTest, ShowMessageShowsTheQueuedLinesOnceAndEmptiesTheQueue) {
  // Without an agent, message boxes are recorded and answered with IDOK, which lets the test read
  // their text afterwards.
  AfxSetUserAgent(nullptr);
  AfxClearShownMessageBoxes();
  CString name("Schreinerei");
  GetMessageQueue() << "Die Anlage '" << name << "'" << endl;
  GetMessageQueue() << "ist bereits Teil" << endl << "" << endl;
  // This line has no endl, yet it counts as a line of its own: the closing text follows on the
  // next one.
  GetMessageQueue() << "noch offen";
  EXPECT_EQ(ShowMessage(nullptr, "Art", "Abgebrochen.", 0), IDOK);
  EXPECT_TRUE(GetMessageQueue().Lines().empty());
  ShowMessage(nullptr, "Zweite", "Nur der Schluss.", 0);
  ASSERT_EQ(AfxShownMessageBoxes().size(), 2u);
  EXPECT_EQ(AfxShownMessageBoxes()[0].text, "Die Anlage 'Schreinerei'\nist bereits Teil\n\nnoch offen\nAbgebrochen.");
  EXPECT_EQ(AfxShownMessageBoxes()[0].caption, "Art");
  EXPECT_EQ(AfxShownMessageBoxes()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
  EXPECT_EQ(AfxShownMessageBoxes()[1].text, "Nur der Schluss.") << "the first message took its lines with it";
}
