/*
 * Tests the Einlageblatt document and its selection dialogs without a real form: which layout and
 * print key the law gives, which print lines exist, how rent rows are padded, and what happens
 * when storing, deleting or adding a building. Open sets the current property and building index
 * in the module object and opens a document with an empty view, while Auswahl runs the modal
 * selection with a script that plays the person. Expected dialogs and message boxes are queued
 * before the step that raises them, because that step does not return until they are answered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "esbbw2a/src/ORMIKBBW2aAuswahlDialog.h"
#include "esbbw2a/src/ORMIKBBW2aDocument.h"
#include "frame/grundbesitz/ORMIKBBW2aAuswahlGebaeudeklasseDialog.h"
#include "frame/ORMIKFormView.h"
#include "kvform32/CNDocInfo.h"
#include "kvform32/CNPageInfo.h"
#include "kvmodule/HostLog.h"
#include "kvutil/HostStrings.h"
#include "mfc/DocumentRegistry.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

// A form view that exchanges nothing, for tests of the document and its dialogs alone.
class LeereEinlageblattView : public ORMIKFormView {
  // The desk creates the view from its runtime class, which in MFC needs the dynamic creation
  // macros here and below.
  DECLARE_DYNCREATE(LeereEinlageblattView)
};
IMPLEMENT_DYNCREATE(LeereEinlageblattView, ORMIKFormView)

namespace {

class EinlageblattTest : public ModulFixture {
 protected:
  // The selection pins what it lists while it lives.
  void TearDown() override {
    m_auswahl.reset();
    ModulFixture::TearDown();
  }
  // A further property of the case with `gebaeude` buildings (the main building counted), each with `zeilen`
  // rent rows, stored.
  ORMIKBBW2* Grundstueck(const char* ort, const char* strasse, const char* nr, int gebaeude, int zeilen = 0) {
    ORMIKBBW2* rec = nullptr;
    GetModul().NewBBW2(rec);
    rec->m_Ort = ort;
    rec->m_Strasse = strasse;
    rec->m_Hausnummer = nr;
    // The first building is the main one and has no sheet. A property with 3 buildings therefore
    // has two sheets, at index 1 and 2.
    for (int g = 0; g < gebaeude; ++g) {
      auto* haus = NeuerDatensatz<ORMIKGebaeude>(GetFall().GetBase());
      for (int z = 0; z < zeilen; ++z) haus->m_setRaum.Append(NeuerDatensatz<ORMIKRaum>(GetFall().GetBase()));
      rec->m_setGebaeude.Append(haus);
    }
    // Rooms and buildings are stored together with the property before a sheet opens, so what a
    // test finds unstored or modified later comes from the sheet.
    FallModul::StoreDeep(rec);
    return rec;
  }
  // Nothing is checked here on purpose of the tests below: they also pass a null property or an
  // index without a building, and the document has to open all the same.
  ORMIKBBW2aDocument* Open(ORMIKBBW2* rec, int gebaeude) {
    GetModul().m_objAktBBW2 = rec;
    GetModul().m_AktGebaeudeIndex = gebaeude;
    auto* doc = dynamic_cast<ORMIKBBW2aDocument*>(
        GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2aDocument), RUNTIME_CLASS(LeereEinlageblattView)));
    EXPECT_NE(doc, nullptr);
    return doc;
  }
  void SetStichtag(const PtDate& d) { GetFall().m_Stamm.m_Stichtag = d; }
  // The sample property that is already in the case before a test adds its own. It stays at
  // position 0, so added ones start at 1.
  ORMIKBBW2* Muster() { return GetModul().GetBBW2Set()->At(0); }

  // Runs the selection as the module object does.
  int Auswahl(ScriptedUser::DialogScript script, ORMIKBBW2aAuswahlDialog** out = nullptr) {
    // Kept in a member so that the dialog outlives DoModal and a test can read the chosen property
    // and building from it. The next call replaces it, which ends the life of a pointer handed out
    // before.
    m_auswahl = std::make_unique<ORMIKBBW2aAuswahlDialog>("*ERB12AW.RRC", &GetDesk().GetMainWnd(),
                                                          GetModul().GetBBW2Set());
    // The script must be queued first, since DoModal does not return until the script has ended
    // the dialog.
    User().ExpectDialog("Auswahl Anlage Grundstückswert", std::move(script));
    int result = static_cast<int>(m_auswahl->DoModal());
    if (out) *out = m_auswahl.get();
    return result;
  }
  std::unique_ptr<ORMIKBBW2aAuswahlDialog> m_auswahl;
  static std::vector<std::string> Zeilen(CNFormBase& form) {
    std::vector<std::string> out;
    CListBox list = form.GetListBox(20010);
    for (int i = 0; i < list.GetCount(); ++i) out.emplace_back(list.GetText(i).GetString());
    return out;
  }
};

}  // namespace

TEST_F(EinlageblattTest, FormKeysByTheLawAndTheEdition) {
  ORMIKBBW2* rec = Grundstueck("Neustadt", "Lindenweg", "3", 2);
  // The dates sit on the last day of a form's range where there is one: 31.12.2008 still gives the
  // 2007 form and 31.12.2006 the one before it. From 2009, and with an empty date, the edition
  // picks between EINLAGEBLATT and EINLAGEBLATT12.
  struct Case {
    PtDate stichtag;
    std::vector<int> edition;
    const char* key;
    const char* druck;
  } cases[] = {
      {PtDate(2010, 3, 15), {3, 7, 91, 0}, "EINLAGEBLATT12", "EINLAGEBLATT12_2,2"},
      {PtDate(2010, 3, 15), {3, 0, 0, 0}, "EINLAGEBLATT", "EINLAGEBLATT_2,2"},
      {PtDate(), {3, 0, 0, 0}, "EINLAGEBLATT", "EINLAGEBLATT_2,2"},
      {PtDate(2008, 12, 31), {3, 7, 91, 0}, "BBW2aN", "BBW2aN_2,2"},
      {PtDate(2006, 12, 31), {3, 7, 91, 0}, "BBW2aE", "BBW2aE_2,2"},
      {PtDate(2001, 12, 31), {3, 7, 91, 0}, "BBW2aD", "BBW2aD_2,2"},
  };
  for (const Case& c : cases) {
    SetStichtag(c.stichtag);
    GetFall().m_Edition = c.edition;
    ORMIKBBW2aDocument* doc = Open(rec, 1);
    EXPECT_EQ(doc->GetFormularKey(), c.key) << c.stichtag.ToString();
    HostLog::Clear();
    doc->m_nDruckEintrag = 0;
    // Pages count from 0, while the key counts from 1, so this asks for the second page and gives
    // "_2,2".
    doc->m_nDruckSeite = 1;
    EXPECT_TRUE(doc->PrtSetupPage(0));
    EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{std::string("ChangePage ") + c.druck + " 0"});
    GetDesk().Close(doc);
  }
}

TEST_F(EinlageblattTest, OnePrintLinePerFurtherBuildingAndTheLineNamesItsPage) {
  SetStichtag(PtDate(2008, 3, 15));
  GetFall().m_Edition = {3, 7, 91, 0};
  ORMIKBBW2* zweites = Grundstueck("Neustadt", "Lindenweg", "3", 3);
  // Without street and number the print line shows just the town, with no comma after it. The two
  // buildings give one line, as the main one is left out.
  ORMIKBBW2* drittes = Grundstueck("Musterstadt", "", "", 2);
  // Opened on its second further building, so the sheet's own building differs from the one
  // printed below and a missing restore would be noticed.
  ORMIKBBW2aDocument* doc = Open(zweites, 2);
  CNPageInfo pages;
  doc->GetDocPageInfo(pages);
  EXPECT_EQ(pages.Pages(), (std::vector<CString>{"Neustadt, Lindenweg 3 Nr. 1 (2/1)", "Neustadt, Lindenweg 3 Nr. 2 (2/2)",
                                                 "Musterstadt Nr. 1 (3/1)"}))
      << "the sample property has only its main building";
  CNDocInfo info;
  doc->GetDocInfo(info);
  EXPECT_EQ(info.m_strTitle, "Grundstück BBW2a Einlageblatt");
  EXPECT_EQ(info.m_Pages, (std::vector<CString>{"Seite 1", "Seite 2"}));

  HostLog::Clear();
  // Entries count from 0 over the lines of all properties, so 2 is the third line and belongs to
  // another property than the open sheet.
  doc->m_nDruckEintrag = 2;  // "Musterstadt Nr. 1 (3/1)"
  doc->m_nDruckSeite = 0;
  EXPECT_TRUE(doc->PrtSetupPage(0));
  EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{"ChangePage BBW2aN_1,1 0"});
  EXPECT_EQ(doc->GetORMIKBBW2(), zweites) << "the sheet's own building is restored";
  EXPECT_EQ(doc->m_nGebaeudeIndex, 2);
  // The three lines have entries 0 to 2. An entry beyond them is refused, and the document must
  // still point to its own property afterwards.
  doc->m_nDruckEintrag = 7;  // no such line
  EXPECT_FALSE(doc->PrtSetupPage(0));
  EXPECT_EQ(doc->GetORMIKBBW2(), zweites);
  (void)drittes;

  GetFall().m_Edition = {3, 11, 0, 0};
  CNPageInfo none;
  doc->GetDocPageInfo(none);
  EXPECT_EQ(none.GetCount(), 0) << "a case of the 2016 version prints with the 2016 sheet";
}

// From 2007 the sheet has 14 rent rows: 10 are padded to 14 and stored, 16 stay 16; before 2007 nothing changes.
TEST_F(EinlageblattTest, RentRowsArePaddedOnOpeningAndStored) {
  // From 2007 the count becomes the larger of 14 and the rows present: 10 and 0 become 14, 16
  // stays. An empty date leaves the rows alone, although it picks the newest form elsewhere.
  struct Case {
    PtDate stichtag;
    int zeilen;
    long erwartet;
  } cases[] = {{PtDate(2008, 3, 15), 10, 14}, {PtDate(2008, 3, 15), 16, 16}, {PtDate(2012, 1, 1), 0, 14},
               {PtDate(2006, 12, 31), 10, 10}, {PtDate(), 10, 10}};
  for (const Case& c : cases) {
    SetStichtag(c.stichtag);
    ORMIKBBW2* rec = Grundstueck("Neustadt", "Lindenweg", "3", 2, c.zeilen);
    ORMIKBBW2aDocument* doc = Open(rec, 1);
    ORMIKGebaeude* haus = rec->m_setGebaeude.At(1);
    EXPECT_EQ(haus->m_setRaum.GetNum(), c.erwartet) << c.stichtag.ToString() << " " << c.zeilen;
    for (long i = 0; i < haus->m_setRaum.GetNum(); ++i) EXPECT_TRUE(haus->m_setRaum.At(i)->IsStored()) << i;
    // Padding alone must not leave the sheet modified, since the new rows are stored during
    // opening.
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(rec->m_setGebaeude.At(0)->m_setRaum.GetNum(), c.zeilen) << "the main building is not the sheet's";
    GetDesk().Close(doc);
  }
}

TEST_F(EinlageblattTest, AFailedStoreIsToldAndTheSheetStaysOpenAndModified) {
  SetStichtag(PtDate(2008, 3, 15));
  ORMIKBBW2* rec = Grundstueck("Neustadt", "Lindenweg", "3", 2, 10);
  // Set before opening, because the 10 rows are padded to 14 and stored while the sheet opens.
  // That store already fails and brings the first message.
  GetModul().SetStoreFails(true);
  User().ExpectMessageBox("Das Grundstück konnte nicht gespeichert werden.", IDOK);
  ORMIKBBW2aDocument* doc = Open(rec, 1);
  EXPECT_TRUE(doc->IsModified()) << "the padded rows are not stored yet";
  // Closing tries to store again and fails again, so a second message is queued. Close returns
  // false and the sheet stays open.
  User().ExpectMessageBox("Das Grundstück konnte nicht gespeichert werden.", IDOK);
  EXPECT_FALSE(GetDesk().Close(doc));
  EXPECT_TRUE(doc->IsModified());
  GetModul().SetStoreFails(false);
  // Cleared after the failed attempts, so the count below covers the successful close alone and
  // shows that it stores exactly once.
  HostLog::Clear();
  EXPECT_TRUE(GetDesk().Close(doc)) << "closing a modified sheet stores it without a question";
  EXPECT_EQ(HostLog::With("Provider StoreBBW2").size(), 1u);
  for (long i = 0; i < 14; ++i) EXPECT_TRUE(rec->m_setGebaeude.At(1)->m_setRaum.At(i)->IsStored()) << i;
}

TEST_F(EinlageblattTest, BuildingClassOfTheSheetsBuilding) {
  SetStichtag(PtDate(2012, 5, 1));
  ORMIKBBW2* rec = Grundstueck("Neustadt", "Lindenweg", "3", 2);
  // Starts with another type than the one chosen below, so the change to 8 proves that the
  // dialog's choice arrived. The main building has to keep its 0.
  rec->m_setGebaeude.At(1)->m_Gebaeudeart = 9;
  ORMIKBBW2aDocument* doc = Open(rec, 1);
  // The button opens a modal dialog, so its script is queued before the press. The script picks
  // row 4 of the list, which stands for type 8.
  User().ExpectDialog("Auswahl der Gebäudeklasse", [](CDialog& d) {
    EXPECT_EQ(d.GetParent(), AfxGetMainWnd());
    SelectRow(d, 20622, 4);
    PressButton(d, IDOK);
  });
  PressButton(*Desk::FirstView(doc), 11177);
  EXPECT_EQ(rec->m_setGebaeude.At(1)->m_Gebaeudeart, 8u);
  EXPECT_EQ(rec->m_setGebaeude.At(0)->m_Gebaeudeart, 0u);
  EXPECT_TRUE(doc->IsModified());
  GetDesk().Close(doc);

  ORMIKBBW2aDocument* ohne = Open(rec, 5);  // no building at that position: nothing happens
  // No dialog is queued here, as none is expected when the index points to no building. The sheet
  // must also stay unmodified.
  PressButton(*Desk::FirstView(ohne), 11178);
  EXPECT_FALSE(ohne->IsModified());
  GetDesk().Close(ohne);
  ORMIKBBW2aDocument* leer = Open(nullptr, 1);
  PressButton(*Desk::FirstView(leer), 11178);
  // Without a property there is nothing to store, and the call returns 0 instead of reaching into
  // a null record.
  EXPECT_EQ(leer->OnStoreObject(), 0);
  GetDesk().Close(leer);
}

TEST_F(EinlageblattTest, SelectionListsEveryFurtherBuildingAndCountsItsPosition) {
  ORMIKBBW2* erstes = Grundstueck("Neustadt", "Lindenweg", "3", 3);
  Grundstueck("Altdorf", "", "", 2);
  ORMIKBBW2aAuswahlDialog* dlg = nullptr;
  EXPECT_EQ(Auswahl([](CDialog& d) {
              // The list covers the further buildings of all properties in order. Unlike the print
              // lines, it keeps the comma and the blanks when street and number are empty.
              EXPECT_EQ(Zeilen(dynamic_cast<CNFormBase&>(d)),
                        (std::vector<std::string>{"Neustadt, Lindenweg 3 Nr. 1", "Neustadt, Lindenweg 3 Nr. 2",
                                                  "Altdorf,   Nr. 1"}));
              // The second line is the second further building, so the dialog must hand back index
              // 2 and not the line number.
              SelectRow(d, 20010, 1);
              PressButton(d, 11200);
            }, &dlg),
            IDOK);
  EXPECT_EQ(dlg->m_objBBW2, erstes);
  EXPECT_EQ(dlg->m_nGebaeudeIndex, 2);

  EXPECT_EQ(Auswahl([](CDialog& d) {
              // A newly opened selection starts on its last line, here index 2.
              EXPECT_EQ(dynamic_cast<CNFormBase&>(d).GetListBox(20010).GetCurSel(), 2) << "the last line";
              // With the last argument set, choosing the line ends the dialog by itself with IDOK,
              // and no button is pressed.
              SelectRow(d, 20010, 0, true);
            }, &dlg),
            IDOK);
  EXPECT_EQ(dlg->m_objBBW2, erstes);
  EXPECT_EQ(dlg->m_nGebaeudeIndex, 1);
}

TEST_F(EinlageblattTest, DeletingNumberOneOfTwoRemovesItsBuildingAndClosesItsSheet) {
  ORMIKBBW2* rec = Grundstueck("Neustadt", "Lindenweg", "3", 3);
  ORMIKGebaeude* eins = rec->m_setGebaeude.At(1);
  ORMIKGebaeude* zwei = rec->m_setGebaeude.At(2);
  // Both sheets are open while the building of the first one is deleted, so the test sees one
  // being closed and the other being moved.
  ORMIKBBW2aDocument* blattEins = Open(rec, 1);
  ORMIKBBW2aDocument* blattZwei = Open(rec, 2);
  (void)blattEins;
  ORMIKBBW2aAuswahlDialog* dlg = nullptr;
  std::string frage;
  // The question is built from the host's own format string. The buffer is filled first and then
  // cut to the length actually written, because the trailing zeros would make the comparison with
  // the message fail.
  frage.resize(512);
  std::snprintf(frage.data(), frage.size(), GetHostString(31220).GetString(), "Neustadt, Lindenweg 3 Nr. 1");
  frage.resize(std::strlen(frage.c_str()));
  EXPECT_EQ(Auswahl([&](CDialog& d) {
              SelectRow(d, 20010, 0);
              User().ExpectMessageBox(frage, IDYES);
              PressButton(d, 11202);
              EXPECT_EQ(Zeilen(dynamic_cast<CNFormBase&>(d)), std::vector<std::string>{"Neustadt, Lindenweg 3 Nr. 2"});
              // After deleting no line is selected, so the OK that follows has no building to
              // return.
              EXPECT_EQ(dynamic_cast<CNFormBase&>(d).GetListBox(20010).GetCurSel(), -1);
              PressButton(d, 11200);
            }, &dlg),
            IDOK);
  EXPECT_EQ(dlg->m_objBBW2, nullptr) << "OK without a line hands back nothing, also after Löschen";
  EXPECT_EQ(rec->m_setGebaeude.GetNum(), 2);
  // The later building moves up from index 2 to 1. The open sheet has to lower its own index too,
  // or it would point past the end of the set.
  EXPECT_EQ(rec->m_setGebaeude.At(1), zwei);
  EXPECT_TRUE(eins->IsDeleted());
  std::vector<CDocument*> offen = GetDesk().OpenDocuments();
  EXPECT_EQ(std::count(offen.begin(), offen.end(), blattZwei), 1);
  EXPECT_EQ(offen.size(), 1u) << "the deleted building's sheet is closed";
  EXPECT_EQ(blattZwei->m_nGebaeudeIndex, 1) << "the later sheet follows its building";

  Auswahl([](CDialog& d) {
    SelectRow(d, 20010, 0);
    PressButton(d, 11200);
  }, &dlg);
  EXPECT_EQ(dlg->m_nGebaeudeIndex, 1) << "the line ending in Nr. 2 stands for position 1 now";
}

// Neu appends a building to the property chosen in the property selection, with the type that its Grundstücksart
// gives in the form's edition, and ends the selection on it.
TEST_F(EinlageblattTest, NeuGivesTheNewBuildingTheTypeOfItsGrundstuecksart) {
  // The same number can mean another type in another edition, so the pairs are tested per edition.
  // For example 8 gives type 3 with 3.7.91, and 19 gives type 3 with 3.11. Kind 5 with 3.7.91
  // leaves the type at 0.
  struct Case {
    std::vector<int> edition;
    uint32_t grundstuecksart, typ;
  } cases[] = {{{3, 7, 91, 0}, 8, 3}, {{3, 7, 91, 0}, 1, 1}, {{3, 7, 91, 0}, 5, 0},
               {{3, 11, 0, 0}, 9, 2}, {{3, 11, 0, 0}, 3, 6}, {{3, 11, 0, 0}, 19, 3}, {{3, 11, 0, 0}, 4, 7}};
  for (const Case& c : cases) {
    GetFall().m_Edition = c.edition;
    Muster()->m_Grundstuecksart = c.grundstuecksart;
    // Read anew in each round, as every case adds one building to the same property. The old count
    // is also the index of the new building.
    long vorher = Muster()->m_setGebaeude.GetNum();
    ORMIKBBW2aAuswahlDialog* dlg = nullptr;
    EXPECT_EQ(Auswahl([this](CDialog& d) {
                // The property selection opens from within the first dialog, so its script is
                // queued inside the outer script, just before the button that raises it.
                User().ExpectDialog("Auswahl des Grundstücks", [](CDialog& p) {
                  SelectRow(p, 20010, 0);
                  PressButton(p, 11200);
                });
                PressButton(d, 11201);
              }, &dlg),
              IDOK);
    ASSERT_EQ(Muster()->m_setGebaeude.GetNum(), vorher + 1);
    EXPECT_EQ(dlg->m_objBBW2, Muster());
    EXPECT_EQ(dlg->m_nGebaeudeIndex, vorher);
    ORMIKGebaeude* neu = Muster()->m_setGebaeude.At(vorher);
    EXPECT_EQ(neu->m_Gebaeudeart, c.typ) << c.grundstuecksart;
    EXPECT_TRUE(neu->IsStored());
  }

  long vorher = Muster()->m_setGebaeude.GetNum();
  // Two attempts run in one selection: the first is cancelled in the property list, the second
  // chooses a property but cannot store it. The dialog has to stay open after both, as the script
  // goes on to press its buttons.
  Auswahl([this](CDialog& d) {
    User().ExpectDialog("Auswahl des Grundstücks", [](CDialog& p) { PressButton(p, IDCANCEL); });
    PressButton(d, 11201);
    User().ExpectDialog("Auswahl des Grundstücks", [](CDialog& p) {
      SelectRow(p, 20010, 0);
      PressButton(p, 11200);
    });
    GetModul().SetStoreFails(true);
    User().ExpectMessageBox("Das Grundstück konnte nicht gespeichert werden.", IDOK);
    PressButton(d, 11201);
    // Storing works again before the dialog is cancelled, so the failure is limited to the second
    // attempt. The count below shows that the unstored building was taken out of the set again.
    GetModul().SetStoreFails(false);
    PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(Muster()->m_setGebaeude.GetNum(), vorher) << "a cancelled or unstored Neu adds no building";
}
