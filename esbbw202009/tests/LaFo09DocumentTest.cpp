// The document of the form LAFO09: the header texts by the date rule, the print entries and the set-up of a printed
// page, storing with the asset item.
#include <gtest/gtest.h>

#include "esbbw202009/tests/LaFo09Fixture.h"
#include "kvform32/CNDocInfo.h"
#include "kvform32/CNPageInfo.h"
#include "kvmodule/HostLog.h"
#include "records/ERBVermoegensgegenstand.h"

namespace {
using LaFo09DocumentTest = LaFo09Fixture;

// Collects the labels of the print entries in document order, so that a test can compare the whole
// list at once. A case without the set gives an empty vector.
std::vector<std::string> Eintraege(ORMIKBBW202009Document& doc) {
  CNPageInfo info;
  doc.GetDocPageInfo(info);
  std::vector<std::string> out;
  for (const CString& s : info.Pages()) out.push_back(s.str());
  return out;
}
}  // namespace

TEST_F(LaFo09DocumentTest, TheHeaderTakesTheFeststellungsTextsFrom2007AndTheCasesBefore) {
  // The boundary lies between 31.12.2006 and 01.01.2007, and a date that is not set counts as the
  // later side. In the first row the header shows the case's office while the record keeps "FA
  // Land". In the last two rows the record has no office, so the case's is shown and also written
  // into the record.
  struct Fall {
    PtDate stichtag;
    const char* festAmt;
    const char* amt;
    const char* akte;
    const char* festDanach;
  } faelle[] = {
      {PtDate(2006, 12, 31), "FA Land", "Finanzamt Musterstadt", "12/345", "FA Land"},
      {PtDate(2007, 1, 1), "FA Land", "FA Land", "AZ Land", "FA Land"},
      {PtDate(), "FA Land", "FA Land", "AZ Land", "FA Land"},
      {PtDate(2007, 1, 1), "", "Finanzamt Musterstadt", "12/345", "Finanzamt Musterstadt"},
      {PtDate(), "", "Finanzamt Musterstadt", "12/345", "Finanzamt Musterstadt"},
  };
  for (const Fall& f : faelle) {
    Hof().m_objBBW1.m_Finanzamt = f.festAmt;
    // The dereference looks at the first character, so an empty office also gets an empty file
    // number. Both texts are then taken from the same source within one row.
    Hof().m_objBBW1.m_Aktenzeichen = *f.festAmt ? "AZ Land" : "";
    // The form is opened anew in each pass, after the record's texts are set, because the header
    // is filled on opening.
    ORMIKBBW202009FormView& view = Open(&Hof(), f.stichtag);
    EXPECT_EQ(Text(view, 10091), f.amt) << f.stichtag.year << " " << f.festAmt;
    EXPECT_EQ(Text(view, 16210), f.akte) << f.stichtag.year << " " << f.festAmt;
    EXPECT_EQ(Hof().m_objBBW1.m_Finanzamt, f.festDanach) << "the Feststellung's own stay; empty ones are filled";
    GetDesk().DiscardAll();
  }
}

TEST_F(LaFo09DocumentTest, EachRecordIsAPrintEntryAndItsPageIsSetUpWithItsRecord) {
  // One record without a street and one with street and number, so both forms of the label appear:
  // "Dorf" and "Au, Weg 2". The sample's own two come first, which puts these at entries 2 and 3.
  ORMIKBBW202009* dorf = AddHof("Dorf");
  ORMIKBBW202009* au = AddHof("Au", "Weg", "2");
  ORMIKBBW202009FormView& view = Open(&Hof());
  ORMIKBBW202009Document& doc = Doc();
  EXPECT_EQ(Eintraege(doc),
            (std::vector<std::string>{"Musterhausen, Hauptweg 3", "Musterhausen, Seeweg 8", "Dorf", "Au, Weg 2"}));
  CNDocInfo info;
  doc.GetDocInfo(info);
  EXPECT_EQ(info.m_strTitle, "LaFo BBW20");
  // Eight pages although there are four records: the document info counts the pages of the form,
  // not pages times records.
  EXPECT_EQ(info.m_Pages.size(), 8u);

  HostLog::Clear();
  // Entry and page both count from 0: entry 2 is Dorf, and page 7 gives the key "LAFO09_8,8".
  doc.m_nDruckEintrag = 2;
  doc.m_nDruckSeite = 7;
  EXPECT_TRUE(doc.PrtSetupPage(2));
  EXPECT_EQ(doc.m_strDruckSchluessel, "LAFO09_8,8");
  EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{"ChangePage LAFO09_8,8 0"});
  // Binding a record to the form fills its empty office from the case. That makes the office a
  // trace of the binding: Dorf has it now, and Au, which was not printed, is still empty.
  EXPECT_EQ(dorf->m_objBBW1.m_Finanzamt, "Finanzamt Musterstadt") << "the third record was bound for its page";
  EXPECT_TRUE(au->m_objBBW1.m_Finanzamt.IsEmpty());
  EXPECT_EQ(doc.GetORMIKBBW202009(), &Hof()) << "and the document's own again afterwards";
  // Four entries run from 0 to 3, so 4 is the first index past the end. The call is refused and
  // the document keeps its own record.
  doc.m_nDruckEintrag = 4;
  EXPECT_FALSE(doc.PrtSetupPage(4));
  EXPECT_EQ(doc.GetORMIKBBW202009(), &Hof());

  // A case without the family's set has no entries and sets up no page.
  GetModul().SetOhneBBW202009Set(true);
  EXPECT_TRUE(Eintraege(doc).empty());
  doc.m_nDruckEintrag = 0;
  EXPECT_FALSE(doc.PrtSetupPage(0));
  EXPECT_EQ(doc.GetORMIKBBW202009(), &Hof());
  GetModul().SetOhneBBW202009Set(false);
  EXPECT_EQ(Text(view, 10100), "Musterhausen");
}

TEST_F(LaFo09DocumentTest, StoringWritesTheRecordThenItsAssetItemAndAFailureKeepsTheFormOpen) {
  // The cast is unchecked and relies on the set holding asset items; front() needs at least one
  // element, which the sample provides.
  auto* posten = static_cast<ERBVermoegensgegenstand*>(Hof().m_setVermoegensgegenstand.Elements().front());
  ORMIKBBW202009FormView& view = Open(&Hof());
  EXPECT_EQ(Doc().GetTitle(), "Land- und forstw. Grundbesitzwert - Musterhausen, Hauptweg 3 - ");
  TypeInto(view, 10100, "Neustadt");
  TypeInto(view, 15400, "2,5");
  EXPECT_TRUE(Doc().IsModified());

  // The record's store fails: the person is told, the asset item stays as stored, closing keeps the form.
  GetModul().SetStoreBBW202009Fails(true);
  User().ExpectMessageBox(ORMIKBBW202009Document::kNichtGespeichert, IDOK);
  PressButton(view, 10033);
  User().VerifyDone();
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(Gespeichert(*posten, "m_Bezeichnung"), PtValue::Of(std::string("Grundbesitzwert - Musterhausen,  Hauptweg 3")));
  // Closing a modified form tries to store once more, so the same failure brings the same message
  // a second time, and the document stays on the desk.
  User().ExpectMessageBox(ORMIKBBW202009Document::kNichtGespeichert, IDOK);
  GetDesk().CloseAll();
  User().VerifyDone();
  ASSERT_EQ(GetDesk().OpenDocuments().size(), 1u) << "nothing typed is lost";

  GetModul().SetStoreBBW202009Fails(false);
  // The log is cleared because the failed attempts came before. The single entry expected below
  // then belongs to this press alone.
  HostLog::Clear();
  PressButton(view, 10033);
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(HostLog::With("Provider StoreBBW202009"), std::vector<std::string>{"Provider StoreBBW202009"});
  EXPECT_EQ(Gespeichert(Hof(), "m_Ort"), PtValue::Of(std::string("Neustadt")));
  EXPECT_EQ(Gespeichert(Hof(), "m_FlaecheSeite1[0]"), PtValue::Of(2.5));
  EXPECT_EQ(Gespeichert(*posten, "m_Bezeichnung"), PtValue::Of(std::string("Grundbesitzwert - Neustadt,  Hauptweg 3")));
  GetDesk().CloseAll();
  EXPECT_TRUE(GetDesk().OpenDocuments().empty());

  // A form without a record stores nothing.
  ORMIKBBW202009FormView& leer = Open(nullptr);
  HostLog::Clear();
  // Without a record the result is 0, the same as after a successful store, so the form can still
  // be closed. The log shows that the provider was not called.
  EXPECT_EQ(Doc().OnStoreObject(), 0);
  PressButton(leer, 10033);
  EXPECT_TRUE(HostLog::With("Provider StoreBBW202009").empty());
}
