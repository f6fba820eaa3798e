/*
 * Exercises the three 2016 forms from stored record to screen and back: the tests build a property
 * with chosen building types, open a form on one building position, press buttons and marks, and
 * compare the words in the record. Row n of a form is kept in word n - 1, so a click on row 8 is
 * looked up at index 7. Further tests cover the selection dialogs, the print lines and the
 * recalculation after a click.
 */
#include <gtest/gtest.h>

#include "esbbw2b2009/src/ORMIKBBW2b2016Document.h"
#include "esbbw2b2009/src/ORMIKBBW2b2016FormView.h"
#include "esbbw2b2009/src/ORMIKBBW2b2016AuswahlDialog.h"
#include "esbbw2b2009/src/ORMIKBBW2c2016AuswahlDialog.h"
#include "esbbw2b2009/src/ORMIKBBW2c2016Document.h"
#include "esbbw2b2009/src/ORMIKBBW2c2016FormView.h"
#include "esbbw2b2009/src/ORMIKBBW2d2016AuswahlDialog.h"
#include "esbbw2b2009/src/ORMIKBBW2d2016Document.h"
#include "esbbw2b2009/src/ORMIKBBW2d2016FormView.h"
#include "esbbw2b2009/tests/AusstattungsbogenFixture.h"
#include "kvform32/CNPageInfo.h"
#include "kvmodule/HostLog.h"
#include "records/Grundstueckscodes.h"

namespace {

using Ausstattungsbogen2016Test = AusstattungsbogenFixture;

// The order of steps matters: filling all rows with Aufwendig leaves a mark in row 8, and the
// later click on Einfachst has to clear it, because a click leaves one standard per row.
TEST_F(Ausstattungsbogen2016Test, TheResidentialFormHasFiveStandardsAndNoAlternativeRows) {
  ORMIKBBW2* rec = Grundstueck(Bewertungsverfahren::Sachwert, {1, 6});
  ORMIKGebaeude& haus = *rec->m_setGebaeude.At(1);
  haus.m_ArtDerAusstattung[0] = 0x101;
  auto& view = Open<ORMIKBBW2b2016Document, ORMIKBBW2b2016FormView>(rec, 1);
  EXPECT_EQ(view.GetLayoutName(), "*AUSSTATTUNG_2B_16_1.RRC");
  EXPECT_TRUE(view.GetXItemMark(22375));
  EXPECT_TRUE(view.GetXItemMark(22379)) << "0x101 shows Gut and Einfach";
  PressButton(view, 22336);  // all rows Aufwendig
  EXPECT_TRUE(m_doc->IsModified());
  for (int w = 0; w <= 8; ++w) EXPECT_EQ(haus.m_ArtDerAusstattung[w], Ausstattung::Aufwendig) << w;
  EXPECT_TRUE(view.GetXItemMark(22374)) << "row 1 too";
  PressButton(view, 10903);
  EXPECT_EQ(view.GetXItemText(10150), "Musterstadt, Gartenweg 3") << "page 2 shows the address kept";
  EXPECT_EQ(view.GetXItemText(19762), "1");
  ClickOn(view, 22518);  // Einfachst of row 8
  for (UINT id : {22514u, 22515u, 22517u, 22519u}) EXPECT_FALSE(view.GetXItemMark(id)) << id;
  PressButton(view, 10033);
  EXPECT_EQ(haus.m_ArtDerAusstattung[7], Ausstattung::Einfachst);
}

TEST_F(Ausstattungsbogen2016Test, NichtwohnenLeavesOneRowByTypeAndKeepsARow10Click) {
  // Position 2 holds type 36, within 33 to 40, so row 6 is left out; position 0 holds type 10, so
  // row 2 is.
  ORMIKBBW2* rec = Grundstueck(Bewertungsverfahren::Sachwert, {10, 30, 36});
  {
    auto& view = Open<ORMIKBBW2c2016Document, ORMIKBBW2c2016FormView>(rec, 2);
    PressButton(view, 22337);
    ORMIKGebaeude& werkstatt = *rec->m_setGebaeude.At(2);
    EXPECT_EQ(werkstatt.m_ArtDerAusstattung[5], 0u) << "row 6 of a workshop stays empty";
    EXPECT_EQ(werkstatt.m_ArtDerAusstattung[1], Ausstattung::Gut);
    EXPECT_EQ(werkstatt.m_ArtDerAusstattung[9], Ausstattung::Gut);
    EXPECT_TRUE(m_doc->IsModified());
    GetDesk().CloseAll();
  }
  {
    auto& view = Open<ORMIKBBW2c2016Document, ORMIKBBW2c2016FormView>(rec, 0);
    PressButton(view, 22337);
    EXPECT_EQ(rec->m_setGebaeude.At(0)->m_ArtDerAusstattung[1], 0u) << "row 2 of the other types";
    EXPECT_EQ(rec->m_setGebaeude.At(0)->m_ArtDerAusstattung[5], Ausstattung::Gut);
    PressButton(view, 10905);  // page 4
    ClickOn(view, 20129);      // Einfachst of row 10
    EXPECT_FALSE(view.GetXItemMark(20127));
    // The store button is not pressed, so the click on row 10 has to reach the record by the time
    // the form is closed.
    GetDesk().CloseAll();
    EXPECT_EQ(rec->m_setGebaeude.At(0)->m_ArtDerAusstattung[9], Ausstattung::Einfachst);
  }
  auto& view = Open<ORMIKBBW2c2016Document, ORMIKBBW2c2016FormView>(rec, 0);
  PressButton(view, 10905);
  EXPECT_TRUE(view.GetXItemMark(20129)) << "kept after reopening";
}

TEST_F(Ausstattungsbogen2016Test, SonstigeShowsThePageAndRowsOfTheTypeOnly) {
  // Type 28 uses row 1 on page 1; type 45 uses every row on page 2.
  ORMIKBBW2* rec = Grundstueck(Bewertungsverfahren::Sachwert, {28, 45});
  ORMIKGebaeude& garage = *rec->m_setGebaeude.At(0);
  garage.m_ArtDerAusstattung[0] = Ausstattung::Einfach;  // a bit the form has no mark for
  garage.m_ArtDerAusstattung[3] = Ausstattung::Mittel;   // a row the type does not use
  {
    auto& view = Open<ORMIKBBW2d2016Document, ORMIKBBW2d2016FormView>(rec, 0);
    EXPECT_FALSE(view.FindItem(22339)->IsEnabled());
    EXPECT_FALSE(view.FindItem(22341)->IsEnabled());
    EXPECT_EQ(view.GetXItemText(10150), "Musterstadt, Gartenweg 3");
    // Storing writes row 1 from its empty marks, which turns 0x100 into 0. Word 3 belongs to row
    // 4, which type 28 does not exchange, so it keeps Mittel.
    PressButton(view, 10033);
    EXPECT_EQ(garage.m_ArtDerAusstattung[0], 0u) << "0x100 is written back as 0";
    EXPECT_EQ(garage.m_ArtDerAusstattung[3], Ausstattung::Mittel) << "rows of other types untouched";
    PressButton(view, 22338);
    EXPECT_EQ(garage.m_ArtDerAusstattung[0], Ausstattung::Mittel);
    EXPECT_EQ(garage.m_ArtDerAusstattung[1], 0u) << "only the rows of the type are filled";
    PressButton(view, 10903);
    EXPECT_EQ(view.GetXItemText(10150), "") << "page 2 of a garage shows nothing";
    GetDesk().CloseAll();
  }
  auto& view = Open<ORMIKBBW2d2016Document, ORMIKBBW2d2016FormView>(rec, 1);
  // The hall's marks are enabled on page 2 only, so the page has to change before the click.
  PressButton(view, 10903);
  ClickOn(view, 20264);  // Gut of row 12
  PressButton(view, 10033);
  EXPECT_EQ(rec->m_setGebaeude.At(1)->m_ArtDerAusstattung[11], Ausstattung::Gut);
}

TEST_F(Ausstattungsbogen2016Test, SelectionsAndPrintLinesAskTheFormOfTheType) {
  // By position from 0: types 1 and 6 are residential, 12 at position 1 is Nichtwohnen and 30 at
  // position 5 is Sonstige.
  ORMIKBBW2* rec = Grundstueck(Bewertungsverfahren::Sachwert, {1, 12, 6, 0, 32, 30});
  ORMIKBBW2* wahl = nullptr;
  int gebaeude = 0;
  EXPECT_EQ(Auswahl<ORMIKBBW2c2016AuswahlDialog>(0, &wahl, &gebaeude),
            (std::vector<std::string>{"Musterstadt, Gartenweg 3 Nr. 1"}));
  EXPECT_EQ(gebaeude, 1);
  EXPECT_EQ(Auswahl<ORMIKBBW2d2016AuswahlDialog>(0, &wahl, &gebaeude),
            (std::vector<std::string>{"Musterstadt, Gartenweg 3 Nr. 5"}))
      << "types 0 and 32 belong to no form";
  EXPECT_EQ(wahl, rec);

  Open<ORMIKBBW2b2016Document, ORMIKBBW2b2016FormView>(rec, 0);
  CNPageInfo zeilen;
  m_doc->GetDocPageInfo(zeilen);
  // Print lines number the buildings from 1, unlike the selection, so positions 0 and 2 read Nr. 1
  // and Nr. 3.
  EXPECT_EQ(zeilen.Pages(),
            (std::vector<CString>{"Musterstadt, Gartenweg 3 Nr. 1 (2/1)", "Musterstadt, Gartenweg 3 Nr. 3 (2/3)"}))
      << "the other types are counted but get no line";
  GetDesk().DiscardAll();
  Open<ORMIKBBW2c2016Document, ORMIKBBW2c2016FormView>(rec, 0);
  HostLog::Clear();
  // The document stands on position 0 while the only Nichtwohnen building is at 1, so printing has
  // to move the index and put it back.
  m_doc->m_nDruckEintrag = 0;
  // Print pages count from 0, so 3 asks for the layout of page 4.
  m_doc->m_nDruckSeite = 3;
  EXPECT_TRUE(m_doc->PrtSetupPage(0));
  EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{"ChangePage AUSSTATTUNG_2C_16_4,4 0"});
  EXPECT_EQ(m_doc->m_nGebaeudeIndex, 0) << "restored";
  GetFall().m_Edition = {3, 7, 91, 0};
  CNPageInfo keine;
  m_doc->GetDocPageInfo(keine);
  EXPECT_EQ(keine.GetCount(), 0) << "a case not on the 2016 version prints none";
}

TEST_F(Ausstattungsbogen2016Test, OnlyASachwertPropertyRecalculatesOnAClick) {
  ORMIKBBW2* rec = Grundstueck(Bewertungsverfahren::Ertragswert, {1});
  ORMIKGebaeude& haus = *rec->m_setGebaeude.At(0);
  auto& view = Open<ORMIKBBW2b2016Document, ORMIKBBW2b2016FormView>(rec, 0);
  // A marker value: a recalculation would overwrite it, so finding it unchanged shows that none
  // ran.
  haus.m_Regelherstellungskosten = 4711;
  ClickOn(view, 22415);
  EXPECT_EQ(haus.m_Regelherstellungskosten, 4711.0);
  // The view stays open, so the valuation method has to be read at the time of the click.
  rec->m_Bewertungsverfahren = Bewertungsverfahren::Sachwert;
  ClickOn(view, 22417);
  EXPECT_NE(haus.m_Regelherstellungskosten, 4711.0);
}

}  // namespace
