// The document of the Anlage Aufteilung: keys by law, storing, closing after a failed store, printing every one,
// the header texts, and a document without an owner.
#include <gtest/gtest.h>

#include "esst13/tests/St13Fixture.h"
#include "host/DruckTreiber.h"
#include "kvform32/CNDocInfo.h"
#include "kvform32/CNPageInfo.h"
#include "kvmodule/HostLog.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW1.h"

namespace {

using St13DocumentTest = St13Fixture;

bool Hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

}  // namespace

// The last day of 2006 and the first of 2007 lie on either side of the change of forms: the keys
// go from erb13 to erb13n. An empty Stichtag gives the same keys as 2007.
TEST_F(St13DocumentTest, KeysFollowTheLawAndTheEmptyStichtagTakesTheNewest) {
  struct Fall {
    PtDate stichtag;
    const char* layout;
    // The page change on screen and the one for printing are logged with different spelling and a
    // different last digit, so each has its own expected text.
    const char* seite2;
    const char* druck;
  } faelle[] = {
      {PtDate(2006, 12, 31), "*erb13_1.RRC", "ChangePage ERB13_2,2 1", "ChangePage erb13_2,2 0"},
      {PtDate(2007, 1, 1), "*erb13n_1.RRC", "ChangePage ERB13N_2,2 1", "ChangePage erb13n_2,2 0"},
      {PtDate(), "*erb13n_1.RRC", "ChangePage ERB13N_2,2 1", "ChangePage erb13n_2,2 0"},
  };
  for (const Fall& f : faelle) {
    GetFall().m_Stamm.m_Stichtag = f.stichtag;
    ORMIKSt13FormView& view = Oeffne(&Schreinerei());
    EXPECT_EQ(view.GetLayoutName(), f.layout);
    // Cleared after opening, so that the log holds just the two page changes that follow, first
    // the screen's and then the printer's.
    HostLog::Clear();
    GoTo(view, 2);
    Doc().m_nDruckEintrag = 0;
    // The print page counts from 0, so 1 asks for the second page. Entry and page must be set
    // before PrtSetupPage reads them.
    Doc().m_nDruckSeite = 1;
    EXPECT_TRUE(Doc().PrtSetupPage(0));
    EXPECT_EQ(HostLog::With("ChangePage"), (std::vector<std::string>{f.seite2, f.druck})) << f.layout;
    // Closed before the next date is set, so that each case opens a new document with its own
    // layout.
    GetDesk().Close(&Doc());
  }
  CNDocInfo info;
  Oeffne(&Schreinerei());
  Doc().GetDocInfo(info);
  EXPECT_EQ(info.m_strTitle, "Anlage AUF St13");
  EXPECT_EQ(info.m_Pages, (std::vector<CString>{"Seite 1", "Seite 2"}));
}

TEST_F(St13DocumentTest, StoringHandsTheOwnerToTheProviderAndStoresOwnerAndAnlage) {
  ORMIKSt13FormView& view = Oeffne(&Schreinerei());
  TypeInto(view, 21485, "2");
  TypeInto(view, 10093, "Schreinerei Muster KG");
  HostLog::Clear();
  Store(view);
  EXPECT_EQ(HostLog::With("Provider StoreSt13"), std::vector<std::string>{"Provider StoreSt13"});
  EXPECT_FALSE(Doc().IsModified());
  // Both records are reloaded from the store, so the checks below see stored values and not the
  // edits in memory.
  Schreinerei().Revert();
  Aufteilung().Revert();
  EXPECT_EQ(Schreinerei().m_Bezeichnung, "Schreinerei Muster KG");
  EXPECT_DOUBLE_EQ(Aufteilung().m_GewinnverteilungZaehler, 2);
  // The asset item carries the share as stored: a quarter of the remaining value now.
  EXPECT_DOUBLE_EQ(Schreinerei().m_setVermoegensgegenstand.At(0)->m_Wert, 5000 - 4000 + 31750 + 259500 * 2 / 2);
}

// Storing fails once by the button and once on closing. Each failure tells the person and keeps
// the edit, and a close after the fault is gone stores it.
TEST_F(St13DocumentTest, AFailedStoreIsToldAndTheFormStaysOpenAndModified) {
  ORMIKSt13FormView& view = Oeffne(&Schreinerei());
  TypeInto(view, 21485, "2");
  GetModul().SetStoreFails(true);
  const char* meldung = "Die Anlage Aufteilung konnte nicht gespeichert werden.";
  User().ExpectMessageBox(meldung, IDOK);
  Store(view);
  EXPECT_TRUE(Doc().IsModified());
  // Closing a modified form tries to store again, so the message comes a second time and needs its
  // own expectation.
  User().ExpectMessageBox(meldung, IDOK);
  EXPECT_FALSE(GetDesk().Close(&Doc()));
  ASSERT_EQ(GetDesk().OpenDocuments().size(), 1u);
  EXPECT_TRUE(Doc().IsModified());
  GetModul().SetStoreFails(false);
  EXPECT_TRUE(GetDesk().Close(&Doc()));
  // Drops the values in memory, so that the 2 checked next can only come from the store.
  Aufteilung().Revert();
  EXPECT_DOUBLE_EQ(Aufteilung().m_GewinnverteilungZaehler, 2) << "the edit was stored on the second close";
}

// Three Anlagen Betriebsvermögen, of which the second and third own an Anlage Aufteilung: entries 0 and 1.
TEST_F(St13DocumentTest, EveryAnlageAufteilungPrintsWithItsOwner) {
  // Takes the sample's own Anlage out of the count. The print entries 0 and 1 then stand for the
  // owners at 2 and 3 of the set, which shows that entries count only owners with an Anlage.
  Schreinerei().m_objSt13 = nullptr;
  NeueSt12("Zweite KG", true);
  NeueSt12("Dritte KG", true);
  ORMIKSt12& eigene = NeueSt12("Eigene KG", false);
  // The open document belongs to an owner without an Anlage, so the printed entries cannot come
  // from the document's own record.
  Oeffne(&eigene);
  CNPageInfo zeilen;
  Doc().GetDocPageInfo(zeilen);
  ASSERT_EQ(zeilen.GetCount(), 2);
  EXPECT_EQ(zeilen.GetAt(0), "Zweite KG");
  EXPECT_EQ(zeilen.GetAt(1), "Dritte KG");
  for (int eintrag : {0, 1}) {
    Doc().m_nDruckEintrag = eintrag;
    Doc().m_nDruckSeite = 0;
    EXPECT_TRUE(Doc().PrtSetupPage(eintrag));
    EXPECT_EQ(Doc().GetORMIKSt12(), &eigene) << "the document's own owner stays";
  }
  // Two entries end at index 1, so entry 2 is refused.
  Doc().m_nDruckEintrag = 2;
  EXPECT_FALSE(Doc().PrtSetupPage(2));

  DruckTreiber treiber;
  const FormularPrintInfo* eintrag = nullptr;
  for (const FormularPrintInfo* e : GetModul().GetFormularHandler().Entries())
    if (std::string(e->m_pDokument->m_lpszClassName) == "ORMIKSt13Document") eintrag = e;
  ASSERT_NE(eintrag, nullptr);
  const DruckAuftrag& a = treiber.DruckeFormular(*eintrag);
  ASSERT_TRUE(a.ok) << a.text;
  // Two entries of two pages give four sheets in entry order: 0 and 1 for Zweite KG, 2 and 3 for
  // Dritte KG.
  ASSERT_EQ(a.seiten.size(), 4u) << a.text;
  EXPECT_TRUE(Hat(a.seiten[0], "Anlage AUF St13: Zweite KG, Seite 1\n[erb13n_1,1]\n")) << a.seiten[0];
  EXPECT_TRUE(Hat(a.seiten[0], "\n  10093  Zweite KG\n")) << a.seiten[0];
  EXPECT_TRUE(Hat(a.seiten[3], "Anlage AUF St13: Dritte KG, Seite 2\n[erb13n_2,2]\n")) << a.seiten[3];
}

// Before 2007 the form takes the Feststellungserklärung's texts as they are, empty ones included; from 2007 its
// empty ones are first filled from the case.
TEST_F(St13DocumentTest, TaxOfficeAndFileNumberByLaw) {
  // Has a file number but no tax office, so one record shows both a text that is taken over and an
  // empty one.
  auto* fest = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
  fest->m_Aktenzeichen = "99/1";
  Schreinerei().m_objBBW1 = fest;
  GetFall().m_Stamm.m_Stichtag = PtDate(2006, 6, 30);
  ORMIKSt13FormView& alt = Oeffne(&Schreinerei());
  EXPECT_EQ(Text(alt, 10091), "");
  EXPECT_EQ(Text(alt, 16210), "99/1");
  EXPECT_TRUE(fest->m_Finanzamt.IsEmpty()) << "the Feststellungserklärung is not changed before 2007";
  // The old form is closed before the Stichtag changes, as the second half needs a form opened
  // under the law from 2007.
  GetDesk().Close(&Doc());

  GetFall().m_Stamm.m_Stichtag = PtDate(2008, 6, 30);
  ORMIKSt13FormView& neu = Oeffne(&Schreinerei());
  EXPECT_EQ(Text(neu, 10091), "Finanzamt Musterstadt");
  // The tax office from the case is written into the record itself and not merely shown in the
  // form.
  EXPECT_EQ(fest->m_Finanzamt, "Finanzamt Musterstadt");
  EXPECT_EQ(Text(neu, 16210), "99/1");
}

// OK without a line gives no form from the menu; a document the host makes without an owner shows nothing and
// stores nothing.
TEST_F(St13DocumentTest, WithoutAnOwnerNothingIsShownOrStored) {
  // A null owner clears the current owner and the current Anlage, and the document opens on
  // neither.
  ORMIKSt13FormView& view = Oeffne(nullptr);
  EXPECT_EQ(Doc().GetTitle(), "Anlage Aufteilung - ");
  EXPECT_EQ(Doc().GetORMIKSt13(), nullptr);
  EXPECT_EQ(Text(view, 10093), "");
  EXPECT_EQ(Text(view, 19210), "") << "no exchange without an owner";
  HostLog::Clear();
  EXPECT_EQ(Doc().OnStoreObject(), 0);
  // The tax office button is pressed without a dialog being expected, and together with the store
  // above it must leave the provider uncalled.
  PressButton(view, 10521);
  EXPECT_TRUE(HostLog::With("Provider").empty());
  EXPECT_TRUE(GetDesk().Close(&Doc()));
}
