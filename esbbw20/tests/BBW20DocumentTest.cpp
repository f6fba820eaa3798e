// The document of the Land- und forstw. Grundbesitzwert of the law until 2008: opening by the Stichtag, the rent
// rows, the remaining term, titles, printing and storing.
#include <gtest/gtest.h>

#include "esbbw20/tests/BBW20Fixture.h"
#include "kvform32/CNDocInfo.h"
#include "kvform32/CNPageInfo.h"
#include "kvtax/TaskDebug.h"
#include "plivon/PlivonIntegration.h"
#include "records/ERBVermoegensgegenstand.h"

namespace {
using BBW20DocumentTest = BBW20Fixture;
// The digits are the positions in the old layout: three rows for the Wohnteil, then two for the
// Betriebswohnungen.
const std::vector<std::string> kFuenfZeilen = {"W0", "W1", "W2", "B3", "B4"};
// Rows 0 to 4 the Wohnteil, 5 to 8 the Betriebswohnungen: the old Betriebswohnungen stay the first two of theirs.
const std::vector<std::string> kNeunZeilen = {"W0", "W1", "W2", "", "", "B3", "B4", "", ""};
}  // namespace

// Opening picks the layout by date: up to the end of 2006 the old pages and five rows, from 2007
// the LAND pages and nine rows. An empty Stichtag is treated like 2007, and a date from 2009 opens
// nothing and leaves the record as it was.
TEST_F(BBW20DocumentTest, TheStichtagChoosesPageSetTaxOfficeAndRentRowsAndFrom2009NothingOpens) {
  struct Fall {
    PtDate stichtag;
    const char* layout;  // null: the form does not open
    const char* seite3;
    const char* finanzamt;
    const char* aktenzeichen;
    std::vector<std::string> zeilen;
  } faelle[] = {
      {PtDate(2006, 12, 31), "*BBW20_1.RRC", "ChangePage BBW20_3,3 1", "Finanzamt Musterstadt", "12/345", kFuenfZeilen},
      {PtDate(2007, 1, 1), "*LAND_1.RRC", "ChangePage LAND_3,3 1", "Finanzamt Musterstadt", "LF 7/08", kNeunZeilen},
      {PtDate(), "*LAND_1.RRC", "ChangePage LAND_3,3 1", "Finanzamt Musterstadt", "LF 7/08", kNeunZeilen},
      {PtDate(2010, 3, 15), nullptr, nullptr, nullptr, nullptr, kFuenfZeilen},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.stichtag.ToString());
    // A new farm per case, because opening can extend the rows for good and would spoil the
    // starting point of the next one.
    ORMIKBBW20* hof = NeuerHof();
    // The farm is stored by now, so a higher count after a refused opening could only come from
    // the opening.
    uint64_t vorher = GetFall().GetBase()->StoreCount();
    if (!f.layout)
      User().ExpectMessageBox("Der Land- und forstw. Grundbesitzwert nach dem Recht bis 2008 gilt nicht für den "
                              "Stichtag 15.03.2010. Für Stichtage ab dem 01.01.2009 gilt der Land- und forstw. "
                              "Grundbesitzwert nach dem Recht ab 2009.",
                              IDOK);
    ORMIKBBW20FormView* view = Open(hof, f.stichtag);
    EXPECT_EQ(Zeilen(*hof), f.zeilen);
    if (!f.layout) {
      EXPECT_EQ(view, nullptr);
      EXPECT_TRUE(GetDesk().OpenDocuments().empty());
      EXPECT_EQ(GetFall().GetBase()->StoreCount(), vorher) << "nothing stored";
      EXPECT_TRUE(hof->m_objBBW1->m_Finanzamt.IsEmpty());
      // There is no document in this case, and Doc() below would dereference null.
      continue;
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetLayoutName(), f.layout);
    EXPECT_EQ(Doc().GetTitle(), "Land- und forstw. Grundbesitzwert") << "the Wohnteil carries no data yet";
    EXPECT_EQ(Doc().m_Finanzamt.str(), f.finanzamt);
    EXPECT_EQ(Doc().m_Aktenzeichen.str(), f.aktenzeichen);
    // From 2007 the Feststellungserklärung takes the case's tax office where it has none.
    EXPECT_EQ(hof->m_objBBW1->m_Finanzamt.str(), f.aktenzeichen == std::string("12/345") ? "" : "Finanzamt Musterstadt");
    // Opening stores the rows it adds, so the person is not asked to save something they never
    // typed.
    EXPECT_FALSE(Doc().IsModified());
    // The rows opening added are in the case database with the record's list of them.
    for (auto* raum : hof->m_objWohnteil.m_setRaum.Elements()) EXPECT_TRUE(raum->IsStored());
    // Rows and the list of their ids are stored separately; a row missing from the list would be
    // lost on the next load.
    EXPECT_EQ(GespeicherteMitglieder(*hof, "m_objWohnteil.m_setRaum"), hof->m_objWohnteil.m_setRaum.Ids());
    // Clears what opening logged, so that only the page change of the button remains.
    HostLog::Clear();
    PressButton(*view, 10904);
    EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{f.seite3});
    GetDesk().CloseAll();
    // A second opening finds the 2007 layout and keeps it.
    Open(hof, f.stichtag);
    EXPECT_EQ(Zeilen(*hof), f.zeilen);
    GetDesk().CloseAll();
  }
}

// Fewer than nine rows are spread to the new positions. With W0, W1, W2, B3 the row at index 3
// moves to index 5, two empty rows fill the gap behind the Wohnteil, and three more bring the
// total to nine. Ten rows are neither moved nor cut.
TEST_F(BBW20DocumentTest, RowsAreAddedWhereTheSetHasThemAndNineOrMoreStayAsTheyAre) {
  struct Fall {
    std::vector<std::string> vorher, nachher;
  } faelle[] = {
      {{"W0", "W1", "W2"}, {"W0", "W1", "W2", "", "", "", "", "", ""}},
      {{"W0", "W1", "W2", "B3"}, {"W0", "W1", "W2", "", "", "B3", "", "", ""}},
      {{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}},
  };
  for (const Fall& f : faelle) {
    // Built without NeuerHof, which would add its own five rows.
    ORMIKBBW20* hof = MusterFall::LandUndForstBis2008(GetFall());
    for (const std::string& name : f.vorher) {
      auto* raum = NeuerDatensatz<ORMIKRaum>(GetFall().GetBase());
      raum->m_Angabe1Text = name;
      hof->m_objWohnteil.m_setRaum.Append(raum);
    }
    // The starting rows are stored first, so opening works on a record the case database already
    // knows.
    ASSERT_EQ(FallModul::StoreDeep(hof), 0);
    ASSERT_NE(Open(hof), nullptr);
    EXPECT_EQ(Zeilen(*hof), f.nachher);
    GetDesk().CloseAll();
  }
}

// A failed store does not undo the added rows. They stay in the form, which remains modified, so
// that a later close can store them.
TEST_F(BBW20DocumentTest, AStoreThatFailsWhileOpeningIsToldAndTheFormStaysModified) {
  GetModul().SetStoreFails(true);
  User().ExpectMessageBox(ORMIKBBW20Document::kNichtGespeichert, IDOK);
  ASSERT_NE(Open(&Hof()), nullptr);
  EXPECT_EQ(Zeilen(Hof()), kNeunZeilen) << "the rows are in the form all the same";
  EXPECT_TRUE(Doc().IsModified());
  GetModul().SetStoreFails(false);
  // With the store working again, closing writes what opening could not.
  EXPECT_TRUE(GetDesk().Close(&Doc()));
  EXPECT_EQ(GespeicherteMitglieder(Hof(), "m_objWohnteil.m_setRaum"), Hof().m_objWohnteil.m_setRaum.Ids());
}

// A term in years is turned into an end date and then set to 0, so that only one of the two holds
// the information: 30 years from 15.03.2008 end on 15.03.2038. An end that is already there wins
// and leaves the term alone, as does a missing Stichtag.
TEST_F(BBW20DocumentTest, ARemainingTermBecomesItsEndOnlyWithAStichtagAndWithoutAnEnd) {
  struct Fall {
    PtDate stichtag;
    uint32_t jahre;
    // One year from 29.02.2008 ends on 28.02.2009, because 2009 has no 29 February. 65535 years
    // would lead to the year 67543, so nothing is converted.
    PtDate ende, endeDanach;
    uint32_t jahreDanach;
  } faelle[] = {
      {PtDate(2008, 3, 15), 30, PtDate(), PtDate(2038, 3, 15), 0},
      {PtDate(2008, 2, 29), 1, PtDate(), PtDate(2009, 2, 28), 0},
      {PtDate(2008, 3, 15), 30, PtDate(2050, 1, 1), PtDate(2050, 1, 1), 30},
      {PtDate(), 30, PtDate(), PtDate(), 30},
      // Beyond any year a date holds: no end, and the term stays.
      {PtDate(2008, 3, 15), 65535, PtDate(), PtDate(), 65535},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.stichtag.ToString() + " " + std::to_string(f.jahre));
    // The same record serves the whole table, so both fields are set anew before each opening.
    Hof().m_objErbbaurecht.m_LaufzeitJahre = f.jahre;
    Hof().m_objErbbaurecht.m_Ende = f.ende;
    ASSERT_NE(Open(&Hof(), f.stichtag), nullptr);
    EXPECT_EQ(Hof().m_objErbbaurecht.m_Ende, f.endeDanach);
    EXPECT_EQ(Hof().m_objErbbaurecht.m_LaufzeitJahre, f.jahreDanach);
    GetDesk().DiscardAll();
  }
}

// Follows the title from opening through four choices of the kind. Each change must reach the host
// exactly once, with the old and the new title.
TEST_F(BBW20DocumentTest, TheTitlesNameTheKindOfProperty) {
  KVUTIL::SetEmbedded(true);
  SetCurrentPlivonDocumentId("DOC-20");
  // Without data in the Wohnteil the title would be the plain name of the form, with neither place
  // nor kind.
  Hof().m_objWohnteil.m_Belegt = 1;
  ORMIKBBW20FormView* view = Open(&Hof());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Doc().GetTitle(), "Land- und forstw. Grundbesitzwert - Musterstadt, Feldweg 3 - Bebautes Grundstück");
  struct Fall {
    UINT marke;  // 0: none ticked
    const char* titel;
  } faelle[] = {{22190, "Anlage Grundbesitzwert - Bebautes Grundstück"},
                {22195, "Anlage Grundbesitzwert - Grundstück im Zustand der Bebauung"},
                {22200, "Anlage Grundbesitzwert - Anderes Grundstück"},
                {0, "Anlage Grundbesitzwert - "}};
  for (const Fall& f : faelle) {
    // The old title is read before the dialog, since the host's message names it; from the second
    // case on it is the title the previous case left.
    std::string alt = Doc().GetTitle().str();
    HostLog::Clear();
    Grundbesitz(*view, [&](CDialog& d) {
      auto& form = dynamic_cast<CNFormBase&>(d);
      // A click toggles, so existing ticks are removed first. Otherwise clicking the kind that is
      // already ticked would clear it.
      for (UINT id : {22190u, 22195u, 22200u})
        if (form.GetXItemMark(id)) ClickOn(d, id);
      if (f.marke) ClickOn(d, f.marke);
      PressButton(d, IDOK);
    });
    EXPECT_EQ(Doc().GetTitle(), f.titel);
    EXPECT_EQ(HostLog::With("DocumentNameChanged"),
              std::vector<std::string>{"DocumentNameChanged DOC-20 \"" + alt + "\" \"" + f.titel + "\""});
  }
  // The last case leaves no kind ticked, so 0 is what the database must hold, although the form
  // itself has not been saved.
  EXPECT_EQ(Gespeichert(Hof(), "m_Bebauung"), PtValue::Of(int64_t{0})) << "stored at once";
}

// Printing covers the whole set and not just the open record. The entries are the records by
// address, the pages are the four of the form.
TEST_F(BBW20DocumentTest, PrintEntriesAndPagesOfEveryRecordByTheLaw) {
  ORMIKBBW20* ohneStrasse = NeuerHof();
  ohneStrasse->m_Ort = "Dorf";
  // An empty street must leave no comma behind: the entry reads Dorf.
  ohneStrasse->m_Strasse = "";
  struct Fall {
    PtDate stichtag;
    const char* seite;
  } faelle[] = {{PtDate(2006, 12, 31), "ChangePage BBW20_2,2 0"}, {PtDate(2007, 1, 1), "ChangePage LAND_2,2 0"}};
  for (const Fall& f : faelle) {
    ASSERT_NE(Open(&Hof(), f.stichtag), nullptr);
    CNDocInfo info;
    Doc().GetDocInfo(info);
    EXPECT_EQ(info.m_strTitle, "LaFo BBW20");
    EXPECT_EQ(info.m_Pages, (std::vector<CString>{"Seite 1", "Seite 2", "Seite 3", "Seite 4"}));
    CNPageInfo zeilen;
    Doc().GetDocPageInfo(zeilen);
    EXPECT_EQ(zeilen.Pages(), (std::vector<CString>{"Musterstadt, Feldweg 3", "Dorf"}));
    HostLog::Clear();
    // Entry and page count from zero, so 1 and 1 mean the second record and its second page.
    Doc().m_nDruckEintrag = 1;
    Doc().m_nDruckSeite = 1;
    EXPECT_TRUE(Doc().PrtSetupPage(0));
    EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{f.seite});
    // Setting up a page of another record must not leave the document on that record, or later
    // input would go to the wrong farm.
    EXPECT_EQ(Doc().GetORMIKBBW20(), &Hof()) << "the document keeps its record";
    // With two records the valid entries are 0 and 1.
    Doc().m_nDruckEintrag = 2;
    EXPECT_FALSE(Doc().PrtSetupPage(0)) << "no third record";
    EXPECT_EQ(Doc().GetORMIKBBW20(), &Hof());
    GetDesk().CloseAll();
  }
  // Without a module there is no set: no entries, no page.
  ORMIKBBW20Document ohneModul;
  // The module pointer is cleared by hand, so both calls have to cope without a set to read from.
  ohneModul.m_objApp = nullptr;
  CNPageInfo keine;
  ohneModul.GetDocPageInfo(keine);
  EXPECT_TRUE(keine.Pages().empty());
  ohneModul.m_nDruckEintrag = 0;
  EXPECT_FALSE(ohneModul.PrtSetupPage(0));
}

// First the store that works, then the one the case database refuses, from the dialog, from the
// store button and from closing. What was typed has to survive each refusal until a store
// succeeds.
TEST_F(BBW20DocumentTest, StoringStoresRecordAndAssetItemAndAFailureKeepsTheFormOpen) {
  // Set before opening, so that the constructor's line is among those collected.
  SetTaskDebugLevel(1);
  ORMIKBBW20FormView* view = Open(&Hof());
  ASSERT_NE(view, nullptr);
  ERBVermoegensgegenstand* posten = Hof().m_setVermoegensgegenstand.At(0);
  Grundbesitz(*view, [](CDialog& d) {
    TypeInto(d, 22235, "250.000");
    PressButton(d, IDOK);
  });
  // OK in the dialog does not make the form count as saved; that takes the store button.
  EXPECT_TRUE(Doc().IsModified());
  HostLog::Clear();
  PressButton(*view, 10033);
  EXPECT_EQ(HostLog::With("Provider StoreBBW20").size(), 1u);
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(Gespeichert(Hof(), "m_GrundbesitzwertManuell"), PtValue::Of(250000.0));
  EXPECT_NE(Gespeichert(*posten, "m_Bezeichnung"), PtValue::Null()) << "the asset item is stored with it";
  // The comparison covers the whole text, including the number after the file name, so a change to
  // that number in the document's trace has to be made here too.
  EXPECT_EQ(TaskDebugLines().front(), "esbbw20/src/esbbw20d, 61: ORMIKBBW20Document\n");
  EXPECT_EQ(TaskDebugLines().back(), "esbbw20/src/esbbw20d, 200: ORMIKBBW20Document::OnStoreObject\n");

  // The case database refuses: the person is told, the asset item is not stored, the form stays modified and open.
  GetModul().SetStoreFails(true);
  // The dialog's OK stores at once, so the refusal is already told here, before the store button
  // is pressed.
  Grundbesitz(
      *view,
      [](CDialog& d) {
        TypeInto(d, 22235, "300.000");
        PressButton(d, IDOK);
      },
      ORMIKBBW20Document::kNichtGespeichert);
  // Read after the dialog, so the comparison concerns the store button alone. An unchanged count
  // means that neither the record nor the asset item was written.
  uint64_t vorher = GetFall().GetBase()->StoreCount();
  User().ExpectMessageBox(ORMIKBBW20Document::kNichtGespeichert, IDOK);
  PressButton(*view, 10033);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(GetFall().GetBase()->StoreCount(), vorher);
  User().ExpectMessageBox(ORMIKBBW20Document::kNichtGespeichert, IDOK);
  // The close is refused, so the document still exists and Doc() stays valid for the next attempt.
  EXPECT_FALSE(GetDesk().Close(&Doc())) << "closing keeps what was typed";
  GetModul().SetStoreFails(false);
  EXPECT_TRUE(GetDesk().Close(&Doc()));
  EXPECT_EQ(Gespeichert(Hof(), "m_GrundbesitzwertManuell"), PtValue::Of(300000.0));
  // A successful close destroys the document, which writes the last trace line. Doc() must not be
  // used from here on.
  EXPECT_EQ(TaskDebugLines().back(), "esbbw20/src/esbbw20d, 72: ~ORMIKBBW20Document\n");
}

// A form can open with no record behind it. Storing then reports success with nothing written, and
// OK in the dialog leaves the plain title.
TEST_F(BBW20DocumentTest, AFormWithoutRecordStoresNothing) {
  ORMIKBBW20FormView* view = Open(nullptr);
  ASSERT_NE(view, nullptr);
  // 0 is the success value; anything else would keep the form from closing.
  EXPECT_EQ(Doc().OnStoreObject(), 0);
  User().ExpectDialog("Auswahl des Grundbesitzes", [](CDialog& d) { PressButton(d, IDOK); });
  PressButton(*view, 10441);
  EXPECT_EQ(Doc().GetTitle(), "Land- und forstw. Grundbesitzwert");
  EXPECT_TRUE(GetDesk().Close(&Doc()));
}

// The search goes by record: null while no form is open, the document for the record it shows, and
// null again for another record of the same case.
TEST_F(BBW20DocumentTest, TheOpenFormOfARecordIsFound) {
  EXPECT_EQ(GetModul().GetOpenBBW20Document(&Hof()), nullptr);
  // A null record is a permitted question and finds nothing.
  EXPECT_EQ(GetModul().GetOpenBBW20Document(nullptr), nullptr);
  ASSERT_NE(Open(&Hof()), nullptr);
  EXPECT_EQ(GetModul().GetOpenBBW20Document(&Hof()), &Doc());
  EXPECT_EQ(GetModul().GetOpenBBW20Document(NeuerHof()), nullptr);
}
