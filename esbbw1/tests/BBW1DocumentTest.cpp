/*
 * Tests the document of the Feststellungserklärung without its real form view: form key and title,
 * the takeover question, defaults, storing, printing and pins. Most tests pick a parent with
 * Waehle, open a document on it with Oeffne, passing the answer to the takeover question where one
 * is due, and then look at the records, the host's log or the document. Two derived documents
 * record each page change in g_druck, so the print tests can see which Feststellungserklärung was
 * set at that moment. Records belong to the case and outlive a closed document, which lets one
 * test open the same parent several times.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "esbbw1/tests/BBW1Fixture.h"
#include "kvmodule/HostLog.h"
#include "kvtax/TaskDebug.h"
#include "mfc/UserAgent.h"
#include "plivon/PlivonIntegration.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2Set.h"

// Stands outside the unnamed namespace below because the class is not declared in it.
IMPLEMENT_DYNCREATE(LeereBBW1View, ORMIKFormView)

namespace {

// What each print set-up handed the page: the key and the Feststellungserklärung and parent then set.
struct Druckseite {
  // A copy of the text, since the pointer handed to ChangePage need not outlive the call.
  std::string key;
  ORMIKBBW1* fest;
  FormularDimensionMapBase* parent;
};
// Shared by the whole file; a test clears it before the set-ups it wants to count.
std::vector<Druckseite> g_druck;

// Adds the recording to either document class, so the earlier and the 2016 document are watched by
// the same code.
template <class Base>
class Pruef : public Base {
 public:
  int ChangePage(const char* key, int show) override {
    // Recorded before the base class runs and while the print set-up is still under way:
    // PrtSetupPage puts the document's own members back afterwards. "this->" is needed because the
    // base depends on the template parameter.
    g_druck.push_back({key, this->GetORMIKBBW1(), this->GetParent()});
    return Base::ChangePage(key, show);
  }
};

// The runtime class macros take a plain class name, so each use of the template gets a named class
// of its own.
class PruefDokument : public Pruef<ORMIKBBW1Document> {
  DECLARE_DYNCREATE(PruefDokument)
};
IMPLEMENT_DYNCREATE(PruefDokument, ORMIKBBW1Document)

class PruefDokument2016 : public Pruef<ORMIKBBW12016Document> {
  DECLARE_DYNCREATE(PruefDokument2016)
};
IMPLEMENT_DYNCREATE(PruefDokument2016, ORMIKBBW12016Document)

class BBW1DocumentTest : public BBW1Fixture {
 protected:
  // Reads the print lines afresh from the document at each call, so a changed date or edition
  // shows without reopening.
  std::vector<std::string> Zeilen(ORMIKBBW1Document& doc) {
    CNPageInfo info;
    doc.GetDocPageInfo(info);
    std::vector<std::string> out;
    for (const CString& s : info.Pages()) out.push_back(s.str());
    return out;
  }
};

}  // namespace

// The date decides first, then the edition: 1 January 2009 gives FEST09 with the 2009 edition and
// FESTSTELLUNGSERKLAERUNG12 with that of 2012. The first two rows stand on either side of the
// change to the 2007 law. The empty date counts as the newest law.
TEST_F(BBW1DocumentTest, FormKeysTitlesAndDocumentInfoByDateAndEdition) {
  GibFeststellung(Haus());
  struct Case {
    PtDate stichtag;
    std::vector<int> edition;
    const char* key;
    const char* info;
    const char* prefix;
  } cases[] = {
      {PtDate(2006, 12, 31), Edition2012(), "BBW1", "Feststellung des Grundbesitzwerts BBW 1",
       "Feststellung des Grundbesitzwerts - "},
      {PtDate(2007, 1, 1), Edition2012(), "FEST", "Feststellungserklärung", "Feststellung des Bedarfswerts - "},
      {PtDate(2009, 1, 1), Edition2009(), "FEST09", "Feststellungserklärung", "Feststellung des Bedarfswerts - "},
      {PtDate(2009, 1, 1), Edition2012(), "FESTSTELLUNGSERKLAERUNG12", "Feststellungserklärung",
       "Feststellung des Bedarfswerts - "},
      {PtDate(), Edition2012(), "FESTSTELLUNGSERKLAERUNG12", "Feststellungserklärung",
       "Feststellung des Bedarfswerts - "},
  };
  for (const Case& c : cases) {
    SetStichtag(c.stichtag);
    GetFall().m_Edition = c.edition;
    Waehle(&Haus());
    // The acquirer list is empty, so opening asks about the takeover; No leaves it empty for the
    // next row too.
    ORMIKBBW1Document* doc = Oeffne(RUNTIME_CLASS(LeereBBW1View), IDNO);
    // The date in the message tells which row of the table failed.
    EXPECT_EQ(doc->GetFormularKey(), c.key) << c.stichtag.ToString();
    EXPECT_EQ(doc->GetTitle(), std::string(c.prefix) + "Musterstadt, Gartenweg 5 - Bebautes Grundstück - Ertragswertverfahren");
    CNDocInfo info;
    doc->GetDocInfo(info);
    EXPECT_EQ(info.m_strTitle, c.info);
    EXPECT_EQ(info.m_Pages, (std::vector<CString>{"Seite 1", "Seite 2"}));
    HostLog::Clear();
    PressButton(*Desk::FirstView(doc), 10903);
    // The page key is the form key with the page appended: for FEST the log must read "ChangePage
    // FEST_2,2 1".
    EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{std::string("ChangePage ") + c.key + "_2,2 1"});
    GetDesk().Close(doc);
  }
  GetFall().m_Edition = Edition2016();
  // The date is still the empty one of the last row, so only the edition differs.
  auto* doc = Oeffne<ORMIKBBW12016Document>(RUNTIME_CLASS(LeereBBW1View), IDNO);
  HostLog::Clear();
  PressButton(*Desk::FirstView(doc), 10903);
  EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{"ChangePage FESTSTELLUNGSERKLAERUNG16_2,2 1"});
}

TEST_F(BBW1DocumentTest, TheTitleNamesTheParentOfEveryKind) {
  // Embedding and a document id are set so that opening reports the title to the host as
  // DocumentNameChanged, which is counted below.
  KVUTIL::SetEmbedded(true);
  SetCurrentPlivonDocumentId("DOC-3");
  const char* prefix = "Feststellung des Bedarfswerts - ";
  Haus().m_Bebauung = 1;
  // These four parents need a Feststellungserklärung made for them; the three kinds used further
  // down come with theirs.
  GibFeststellung(Haus());
  GibFeststellung(Hof());
  GibFeststellung(St12());
  GibFeststellung(St18());
  Hof().m_Ort = "Dorf";
  Hof().m_Strasse = "Feldweg";
  Hof().m_Hausnummer = "2";
  St12().m_Ort = "Musterstadt";
  BV().m_Ort = "Hafen";
  Wald().m_Ort = "Forst";
  Vermoegen().m_Ort = "Musterstadt";
  Vermoegen().m_Strasse = "Hauptstraße 1";
  // A generic lambda, because the parents are of unrelated types and Waehle must see the real one.
  // It closes its document again, so the openings do not disturb each other.
  auto oeffne = [&](auto* parent, const std::string& title) {
    Waehle(parent);
    ORMIKBBW1Document* doc = Oeffne(RUNTIME_CLASS(LeereBBW1View), IDNO);
    EXPECT_EQ(doc->GetTitle(), prefix + title);
    EXPECT_EQ(doc->GetParent(), parent);
    EXPECT_NE(doc->GetORMIKBBW1(), nullptr);
    GetDesk().Close(doc);
  };
  oeffne(&Haus(), "Musterstadt, Gartenweg 5 - Unbebautes Grundstück");
  oeffne(&Hof(), "Dorf, Feldweg 2 - ");
  oeffne(&St12(), "Schreinerei Muster, Musterstadt");
  oeffne(&St18(), "Muster Holz GmbH, ");
  oeffne(&BV(), "Muster Handel KG, Hafen");
  oeffne(&Wald(), "Forst, Hauptweg 3 - ");
  oeffne(&Vermoegen(), "Übriges Vermögen Musterstadt, Hauptstraße 1 - ");
  // One report for each of the seven openings above. The first carries an empty old name, as the
  // document had no title before.
  EXPECT_EQ(HostLog::With("DocumentNameChanged").size(), 7u);
  EXPECT_EQ(HostLog::With("DocumentNameChanged")[0],
            std::string("DocumentNameChanged DOC-3 \"\" \"") + prefix + "Musterstadt, Gartenweg 5 - Unbebautes Grundstück\"");

  // A property valued by the Sachwertverfahren has no method text; one without a Feststellung opens empty.
  Haus().m_Bebauung = 16;
  // Together with the building kind 16 this leaves out the last part: the title ends after
  // "Bebautes Grundstück", with no dash behind it.
  Haus().m_Bewertungsverfahren = 4;
  oeffne(&Haus(), "Musterstadt, Gartenweg 5 - Bebautes Grundstück");
  // The type is spelled out because nullptr alone does not say which kind of parent is cleared.
  Waehle<ORMIKBBW2>(nullptr);
  ORMIKBBW1Document* leer = Oeffne(RUNTIME_CLASS(LeereBBW1View));
  EXPECT_EQ(leer->GetORMIKBBW1(), nullptr);
  EXPECT_EQ(leer->GetTitle(), prefix);
  leer->SetModifiedFlag(TRUE);
  // 0 means that there was no record to store; a successful store returns 1, as the storing test
  // expects.
  EXPECT_EQ(leer->OnStoreObject(), 0) << "nothing to store";
  EXPECT_TRUE(GetDesk().Close(leer)) << "a document without a parent closes";
}

// Goes through the answers in turn: No, Yes, no question at all, Yes for an embedded
// Feststellungserklärung, and Yes with a store that fails.
TEST_F(BBW1DocumentTest, TakeoverOnlyWhenBothListsAreEmptyAndYesStoresTheOwner) {
  ORMIKBBW1& fest = GibFeststellung(Haus());
  Waehle(&Haus());
  ORMIKBBW1Document* doc = Oeffne(RUNTIME_CLASS(LeereBBW1View), IDNO);
  EXPECT_EQ(fest.m_setErwerber.GetNum(), 0) << "No takes nothing over";
  EXPECT_FALSE(doc->IsModified());
  GetDesk().Close(doc);

  // Taken before the opening, because Yes stores while the document is being opened.
  uint64_t before = GetFall().GetBase()->StoreCount();
  // The question comes again on the second opening, since No left nothing behind that would stop
  // it.
  doc = Oeffne(RUNTIME_CLASS(LeereBBW1View), IDYES);
  ASSERT_EQ(fest.m_setErwerber.GetNum(), 1);
  ORMIKErwerber* erbin = fest.m_setErwerber.At(0);
  EXPECT_EQ(erbin->m_Name, "Erbe");
  EXPECT_NE(erbin, GetFall().m_Erwerber[0]) << "a copy of the main return's acquirer";
  EXPECT_TRUE(erbin->IsStored());
  // More than before + 1 means at least two stores, so one for the acquirer alone would not be
  // enough.
  EXPECT_GT(GetFall().GetBase()->StoreCount(), before + 1) << "the acquirer and the Feststellung are stored";
  fest.m_setErwerber.RemoveAll();
  // RemoveAll emptied the list in memory only. Revert brings back the stored state, so the
  // acquirer can return only if the takeover really stored it.
  fest.Revert();
  EXPECT_EQ(fest.m_setErwerber.GetNum(), 1) << "the stored Feststellung holds the acquirer";
  // The document still counts as modified although the takeover has stored its list.
  EXPECT_TRUE(doc->IsModified());
  GetDesk().Close(doc);

  // A list already filled, or a page-2 text, asks nothing.
  doc = Oeffne(RUNTIME_CLASS(LeereBBW1View));
  GetDesk().Close(doc);
  fest.m_setErwerber.RemoveAll();
  // The list is empty again, so the page-2 text alone has to keep the question away. Oeffne gets
  // no answer here because none may be needed.
  fest.m_Seite2Angabe = "siehe Anlage";
  doc = Oeffne(RUNTIME_CLASS(LeereBBW1View));
  GetDesk().Close(doc);

  // The Feststellung embedded in a business-asset return is stored with that return.
  Waehle(&BV());
  before = GetFall().GetBase()->StoreCount();
  doc = Oeffne(RUNTIME_CLASS(LeereBBW1View), IDYES);
  EXPECT_EQ(BV().m_objBBW1.m_setErwerber.GetNum(), 1);
  BV().m_objBBW1.m_setErwerber.RemoveAll();
  // The embedded Feststellungserklärung is reverted through its parent, which is the record that
  // was stored.
  BV().Revert();
  EXPECT_EQ(BV().m_objBBW1.m_setErwerber.GetNum(), 1) << "stored with the return";
  GetDesk().Close(doc);

  // A store that fails is told and keeps the document modified.
  Waehle(&Vermoegen());
  GetModul().SetStoreFails(true);
  // Both boxes are expected by hand and in this order: the question, then the message about the
  // failed store.
  User().ExpectMessageBox(kUebernahmeFrage, IDYES);
  User().ExpectMessageBox("Die geänderte Liste konnte nicht gespeichert werden.", IDOK);
  doc = Oeffne(RUNTIME_CLASS(LeereBBW1View));
  EXPECT_TRUE(doc->IsModified());
  // Undone so that nothing after this point runs into the failing store.
  GetModul().SetStoreFails(false);
}

TEST_F(BBW1DocumentTest, DefaultsGoOnlyIntoEmptyFields) {
  ORMIKBBW1& fest = GibFeststellung(Haus());
  Waehle(&Haus());
  // The defaults are written into the record on opening, so they can be checked after the document
  // is closed.
  GetDesk().Close(Oeffne(RUNTIME_CLASS(LeereBBW1View), IDNO));
  EXPECT_EQ(fest.m_Finanzamt, "Finanzamt Musterstadt");
  EXPECT_EQ(fest.m_Aktenzeichen, "12/345");
  EXPECT_EQ(fest.m_VoreigentuemerName, "Muster");
  EXPECT_EQ(fest.m_VoreigentuemerVorname, "Max");
  EXPECT_EQ(fest.m_VoreigentuemerGeburtsdatum, PtDate(1940, 6, 1));
  EXPECT_EQ(fest.m_VoreigentuemerOrt, "Musterstadt");
  EXPECT_EQ(fest.m_WohnsitzFinanzamtNr, "2345");
  // The master data give only the number 2345; the name has to be looked up from it.
  EXPECT_EQ(fest.m_WohnsitzFinanzamt, "Finanzamt Musterstadt") << "the residence office from the master data";
  EXPECT_EQ(fest.m_Steuernummer, "123/456/78901");
  EXPECT_EQ(fest.m_SteuerID, "12345678901");

  // Only empty fields take defaults; an office the master data does not know leaves the tax fields alone.
  fest.ClearFields();
  fest.m_Aktenzeichen = "99/1";
  // Keeps the takeover question away, so the following openings need no answer.
  fest.m_Seite2Angabe = "x";
  // No office has this number, so the lookup fails and the residence office, tax number and tax ID
  // have to stay empty.
  GetFall().m_Stamm.m_WohnsitzFinanzamtNr = "9999";
  GetDesk().Close(Oeffne(RUNTIME_CLASS(LeereBBW1View)));
  // Expected empty here although the first opening filled it.
  EXPECT_TRUE(fest.m_Finanzamt.IsEmpty());
  EXPECT_EQ(fest.m_Aktenzeichen, "99/1");
  EXPECT_EQ(fest.m_VoreigentuemerName, "Muster");
  EXPECT_TRUE(fest.m_WohnsitzFinanzamt.IsEmpty());
  EXPECT_TRUE(fest.m_Steuernummer.IsEmpty());
  fest.m_VoreigentuemerName = "Anders";
  fest.m_VoreigentuemerVorname = "";
  GetDesk().Close(Oeffne(RUNTIME_CLASS(LeereBBW1View)));
  EXPECT_EQ(fest.m_VoreigentuemerName, "Anders");
  // A first name left empty beside a filled last name stays empty. Otherwise "Anders" would be
  // joined with the "Max" of the master data.
  EXPECT_TRUE(fest.m_VoreigentuemerVorname.IsEmpty());
}

// The Feststellungserklärung has no store of its own in the log: the provider call names the
// property, and the property's asset item is stored as well.
TEST_F(BBW1DocumentTest, StoringGoesThroughTheParentAndAFailedStoreKeepsTheDocumentOpen) {
  // Switches on the trace whose last line is checked after the store.
  SetTaskDebugLevel(1);
  GibFeststellung(Haus());
  Waehle(&Haus());
  ORMIKBBW1Document* doc = Oeffne(RUNTIME_CLASS(LeereBBW1View), IDNO);
  ERBVermoegensgegenstand* item = Haus().m_setVermoegensgegenstand.At(0);
  doc->SetModifiedFlag(TRUE);
  HostLog::Clear();
  PressButton(*Desk::FirstView(doc), 10033);
  EXPECT_EQ(HostLog::With("Provider Store"), std::vector<std::string>{"Provider StoreBBW2"});
  EXPECT_TRUE(item->IsStored());
  EXPECT_FALSE(doc->IsModified());
  // The pattern must match the whole line, including its line break. The number in it is left
  // open, so moving code in that source does not break the test.
  EXPECT_THAT(TaskDebugLines().back(), ::testing::MatchesRegex("esbbw1/src/ORMIKBBW1Document.cpp, [0-9]+: "
                                                                 "ORMIKBBW1Document::OnStoreObject\n"));

  GetModul().SetStoreFails(true);
  // Set again because the store just tested cleared the flag, and closing has something to store
  // only when the document is modified.
  doc->SetModifiedFlag(TRUE);
  User().ExpectMessageBox("Die Feststellungserklärung konnte nicht gespeichert werden.", IDOK);
  EXPECT_FALSE(GetDesk().Close(doc)) << "closing after a failed store keeps the document open";
  EXPECT_TRUE(doc->IsModified());
  GetModul().SetStoreFails(false);
  // The document is still modified from the failed attempt, so this close stores exactly once and
  // then succeeds.
  HostLog::Clear();
  EXPECT_TRUE(GetDesk().Close(doc));
  EXPECT_EQ(HostLog::With("Provider Store"), std::vector<std::string>{"Provider StoreBBW2"});

  // A parent without an asset item is stored all the same.
  Vermoegen().m_setVermoegensgegenstand.RemoveAll();
  Waehle(&Vermoegen());
  doc = Oeffne(RUNTIME_CLASS(LeereBBW1View), IDNO);
  doc->SetModifiedFlag(TRUE);
  // 1 reports a successful store even though the parent's set of asset items was just emptied.
  EXPECT_EQ(doc->OnStoreObject(), 1);
  EXPECT_FALSE(doc->IsModified());
}

// Print lines are numbered over the listed Feststellungserklärungen, not over the parents in the
// sets. The tests check that the two are not confused, and that printing leaves the document's own
// choice untouched.
TEST_F(BBW1DocumentTest, PrintLinesPerSetAndEachLineSetsUpItsOwnFeststellung) {
  ORMIKBBW2* ohne = nullptr;
  GetModul().NewBBW2(ohne);  // a property without a Feststellung is not listed
  ohne->m_Ort = "Leer";
  // Stands behind the property without a Feststellungserklärung, so its print line is 1 although
  // two other properties come before it.
  ORMIKBBW2* zweites = nullptr;
  GetModul().NewBBW2(zweites);
  zweites->m_Ort = "Neustadt";
  ORMIKBBW1& festZweites = GibFeststellung(*zweites);
  ORMIKBBW1& festHaus = GibFeststellung(Haus());
  GibFeststellung(Hof());
  Hof().m_Ort = "Dorf";
  ORMIKBBW1& festSt12 = GibFeststellung(St12());
  St12().m_Ort = "Musterstadt";
  BV().m_Ort = "Hafen";
  Wald().m_Ort = "Forst";
  Wald().m_Strasse = "Waldweg";
  Vermoegen().m_Ort = "Musterstadt";
  Vermoegen().m_Strasse = "Hauptstraße 1";
  // Here the properties come first, unlike in the selection dialog. The prefix names the kind of
  // parent, so "LuF" occurs for the farm of the old law and again for the records from 2009.
  const std::vector<std::string> neu = {"BBW2 - Musterstadt, Gartenweg 5",
                                        "BBW2 - Neustadt",
                                        "LuF - Dorf, Feldweg 3",
                                        "BV - Schreinerei Muster, Musterstadt",
                                        "BV - Muster Handel KG, Hafen",
                                        "LuF - Forst, Waldweg 3",
                                        "LuF - Musterhausen, Seeweg 8",
                                        "BBW70 - Übriges Vermögen Musterstadt, Hauptstraße 1"};
  Waehle(&Haus());
  auto* doc = Oeffne<PruefDokument>(RUNTIME_CLASS(LeereBBW1View), IDNO);
  EXPECT_EQ(Zeilen(*doc), neu) << "the Anteilsbewertung without a Feststellung is left out";

  // Line k sets up the k-th listed Feststellung, whatever parents without one stand before it.
  g_druck.clear();
  for (int k = 0; k < static_cast<int>(neu.size()); ++k) {
    doc->m_nDruckEintrag = k;
    // Pages count from 0 here: 1 is the second page and gives the ending "_2,2".
    doc->m_nDruckSeite = 1;
    EXPECT_TRUE(doc->PrtSetupPage(0));
  }
  // The list has eight lines, 0 to 7, so index 8 is the first one beyond it.
  doc->m_nDruckEintrag = static_cast<int>(neu.size());
  EXPECT_FALSE(doc->PrtSetupPage(0)) << "no line beyond the list";
  // Still eight records after nine calls: the refused line must not have reached ChangePage.
  ASSERT_EQ(g_druck.size(), neu.size());
  EXPECT_EQ(g_druck[0].key, "FESTSTELLUNGSERKLAERUNG12_2,2");
  EXPECT_EQ(g_druck[0].fest, &festHaus);
  EXPECT_EQ(g_druck[1].fest, &festZweites);
  EXPECT_EQ(g_druck[1].parent, zweites);
  EXPECT_EQ(g_druck[3].fest, &festSt12);
  EXPECT_EQ(g_druck[4].fest, &BV().m_objBBW1);
  EXPECT_EQ(g_druck[7].fest, &Vermoegen().m_objBBW1);
  // The set-up puts each line's records into the document for the time of the page change. If they
  // stayed there, the open form would go on with the record printed last.
  EXPECT_EQ(doc->GetORMIKBBW1(), &festHaus) << "the document's own members come back";
  EXPECT_EQ(doc->GetParent(), &Haus());
  EXPECT_EQ(doc->GetORMIKBV2009(), nullptr);
  GetDesk().Close(doc);

  // Before 2007 only real estate and agriculture print; the key is that of the old form.
  SetStichtag(PtDate(2006, 5, 1));
  doc = Oeffne<PruefDokument>(RUNTIME_CLASS(LeereBBW1View), IDNO);
  EXPECT_EQ(Zeilen(*doc), (std::vector<std::string>{neu[0], neu[1], neu[2]}));
  g_druck.clear();
  // The third and last line, which is the farm. With page 0 the key ends in "_1,1".
  doc->m_nDruckEintrag = 2;
  doc->m_nDruckSeite = 0;
  EXPECT_TRUE(doc->PrtSetupPage(0));
  // at() throws on an empty list, so a page change that never came fails the test cleanly.
  EXPECT_EQ(g_druck.at(0).key, "BBW1_1,1");
  EXPECT_EQ(g_druck.at(0).parent, &Hof());
  GetDesk().Close(doc);

  // A case of the 2016 edition prints through the 2016 document only, with its own key.
  SetStichtag(PtDate(2017, 2, 1));
  GetFall().m_Edition = Edition2016();
  doc = Oeffne<PruefDokument>(RUNTIME_CLASS(LeereBBW1View), IDNO);
  // Were this not empty, the case would be offered twice, by the earlier and by the 2016 document.
  EXPECT_TRUE(Zeilen(*doc).empty());
  GetDesk().Close(doc);
  auto* doc16 = Oeffne<PruefDokument2016>(RUNTIME_CLASS(LeereBBW1View), IDNO);
  // The 2016 edition changes the document and the key but not the lines.
  EXPECT_EQ(Zeilen(*doc16), neu);
  g_druck.clear();
  doc16->m_nDruckEintrag = 0;
  doc16->m_nDruckSeite = 0;
  EXPECT_TRUE(doc16->PrtSetupPage(0));
  EXPECT_EQ(g_druck.at(0).key, "FESTSTELLUNGSERKLAERUNG16_1,1");
  // The edition changes while the document is open, which shows that the lines are worked out at
  // each request.
  GetFall().m_Edition = Edition2012();
  EXPECT_TRUE(Zeilen(*doc16).empty()) << "an earlier edition prints through the earlier document";
}

TEST_F(BBW1DocumentTest, TheDocumentsPinsAreReleasedWhenItCloses) {
  Waehle(&BV());
  ORMIKBBW1Document* doc = Oeffne(RUNTIME_CLASS(LeereBBW1View), IDNO);
  // Exactly one pin: opening must not leave a second one behind that closing would not release.
  EXPECT_EQ(BV().GetPinCount(), 1) << "the document keeps its parent pinned";
  GetDesk().Close(doc);
  EXPECT_EQ(BV().GetPinCount(), 0);
}
