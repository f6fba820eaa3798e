// "Wertermittlung aus Verkäufen" at the desk: the person opens it with button 11155 of the form's page 2, edits the
// sales and ends the dialog; what the grid shows and what lands in the case's records is checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esst18/src/ORMIKVerkaufData.h"
#include "esst18/src/ORMIKVerkaufDialog.h"
#include "esst18/src/ORMIKVerkaufGrid.h"
#include "esst18/tests/St18Fixture.h"
#include "testkit/Eingaben.h"
#include "testkit/GridAttribute.h"
#include "kvdoc/TDX.h"
#include "records/Anteilscodes.h"
#include "records/ORMIKVerkauf.h"
#include "records/ORMIKVerkaufSet.h"

namespace {

constexpr const char* kTitel = "Wertermittlung aus Verkäufen";
constexpr UINT kGrid = 16100;

class VerkaufGridTest : public St18Fixture {
 protected:
  // The base set-up has to come first, because the loop already reads Holz(). Berechnen derives
  // the Gemeiner Wert as a percentage of the Nennwert: 6000 on 5000 gives 120, 2620 on 2000 gives
  // 131.
  void SetUp() override {
    St18Fixture::SetUp();
    // The sample's sales as their grid left them: 120 and 131.
    for (long i = 0; i < Holz().m_setVerkaeufe.GetNum(); ++i) Holz().m_setVerkaeufe.At(i)->Berechnen();
  }
  // The person opens the grid from page 2 of the form and acts in it.
  void Grid(ORMIKSt18FormView& view, ScriptedUser::DialogScript script) {
    // Button 11155 sits on page 2, so the page is changed first. The dialog is announced before
    // the press, because the script runs inside the press and Grid returns once the dialog has
    // ended.
    GoTo(view, 2);
    User().ExpectDialog(kTitel, std::move(script));
    PressButton(view, 11155);
  }
  // Casting to a reference makes a dialog of another class throw std::bad_cast instead of yielding
  // a null grid.
  static ORMIKVerkaufGrid& G(CDialog& d) { return *dynamic_cast<ORMIKVerkaufDialog&>(d).GetGrid(); }
  static std::string Zelle(CDialog& d, ROWCOL row, ROWCOL col) { return G(d).GetValueRowCol(row, col).str(); }
  // Counts from 0 while grid rows count from 1 below the headings, so the sale of row n is
  // Verkauf(n - 1).
  ORMIKVerkauf& Verkauf(long i) { return *Holz().m_setVerkaeufe.At(i); }
  // Adds a sale worth 150 (1500 on 1000) behind the sample's two. m_Veraeussert has no column in
  // this grid, so its 33 marks the record itself. Call it before the grid opens, so that the sale
  // gets a row.
  ORMIKVerkauf* DritterVerkauf() {
    auto* v = NeuerDatensatz<ORMIKVerkauf>(GetFall().GetBase());
    v->m_Nennwert = 1000;
    v->m_Kaufpreis = 1500;
    v->m_Veraeussert = 33;
    v->Berechnen();
    v->Store(1, 0);
    Holz().m_setVerkaeufe.Append(v);
    return v;
  }
};

}  // namespace

// Two sales and the mean row make three rows. The mean appears unrounded here, (120 + 131) / 2 =
// 125,5; the rounding down belongs to what OK stores.
TEST_F(VerkaufGridTest, TheSalesAndTheMeanRowAsThePersonSeesThem) {
  ORMIKSt18FormView& view = Open(&Holz());
  Grid(view, [](CDialog& d) {
    ORMIKVerkaufGrid& g = G(d);
    EXPECT_EQ(d.GetDefID(), static_cast<UINT>(IDOK));
    EXPECT_FALSE(g.GetParam()->IsEnableMoveRows()) << "no row can be moved below the mean row";
    const char* titel[] = {"Zeitpunkt", "Nennwert", "Kaufpreis", "Gemeiner Wert"};
    for (ROWCOL c = 1; c <= 4; ++c) EXPECT_EQ(Zelle(d, 0, c), titel[c - 1]);
    // The widths add up to 400, so 88 points are 22 percent and 92 are 23.
    int breiten[] = {20, 88, 100, 100, 92};  // percent of the 400 points the grid is wide
    for (ROWCOL c = 0; c <= 4; ++c) EXPECT_EQ(g.GetColWidth(c), breiten[c]) << c;
    // ASSERT, because the checks below read rows up to 3. A failed ASSERT returns from the script
    // alone, not from the whole test.
    ASSERT_EQ(g.GetRowCount(), 3u);
    EXPECT_EQ(Zelle(d, 1, 1), "30.6.2006");
    EXPECT_EQ(Zelle(d, 1, 2), "5000");
    EXPECT_EQ(Zelle(d, 1, 3), "6000");
    EXPECT_EQ(Zelle(d, 1, 4), "120");
    EXPECT_EQ(Zelle(d, 2, 4), "131");
    EXPECT_EQ(Zelle(d, 3, 3), "Durchschnitt");
    EXPECT_EQ(Zelle(d, 3, 4), "125,5");

    // Styles are taken from row 2 for the sale cells and row 3 for the mean, which covers both row
    // colours.
    CGXStyle datum, nennwert, kaufpreis, wert, mittel, leer;
    ASSERT_TRUE(g.ComposeStyleRowCol(2, 1, datum));
    EXPECT_EQ(datum.GetControl(), 52544u);
    EXPECT_EQ(AttributeVon(datum), (GridAttribute{{51038, "3"}, {51039, "dd.MM.yyyy"}, {51044, "1"}}));
    ASSERT_TRUE(g.ComposeStyleRowCol(2, 2, nennwert));
    EXPECT_EQ(nennwert.GetControl(), 52545u);
    EXPECT_EQ(nennwert.GetInterior(), RGB(255, 255, 128)) << "an even row";
    EXPECT_EQ(AttributeVon(nennwert),
              (GridAttribute{{51049, "9"}, {51050, "0"}, {51047, "1"}, {51048, "5"}}));
    ASSERT_TRUE(g.ComposeStyleRowCol(2, 3, kaufpreis));
    EXPECT_EQ(kaufpreis.GetControl(), 52512u) << "the plain number keeps the standard control";
    EXPECT_EQ(kaufpreis.GetHorizontalAlignment(), 2);
    ASSERT_TRUE(g.ComposeStyleRowCol(2, 4, wert));
    EXPECT_FALSE(wert.GetEnabled());
    ASSERT_TRUE(g.ComposeStyleRowCol(3, 4, mittel));
    EXPECT_EQ(mittel.GetControl(), 52545u);
    EXPECT_EQ(mittel.GetInterior(), RGB(255, 255, 192)) << "an odd row";
    EXPECT_EQ(mittel.GetUserAttribute(51045), ".,");
    // The mean row's unused cells accept no typing, so no sale can be entered there.
    ASSERT_TRUE(g.ComposeStyleRowCol(3, 1, leer));
    EXPECT_TRUE(leer.GetReadOnly());
    EXPECT_FALSE(leer.GetEnabled());
    PressButton(d, IDCANCEL);
  });
}

// The person's actions, one after another, and what the cells show and OK stores.
TEST_F(VerkaufGridTest, NewSalesTypedAndConfirmedAreStoredWithTheMeanRoundedDown) {
  ORMIKSt18FormView& view = Open(&Holz());
  // Cleared beforehand, so that the 123 expected at the end can come from nothing but OK.
  Holz().m_DurchschnittVerkaeufe = 0;
  Grid(view, [this](CDialog& d) {
    // Neu puts the empty sale in row 3 and pushes the mean to row 4. Its value counts as 0, so the
    // mean falls to (120 + 131 + 0) / 3.
    PressButton(d, 11201);
    ASSERT_EQ(G(d).GetRowCount(), 4u);
    EXPECT_EQ(Zelle(d, 3, 3), "") << "the former mean row is an empty sale row";
    EXPECT_EQ(Zelle(d, 4, 3), "Durchschnitt") << "Neu keeps the mean row last";
    EXPECT_EQ(Zelle(d, 4, 4), "83,66666666666667") << "the empty row counts 0";
    // Texts are typed as a German user writes them: the dot in 5.000 groups thousands. Once
    // Nennwert and Kaufpreis are both in, 6000 on 5000 gives 120 and the mean becomes 371 / 3.
    TypeIntoCell(d, kGrid, 3, 1, "1.2.85");
    TypeIntoCell(d, kGrid, 3, 2, "5.000");
    TypeIntoCell(d, kGrid, 3, 3, "6.000");
    EXPECT_EQ(Zelle(d, 3, 4), "120") << "as soon as the cell is left";
    EXPECT_EQ(Zelle(d, 4, 4), "123,66666666666667") << "and the mean follows";
    // No percentage can be formed on a Nennwert of 0, so the last value stays. Typing 2.000
    // afterwards restores the sample's figure, which keeps the stored mean at 371 / 3 rounded
    // down.
    TypeIntoCell(d, kGrid, 2, 2, "0");
    EXPECT_EQ(Zelle(d, 2, 4), "131") << "a Nennwert of 0 leaves the Gemeiner Wert as it shows";
    TypeIntoCell(d, kGrid, 2, 2, "2.000");
    EXPECT_EQ(Holz().m_setVerkaeufe.GetNum(), 2) << "nothing changes before OK";
    PressButton(d, IDOK);
  });
  ASSERT_EQ(Holz().m_setVerkaeufe.GetNum(), 3);
  // Row 3 of the grid became the set's third element, index 2.
  ORMIKVerkauf& neu = Verkauf(2);
  EXPECT_EQ(neu.m_Zeitpunkt, PtDate(1985, 2, 1));
  EXPECT_DOUBLE_EQ(neu.m_Nennwert, 5000);
  EXPECT_DOUBLE_EQ(neu.m_Kaufpreis, 6000);
  EXPECT_DOUBLE_EQ(neu.m_GemeinerWert, 120) << "each sale recalculated";
  EXPECT_TRUE(neu.IsStored());
  EXPECT_DOUBLE_EQ(Holz().m_DurchschnittVerkaeufe, 123) << "(120 + 131 + 120) / 3 rounded down";
  // Looks at the stored state as well as the member in memory, since a mean set without storing
  // the record would pass the check above.
  EXPECT_EQ(Gespeichert(Holz(), "m_DurchschnittVerkaeufe"), PtValue::Of(123.0)) << "the record is stored";
  EXPECT_EQ(GespeicherteMitglieder(Holz(), "m_setVerkaeufe"), 3u);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(Text(view, 21690), "123,00") << "the form shows the new mean";
  EXPECT_EQ(Text(view, 10160), "") << "three sales fit the page";
  EXPECT_EQ(Text(view, 21681), "5.000,00") << "the new sale's row on page 2";
}

// Makes one change of each kind, a new row, a changed price and a deleted row. Confirmed, they
// would leave values of 180 and 0 and a mean of 90; after Cancel the sample's 125 must still
// stand.
TEST_F(VerkaufGridTest, CancelLeavesTheSalesAsTheyWere) {
  ORMIKSt18FormView& view = Open(&Holz());
  Grid(view, [](CDialog& d) {
    PressButton(d, 11201);
    TypeIntoCell(d, kGrid, 1, 3, "9.000");
    SelectGridRow(d, kGrid, 2);
    PressButton(d, 11202);
    PressButton(d, IDCANCEL);
  });
  ASSERT_EQ(Holz().m_setVerkaeufe.GetNum(), 2);
  EXPECT_DOUBLE_EQ(Verkauf(0).m_Kaufpreis, 6000);
  EXPECT_DOUBLE_EQ(Holz().m_DurchschnittVerkaeufe, 125);
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(VerkaufGridTest, DeletingTheSecondOfThreeSalesDeletesThatSale) {
  // Both pointers are taken before the dialog runs, because the delete shifts the indices and
  // Verkauf(1) then answers another sale.
  ORMIKVerkauf* dritter = DritterVerkauf();
  ORMIKVerkauf* zweiter = &Verkauf(1);
  ORMIKSt18FormView& view = Open(&Holz());
  Grid(view, [](CDialog& d) {
    SelectGridRow(d, kGrid, 4);
    PressButton(d, 11202);
    EXPECT_EQ(G(d).GetRowCount(), 4u) << "Löschen does nothing while the mean row is selected";
    // This marks columns 1 to 3 of row 2, a block of cells and not the row, so Löschen must leave
    // the sale alone.
    SelectGridCells(d, kGrid, 2, 1, 2, 3);
    PressButton(d, 11202);
    EXPECT_EQ(G(d).GetRowCount(), 4u) << "nor for single cells";
    SelectGridRow(d, kGrid, 2);
    PressButton(d, 11202);
    ASSERT_EQ(G(d).GetRowCount(), 3u);
    EXPECT_EQ(Zelle(d, 2, 4), "150");
    EXPECT_EQ(Zelle(d, 3, 4), "135") << "(120 + 150) / 2";
    PressButton(d, IDOK);
  });
  ASSERT_EQ(Holz().m_setVerkaeufe.GetNum(), 2);
  // Addresses are compared, not values: moving the third sale's figures into the second record and
  // deleting the last would show the same grid but lose m_Veraeussert.
  EXPECT_EQ(&Verkauf(1), dritter) << "the third sale moves up with its row";
  EXPECT_DOUBLE_EQ(dritter->m_Veraeussert, 33) << "what only the 2009 grids show stays with its sale";
  EXPECT_TRUE(zweiter->IsDeleted()) << "the removed row's sale is deleted, not the last one";
  EXPECT_DOUBLE_EQ(Holz().m_DurchschnittVerkaeufe, 135);
}

// The 77 differs from the 0 on show, so an OK that wrote the empty grid's mean into the record
// would be noticed. Löschen is pressed with nothing but the mean row present and must do nothing.
TEST_F(VerkaufGridTest, WithoutSalesTheMeanRowShowsZeroAndOkKeepsTheStoredMean) {
  ORMIKSt18* rec = AddSt18("Ohne Verkäufe GmbH");
  rec->m_DurchschnittVerkaeufe = 77;
  // Opening this record asks a question, so the answer has to be queued before Open.
  User().ExpectMessageBox(kUebernahme, IDNO);
  ORMIKSt18FormView& view = Open(rec);
  Grid(view, [](CDialog& d) {
    ASSERT_EQ(G(d).GetRowCount(), 1u);
    EXPECT_EQ(Zelle(d, 1, 3), "Durchschnitt");
    EXPECT_EQ(Zelle(d, 1, 4), "0");
    PressButton(d, 11202);
    PressButton(d, IDOK);
  });
  EXPECT_EQ(rec->m_setVerkaeufe.GetNum(), 0);
  EXPECT_DOUBLE_EQ(rec->m_DurchschnittVerkaeufe, 77);
}

TEST_F(VerkaufGridTest, TypedDatesAsTheyAreStored) {
  struct Fall {
    // Short years fall in different centuries, 3 in 2003 and 85 in 1985. An empty text and 0.0.0
    // both give an empty date, and 29.2.2007, a day that year lacks, becomes the 28th.
    const char* text;
    PtDate datum;
  } faelle[] = {{"1.2.3", {2003, 2, 1}}, {"1.2.85", {1985, 2, 1}},     {"", {}},
                {"0.0.0", {}},           {"29.2.2007", {2007, 2, 28}}, {"1.2.2008", {2008, 2, 1}}};
  ORMIKSt18FormView& view = Open(&Holz());
  Grid(view, [&](CDialog& d) {
    for (size_t i = 0; i < std::size(faelle); ++i) {
      PressButton(d, 11201);
      // The sample fills rows 1 and 2, so the new sale of pass i lands in row 3 + i while the mean
      // row moves down.
      TypeIntoCell(d, kGrid, static_cast<ROWCOL>(3 + i), 1, faelle[i].text);
    }
    // Each refusal is announced before its typing, because the message appears while the cell is
    // being left.
    User().ExpectMessageBox(kErwartetDatum, IDOK);
    TypeIntoCell(d, kGrid, 1, 1, "32.13.5");
    EXPECT_EQ(Zelle(d, 1, 1), "30.6.2006") << "the cell shows the sale's date again";
    PressButton(d, 11201);
    // With six cases this is row 9, stored later as index 8.
    const ROWCOL neu = static_cast<ROWCOL>(3 + std::size(faelle));
    User().ExpectMessageBox(kErwartetDatum, IDOK);
    TypeIntoCell(d, kGrid, neu, 1, "32.13.5");
    EXPECT_EQ(Zelle(d, neu, 1), "") << "a new sale's cell stays as empty as it was";
    User().ExpectMessageBox(kErwartetBetrag, IDOK);
    TypeIntoCell(d, kGrid, 2, 3, "1x");
    EXPECT_EQ(Zelle(d, 2, 3), "2620") << "a Kaufpreis that is no number is refused";
    PressButton(d, IDOK);
  });
  // Two sample sales, six cases and the one with the refused date make nine; a refused text costs
  // the cell its entry but not the row its sale.
  ASSERT_EQ(Holz().m_setVerkaeufe.GetNum(), 3 + static_cast<long>(std::size(faelle)));
  EXPECT_TRUE(Verkauf(2 + static_cast<long>(std::size(faelle))).m_Zeitpunkt.IsEmpty());
  EXPECT_EQ(Verkauf(0).m_Zeitpunkt, PtDate(2006, 6, 30));
  EXPECT_DOUBLE_EQ(Verkauf(1).m_Kaufpreis, 2620);
  for (size_t i = 0; i < std::size(faelle); ++i)
    EXPECT_EQ(Verkauf(static_cast<long>(2 + i)).m_Zeitpunkt, faelle[i].datum) << faelle[i].text;
}

// Without a record the dialog has no data, yet Neu and OK must still run through and leave the
// document unmodified.
TEST_F(VerkaufGridTest, AFormOnNoRecordOpensAnEmptyGridAndStoresNothing) {
  ORMIKSt18FormView& view = Open(nullptr);
  Grid(view, [](CDialog& d) {
    EXPECT_EQ(dynamic_cast<ORMIKVerkaufDialog&>(d).GetData(), nullptr);
    PressButton(d, 11201);
    PressButton(d, IDOK);
  });
  EXPECT_FALSE(Doc().IsModified());
}

// Every text of the table in each kind of cell of a sale row; a refusal after a taken text keeps what the cell took.
TEST_F(VerkaufGridTest, EachCellTakesItsTextsExactlyAndARefusalKeepsWhatTheCellTook) {
  ORMIKSt18FormView& view = Open(&Holz());
  // Builds the description of one column of row 1 for the shared input tables: the expected
  // message, the expected result per text, the starting values and how to read the field back.
  auto zelle = [&](const char* name, ROWCOL col, const char* meldung, EingabeArt art, std::function<std::string()> feld) {
    return Zellenfeld{name,
                      meldung,
                      [art](const Eingabe& e) {
                        // `art` is captured by copy because the lambda outlives this call. Amounts
                        // are checked against the range from -kBetragMax to kBetragMax, dates
                        // against their own column of the table.
                        return art == ZellenDatum ? Spalte(e, art) : ZellenZahl(e, art, -kBetragMax, kBetragMax);
                      },
                      [this] {
                        Verkauf(0).m_Zeitpunkt = PtDate(2008, 6, 30);
                        Verkauf(0).m_Nennwert = 5000;
                        Verkauf(0).m_Kaufpreis = 6000;
                      },
                      std::move(feld),
                      kGrid,
                      1,
                      col,
                      [this, &view](ScriptedUser::DialogScript s) { Grid(view, std::move(s)); }};
  };
  const Zellenfeld zellen[] = {
      zelle("Zeitpunkt", 1, kErwartetDatum, ZellenDatum, [this] { return Verkauf(0).m_Zeitpunkt.ToString(); }),
      zelle("Nennwert", 2, kErwartetBetrag, ZellenBetrag, [this] { return Zahltext(Verkauf(0).m_Nennwert); }),
      zelle("Kaufpreis", 3, kErwartetBetrag, ZellenBetrag, [this] { return Zahltext(Verkauf(0).m_Kaufpreis); }),
  };
  for (const Zellenfeld& z : zellen) JedeEingabe(User(), z);
  AngenommenDannAbgelehnt(User(), zellen[0], "1.3.2009", "32.13.5");
  // After 1.234,56 was taken, the refused 1x must leave 1234.56 and not the 6000 the sale began
  // with.
  AngenommenDannAbgelehnt(User(), zellen[2], "1.234,56", "1x");
}

// With "Wertermittlung aus Verkäufen" the gemeiner Wert is the sales' mean, rounded down to a whole point; with the
// estimation it stays the value of the Stuttgarter Verfahren.
TEST_F(VerkaufGridTest, TheGemeinerWertOfAValuationFromSalesIsTheMeanOfTheSales) {
  // The kind is set before the form opens, and both passes confirm the grid unchanged, so OK alone
  // has to bring the mean into the valuation.
  for (int32_t art : {ArtDerErmittlung::Verkaeufe, ArtDerErmittlung::Schaetzung}) {
    SCOPED_TRACE(art);
    Holz().m_ArtDerErmittlung = art;
    ORMIKSt18FormView& view = Open(&Holz());
    Grid(view, [](CDialog& d) { PressButton(d, IDOK); });
    EXPECT_DOUBLE_EQ(Holz().m_DurchschnittVerkaeufe, 125) << "(120 + 131) / 2 rounded down";
    if (art == ArtDerErmittlung::Verkaeufe) {
      EXPECT_DOUBLE_EQ(Holz().m_GemeinerWert, 125);
      // The Gemeiner Wert is a percentage of the Nennwert: at 125, a holding of 10000 is worth
      // 12500.
      EXPECT_DOUBLE_EQ(Holz().GetVermoegenswert(), Holz().m_NennwertBeteiligung * 125 / 100.0);
    } else {
      EXPECT_NE(Holz().m_GemeinerWert, 125) << "the Stuttgarter Verfahren's own value";
    }
    // Clears the desk so that the second kind opens its own form.
    GetDesk().DiscardAll();
  }
}
