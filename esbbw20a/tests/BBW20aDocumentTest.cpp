// The document of the Sondernutzungen: keys, layouts and tax office by the Stichtag, print entries and pages of the
// returns that take part, and storing with the return as a whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esbbw20a/tests/BBW20aFixture.h"
#include "host/DruckTreiber.h"
#include "kvform32/CNLayouts.h"
#include "kvmodule/HostLog.h"
#include "kvtax/FormularPrintInfo.h"
#include "records/ERBVermoegensgegenstand.h"

namespace {

class BBW20aDocumentTest : public BBW20aFixture {
 protected:
  // The annex's entry of the print registry, printed as `ormik print-forms` prints it.
  DruckAuftrag Drucke() {
    const FormularPrintInfo* eintrag = nullptr;
    for (const FormularPrintInfo* e : GetModul().GetFormularHandler().Entries())
      if (std::string(e->m_pDokument->m_lpszClassName) == "ORMIKBBW20aDocument") eintrag = e;
    EXPECT_NE(eintrag, nullptr);
    DruckTreiber treiber;
    return eintrag ? treiber.DruckeFormular(*eintrag) : DruckAuftrag{};
  }
  static bool Hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }
  static std::string Kopf(const std::string& seite) { return seite.substr(0, seite.find('\n')); }
};

TEST_F(BBW20aDocumentTest, TheStichtagChoosesKeysLayoutAndTaxOffice) {
  struct Fall {
    PtDate stichtag;
    const char* key;
    const char* layout;
    const char* seite2;
    const char* druck;
    const char* aktenzeichen;
  } faelle[] = {
      {PtDate(2006, 12, 31), "BBW20a", "*BBW20a_1.RRC", "ChangePage BBW20A_2,2 1", "ChangePage BBW20A_2,2 0",
       "12/345"},
      {PtDate(2007, 1, 1), "BBW20an", "*BBW20aN_1.RRC", "ChangePage BBW20AN_2,2 1", "ChangePage BBW20AN_2,2 0",
       "LF Musterstadt"},
      {PtDate(), "BBW20an", "*BBW20aN_1.RRC", "ChangePage BBW20AN_2,2 1", "ChangePage BBW20AN_2,2 0",
       "LF Musterstadt"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.key);
    GetFall().m_Stamm.m_Stichtag = f.stichtag;
    ORMIKBBW20aFormView* view = Menue(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Doc().GetFormularKey(), f.key);
    EXPECT_EQ(view->GetLayoutName(), f.layout);
    EXPECT_EQ(Doc().GetTitle(), "Sondernutzungen - Musterstadt, Feldweg 3 - ");
    EXPECT_EQ(Text(*view, 16210), f.aktenzeichen);
    EXPECT_EQ(Text(*view, 10091), "Finanzamt Musterstadt");
    EXPECT_EQ(Text(*view, 20948), f.stichtag.IsEmpty() ? std::string() : f.stichtag.ToString());
    HostLog::Clear();
    PressButton(*view, 10903);
    EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{f.seite2});
    HostLog::Clear();
    Doc().m_strDruckZeile = "Musterstadt, Feldweg 3 (1)";
    Doc().m_nDruckSeite = 1;
    EXPECT_TRUE(Doc().PrtSetupPage(0));
    EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{f.druck});
    GetDesk().CloseAll();
  }
  CNDocInfo info;
  ORMIKBBW20aDocument doc;
  doc.GetDocInfo(info);
  EXPECT_EQ(info.m_strTitle, "LaFo BBW20a Sondernutzungen");
  EXPECT_EQ(info.m_Pages, (std::vector<CString>{"Seite 1", "Seite 2"}));
}

// Every return counts for the number of an entry; only those that take part print, each with its own annex.
TEST_F(BBW20aDocumentTest, PrintEntriesCountEveryReturnAndEachPrintsItsOwnAnnex) {
  NeuerHof("Zweitdorf", false, true);
  NeuerHof("Drittdorf", true, true);
  ASSERT_NE(Menue(0), nullptr);
  CNPageInfo zeilen;
  Doc().GetDocPageInfo(zeilen);
  EXPECT_EQ(zeilen.Pages(), (std::vector<CString>{"Musterstadt, Feldweg 3 (1)", "Drittdorf, Feldweg 3 (3)"}));
  // A text without a number, or one of no return, sets up nothing; the document keeps its records.
  for (const char* text : {"Musterstadt, Feldweg 3", "Drittdorf (9)", "Drittdorf ()"}) {
    HostLog::Clear();
    Doc().m_strDruckZeile = text;
    EXPECT_FALSE(Doc().PrtSetupPage(0)) << text;
    EXPECT_TRUE(HostLog::With("ChangePage").empty()) << text;
    EXPECT_EQ(Doc().m_objBBW20, &Hof());
    EXPECT_EQ(Doc().m_objBBW20a, Hof().m_objBBW20a);
  }
  GetDesk().CloseAll();

  CNLayouts::ForgetAll();
  DruckAuftrag a = Drucke();
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.seiten.size(), 4u) << a.text;
  EXPECT_EQ(Kopf(a.seiten[0]), "LaFo BBW20a Sondernutzungen: Musterstadt, Feldweg 3 (1), Seite 1");
  EXPECT_EQ(Kopf(a.seiten[3]), "LaFo BBW20a Sondernutzungen: Drittdorf, Feldweg 3 (3), Seite 2");
  EXPECT_TRUE(Hat(a.seiten[1], "  14750  Hopfen in Musterstadt\n")) << a.seiten[1];
  EXPECT_TRUE(Hat(a.seiten[2], "  16210  LF Drittdorf\n")) << a.seiten[2];
  EXPECT_TRUE(Hat(a.seiten[3], "  14750  Hopfen in Drittdorf\n")) << a.seiten[3];
  EXPECT_TRUE(GetDesk().OpenDocuments().empty());
  ExpectBalanced();

  // Without a module there is no set: no entries, no page.
  ORMIKBBW20aDocument ohneModul;
  ohneModul.m_objApp = nullptr;
  CNPageInfo keine;
  ohneModul.GetDocPageInfo(keine);
  EXPECT_TRUE(keine.Pages().empty());
  ohneModul.m_strDruckZeile = "Musterstadt, Feldweg 3 (1)";
  EXPECT_FALSE(ohneModul.PrtSetupPage(0));
}

TEST_F(BBW20aDocumentTest, StoringStoresTheReturnWithItsAssetItemAndAFailureKeepsTheFormOpen) {
  ORMIKBBW20aFormView* view = Menue(0);
  ASSERT_NE(view, nullptr);
  ERBVermoegensgegenstand* posten = Hof().m_setVermoegensgegenstand.At(0);
  PressButton(*view, 10903);
  TypeInto(*view, 14751, "Zweite Zeile");
  EXPECT_TRUE(Doc().IsModified());
  HostLog::Clear();
  PressButton(*view, 10033);
  EXPECT_EQ(HostLog::With("Provider StoreBBW20").size(), 1u);
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(Gespeichert(*Hof().m_objBBW20a, "m_Erlaeuterungen[1]"), PtValue::Of(std::string("Zweite Zeile")));
  EXPECT_NE(Gespeichert(*posten, "m_Bezeichnung"), PtValue::Null()) << "the asset item is stored with it";

  // The case database refuses: the person is told, the asset item is not stored, the form stays modified and open.
  GetModul().SetStoreFails(true);
  TypeInto(*view, 14752, "Dritte Zeile");
  uint64_t vorher = GetFall().GetBase()->StoreCount();
  User().ExpectMessageBox(ORMIKBBW20aDocument::kNichtGespeichert, IDOK);
  PressButton(*view, 10033);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(GetFall().GetBase()->StoreCount(), vorher);
  User().ExpectMessageBox(ORMIKBBW20aDocument::kNichtGespeichert, IDOK);
  EXPECT_FALSE(GetDesk().Close(&Doc())) << "closing keeps what was typed";
  User().VerifyDone();
  GetModul().SetStoreFails(false);
  EXPECT_TRUE(GetDesk().Close(&Doc()));
  EXPECT_EQ(Gespeichert(*Hof().m_objBBW20a, "m_Erlaeuterungen[2]"), PtValue::Of(std::string("Dritte Zeile")));
}

TEST_F(BBW20aDocumentTest, AFormWithoutReturnStoresNothing) {
  GetModul().m_objAktBBW20 = nullptr;
  GetModul().m_objAktBBW20a = nullptr;
  auto* doc = dynamic_cast<ORMIKBBW20aDocument*>(
      GetDesk().Open(RUNTIME_CLASS(ORMIKBBW20aDocument), RUNTIME_CLASS(ORMIKBBW20aFormView)));
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetTitle(), "Sondernutzungen - ");
  auto* view = dynamic_cast<ORMIKBBW20aFormView*>(Desk::FirstView(doc));
  ASSERT_NE(view, nullptr);
  // From 2007 the header comes from the return's Feststellungserklärung: without a return it stays empty.
  EXPECT_EQ(Text(*view, 10091), "");
  EXPECT_EQ(Text(*view, 14457), "");
  EXPECT_EQ(doc->OnStoreObject(), 0);
  doc->SetModifiedFlag(TRUE);
  EXPECT_TRUE(GetDesk().Close(doc));
}

}  // namespace
