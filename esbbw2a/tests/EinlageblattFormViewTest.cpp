/*
 * Types and clicks into the Einlageblatt form views and compares what the items show with the
 * fields of the property and building records behind them. The fixture stores one property with
 * two buildings, and Open puts reference date, edition, property and building index into the case
 * before the desk creates document and view, because layout and rules follow from them. Tests then
 * reach the records through Grundstueck() and Haus(), which stay the same across several openings,
 * so a sheet opened later in a test starts from what the earlier one left there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>
#include <vector>

#include "esbbw2a/src/ORMIKBBW2a2016Document.h"
#include "esbbw2a/src/ORMIKBBW2a2016FormView.h"
#include "esbbw2a/src/ORMIKBBW2aDocument.h"
#include "esbbw2a/src/ORMIKBBW2aFormView.h"
#include "kvdoc/CTDocMsg.h"
#include "kvform32/CNPageInfo.h"
#include "kvmodule/HostLog.h"
#include "kvdoc/TDX.h"
#include "kvmaster/MandantenProjektVj.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGebaeudeSonderfall.h"
#include "records/ORMIKRaum.h"
#include "testkit/Hands.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

namespace {

class EinlageblattFormViewTest : public ModulFixture {
 protected:
  // Version numbers as the case keeps them. With 3.11 the 2016 sheet is used, with 3.1 the 2009
  // one, and Open falls back to 3.7.91, which selects the 2012 layout for dates from 2009.
  static std::vector<int> Edition2016() { return {3, 11, 0, 0}; }
  static std::vector<int> Edition2009() { return {3, 1, 0, 0}; }

  void SetUp() override {
    ModulFixture::SetUp();
    ORMIKBBW2* rec = nullptr;
    GetModul().NewBBW2(rec);
    rec->m_Ort = "Musterstadt";
    rec->m_Strasse = "Gartenweg";
    rec->m_Hausnummer = "3";
    rec->m_Bebauung = Bebauung::Bebaut;
    rec->m_Bewertungsverfahren = Bewertungsverfahren::Ertragswert;
    // Index 0 is the main building and has no Einlageblatt of its own, so a second building is
    // needed before a sheet can be opened at all.
    for (int g = 0; g < 2; ++g) rec->m_setGebaeude.Append(NeuerDatensatz<ORMIKGebaeude>(GetFall().GetBase()));
    FallModul::StoreDeep(rec);
    m_rec = rec;
  }

  ORMIKBBW2& Grundstueck() { return *m_rec; }
  // The building of the sheet under test. It sits at index 1, which is also the "Nr. 1" in the
  // title, because the main building at index 0 is not counted.
  ORMIKGebaeude& Haus() { return *m_rec->m_setGebaeude.At(1); }

  // Opens the sheet of the second building under the law of the reference date.
  template <class View = ORMIKBBW2aFormView>
  View& Open(const PtDate& stichtag, std::vector<int> edition = {3, 7, 91, 0}) {
    // Date, edition, property and building index must be set before the desk opens the sheet. A
    // test that changes one of them afterwards does not get another layout until it calls Open
    // again.
    GetFall().m_Stamm.m_Stichtag = stichtag;
    GetFall().m_Edition = std::move(edition);
    GetModul().m_objAktBBW2 = m_rec;
    GetModul().m_AktGebaeudeIndex = 1;
    // The view type alone decides between the base and the 2016 classes. The edition is not
    // derived from it, so a caller that asks for the 2016 view has to pass Edition2016() as well.
    bool ab2016 = std::is_same_v<View, ORMIKBBW2a2016FormView>;
    m_doc = dynamic_cast<ORMIKBBW2aDocument*>(
        GetDesk().Open(ab2016 ? RUNTIME_CLASS(ORMIKBBW2a2016Document) : RUNTIME_CLASS(ORMIKBBW2aDocument),
                       ab2016 ? RUNTIME_CLASS(ORMIKBBW2a2016FormView) : RUNTIME_CLASS(ORMIKBBW2aFormView)));
    EXPECT_NE(m_doc, nullptr);
    return *dynamic_cast<View*>(Desk::FirstView(m_doc));
  }
  ORMIKBBW2aDocument& Doc() { return *m_doc; }
  // Page buttons are numbered from the page itself: page 2 is 10901 + 2 = 10903. Items of page 2
  // are typed into only after this call.
  static void GoTo(CWnd& view, int page) { PressButton(view, static_cast<UINT>(10901 + page)); }
  static void Store(CWnd& view) { PressButton(view, 10033); }
  // The amount an item shows.
  static double Wert(CNFormBase& view, UINT id) {
    // Starts at -1 so that a text that cannot be parsed is not mistaken for an amount of 0.
    // Comparing numbers keeps the tests independent of how the item formats its amount.
    double v = -1;
    EXPECT_TRUE(ParseBetrag(view.GetXItemText(id), v)) << id << ": " << view.GetXItemText(id).str();
    return v;
  }

  // Plain pointers that the fixture does not delete. m_doc is replaced by each Open, so Doc()
  // means the sheet opened last.
  ORMIKBBW2* m_rec = nullptr;
  ORMIKBBW2aDocument* m_doc = nullptr;
};

TEST_F(EinlageblattFormViewTest, TheLayoutFollowsTheReferenceDateAndTheEmptyDateTakesTheNewestForm) {
  // Up to 2008 the date alone picks the layout here. From 2009 the edition decides as well: 3.1
  // gives EINLAGEBLATT and 3.7.91 gives EINLAGEBLATT12. An empty date behaves like 2010, with the
  // edition still choosing between the two.
  struct Fall {
    PtDate stichtag;
    std::vector<int> edition;
    const char* layout;
  } faelle[] = {
      {PtDate(2001, 6, 1), {3, 7, 91, 0}, "*BBW2aD_1.RRC"},
      {PtDate(2005, 6, 1), {3, 7, 91, 0}, "*BBW2aE_1.RRC"},
      {PtDate(2008, 6, 1), {3, 7, 91, 0}, "*BBW2aN_1.RRC"},
      {PtDate(2010, 6, 1), {3, 1, 0, 0}, "*EINLAGEBLATT_1.RRC"},
      {PtDate(2010, 6, 1), {3, 7, 91, 0}, "*EINLAGEBLATT12_1.RRC"},
      {PtDate(), {3, 7, 91, 0}, "*EINLAGEBLATT12_1.RRC"},
      {PtDate(), {3, 1, 0, 0}, "*EINLAGEBLATT_1.RRC"},
  };
  for (const Fall& f : faelle) {
    ORMIKBBW2aFormView& view = Open(f.stichtag, f.edition);
    EXPECT_EQ(view.GetLayoutName(), f.layout) << f.stichtag.year;
    EXPECT_EQ(Doc().GetTitle(),
              "Grundstück Einlageblatt - Musterstadt, Gartenweg 3 - Bebautes Grundstück - Ertragswertverfahren Nr. 1");
    EXPECT_EQ(view.GetXItemText(19762), "1");
    EXPECT_FALSE(view.FindItem(19762)->IsEnabled()) << "the position is shown only";
    // Each round drops its sheet before the next one opens, so Doc() and the view belong to the
    // date and edition of the current row.
    GetDesk().DiscardAll();
  }
}

TEST_F(EinlageblattFormViewTest, A2008AreaShowsRentSumsAndTotalAndSpecialCaseRowOneItsResult) {
  ORMIKBBW2aFormView& view = Open(PtDate(2008, 6, 1));
  TypeInto(view, 22527, "10,00");  // rent per m² of row 1
  TypeInto(view, 22371, "50");     // area of row 1
  EXPECT_EQ(Haus().m_setRaum.At(0)->m_AngabeZahl, 50);
  EXPECT_EQ(Haus().m_Flaechensumme, 50);
  EXPECT_EQ(Wert(view, 22360), 50.0) << "the total of the areas";
  EXPECT_EQ(Wert(view, 22531), 500.0) << "the usual rent of the row";
  // The item shows the sum held in the record. With 10,00 per m² and 50 m² in the single filled
  // row, the sum equals the rent of that row, 500.
  EXPECT_EQ(Wert(view, 22648), Haus().m_Mietsumme[2]);
  EXPECT_EQ(Haus().m_Mietsumme[2], 500.0);
  EXPECT_TRUE(Doc().IsModified());

  GoTo(view, 2);
  // The point is the German thousands separator, so this is 1000. The result of the row is the
  // first amount less the second: 1000 - 400 = 600.
  TypeInto(view, 22994, "1.000");
  TypeInto(view, 22996, "400");
  ASSERT_GE(Haus().m_setSonderfall.GetNum(), 1) << "the row is created on demand";
  EXPECT_EQ(Haus().m_setSonderfall.At(0)->m_Ergebnis, 600.0);
  EXPECT_EQ(Wert(view, 22998), 600.0);
  EXPECT_FALSE(view.FindItem(22998)->IsEnabled()) << "the result takes no typing";
  // Row 9 has no recalculation.
  TypeInto(view, 23072, "5");
  TypeInto(view, 23073, "1");
  EXPECT_EQ(view.GetXItemText(23074), "");
}

// Each keystroke calculates the property once, with what the page holds.
TEST_F(EinlageblattFormViewTest, AKeystrokeCalculatesThePropertyOnce) {
  struct Fall {
    PtDate stichtag;
    int seite;
    UINT id;
    const char* text;
  } faelle[] = {
      {PtDate(2008, 6, 1), 1, 22527, "10,00"},  // rent per m² of row 1
      {PtDate(2008, 6, 1), 1, 22371, "50"},     // area of row 1
      {PtDate(2008, 6, 1), 2, 22994, "1.000"},  // special case row 1, A
      {PtDate(2010, 6, 1), 1, 22411, "100"},    // area of row 3 of the 2009 sheet
  };
  for (const Fall& f : faelle) {
    ORMIKBBW2aFormView& view = Open(f.stichtag);
    // Changing the page comes before the counter is read, so a calculation caused by the page
    // change would not be charged to the keystroke.
    if (f.seite > 1) GoTo(view, f.seite);
    // The counter is static and runs on across sheets and tests, so only the difference around one
    // keystroke means anything.
    unsigned long vorher = ORMIKBBW2::Berechnungen();
    TypeInto(view, f.id, f.text);
    EXPECT_EQ(ORMIKBBW2::Berechnungen() - vorher, 1u) << f.id;
    double miete = Haus().m_Mietsumme[2], wert = Grundstueck().m_Grundbesitzwert;
    // Calculating again from the records must change nothing. If the one calculation had run
    // before the typed text reached the record, this second one would give other sums than those
    // saved above.
    Grundstueck().Berechnen(f.stichtag);
    EXPECT_EQ(Haus().m_Mietsumme[2], miete) << f.id;
    EXPECT_EQ(Grundstueck().m_Grundbesitzwert, wert) << f.id;
    GetDesk().DiscardAll();
  }
}

TEST_F(EinlageblattFormViewTest, RowsOnDemandAreTypedStoredAndSurviveReopening) {
  // A special-case row on the 2007 page 2 and a room row of the old form beyond the building's rows.
  {
    ORMIKBBW2aFormView& view = Open(PtDate(2008, 6, 1));
    GoTo(view, 2);
    ASSERT_EQ(Haus().m_setSonderfall.GetNum(), 0);
    // This is the name item of row 16. Typing there has to create rows 1 to 15 too, since a row is
    // found by its index in the set.
    TypeInto(view, 23179u, "Anbau");
    Store(view);
    GetDesk().CloseAll();
    ASSERT_EQ(Haus().m_setSonderfall.GetNum(), 16) << "the rows before it exist, in order";
    EXPECT_EQ(Haus().m_setSonderfall.At(15)->m_Bezeichnung, "Anbau");
  }
  {
    ORMIKBBW2aFormView& view = Open(PtDate(2008, 6, 1));
    GoTo(view, 2);
    EXPECT_EQ(view.GetXItemText(23179u), "Anbau");
    GetDesk().DiscardAll();
  }
  {
    // Removing the rooms and using a date before 2007 matters: from 2007 opening pads the rent
    // rows to 14, and the count of 3 would no longer show what typing created.
    Haus().m_setRaum.RemoveAll();
    ORMIKBBW2aFormView& view = Open(PtDate(2005, 6, 1));
    TypeInto(view, 19784, "7");  // row 3, second whole number
    EXPECT_TRUE(Doc().IsModified());
    // No store button is pressed here. Closing the modified sheet must keep the typed value by
    // itself.
    GetDesk().CloseAll();
    ASSERT_EQ(Haus().m_setRaum.GetNum(), 3);
    EXPECT_EQ(Haus().m_setRaum.At(2)->m_AngabeZahl2, 7);
  }
  {
    Haus().m_setRaum.RemoveAll();
    ORMIKBBW2aFormView& view = Open(PtDate(2005, 6, 1));
    TypeInto(view, 19784, "");
    GetDesk().CloseAll();
    EXPECT_EQ(Haus().m_setRaum.GetNum(), 0) << "clearing creates nothing";
  }
}

TEST_F(EinlageblattFormViewTest, EigengewerblichOldAgainstNewAndEigennutzungSurviveClosing) {
  {
    ORMIKBBW2aFormView& view = Open(PtDate(2008, 6, 1));
    // The 2007 sheet has one mark per row for this field, and a ticked mark reads as the text "1".
    // The old form further down has a pair of marks instead.
    ClickOn(view, 22367);
    EXPECT_EQ(view.GetXItemText(22367), "1");
    ClickOn(view, 20106);  // row 9
    GoTo(view, 2);
    ClickOn(view, 23183);  // Eigennutzung of row 16
    EXPECT_TRUE(Doc().IsModified());
    GetDesk().CloseAll();
    EXPECT_EQ(Haus().m_setRaum.At(0)->m_Eigengewerblich, 1u);
    // Row 9 already exists without typing, because opening a sheet from 2007 on pads the rooms to
    // 14.
    EXPECT_EQ(Haus().m_setRaum.At(8)->m_Eigengewerblich, 1u);
    ASSERT_EQ(Haus().m_setSonderfall.GetNum(), 16);
    EXPECT_EQ(Haus().m_setSonderfall.At(15)->m_Eigennutzung, 1);
  }
  {
    Haus().m_setRaum.RemoveAll();
    // Sheets before 2007 are not padded, so the rows are appended here. The test reads index 0
    // right after the click and index 2 later on.
    for (int i = 0; i < 8; ++i) Haus().m_setRaum.Append(NeuerDatensatz<ORMIKRaum>(GetFall().GetBase()));
    ORMIKBBW2aFormView& view = Open(PtDate(2005, 6, 1));
    ClickOn(view, 22367);
    EXPECT_EQ(Haus().m_setRaum.At(0)->m_Eigengewerblich, JaNein::Ja);
    // Ja and Nein are two marks on one field. Ticking Nein has to clear the Ja mark and overwrite
    // the stored value in the same step.
    ClickOn(view, 22369);
    EXPECT_FALSE(view.GetXItemMark(22367));
    EXPECT_EQ(Haus().m_setRaum.At(0)->m_Eigengewerblich, JaNein::Nein);
    // Gut in row 3 clears the others and stores 1; clearing it stores 0.
    ClickOn(view, 22417);
    ClickOn(view, 22415);
    EXPECT_FALSE(view.GetXItemMark(22417));
    EXPECT_EQ(Haus().m_setRaum.At(2)->m_ArtDerAusstattung, 1u);
    ClickOn(view, 22415);
    EXPECT_EQ(Haus().m_setRaum.At(2)->m_ArtDerAusstattung, 0u);
    // A mark that belongs to no field cannot be ticked.
    GoTo(view, 2);
    EXPECT_FALSE(view.FindItem(22205)->IsEnabled());
    GetDesk().DiscardAll();
  }
}

TEST_F(EinlageblattFormViewTest, The2007AusstattungOfASachwertBuildingAndATypedRate) {
  // The method is changed on the record before opening, since it decides which items of the sheet
  // can be used.
  Grundstueck().m_Bewertungsverfahren = Bewertungsverfahren::Sachwert;
  ORMIKBBW2aFormView& view = Open(PtDate(2008, 6, 1));
  // In the 2007 layout 22377 is a mark to click, while in the 2009 layout the same id takes a
  // typed letter. Both store 16 for Mittel.
  ClickOn(view, 22377);  // Mittel of row 1
  EXPECT_EQ(Haus().m_setRaum.At(0)->m_ArtDerAusstattung, 16u);
  ClickOn(view, 22377);
  EXPECT_EQ(Haus().m_setRaum.At(0)->m_ArtDerAusstattung, 0u) << "clearing the mark writes 0";
  TypeInto(view, 20608, "950");
  Store(view);
  EXPECT_EQ(Haus().m_RegelherstellungskostenEingabe, 950.0) << "a typed rate is the entry";
  // The typed 950 goes into the entry field alone. The rate in use is a separate field and must
  // not simply take over the typed number.
  EXPECT_NE(Haus().m_Regelherstellungskosten, 950.0);
}

TEST_F(EinlageblattFormViewTest, MethodDecidesThePagesFrom2009AndTheLetterGivesTheAusstattung) {
  {
    ORMIKBBW2aFormView& view = Open(PtDate(2010, 6, 1), Edition2009());
    // A leading blank and a small letter are accepted, so " m" stores 16. The "x" in the next row
    // is no known letter and stores 0.
    TypeInto(view, 22377, " m");
    TypeInto(view, 22397, "x");
    Store(view);
    EXPECT_EQ(Haus().m_setRaum.At(0)->m_ArtDerAusstattung, 16u);
    EXPECT_EQ(Haus().m_setRaum.At(1)->m_ArtDerAusstattung, 0u);
    GoTo(view, 2);
    // The fixture's property is valued by Ertragswert, so the floor area on page 2 is locked.
    // After the switch to Sachwert below it is the other way round: the area on page 1 is locked
    // and page 2 takes the 120.
    EXPECT_FALSE(view.FindItem(22350)->IsEnabled());
    EXPECT_EQ(view.GetXItemText(22360), "") << "an amount 0";
    GetDesk().DiscardAll();
  }
  Grundstueck().m_Bewertungsverfahren = Bewertungsverfahren::Sachwert;
  ORMIKBBW2aFormView& view = Open(PtDate(2010, 6, 1), Edition2009());
  EXPECT_FALSE(view.FindItem(22371)->IsEnabled());
  EXPECT_EQ(view.GetXItemText(22365), "");
  GoTo(view, 2);
  EXPECT_TRUE(view.FindItem(22350)->IsEnabled());
  TypeInto(view, 22350, "120");
  Store(view);
  EXPECT_EQ(Haus().m_Bruttogrundflaeche, 120);
}

TEST_F(EinlageblattFormViewTest, ModernisationPointsOf2009And2016) {
  {
    Haus().m_Modernisierungen = 2 | 4 | 128 | 0x400;  // 2 + 2 + 3, and a bit the form does not have
    ORMIKBBW2aFormView& view = Open(PtDate(2010, 6, 1));
    EXPECT_EQ(view.GetXItemText(23330), "7");
    // The roof renewal adds 3 points in this form, so 7 becomes 10. The 2016 form gives the same
    // measure 4 points, from 6 to 10.
    ClickOn(view, 23320);  // Dacherneuerung
    EXPECT_EQ(view.GetXItemText(23330), "10");
    ClickOn(view, 23320);
    EXPECT_EQ(view.GetXItemText(23330), "7");
    Store(view);
    EXPECT_EQ(Haus().m_Modernisierungen, 2u | 4u | 128u) << "only the nine measures are kept";
    GetDesk().DiscardAll();
  }
  // The 2016 sheet starts from the measures stored above, 2 | 4 | 128. They count 6 points there
  // instead of 7, because the points per measure differ between the forms.
  ORMIKBBW2a2016FormView& view = Open<ORMIKBBW2a2016FormView>(PtDate(2017, 6, 1), Edition2016());
  EXPECT_EQ(view.GetLayoutName(), "*EINLAGEBLATT16_1.RRC");
  EXPECT_EQ(view.GetXItemText(23330), "6");
  ClickOn(view, 23326);  // Einbau von Bädern counts nothing in 2016
  EXPECT_EQ(view.GetXItemText(23330), "6");
  ClickOn(view, 23320);
  EXPECT_EQ(view.GetXItemText(23330), "10");
}

TEST_F(EinlageblattFormViewTest, The2016SheetMarksTheKindAndKeepsItsJaNeinPairs) {
  // Kind 16 belongs to mark 22292. The marks on either side are checked too, so that ticking more
  // than one would be noticed.
  Grundstueck().m_Grundstuecksart = 16;
  {
    ORMIKBBW2a2016FormView& view = Open<ORMIKBBW2a2016FormView>(PtDate(2017, 6, 1), Edition2016());
    EXPECT_TRUE(view.GetXItemMark(22292));
    EXPECT_FALSE(view.GetXItemMark(22291));
    EXPECT_FALSE(view.GetXItemMark(22293));
    GetDesk().DiscardAll();
  }
  Grundstueck().m_Bewertungsverfahren = Bewertungsverfahren::Sachwert;
  Haus().m_Gebaeudeart = 1;
  ORMIKBBW2a2016FormView& view = Open<ORMIKBBW2a2016FormView>(PtDate(2017, 6, 1), Edition2016());
  GoTo(view, 2);
  EXPECT_EQ(view.GetXItemText(20620), "freistehendes Einfamilienhaus") << "the 2016 name of the type";
  PtString klasse;
  Haus().GetGebaeudeartenIndex2016(klasse);
  // Without this check two empty strings would compare as equal below and the class would go
  // untested.
  EXPECT_FALSE(klasse.IsEmpty());
  EXPECT_EQ(view.GetXItemText(20621), klasse.c_str()) << "the class of the 2016 table";
  ClickOn(view, 20597);
  Store(view);
  EXPECT_EQ(Haus().m_Sachwert2016JaNein[1], JaNein::Ja);
  // The second click on the Ja mark takes it back, and only then is Nein ticked. The store must
  // write the Nein and not leave the earlier Ja in the field.
  ClickOn(view, 20597);
  ClickOn(view, 20598);
  Store(view);
  EXPECT_EQ(Haus().m_Sachwert2016JaNein[1], JaNein::Nein);
  GetDesk().CloseAll();
  ORMIKBBW2a2016FormView& wieder = Open<ORMIKBBW2a2016FormView>(PtDate(2017, 6, 1), Edition2016());
  GoTo(wieder, 2);
  EXPECT_TRUE(wieder.GetXItemMark(20598));
  // Storing a reopened sheet without any change must write back the same answer, so loading has to
  // tick the Nein mark correctly first.
  Store(wieder);
  EXPECT_EQ(Haus().m_Sachwert2016JaNein[1], JaNein::Nein);
}

TEST_F(EinlageblattFormViewTest, HostileTextIsRefusedOnceAndTheYearOf2012GoesThroughItsRules) {
  ORMIKBBW2aFormView& view = Open(PtDate(2010, 6, 1));
  TypeInto(view, 22260, "1975");
  Store(view);
  // The item holds a year only, and the record gets 1 January of it. Typing 0 further down empties
  // the date instead of being refused.
  EXPECT_EQ(Haus().m_Bezugsfertigkeit, PtDate(1975, 1, 1));
  // The message is announced before the typing, since it may come up while typing or storing.
  // VerifyDone then requires that it really appeared, and the date must keep its earlier value.
  User().ExpectMessageBox(kErwartetJahr, IDOK);
  TypeInto(view, 22260, "1799");
  Store(view);
  User().VerifyDone();
  EXPECT_EQ(Haus().m_Bezugsfertigkeit, PtDate(1975, 1, 1));
  TypeInto(view, 22260, "0");
  Store(view);
  EXPECT_TRUE(Haus().m_Bezugsfertigkeit.IsEmpty());
  GetDesk().DiscardAll();

  ORMIKBBW2aFormView& alt = Open(PtDate(2008, 6, 1));
  User().ExpectMessageBox(ErwartetGanzzahl(INT32_MIN, INT32_MAX).str().c_str(), IDOK);
  // This reads as a number but is far beyond a 32-bit integer. It must be refused with the range
  // message and leave the area at 0, not be cut down to some other value.
  TypeInto(alt, 22350, "1e308");
  Store(alt);
  User().VerifyDone();
  EXPECT_EQ(Haus().m_Bruttogrundflaeche, 0);
}

TEST_F(EinlageblattFormViewTest, TheProjectYearIsExchangedOnEvent13OnlyWithTheFlag) {
  ORMIKBBW2aFormView& view = Open(PtDate(2010, 6, 1));
  MandantenProjektVj& jahr = GetFall().m_ProjektVj;
  // The item is emptied first, so a text found in it later can only come from the exchange.
  view.SetXItemText(10092, "");
  // The second argument is the flag that allows the exchange, and the third gives the direction:
  // false loads the record into the items, true writes the items into the record.
  CTMsgContextDataExchange ohne(13, false, false);
  view.OnUpdate(nullptr, 1, &ohne);
  EXPECT_EQ(view.GetXItemText(10092), "");
  CTMsgContextDataExchange laden(13, true, false);
  view.OnUpdate(nullptr, 1, &laden);
  EXPECT_EQ(view.GetXItemText(10092), jahr.m_Steuernummer.c_str());
  EXPECT_EQ(view.GetXItemText(10091), jahr.m_Finanzamt.c_str());
  // The person types neither: a store does not send the message, so what is typed there would be kept nowhere.
  EXPECT_FALSE(view.FindItem(10091)->IsEnabled());
  EXPECT_FALSE(view.FindItem(10092)->IsEnabled());
  // Set directly, because the disabled item takes no typing. The message with both flags set must
  // then carry the text into the project year.
  view.SetXItemText(10091, "Finanzamt Neustadt");
  CTMsgContextDataExchange speichern(13, true, true);
  view.OnUpdate(nullptr, 1, &speichern);
  EXPECT_EQ(jahr.m_Finanzamt, "Finanzamt Neustadt");
}

TEST_F(EinlageblattFormViewTest, The2016DocumentPrintsTheCasesOfItsEditionWithItsPageKeys) {
  Open<ORMIKBBW2a2016FormView>(PtDate(2017, 6, 1), Edition2016());
  CNPageInfo zeilen;
  Doc().GetDocPageInfo(zeilen);
  // The brackets hold the position of the property in the case, counted from 1, and the index of
  // the building. The sample property comes first, so the fixture's one is 2, and its second
  // building is 1.
  EXPECT_EQ(zeilen.Pages(), (std::vector<CString>{"Musterstadt, Gartenweg 3 Nr. 1 (2/1)"}));
  HostLog::Clear();
  // Entry and page both count from 0, so this is the first print line and its second page, which
  // gives the key EINLAGEBLATT16_2,2.
  Doc().m_nDruckEintrag = 0;
  Doc().m_nDruckSeite = 1;
  EXPECT_TRUE(Doc().PrtSetupPage(0));
  EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{"ChangePage EINLAGEBLATT16_2,2 0"});
  GetFall().m_Edition = {3, 7, 91, 0};
  CNPageInfo keine;
  Doc().GetDocPageInfo(keine);
  EXPECT_EQ(keine.GetCount(), 0) << "a case of another edition prints with the base sheet";
}

}  // namespace
