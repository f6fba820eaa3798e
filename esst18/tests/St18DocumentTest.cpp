// The document of the Anlage Anteilsbewertung: master data and title, keys, printing, storing.
#include <gtest/gtest.h>

#include "esst18/src/ORMIKSt18StammDialog.h"
#include "esst18/tests/St18Fixture.h"
#include "kvdoc/CTDocMsg.h"
#include "kvform32/CNDocInfo.h"
#include "kvform32/CNPageInfo.h"
#include "kvtax/TaskDebug.h"
#include "plivon/PlivonIntegration.h"
#include "records/Anteilscodes.h"
#include "records/ERBVermoegensgegenstand.h"

namespace {
// Checks the document behind the form: its title and method from the master data, the page keys
// for screen and print, and storing with its failures. Stamm() plays the master data dialog,
// leaving exactly the wanted marks ticked. SetStoreFails() makes the case database refuse, and a
// test switches it off again before it expects closing to succeed. What was really written is read
// with Gespeichert() or counted with StoreCount(), apart from the values in memory.
class St18DocumentTest : public St18Fixture {
 protected:
  // The person opens the master data from the form, ticks the marks and ends the dialog with the button.
  void Stamm(ORMIKSt18FormView& view, std::vector<UINT> ticks, UINT button = IDOK, const char* meldung = nullptr) {
    User().ExpectDialog("Art der Ermittlung des gemeinen Werts", [=](CDialog& d) {
      auto& f = dynamic_cast<CNFormBase&>(d);
      // A click on a set mark clears it, so the marks shown from the record are removed first;
      // otherwise ticking the current method would switch it off.
      for (UINT id : {22150u, 22155u, 22160u})
        if (f.GetXItemMark(id)) ClickOn(d, id);
      for (UINT id : ticks) ClickOn(d, id);
      PressButton(d, button);
    });
    // Queued behind the dialog, because a failed store is told after the dialog has ended, still
    // within the button press.
    if (meldung) User().ExpectMessageBox(meldung, IDOK);
    PressButton(view, 10441);
  }
};
}  // namespace

TEST_F(St18DocumentTest, StammSetsTheMethodAndTheTitleWithoutTheCompany) {
  // Title changes are reported to the host when the program runs embedded, under the document id
  // set next.
  KVUTIL::SetEmbedded(true);
  SetCurrentPlivonDocumentId("DOC-18");
  ORMIKSt18FormView& view = Open(&Holz());
  EXPECT_EQ(Doc().GetTitle(), "Anlage Anteilsbewertung - Muster Holz GmbH- Schätzung des gemeinen Werts");
  struct Fall {
    std::vector<UINT> ticks;
    int32_t art;
    const char* title;
    // False for the second case: it repeats the method of the first, the title stays the same and
    // nothing is reported.
    bool gemeldet;
  } faelle[] = {
      {{22150}, ArtDerErmittlung::Verkaeufe, "Anlage Anteilsbewertung - Wertermittlung aus Verkäufen", true},
      {{22150}, ArtDerErmittlung::Verkaeufe, "Anlage Anteilsbewertung - Wertermittlung aus Verkäufen", false},
      {{22155}, ArtDerErmittlung::Neugruendung, "Anlage Anteilsbewertung - Wertermittlung bei Neugründungen", true},
      {{22160}, ArtDerErmittlung::Schaetzung, "Anlage Anteilsbewertung - Schätzung des gemeinen Werts", true},
      {{}, 0, "Anlage Anteilsbewertung - ", true},
      {{22160, 22150}, ArtDerErmittlung::Schaetzung, "Anlage Anteilsbewertung - Schätzung des gemeinen Werts", true},
  };
  for (const Fall& f : faelle) {
    // Read before the dialog, because the report names the old title as well as the new one.
    std::string alt = Doc().GetTitle().str();
    HostLog::Clear();
    Stamm(view, f.ticks);
    // The last case clicks 22160 and then 22150, yet Schaetzung is expected: the position among
    // the three marks decides, not the order of the clicks.
    EXPECT_EQ(Holz().m_ArtDerErmittlung, f.art) << f.title << ": the last ticked method wins";
    EXPECT_EQ(Doc().GetTitle(), f.title);
    std::vector<std::string> gemeldet;
    if (f.gemeldet) gemeldet.push_back("DocumentNameChanged DOC-18 \"" + alt + "\" \"" + f.title + "\"");
    EXPECT_EQ(HostLog::With("DocumentNameChanged"), gemeldet) << f.title;
    // The broadcast goes out even when the title does not change, as the second case shows.
    EXPECT_EQ(HostLog::With("NotifyAllDocs"), std::vector<std::string>{"NotifyAllDocs 15"});
  }
  EXPECT_EQ(Gespeichert(Holz(), "m_ArtDerErmittlung"), PtValue::Of(int64_t{ArtDerErmittlung::Schaetzung}))
      << "stored at once";

  // Not embedded: no report. Cancel changes nothing.
  KVUTIL::SetEmbedded(false);
  HostLog::Clear();
  Stamm(view, {22155});
  EXPECT_TRUE(HostLog::With("DocumentNameChanged").empty());
  Stamm(view, {22150}, IDCANCEL);
  EXPECT_EQ(Holz().m_ArtDerErmittlung, ArtDerErmittlung::Neugruendung);
}

TEST_F(St18DocumentTest, TheMasterDataShowWhatIsStoredAndAFailingStoreIsTold) {
  ORMIKSt18FormView& view = Open(&Holz());
  Holz().m_AngabeEinfluss = 1;
  // 22165 sets m_Angabe1 to 1, and 22132 turns m_AngabeEinfluss from 1 to 0.
  Stamm(view, {22155, 22165, 22132});
  EXPECT_EQ(Holz().m_ArtDerErmittlung, ArtDerErmittlung::Neugruendung);
  EXPECT_EQ(Holz().m_Angabe1, 1);
  EXPECT_EQ(Holz().m_AngabeEinfluss, 0);
  // Scripted directly, because Stamm() would clear the three marks that are to be seen as the
  // dialog opens.
  User().ExpectDialog("Art der Ermittlung des gemeinen Werts", [&](CDialog& d) {
    auto& f = dynamic_cast<CNFormBase&>(d);
    EXPECT_FALSE(f.GetXItemMark(22150));
    EXPECT_TRUE(f.GetXItemMark(22155)) << "opening again shows 22155 only";
    EXPECT_FALSE(f.GetXItemMark(22160));
    EXPECT_TRUE(f.GetXItemMark(22165));
    EXPECT_FALSE(f.GetXItemMark(22130));
    EXPECT_TRUE(f.GetXItemMark(22132));
    EXPECT_EQ(d.GetDefID(), static_cast<UINT>(IDOK));
    PressButton(d, IDCANCEL);
  });
  PressButton(view, 10441);

  // A new document starts unmodified, so the flag checked below comes from the failed store.
  GetDesk().CloseAll();
  ORMIKSt18FormView& wieder = Open(&Holz());
  EXPECT_FALSE(Doc().IsModified());
  GetModul().SetStoreFails(true);
  Stamm(wieder, {22160}, IDOK, ORMIKSt18Document::kNichtGespeichert);
  EXPECT_TRUE(Doc().IsModified()) << "what the dialog changed is stored on closing";
  GetModul().SetStoreFails(false);
  // Once storing works again, closing writes the method that the dialog had left in the record.
  EXPECT_TRUE(GetDesk().Close(&Doc()));
  EXPECT_EQ(Gespeichert(Holz(), "m_ArtDerErmittlung"), PtValue::Of(int64_t{ArtDerErmittlung::Schaetzung}));
}

TEST_F(St18DocumentTest, TheMasterDataReloadPageFourOfAnOpenFormAndNoOtherPage) {
  ORMIKSt18FormView& view = Open(&Holz());
  GoTo(view, 4);
  EXPECT_EQ(Text(view, 22125), "679,00");
  // The master data of a new record (no document): the broadcast reaches the open form.
  ORMIKSt18 neu(nullptr);
  // Changed behind the open form, so the page shows the new values only if it is loaded again:
  // 22125 goes from 679,00 to 1,00.
  Holz().m_Angabe1 = 1;
  Holz().m_GemeinerWert = 1;
  User().ExpectDialog("Art der Ermittlung des gemeinen Werts", [](CDialog& d) { PressButton(d, IDOK); });
  ORMIKSt18StammDialog(&neu, nullptr).DoModal();
  EXPECT_EQ(Text(view, 21745), "0,00") << "page 4 loaded again";
  EXPECT_EQ(Text(view, 22125), "1,00");

  GoTo(view, 1);
  // Empties the item on the page but not in the record. Loading page 1 again would bring the name
  // back.
  view.SetFormItemText(10093, "");
  User().ExpectDialog("Art der Ermittlung des gemeinen Werts", [](CDialog& d) { PressButton(d, IDOK); });
  ORMIKSt18StammDialog(&neu, nullptr).DoModal();
  EXPECT_EQ(Text(view, 10093), "") << "another page is not loaded";
}

TEST_F(St18DocumentTest, KeysByLawAndThePrintEntriesOfEveryRecord) {
  AddSt18("Zweite AG");
  // The Stichtag picks the key: up to 31 December 2006 it is ERB18, from 1 January 2007 ERB18N,
  // and an empty date counts as the newer law.
  struct Fall {
    PtDate stichtag;
    const char* seite;
    const char* druck;
  } faelle[] = {{PtDate(2006, 12, 31), "ChangePage ERB18_3,3 1", "ChangePage erb18_2,2 0"},
                {PtDate(2007, 1, 1), "ChangePage ERB18N_3,3 1", "ChangePage erb18n_2,2 0"},
                {PtDate(), "ChangePage ERB18N_3,3 1", "ChangePage erb18n_2,2 0"}};
  for (const Fall& f : faelle) {
    ORMIKSt18FormView& view = Open(&Holz(), f.stichtag);
    HostLog::Clear();
    GoTo(view, 3);
    EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{f.seite});
    HostLog::Clear();
    // Entry and page count from 0: entry 1 is "Zweite AG" and page 1 gives the key ending in 2,2.
    // With two records, entry 2 is past the end and is refused.
    Doc().m_nDruckEintrag = 1;
    Doc().m_nDruckSeite = 1;
    EXPECT_TRUE(Doc().PrtSetupPage(0));
    EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{f.druck});
    EXPECT_EQ(Doc().GetORMIKSt18(), &Holz()) << "the document keeps its record";
    Doc().m_nDruckEintrag = 2;
    EXPECT_FALSE(Doc().PrtSetupPage(0)) << "no third record";
    EXPECT_EQ(Doc().GetORMIKSt18(), &Holz());
    GetDesk().CloseAll();
  }
  Open(&Holz());
  CNDocInfo info;
  Doc().GetDocInfo(info);
  EXPECT_EQ(info.m_strTitle, "Anteilsbewertung St18");
  EXPECT_EQ(info.m_Pages, (std::vector<CString>{"Seite 1", "Seite 2", "Seite 3", "Seite 4"}));
  CNPageInfo pages;
  Doc().GetDocPageInfo(pages);
  // The page info lists one print entry per record, while the document info above lists the pages
  // of the form.
  EXPECT_EQ(pages.Pages(), (std::vector<CString>{"Muster Holz GmbH", "Zweite AG"}));
}

TEST_F(St18DocumentTest, StoringStoresRecordAndAssetItemAndAFailureKeepsTheFormOpen) {
  SetTaskDebugLevel(1);
  ORMIKSt18FormView& view = Open(&Holz());
  // The asset item carries a name made from the record's, "Anteilsbewertung - " and the
  // Bezeichnung, so storing has to write both.
  ERBVermoegensgegenstand* posten = Holz().m_setVermoegensgegenstand.At(0);
  TypeInto(view, 10093, "Muster Holz und Leim GmbH");
  HostLog::Clear();
  PressButton(view, 10033);
  EXPECT_EQ(HostLog::With("Provider StoreSt18").size(), 1u);
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(Gespeichert(Holz(), "m_Bezeichnung"), PtValue::Of(std::string("Muster Holz und Leim GmbH")));
  EXPECT_EQ(Gespeichert(*posten, "m_Bezeichnung"),
            PtValue::Of(std::string("Anteilsbewertung - Muster Holz und Leim GmbH")));
  EXPECT_EQ(TaskDebugLines().front(), "esst18/src/esst18d, 50: ORMIKSt18Document\n");
  EXPECT_EQ(TaskDebugLines().back(), "esst18/src/esst18d, 180: ORMIKSt18Document::OnStoreObject\n");

  // The case database refuses: the person is told, the asset item is not stored, the form stays modified and open.
  TypeInto(view, 10093, "Holz AG");
  GetModul().SetStoreFails(true);
  uint64_t vorher = GetFall().GetBase()->StoreCount();
  User().ExpectMessageBox(ORMIKSt18Document::kNichtGespeichert, IDOK);
  PressButton(view, 10033);
  EXPECT_TRUE(Doc().IsModified());
  // An unchanged count shows that the asset item is not written once the record itself has been
  // refused.
  EXPECT_EQ(GetFall().GetBase()->StoreCount(), vorher);
  // Closing tries to store again, so the same message needs a second expectation.
  User().ExpectMessageBox(ORMIKSt18Document::kNichtGespeichert, IDOK);
  EXPECT_FALSE(GetDesk().Close(&Doc())) << "closing keeps what was typed";
  GetModul().SetStoreFails(false);
  EXPECT_TRUE(GetDesk().Close(&Doc()));
  EXPECT_EQ(Gespeichert(*posten, "m_Bezeichnung"), PtValue::Of(std::string("Anteilsbewertung - Holz AG")));
  // The last trace line comes from the destructor, which shows that closing really destroyed the
  // document.
  EXPECT_EQ(TaskDebugLines().back(), "esst18/src/esst18d, 58: ~ORMIKSt18Document\n");
}

TEST_F(St18DocumentTest, AFormWithoutRecordStoresNothingAndDoesNothing) {
  ORMIKSt18FormView& view = Open(nullptr);
  EXPECT_EQ(Doc().GetTitle(), "Anlage Anteilsbewertung - ");
  // Typing, ticking, the master data, changing pages and closing must all leave this count as it
  // is.
  uint64_t vorher = GetFall().GetBase()->StoreCount();
  TypeInto(view, 10093, "Niemand");
  TypeInto(view, 21605, "25");
  ClickOn(view, 21610);
  EXPECT_EQ(Doc().OnStoreObject(), 0);
  User().ExpectDialog("Art der Ermittlung des gemeinen Werts", [](CDialog& d) { PressButton(d, IDOK); });
  PressButton(view, 10441);
  EXPECT_EQ(Doc().GetTitle(), "Anlage Anteilsbewertung - ");
  for (int page : {2, 3, 4}) GoTo(view, page);
  EXPECT_TRUE(GetDesk().Close(&Doc()));
  EXPECT_EQ(GetFall().GetBase()->StoreCount(), vorher);
}

TEST_F(St18DocumentTest, ARecordWithoutAcquirersOffersTheTakeoverAtEveryOpening) {
  ORMIKSt18* neu = AddSt18("Neue GmbH");
  // Queued before Open, because the question comes while the form opens. After No the set is still
  // empty, so the next opening asks again.
  User().ExpectMessageBox(kUebernahme, IDNO);
  Open(neu);
  EXPECT_EQ(neu->m_setErwerber.GetNum(), 0);
  EXPECT_FALSE(Doc().IsModified());
  GetDesk().CloseAll();

  User().ExpectMessageBox(kUebernahme, IDYES);
  Open(neu);
  ASSERT_EQ(neu->m_setErwerber.GetNum(), 1);
  EXPECT_EQ(neu->m_setErwerber.At(0)->m_Name, "Erbe");
  EXPECT_TRUE(neu->m_setErwerber.At(0)->IsStored());
  EXPECT_EQ(GespeicherteMitglieder(*neu, "m_setErwerber"), 1u)
      << "the record is stored with its new acquirer";
  // The document counts as modified although the takeover has already stored the record.
  EXPECT_TRUE(Doc().IsModified());
  GetDesk().CloseAll();

  Open(neu);  // acquirers there: no question
  GetDesk().CloseAll();
  // With nobody in the main return the question still comes, and Yes adds no acquirer.
  GetFall().m_Erwerber.clear();
  ORMIKSt18* leer = AddSt18("Ohne Erben KG");
  User().ExpectMessageBox(kUebernahme, IDYES);
  Open(leer);
  EXPECT_EQ(leer->m_setErwerber.GetNum(), 0) << "the main return has none";
}
