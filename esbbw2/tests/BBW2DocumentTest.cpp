/*
 * Opens the document of the Anlage Grundstückswert on a record and checks what opening, printing,
 * storing and closing do to the record and the host log. Opening already changes data: it reshapes
 * the rent table, turns a remaining term into an end date and fills an empty tax office, so the
 * tests set Stichtag, edition and record fields before they open. Storing runs from the form's
 * button, from OnStoreObject or from closing a modified document, and a failed store leaves the
 * modified flag set. Printing picks its form by Stichtag and edition. Expected dialogs and
 * messages are registered before the call that raises them.
 */
#include <gtest/gtest.h>

#include "esbbw2/src/ORMIKBBW2Document.h"
#include "esbbw2/src/ORMIKBBW22016Document.h"
#include "esbbw2/tests/BBW2Fixture.h"
#include "frame/ORMIKFormView.h"
#include "kvmodule/HostLog.h"
#include "kvtax/TaskDebug.h"
#include "mfc/CView.h"
#include "plivon/PlivonIntegration.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW2Set.h"
#include "testkit/NeuerDatensatz.h"

namespace {

class BBW2DocumentTest : public BBW2Fixture {
 protected:
  // The conversions run while the document opens, so this is enough to trigger them. The result is
  // always null, as the document is closed by then; the tests look at the records instead.
  ORMIKBBW2Document* OpenAndClose(ORMIKBBW2* rec) {
    ORMIKBBW2Document* doc = Open(rec);
    GetDesk().Close(doc);
    return nullptr;
  }
};

}  // namespace

// From 2007 on a table of 7 or 8 rows counts as the old layout and is converted; one of 12 rows is
// only cut to the ten of the law from 2009. 8 rows in 2008 become 16, 7 rows in 2009 become 10,
// and 8 rows at the end of 2006 stay as they are. Without a Stichtag the newest shape applies.
TEST_F(BBW2DocumentTest, RentTableTakesTheShapeOfTheLaw) {
  struct Case {
    PtDate stichtag;
    int rows;
    int filledFrom;
    long expected;
    bool converted;
  } cases[] = {
      {PtDate(2008, 3, 15), 8, 0, 16, true},   {PtDate(2009, 1, 1), 12, 0, 10, false},
      {PtDate(2009, 1, 1), 12, 12, 11, false}, {PtDate(2009, 1, 1), 7, 0, 10, true},
      {PtDate(2006, 12, 31), 8, 0, 8, false},  {PtDate(), 12, 0, 10, false},
  };
  for (const Case& c : cases) {
    SetStichtag(c.stichtag);
    ORMIKGebaeude* haus = GiveBuilding(First(), c.rows, c.filledFrom);
    // A conversion carries this 3 over into m_GarageAngabe, which is how the test tells a
    // converted table from one that was only padded or cut.
    First()->m_ZahlangabeAlt1 = 3;
    First()->m_ZahlangabeAlt2 = 1;
    OpenAndClose(First());
    EXPECT_EQ(haus->m_setRaum.GetNum(), c.expected) << c.stichtag.ToString() << " " << c.rows;
    EXPECT_EQ(haus->m_GarageAngabe == 3, c.converted) << c.stichtag.ToString() << " " << c.rows;
    EXPECT_TRUE(haus->IsStored());
    if (c.stichtag.IsEmpty() || c.stichtag >= PtDate(2007, 1, 1)) {
      EXPECT_FALSE(haus->HatFormAlt2007()) << "the table has the 2007 layout now, converted or not";
    }
    if (c.filledFrom) {
      // Of 12 rows 11 are left, and the one with the entry stands at index 10, directly behind the
      // ten of the law.
      EXPECT_EQ(haus->m_setRaum.At(10)->m_Angabe1Text, "Laden") << "a row with an entry is kept";
    }
  }
}

TEST_F(BBW2DocumentTest, ASecondOpeningNeverConvertsAgain) {
  SetStichtag(PtDate(2008, 3, 15));
  ORMIKGebaeude* haus = GiveBuilding(First(), 8);
  First()->m_ZahlangabeAlt1 = 3;
  OpenAndClose(First());
  ASSERT_EQ(haus->m_GarageAngabe, 3);
  // 5 differs from the old entry 3, so a second conversion would show by writing the 3 back over
  // it.
  haus->m_GarageAngabe = 5;
  OpenAndClose(First());
  EXPECT_EQ(haus->m_GarageAngabe, 5);
  EXPECT_EQ(haus->m_setRaum.GetNum(), 16);
}

TEST_F(BBW2DocumentTest, ErbbaurechtEndFromTheRemainingTerm) {
  struct Case {
    PtDate stichtag;
    uint32_t jahre;
    PtDate ende;
    uint32_t rest;
  } cases[] = {{PtDate(2010, 3, 15), 25, PtDate(2035, 3, 15), 0},
               {PtDate(2012, 2, 29), 1, PtDate(2013, 2, 28), 0},
               {PtDate(), 25, PtDate(), 25},
               {PtDate(2010, 3, 15), 65535, PtDate(), 65535}};  // beyond the year 9999: nothing written
  for (const Case& c : cases) {
    SetStichtag(c.stichtag);
    First()->m_objErbbaurecht.m_LaufzeitJahre = c.jahre;
    // All cases share one record. An end left from the case before would hide that nothing was
    // written in the last two.
    First()->m_objErbbaurecht.m_Ende = PtDate();
    OpenAndClose(First());
    EXPECT_EQ(First()->m_objErbbaurecht.m_Ende, c.ende) << c.stichtag.ToString();
    EXPECT_EQ(First()->m_objErbbaurecht.m_LaufzeitJahre, c.rest);
  }
}

// The Stichtag picks the form, and for one in 2010 the edition decides as well: 3.0 gives GRUND09,
// 3.7.91 gives GRUND12. A case without a Stichtag prints GRUND12.
TEST_F(BBW2DocumentTest, FormKeysPagesAndPrintSetup) {
  // Street and number are empty, so the page title below must be the town alone, without a comma.
  AddProperty("Neustadt", "", "");
  struct Case {
    PtDate stichtag;
    std::vector<int> edition;
    const char* key;
  } cases[] = {{PtDate(2008, 3, 1), {3, 7, 91, 0}, "GRUND_3,3"},    {PtDate(2001, 3, 1), {3, 7, 91, 0}, "BBW2D_3,3"},
               {PtDate(2004, 6, 1), {3, 7, 91, 0}, "BBW2E_3,3"},    {PtDate(2010, 3, 15), {3, 0, 0, 0}, "GRUND09_3,3"},
               {PtDate(2010, 3, 15), {3, 7, 91, 0}, "GRUND12_3,3"}, {PtDate(), {3, 7, 91, 0}, "GRUND12_3,3"}};
  for (const Case& c : cases) {
    SetStichtag(c.stichtag);
    GetFall().m_Edition = c.edition;
    ORMIKBBW2Document* doc = Open(First());
    HostLog::Clear();
    // Entry and page count from 0: entry 1 is the second property and page 2 gives the key ending
    // in 3,3. The document switches to that record for the page and must come back to its own.
    doc->m_nDruckEintrag = 1;
    doc->m_nDruckSeite = 2;
    EXPECT_TRUE(doc->PrtSetupPage(0));
    EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{std::string("ChangePage ") + c.key + " 0"});
    EXPECT_EQ(doc->GetORMIKBBW2(), First()) << "the document's record is restored";
    doc->m_nDruckEintrag = 2;
    EXPECT_FALSE(doc->PrtSetupPage(0)) << "no third record";
    EXPECT_EQ(doc->GetORMIKBBW2(), First());
    GetDesk().Close(doc);
  }

  SetStichtag(PtDate(2010, 3, 15));
  ORMIKBBW2Document* doc = Open(First());
  CNPageInfo pages;
  doc->GetDocPageInfo(pages);
  EXPECT_EQ(pages.Pages(), (std::vector<CString>{"Musterstadt, Gartenweg 5", "Neustadt"}));
  CNDocInfo info;
  doc->GetDocInfo(info);
  EXPECT_EQ(info.m_strTitle, "Grundstück BBW2");
  EXPECT_EQ(info.m_Pages.size(), 4u);
  HostLog::Clear();
  PressButton(*Desk::FirstView(doc), 10904);
  // Turning the page in the form logs a 1 at the end, where printing logs a 0.
  EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{"ChangePage GRUND12_3,3 1"});
  EXPECT_EQ(doc->m_AktSeite, 3);
  GetFall().m_Edition = {3, 11, 0, 0};
  CNPageInfo none;
  doc->GetDocPageInfo(none);
  EXPECT_EQ(none.GetCount(), 0) << "a case of the 2016 law prints with the 2016 document";
}

TEST_F(BBW2DocumentTest, StoringStoresTheRecordAndItsAssetItem) {
  // The level has to be set before Open, or the line of the constructor, expected as the first
  // one, would not be recorded.
  SetTaskDebugLevel(1);
  ORMIKBBW2Document* doc = Open(First());
  ERBVermoegensgegenstand* item = First()->m_setVermoegensgegenstand.At(0);
  uint64_t before = GetFall().GetBase()->StoreCount();
  doc->SetModifiedFlag(TRUE);
  PressButton(*Desk::FirstView(doc), 10033);
  EXPECT_EQ(HostLog::With("Provider StoreBBW2").size(), 1u);
  EXPECT_GT(GetFall().GetBase()->StoreCount(), before);
  EXPECT_TRUE(item->IsStored());
  EXPECT_FALSE(doc->IsModified());
  // These lines are compared whole, with path, number and name. Whoever changes one of them in the
  // document has to change it here too.
  EXPECT_EQ(TaskDebugLines().front(), "esbbw2/src/esbbw2d, 62: ORMIKBBW2Document\n");
  EXPECT_EQ(TaskDebugLines().back(), "esbbw2/src/esbbw2d, 242: ORMIKBBW2Document::OnStoreObject\n");

  GetModul().SetStoreFails(true);
  doc->SetModifiedFlag(TRUE);
  User().ExpectMessageBox("Das Grundstück konnte nicht gespeichert werden.", IDOK);
  EXPECT_EQ(doc->OnStoreObject(), 0);
  EXPECT_TRUE(doc->IsModified()) << "a failed store keeps the modified flag";
  // The store must work again before the closing below, because closing a modified document stores
  // it.
  GetModul().SetStoreFails(false);

  HostLog::Clear();
  doc->SetModifiedFlag(TRUE);
  GetDesk().Close(doc);
  EXPECT_EQ(HostLog::With("Provider StoreBBW2").size(), 1u) << "closing a modified document stores without a question";
  EXPECT_EQ(TaskDebugLines().back(), "esbbw2/src/esbbw2d, 73: ~ORMIKBBW2Document\n");
}

TEST_F(BBW2DocumentTest, FinanzamtAndAktenzeichenByLaw) {
  // The record starts with a file number of its own and no tax office; opening fills in only the
  // latter.
  auto* fest = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
  fest->m_Aktenzeichen = "99/999";
  First()->m_objBBW1 = fest;
  ORMIKBBW2Document* doc = Open(First());
  EXPECT_EQ(fest->m_Finanzamt, "Finanzamt Musterstadt") << "an empty tax office comes from the case";
  EXPECT_EQ(doc->m_Aktenzeichen, "99/999");
  GetDesk().Close(doc);

  SetStichtag(PtDate(2005, 1, 1));
  doc = Open(First());
  EXPECT_EQ(doc->m_Aktenzeichen, "12/345") << "old law: the case's file number";
  GetDesk().Close(doc);
  // With this flag the old law also takes the file number of the linked record, 99/999 instead of
  // 12/345.
  First()->m_ZurFeststellung = 1;
  doc = Open(First());
  EXPECT_EQ(doc->m_Aktenzeichen, "99/999");
}

// The method joins the title only in some cases: kind 1 leaves it out although method 1 is set,
// and kind 16 names method 1 but not method 4.
TEST_F(BBW2DocumentTest, StammSetsTheTitleFromKindAndMethod) {
  KVUTIL::SetEmbedded(true);
  // This id comes back in the notice to the host, next to the old title and the new one.
  SetCurrentPlivonDocumentId("DOC-7");
  struct Case {
    uint32_t bebauung;
    uint32_t verfahren;
    const char* title;
  } cases[] = {{1, 1, "Anlage Grundstückswert - Unbebautes Grundstück"},
               {16, 4, "Anlage Grundstückswert - Bebautes Grundstück"},
               {16, 1, "Anlage Grundstückswert - Bebautes Grundstück - Ertragswertverfahren"},
               {4096, 16, "Anlage Grundstückswert - Anderes Grundstück - Bewertung in Sonderfällen"}};
  for (const Case& c : cases) {
    First()->m_Bebauung = c.bebauung;
    First()->m_Bewertungsverfahren = c.verfahren;
    ORMIKBBW2Document* doc = Open(First());
    HostLog::Clear();
    // The dialog is confirmed unchanged, so the title follows from the kind and method set on the
    // record before opening.
    User().ExpectDialog("Auswahl der Grundstücksart", [](CDialog& d) { PressButton(d, IDOK); });
    PressButton(*Desk::FirstView(doc), 10441);
    EXPECT_EQ(doc->GetTitle(), c.title);
    EXPECT_EQ(HostLog::With("DocumentNameChanged"),
              std::vector<std::string>{std::string("DocumentNameChanged DOC-7 \"Grundstück\" \"") + c.title + "\""});
    EXPECT_EQ(HostLog::With("UpdateOpenViews").size(), 1u);
    GetDesk().Close(doc);
  }
}

// A 2008 case of 10 rent rows opened while the case database refuses to write: the 16 rows stand in the form, the
// person is told, and the document stays modified until a store writes them.
TEST_F(BBW2DocumentTest, RowsPaddedOnOpeningUnderAFailingStoreAreToldAndStoredLater) {
  SetStichtag(PtDate(2008, 3, 15));
  ORMIKGebaeude* haus = GiveBuilding(First(), 10);
  GetModul().SetStoreFails(true);
  // Padding the rows stores during Open, so the message has to be expected before the document
  // exists.
  User().ExpectMessageBox("Das Grundstück konnte nicht gespeichert werden.", IDOK);
  ORMIKBBW2Document* doc = Open(First());
  EXPECT_EQ(haus->m_setRaum.GetNum(), 16);
  EXPECT_FALSE(haus->m_setRaum.At(15)->IsStored());
  EXPECT_TRUE(doc->IsModified());
  GetModul().SetStoreFails(false);
  // The flag left by the failed store makes closing store again, this time with success.
  EXPECT_TRUE(GetDesk().Close(doc));
  for (long i = 0; i < 16; ++i) EXPECT_TRUE(haus->m_setRaum.At(i)->IsStored()) << i;
}

TEST_F(BBW2DocumentTest, The2016DocumentPrintsGrund16AndOnlyInA2016Case) {
  SetStichtag(PtDate(2017, 3, 15));
  GetFall().m_Edition = {3, 11, 0, 0};
  // The desk opens the document without being given a record; it takes this one.
  GetModul().m_objAktBBW2 = First();
  auto* doc = dynamic_cast<ORMIKBBW22016Document*>(
      GetDesk().Open(RUNTIME_CLASS(ORMIKBBW22016Document), RUNTIME_CLASS(LeereBBW2View)));
  ASSERT_NE(doc, nullptr);
  HostLog::Clear();
  doc->m_nDruckEintrag = 0;
  doc->m_nDruckSeite = 1;
  EXPECT_TRUE(doc->PrtSetupPage(0));
  EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{"ChangePage GRUND16_2,2 0"});
  HostLog::Clear();
  PressButton(*Desk::FirstView(doc), 10903);
  EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{"ChangePage GRUND16_2,2 1"});
  CNPageInfo pages;
  doc->GetDocPageInfo(pages);
  EXPECT_EQ(pages.GetCount(), 1) << "every record in a 2016 case";
  GetFall().m_Edition = {3, 7, 91, 0};
  CNPageInfo none;
  doc->GetDocPageInfo(none);
  EXPECT_EQ(none.GetCount(), 0) << "any other case prints with the document of the earlier law";
}
