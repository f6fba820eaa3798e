// "Erwerber der Anteile" at the desk: the person opens it with button 11125 of the form's page 1, edits the rows
// and ends it; what the grid shows and what lands in the case's records is checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esst18/src/ORMIKErwerber18Data.h"
#include "esst18/src/ORMIKErwerber18Dialog.h"
#include "esst18/src/ORMIKErwerber18Grid.h"
#include "esst18/tests/St18Fixture.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKErwerberSet.h"
#include "testkit/Eingaben.h"
#include "testkit/GridAttribute.h"

namespace {

// Drives the grid of acquirers through scripted dialogs, then compares the cells shown with the
// records left behind. Grid() queues the script and presses the form's button; inside the script
// G() and Zelle() reach the grid, and after the dialog the test looks at the record's
// m_setErwerber. Erwerber() replaces the sample's acquirers with numbered persons and keeps their
// pointers in m_personen, so that a test can tell the same object from a copy. HauptErwerber()
// fills the list of the case instead, from which the takeover button draws.
constexpr const char* kTitel = "Erwerber der Anteile";
constexpr UINT kGrid = 16100;

class Erwerber18GridTest : public St18Fixture {
 protected:
  // The acquirers of the shares, each with hidden fields of its own: tax number and date of birth.
  void Erwerber(int anzahl) {
    // Set and pointer list are emptied together, so that m_personen[i] is the person in grid row i
    // + 1.
    ORMIKErwerberSet& set = Holz().m_setErwerber;
    set.RemoveAll();
    m_personen.clear();
    for (int i = 0; i < anzahl; ++i) {
      auto* e = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
      // The values differ from person to person, so a mix-up of rows shows: i = 2 gives "Erbe 3",
      // tax number "333", birth year 1972 and a share of 30.
      e->m_Name = "Erbe " + std::to_string(i + 1);
      e->m_Vorname = "Eva";
      e->m_Steuernummer = std::to_string(111 * (i + 1));
      e->m_Geburtsdatum = PtDate(static_cast<uint16_t>(1970 + i), 1, 1);
      e->m_AnteilProzent = 10.0 * (i + 1);
      e->Store(1, 0);
      set.Append(e);
      m_personen.push_back(e);
    }
  }
  // Adds to the case's own list and not to the record's set, which makes the person a candidate
  // for the takeover.
  void HauptErwerber(const char* name, const char* vorname) {
    auto* e = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
    e->m_Name = name;
    e->m_Vorname = vorname;
    e->Store(1, 0);
    GetFall().m_Erwerber.push_back(e);
  }
  void Grid(ORMIKSt18FormView& view, ScriptedUser::DialogScript script) {
    // Queued before the button is pressed, because the dialog runs the script inside PressButton;
    // once that returns, the records can be checked.
    User().ExpectDialog(kTitel, std::move(script));
    PressButton(view, 11125);
  }
  // The cast to a reference throws std::bad_cast when another dialog is open, so a wrong dialog
  // cannot pass unnoticed.
  static ORMIKErwerber18Grid& G(CDialog& d) { return *dynamic_cast<ORMIKErwerber18Dialog&>(d).GetGrid(); }
  static CGXStyle Zelle(CDialog& d, ROWCOL row, ROWCOL col) {
    CGXStyle s;
    // EXPECT and not ASSERT, since gtest's ASSERT macros need a function that returns void; after
    // a failure the style comes back as it is.
    EXPECT_TRUE(G(d).ComposeStyleRowCol(row, col, s)) << row << "/" << col;
    return s;
  }
  std::vector<ORMIKErwerber*> m_personen;
};

}  // namespace

TEST_F(Erwerber18GridTest, TitlesToolTipsAndCellsAsThePersonSeesThem) {
  ORMIKSt18FormView& view = Open(&Holz());
  Grid(view, [](CDialog& d) {
    ORMIKErwerber18Grid& g = G(d);
    EXPECT_EQ(d.GetDefID(), static_cast<UINT>(IDOK));
    EXPECT_TRUE(g.IsGridToolTipsEnabled());
    EXPECT_TRUE(g.GetParam()->GetStylesMap()->IsUserAttribute(51022));
    EXPECT_EQ(g.GetScrollBarMode(), 0) << "two acquirers";
    // Worked out from the percentages: 3, 13, 11, 20, 20, 10, 20 and 3 percent of 400 give these
    // widths, which add up to 400 again.
    int breiten[] = {12, 52, 44, 80, 80, 40, 80, 12};  // percent of the 400 points the grid is wide
    for (ROWCOL c = 0; c <= 7; ++c) EXPECT_EQ(g.GetColWidth(c), breiten[c]) << c;
    for (ROWCOL c = 1; c <= 7; ++c) {
      EXPECT_EQ(g.GetValueRowCol(0, c), Erwerber18Spalten[c].m_Titel);
      // The tooltip is checked at the title and at a data row, because both must carry the text of
      // the column's entry in Erwerber18Spalten.
      EXPECT_EQ(Zelle(d, 0, c).GetUserAttribute(51022), Erwerber18Spalten[c].m_Tooltip) << "title " << c;
      EXPECT_EQ(Zelle(d, 2, c).GetUserAttribute(51022), Erwerber18Spalten[c].m_Tooltip) << "data row " << c;
    }
    EXPECT_EQ(g.GetValueRowCol(1, 1), "Erbe");
    EXPECT_EQ(g.GetValueRowCol(1, 5), "60");
    EXPECT_EQ(g.GetValueRowCol(1, 6), "101850");
    EXPECT_EQ(g.GetValueRowCol(1, 7), "0");
    EXPECT_EQ(g.GetValueRowCol(2, 7), "1") << "Moritz's shares carry no influence";

    CGXStyle anteil = Zelle(d, 1, 5), vermoegen = Zelle(d, 1, 6), einfluss = Zelle(d, 2, 7);
    EXPECT_EQ(anteil.GetControl(), GX_IDS_CTRL_CURRENCY);
    EXPECT_EQ(anteil.GetInterior(), RGB(255, 255, 192));
    EXPECT_EQ(vermoegen.GetControl(), GX_IDS_CTRL_EDIT) << "the share of the value keeps the text edit";
    EXPECT_FALSE(vermoegen.GetIncludeInterior()) << "and is not shaded";
    EXPECT_EQ(vermoegen.GetHorizontalAlignment(), 2);
    // Compared as a whole, so that a missing or a differing attribute fails here; 51022 is the
    // tooltip attribute checked above.
    EXPECT_EQ(AttributeVon(vermoegen),
              (GridAttribute{{51022, "Erworbene Beteiligung in EUR"}, {51049, "9"}, {51050, "0"}, {51047, "1"}, {51048, "5"}}));
    EXPECT_EQ(einfluss.GetControl(), 52523u);
    EXPECT_EQ(einfluss.GetInterior(), RGB(255, 255, 255));
    PressButton(d, IDCANCEL);
  });
}

TEST_F(Erwerber18GridTest, MoreThanSixAcquirersAtTheOpeningGiveTheScrollBar) {
  ORMIKSt18FormView& view = Open(&Holz());
  // The two sides of the limit: 6 rows leave the mode at 0, 7 switch the bar on. Both rounds use
  // the same open form, so the grid has to count the acquirers anew when it opens.
  for (int anzahl : {6, 7}) {
    Erwerber(anzahl);
    Grid(view, [anzahl](CDialog& d) {
      EXPECT_EQ(G(d).GetScrollBarMode() != 0, anzahl > 6) << anzahl;
      PressButton(d, IDCANCEL);
    });
  }
}

TEST_F(Erwerber18GridTest, TheNumberCellsTakeWhatFitsAndRefuseTheRest) {
  struct Case {
    ROWCOL col;
    const char* text;
    const char* refused;  // the message, null when taken
    // This and einfluss are what the record holds after OK, whichever column was typed, so a case
    // also proves the other field untouched. Refused texts list the starting values 101850 and 0.
    // The dot groups thousands and the comma starts the decimals: "12.000,5" becomes 12000.5.
    double anteilAmVermoegen;
    int einfluss;
  } cases[] = {
      {7, "1", nullptr, 101850, 1},
      {7, "", nullptr, 101850, 0},
      {7, "70000", "", 101850, 0},
      {7, "1x", "", 101850, 0},
      {6, "101850,55", nullptr, 101850.55, 0},
      {6, "12.000,5", nullptr, 12000.5, 0},
      {6, "viel", "", 101850, 0},
      {5, "150", kErwartetProzent, 101850, 0},
  };
  ORMIKSt18FormView& view = Open(&Holz());
  ORMIKErwerber& eva = *Holz().m_setErwerber.At(0);
  for (const Case& c : cases) {
    // Put back before each round, because OK writes into the record: the 1 of the first case would
    // otherwise still stand in the later ones.
    eva.m_AnteilAmVermoegen = 101850;
    eva.m_OhneEinfluss = 0;
    Grid(view, [&](CDialog& d) {
      // Three states of refused: null expects no message, an empty text the usual message of the
      // column, any other text that very message. So 70000 in column 7 expects the whole number
      // message with the limits -32768 and 32767, "viel" in column 6 the amount message.
      if (c.refused) User().ExpectMessageBox(*c.refused ? c.refused : c.col == 7 ? ErwartetGanzzahl(-32768, 32767).str()
                                                                               : std::string(kErwartetBetrag),
                                             IDOK);
      TypeIntoCell(d, kGrid, 1, c.col, c.text);
      PressButton(d, IDOK);
    });
    EXPECT_DOUBLE_EQ(eva.m_AnteilAmVermoegen, c.anteilAmVermoegen) << c.text;
    EXPECT_EQ(eva.m_OhneEinfluss, c.einfluss) << c.text;
    // No case gets a new share through, as 150 is refused, so the 60 of the sample must survive.
    EXPECT_DOUBLE_EQ(eva.m_AnteilProzent, 60) << c.text;
  }
}

TEST_F(Erwerber18GridTest, DeletingRowTwoOfThreeKeepsEachPersonsHiddenFields) {
  Erwerber(3);
  ORMIKSt18FormView& view = Open(&Holz());
  // Cleared so that the modified flag checked at the end comes from the grid.
  Doc().SetModifiedFlag(FALSE);
  Grid(view, [](CDialog& d) {
    // Deleting row 2 moves the third person up to row 2; the row added next is therefore row 3
    // again and takes the typed name and amount.
    SelectGridRow(d, kGrid, 2);
    PressButton(d, 11202);
    PressButton(d, 11201);
    TypeIntoCell(d, kGrid, 3, 1, "Neu");
    TypeIntoCell(d, kGrid, 3, 6, "500");
    PressButton(d, IDOK);
  });
  ORMIKErwerberSet& set = Holz().m_setErwerber;
  ASSERT_EQ(set.GetNum(), 3);
  EXPECT_EQ(set.At(0), m_personen[0]);
  // Pointers are compared, because the hidden fields live in the object. Writing the rows back by
  // position would put the third person's name into the second object, with tax number "222".
  EXPECT_EQ(set.At(1), m_personen[2]);
  EXPECT_EQ(set.At(1)->m_Steuernummer, "333") << "the third person keeps her tax number";
  EXPECT_EQ(set.At(1)->m_Geburtsdatum, PtDate(1972, 1, 1));
  EXPECT_TRUE(m_personen[1]->IsDeleted());
  EXPECT_EQ(set.At(2)->m_Name, "Neu");
  EXPECT_DOUBLE_EQ(set.At(2)->m_AnteilAmVermoegen, 500);
  EXPECT_EQ(set.At(2)->m_OhneEinfluss, 0) << "an Einfluss left alone stores 0";
  EXPECT_TRUE(set.At(2)->IsStored());
  // The set in memory and the members stored with the record are checked apart, since one can be
  // right without the other.
  EXPECT_EQ(GespeicherteMitglieder(Holz(), "m_setErwerber"), 3u);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(Text(view, St18ItemIds::ErwerberzeileIds(1)[St18ItemIds::kName]),
            "Weitere Angaben siehe gesonderte Aufstellung")
      << "the form shows the acquirers again";
}

TEST_F(Erwerber18GridTest, TakeoverAddsOnlyWhomTheGridDoesNotShowAndStandsAfterCancel) {
  HauptErwerber("Neu", "Nina");  // the main return also holds "Erbe, Eva", whom the grid shows already
  ORMIKSt18FormView& view = Open(&Holz());
  Doc().SetModifiedFlag(FALSE);
  Grid(view, [](CDialog& d) {
    // Typed before the takeover, to show that the button appends to the rows on screen and does
    // not load them again from the record.
    TypeIntoCell(d, kGrid, 2, 1, "Nicht");
    PressButton(d, 11205);
    ASSERT_EQ(G(d).GetRowCount(), 3u);
    EXPECT_EQ(G(d).GetValueRowCol(3, 1), "Neu");
    EXPECT_EQ(G(d).GetValueRowCol(2, 1), "Nicht") << "the rows stay as the person left them";
    // Now both persons of the main return are in the grid, so a second press finds nobody to add.
    PressButton(d, 11205);
    EXPECT_EQ(G(d).GetRowCount(), 3u) << "nobody twice";
    // Cancel drops the typed "Nicht", but the person taken over is already in the record and
    // stored by the button itself.
    PressButton(d, IDCANCEL);
  });
  ORMIKErwerberSet& set = Holz().m_setErwerber;
  ASSERT_EQ(set.GetNum(), 3);
  EXPECT_EQ(set.At(1)->m_Name, "Muster") << "Cancel writes no edit";
  EXPECT_EQ(set.At(2)->m_Name, "Neu");
  EXPECT_TRUE(set.At(2)->IsStored());
  EXPECT_EQ(GespeicherteMitglieder(Holz(), "m_setErwerber"), 3u) << "the record is stored with its new acquirer";
  EXPECT_TRUE(Doc().IsModified());
}

TEST_F(Erwerber18GridTest, AFormOnNoRecordOpensAnEmptyGridAndStoresNothing) {
  ORMIKSt18FormView& view = Open(nullptr);
  Grid(view, [](CDialog& d) {
    // Without a record the dialog has no data behind it, and both the takeover and OK must cope
    // with that.
    EXPECT_EQ(dynamic_cast<ORMIKErwerber18Dialog&>(d).GetData(), nullptr);
    PressButton(d, 11205);
    PressButton(d, IDOK);
  });
  EXPECT_FALSE(Doc().IsModified());
}

// Every text of the table in each kind of number cell of an acquirer row; a refusal after a taken text keeps what
// the cell took.
TEST_F(Erwerber18GridTest, EachCellTakesItsTextsExactlyAndARefusalKeepsWhatTheCellTook) {
  ORMIKSt18FormView& view = Open(&Holz());
  ORMIKErwerber& eva = *Holz().m_setErwerber.At(0);
  // Builds the description of one cell: the expected message, how a text is to be read, how to
  // reset the record, how to read the field back and how to open the grid. The inner lambda copies
  // art, lo and hi, because these parameters are gone when the description is used.
  auto zelle = [&](const char* name, ROWCOL col, std::string meldung, EingabeArt art, double lo, double hi,
                   std::function<std::string()> feld) {
    return Zellenfeld{name,
                      std::move(meldung),
                      [=](const Eingabe& e) { return ZellenZahl(e, art, lo, hi); },
                      [&eva] {
                        eva.m_AnteilProzent = 60;
                        eva.m_AnteilAmVermoegen = 101850;
                        eva.m_OhneEinfluss = 0;
                      },
                      std::move(feld),
                      kGrid,
                      1,
                      col,
                      [this, &view](ScriptedUser::DialogScript s) { Grid(view, std::move(s)); }};
  };
  // The share is limited to 0 to 100, the amount to kBetragMax on both sides, and Einfluss to the
  // range of a 16-bit integer.
  const Zellenfeld zellen[] = {
      zelle("Anteil v.H.", 5, kErwartetProzent, ZellenBetrag, 0, 100, [&eva] { return Zahltext(eva.m_AnteilProzent); }),
      zelle("Ant. am Vermögen", 6, kErwartetBetrag, Betrag, -kBetragMax, kBetragMax,
            [&eva] { return Zahltext(eva.m_AnteilAmVermoegen); }),
      zelle("Einfluss", 7, ErwartetGanzzahl(INT16_MIN, INT16_MAX).str(), Ganzzahl, INT16_MIN, INT16_MAX,
            [&eva] { return Zahltext(eva.m_OhneEinfluss); }),
  };
  for (const Zellenfeld& z : zellen) JedeEingabe(User(), z);
  // The first text is taken and the second refused in the same cell, so 12,5 has to outlast "abc".
  AngenommenDannAbgelehnt(User(), zellen[0], "12,5", "abc");
  AngenommenDannAbgelehnt(User(), zellen[1], "1.234", "1.2.3");
  AngenommenDannAbgelehnt(User(), zellen[2], "-1", "1x");
}
