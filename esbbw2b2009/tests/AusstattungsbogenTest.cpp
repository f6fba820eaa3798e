/*
 * Drives the Ausstattungsbogen form through its fixture and checks that marks on the page and
 * words in the record stay in step. A form test builds a property with Grundstueck, opens one of
 * its buildings with Open, acts on the view and then reads m_ArtDerAusstattung of that building. A
 * click writes the record at once, while Store and closing write the page's marks back, so the
 * tests look at the word after either path. The remaining tests cover the form chosen by building
 * type, the two selection dialogs and the print set-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esbbw2b2009/src/Ausstattungszeile.h"
#include "esbbw2b2009/src/ORMIKBBW2b2009AuswahlDialog.h"
#include "esbbw2b2009/src/ORMIKBBW2b2009Document.h"
#include "esbbw2b2009/src/ORMIKBBW2b2009FormView.h"
#include "esbbw2b2009/src/ORMIKBBW2b2016AuswahlDialog.h"
#include "esbbw2b2009/src/Ausstattungsbogenform.h"
#include "frame/grundbesitz/Grundstuecksdokument.h"
#include "kvform32/CNLayouts.h"
#include "kvform32/CNPageInfo.h"
#include "kvmodule/HostLog.h"
#include "mfc/CListBox.h"
#include "mfc/UserAgent.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKGebaeude.h"
#include "testkit/Hands.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"
#include "esbbw2b2009/tests/AusstattungsbogenFixture.h"

namespace {

TEST(Ausstattungsbogenform, TheBuildingTypesDivideThe2016Forms) {
  // The values stand on both sides of a border: 7 is still Wohnen and 8 already Nichtwohnen, 27
  // and 28 part Nichtwohnen from Sonstige, and 32 is a gap between 31 and 33. 4000000000 does not
  // fit a signed 32-bit integer, so a lookup that compared signed values could take it for a
  // negative type.
  struct Fall {
    uint32_t art;
    Ausstattungsbogen2016 form;
  } faelle[] = {{0, Ausstattungsbogen2016::Keiner},       {1, Ausstattungsbogen2016::Wohnen},
                {7, Ausstattungsbogen2016::Wohnen},       {8, Ausstattungsbogen2016::Nichtwohnen},
                {27, Ausstattungsbogen2016::Nichtwohnen}, {28, Ausstattungsbogen2016::Sonstige},
                {31, Ausstattungsbogen2016::Sonstige},    {32, Ausstattungsbogen2016::Keiner},
                {33, Ausstattungsbogen2016::Nichtwohnen}, {44, Ausstattungsbogen2016::Nichtwohnen},
                {45, Ausstattungsbogen2016::Sonstige},    {46, Ausstattungsbogen2016::Sonstige},
                {47, Ausstattungsbogen2016::Keiner},      {4000000000u, Ausstattungsbogen2016::Keiner}};
  for (const Fall& f : faelle) EXPECT_EQ(AusstattungsbogenFuer(f.art), f.form) << f.art;
}

TEST_F(AusstattungsbogenTest, RowWordsAreShownAndWrittenByTheirBits) {
  ORMIKBBW2* rec = Grundstueck(Bewertungsverfahren::Sachwert, {1, 1, 1});
  ORMIKGebaeude& haus = *rec->m_setGebaeude.At(2);
  // 0x11 holds two bits and therefore gives two marks in one row, 22415 and 22417. The words are
  // set before Open because the page takes its marks from the record when it is shown.
  haus.m_ArtDerAusstattung[2] = 0x11;
  haus.m_ArtDerAusstattung[3] = 0x1 | 0x2 | 0x4;  // the 2016 bits 2 and 4
  ORMIKBBW2b2009FormView& view = Open(rec, 2);
  EXPECT_EQ(m_doc->GetTitle(), "Anlage Ausstattungsbogen - Musterstadt, Gartenweg 3 - Nr. 2");
  EXPECT_EQ(view.GetXItemText(19762), "2");
  EXPECT_EQ(view.GetXItemText(10150), "Musterstadt, Gartenweg 3");
  EXPECT_TRUE(view.GetXItemMark(22415));
  EXPECT_TRUE(view.GetXItemMark(22417));
  // Word 3 goes in as 0x1 | 0x2 | 0x4 = 0x7 and comes back as 0x1: storing builds the word from
  // the marks this form has, so bits without a mark are lost.
  Store(view);
  EXPECT_EQ(haus.m_ArtDerAusstattung[2], 0x11u) << "an unchanged page keeps the word";
  EXPECT_EQ(haus.m_ArtDerAusstattung[3], 0x1u) << "the bits of the 2016 form are dropped";
  // A click replaces the row's choice and does not add to it: 0x11 becomes 0x100, not 0x111.
  ClickOn(view, 22419);
  EXPECT_FALSE(view.GetXItemMark(22415));
  EXPECT_FALSE(view.GetXItemMark(22417));
  EXPECT_EQ(haus.m_ArtDerAusstattung[2], 0x100u) << "the click writes the row's word";
  // Storing once more shows that the page's marks followed the click; stale marks would bring 0x11
  // back.
  Store(view);
  EXPECT_EQ(haus.m_ArtDerAusstattung[2], 0x100u);
  // Rows 1 and 2 are alternatives.
  ClickOn(view, 22375);
  // This mark belongs to word 1 and must clear word 0, which the click before it had set. The
  // click on 22379 below tests the opposite direction.
  ClickOn(view, 22397);
  EXPECT_FALSE(view.GetXItemMark(22375));
  EXPECT_EQ(haus.m_ArtDerAusstattung[0], 0u);
  EXPECT_EQ(haus.m_ArtDerAusstattung[1], 0x10u);
  ClickOn(view, 22379);
  EXPECT_FALSE(view.GetXItemMark(22397));
  EXPECT_EQ(haus.m_ArtDerAusstattung[1], 0u);
}

TEST_F(AusstattungsbogenTest, AllRowsTakeTheStandardAtOnceAndTheDocumentIsModified) {
  ORMIKBBW2* rec = Grundstueck(Bewertungsverfahren::Sachwert, {1});
  ORMIKGebaeude& haus = *rec->m_setGebaeude.At(0);
  ORMIKBBW2b2009FormView& view = Open(rec, 0);
  EXPECT_EQ(m_doc->GetTitle(), "Anlage Ausstattungsbogen - Musterstadt, Gartenweg 3");
  EXPECT_EQ(view.GetXItemText(19762), "") << "the main building shows no number";
  PressButton(view, 22337);
  EXPECT_TRUE(m_doc->IsModified());
  // Words 0 and 1 are alternatives, so the button can fill just one of them: word 0 stays empty
  // and words 1 to 10 get the lowest bit.
  EXPECT_EQ(haus.m_ArtDerAusstattung[0], 0u);
  for (int w = 1; w <= 10; ++w) EXPECT_EQ(haus.m_ArtDerAusstattung[w], 0x1u) << w;
  EXPECT_FALSE(view.GetXItemMark(22375));
  EXPECT_TRUE(view.GetXItemMark(22395)) << "shown at once";
  // The button was pressed on the first page; the second must show its marks from the record as
  // well.
  GoTo(view, 2);
  EXPECT_TRUE(view.GetXItemMark(20577));
}

TEST_F(AusstattungsbogenTest, AClickThenClosingKeepsTheMarkAndAFailedStoreKeepsTheFormOpen) {
  ORMIKBBW2* rec = Grundstueck(Bewertungsverfahren::Sachwert, {1, 1});
  ORMIKGebaeude& haus = *rec->m_setGebaeude.At(1);
  {
    ORMIKBBW2b2009FormView& view = Open(rec, 1);
    ClickOn(view, 22437);
    EXPECT_TRUE(m_doc->IsModified()) << "a click is a person's change";
    haus.m_ArtDerAusstattung[3] = 0;  // only the page's marks can bring it back
    GetDesk().CloseAll();
    EXPECT_TRUE(GetDesk().OpenDocuments().empty()) << "stored without a question";
    EXPECT_EQ(haus.m_ArtDerAusstattung[3], 0x10u);
  }
  ORMIKBBW2b2009FormView& view = Open(rec, 1);
  EXPECT_TRUE(view.GetXItemMark(22437)) << "after reopening";
  ClickOn(view, 22455);
  GetModul().SetStoreFails(true);
  // The expected box has to be registered before CloseAll, because the failing store raises it
  // during the close.
  User().ExpectMessageBox(kGrundstueckNichtGespeichert, IDOK);
  GetDesk().CloseAll();
  User().VerifyDone();
  ASSERT_EQ(GetDesk().OpenDocuments().size(), 1u) << "the form stays open";
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_TRUE(view.GetXItemMark(22455));
  // With the failure still set the form would refuse to close again, as it did above, and stay
  // open past the end of the test.
  GetModul().SetStoreFails(false);
  GetDesk().CloseAll();
}

TEST_F(AusstattungsbogenTest, OnlyASachwertPropertyRecalculatesOnAClick) {
  ORMIKBBW2* rec = Grundstueck(Bewertungsverfahren::Ertragswert, {1});
  ORMIKGebaeude& haus = *rec->m_setGebaeude.At(0);
  ORMIKBBW2b2009FormView& view = Open(rec, 0);
  // 4711 is a marker that a calculation would replace. The test needs no exact result, only
  // whether the marker survives the click.
  haus.m_Regelherstellungskosten = 4711;
  ClickOn(view, 22415);
  EXPECT_EQ(haus.m_Regelherstellungskosten, 4711.0) << "an Ertragswert property is not recalculated";
  // The method is changed while the form is open, so the second click proves that it is looked up
  // at the click and not remembered from opening.
  rec->m_Bewertungsverfahren = Bewertungsverfahren::Sachwert;
  ClickOn(view, 22417);
  EXPECT_NE(haus.m_Regelherstellungskosten, 4711.0);
}

TEST_F(AusstattungsbogenTest, TheSelectionListsTheBuildingsOfSachwertProperties) {
  Grundstueck(Bewertungsverfahren::Ertragswert, {1, 1});
  ORMIKBBW2* sach = Grundstueck(Bewertungsverfahren::Sachwert, {1, 9, 6});
  ORMIKBBW2* rec = nullptr;
  int gebaeude = 0;
  EXPECT_EQ(Auswahl<ORMIKBBW2b2009AuswahlDialog>(1, &rec, &gebaeude),
            (std::vector<std::string>{"Musterstadt, Gartenweg 3", "Musterstadt, Gartenweg 3 Nr. 1",
                                      "Musterstadt, Gartenweg 3 Nr. 2"}));
  EXPECT_EQ(rec, sach);
  EXPECT_EQ(gebaeude, 1);
  EXPECT_EQ(Auswahl<ORMIKBBW2b2016AuswahlDialog>(1, &rec, &gebaeude),
            (std::vector<std::string>{"Musterstadt, Gartenweg 3", "Musterstadt, Gartenweg 3 Nr. 2"}))
      << "2016: the residential types only";
  EXPECT_EQ(gebaeude, 2);
  // rec and gebaeude still hold the previous choice here, so null and -1 show that a dialog
  // without a chosen line overwrites them.
  Auswahl<ORMIKBBW2b2009AuswahlDialog>(-1, &rec, &gebaeude);
  EXPECT_EQ(rec, nullptr);
  EXPECT_EQ(gebaeude, -1);
}

TEST_F(AusstattungsbogenTest, PrintLinesCountEveryPropertyAndBuildingAndThePageIsSetUpAndRestored) {
  // This property gets no print line but still counts. After the sample case's property it is
  // number 2, which makes the Sachwert property number 3, as in "(3/1)".
  Grundstueck(Bewertungsverfahren::Ertragswert, {1});
  ORMIKBBW2* sach = Grundstueck(Bewertungsverfahren::Sachwert, {1, 1}, "");
  Open(sach, 1);
  CNPageInfo zeilen;
  m_doc->GetDocPageInfo(zeilen);
  // The sample case's property stands first.
  EXPECT_EQ(zeilen.Pages(), (std::vector<CString>{"Musterstadt Nr. 1 (3/1)", "Musterstadt Nr. 2 (3/2)"}));
  HostLog::Clear();
  // Entry 0 is the first building while the open form shows the second, so the set-up has to
  // switch buildings, and the index 1 checked afterwards proves the way back.
  m_doc->m_nDruckEintrag = 0;
  m_doc->m_nDruckSeite = 1;
  EXPECT_TRUE(m_doc->PrtSetupPage(0));
  EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{"ChangePage AUSSTATTUNG_2,2 0"});
  EXPECT_EQ(m_doc->GetORMIKBBW2(), sach);
  EXPECT_EQ(m_doc->m_nGebaeudeIndex, 1) << "restored";
  // There are two print lines, so entry 9 lies past the end and the set-up must refuse it.
  m_doc->m_nDruckEintrag = 9;
  EXPECT_FALSE(m_doc->PrtSetupPage(0));
  GetFall().m_Edition = {3, 11, 0, 0};
  CNPageInfo keine;
  m_doc->GetDocPageInfo(keine);
  EXPECT_EQ(keine.GetCount(), 0) << "a 2016 case prints with the 2016 form";
}

}  // namespace
