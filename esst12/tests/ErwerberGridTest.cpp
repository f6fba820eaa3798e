// "Erwerber des Betriebsvermögens" at the desk: the person opens it with button 11125 of the form, edits the rows
// and ends it; what lands in the case's records is checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esst12/src/ORMIKErwerberData.h"
#include "esst12/src/ORMIKErwerberDialog.h"
#include "esst12/src/ORMIKErwerberGrid.h"
#include "esst12/tests/St12FormFixture.h"
#include "kvdoc/TDX.h"
#include "testkit/Eingaben.h"
#include "testkit/NeuerDatensatz.h"

namespace {

// Each test drives the modal grid as a person would. `Grid` queues a script, presses 11125 on the
// open form, and the script edits and ends the dialog before the call returns. The records in
// `Schreinerei().m_setErwerber` are the shared state: they are prepared beforehand and read again
// after OK or Cancel. Grid rows and columns count from 1, with row 0 and column 0 as headers,
// while records count from 0, so row 1 shows `At(0)`. An expected message box has to be queued
// before the action that raises it.
constexpr const char* kTitel = "Erwerber des Betriebsvermögens";
constexpr UINT kGrid = 16100;

class ErwerberGridTest : public St12FormFixture {
 protected:
  // Three acquirers with hidden fields of their own: tax number and date of birth.
  void DreiErwerber() {
    // Emptying both the set and the pointer list gives a fresh start on every call, so a
    // table-driven test can call this once per case without rows left over from the case before.
    ORMIKErwerberSet& set = Schreinerei().m_setErwerber;
    set.RemoveAll();
    m_personen.clear();
    const char* namen[3][3] = {{"Erbe", "Eva", "111"}, {"Muster", "Moritz", "222"}, {"Dritte", "Doris", "333"}};
    for (int i = 0; i < 3; ++i) {
      auto* e = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
      e->m_Name = namen[i][0];
      e->m_Vorname = namen[i][1];
      e->m_Steuernummer = namen[i][2];
      // The birth dates run from 1970 to 1972 and the shares from 10 to 30, so no two persons
      // agree and a row written into the wrong record shows up.
      e->m_Geburtsdatum = PtDate(1970 + i, 1, 1);
      e->m_AnteilProzent = 10.0 * (i + 1);
      e->Store(1, 0);
      set.Append(e);
      // The pointers are kept outside the set because a removed person can no longer be reached
      // through it, yet its deleted state must still be checked.
      m_personen.push_back(e);
    }
  }
  // An acquirer of the main return that the grid does not show yet.
  void HauptErwerber(const char* name, const char* vorname) {
    // The record goes into the case's own list and not into the Schreinerei's set, so it reaches
    // the grid only through the takeover button 11205.
    auto* e = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
    e->m_Name = name;
    e->m_Vorname = vorname;
    e->Store(1, 0);
    GetFall().m_Erwerber.push_back(e);
  }
  // The person opens the grid from the form and acts in it.
  void Grid(ORMIKSt12FormView& view, ScriptedUser::DialogScript script) {
    // The script must be queued first, because the press opens a modal dialog and comes back only
    // after the script has ended it.
    User().ExpectDialog(kTitel, std::move(script));
    PressButton(view, 11125);
  }
  // Both the dialog and its grid are reached by a cast on a reference, which throws if a different
  // dialog is open instead of letting the script go on with it.
  static ORMIKErwerberGrid& G(CDialog& d) { return *dynamic_cast<ORMIKErwerberDialog&>(d).GetGrid(); }
  // The set as "Name/Steuernummer" lines.
  std::vector<std::string> Satz() {
    std::vector<std::string> out;
    ORMIKErwerberSet& set = Schreinerei().m_setErwerber;
    // A record with neither name nor tax number yields just "/", which is how an added row left
    // empty appears in the expected lists.
    for (long i = 0; i < set.GetNum(); ++i) out.push_back(set.At(i)->m_Name.str() + "/" + set.At(i)->m_Steuernummer.str());
    return out;
  }
  std::vector<ORMIKErwerber*> m_personen;
};

// The attributes come out in the order the style holds them, so comparing two such lists checks
// the order as well as ids and values.
std::vector<std::pair<UINT, std::string>> Attribute(const CGXStyle& s) {
  std::vector<std::pair<UINT, std::string>> out;
  for (UINT id : s.GetUserAttributeOrder()) out.emplace_back(id, s.GetUserAttribute(id).str());
  return out;
}

}  // namespace

TEST_F(ErwerberGridTest, TitlesWidthsAndCellsAsThePersonSeesThem) {
  ORMIKSt12FormView& view = Open();
  Grid(view, [](CDialog& d) {
    ORMIKErwerberGrid& g = G(d);
    EXPECT_EQ(d.GetDefID(), static_cast<UINT>(IDOK)) << "OK is the default button";
    const char* titel[] = {"Name", "Vorname", "Straße/Hausnummer", "PLZ Ort", "Anteil v.H."};
    for (ROWCOL c = 1; c <= 5; ++c) EXPECT_EQ(g.GetValueRowCol(0, c), titel[c - 1]);
    // The six widths add up to the full 400 points: 3 % gives 12, 18 % gives 72, 25 % gives 100
    // and 11 % gives 44. The first belongs to header column 0.
    int breiten[] = {12, 72, 72, 100, 100, 44};  // percent of the 400 points the grid is wide
    for (ROWCOL c = 0; c <= 5; ++c) EXPECT_EQ(g.GetColWidth(c), breiten[c]) << c;
    CGXStyle kopf;
    ASSERT_TRUE(g.ComposeStyleRowCol(0, 1, kopf));
    EXPECT_EQ(kopf.GetFont().m_Face, "Arial");
    EXPECT_EQ(kopf.GetFont().m_Weight, 700);
    const char* zeile1[] = {"Erbe", "Eva", "Hauptstraße 1", "12345 Musterstadt", "50"};
    for (ROWCOL c = 1; c <= 5; ++c) EXPECT_EQ(g.GetValueRowCol(1, c), zeile1[c - 1]) << c;
    EXPECT_EQ(g.GetValueRowCol(2, 2), "Moritz");
    CGXStyle anteil1, anteil2, name;
    ASSERT_TRUE(g.ComposeStyleRowCol(1, 5, anteil1));
    ASSERT_TRUE(g.ComposeStyleRowCol(2, 5, anteil2));
    ASSERT_TRUE(g.ComposeStyleRowCol(1, 1, name));
    EXPECT_EQ(anteil1.GetControl(), GX_IDS_CTRL_CURRENCY);
    EXPECT_EQ(Attribute(anteil1), (std::vector<std::pair<UINT, std::string>>{{51049, "3"}, {51050, "5"}, {51045, ".,"}}));
    EXPECT_EQ(anteil1.GetHorizontalAlignment(), 2);
    // Rows 1 and 2 differ only in the blue part of their shading, 192 against 128, so both rows
    // are composed and compared.
    EXPECT_EQ(anteil1.GetInterior(), RGB(255, 255, 192));
    EXPECT_EQ(anteil2.GetInterior(), RGB(255, 255, 128));
    EXPECT_EQ(name.GetControl(), GX_IDS_CTRL_EDIT);
    EXPECT_FALSE(name.GetIncludeInterior()) << "text cells are not shaded";
    PressButton(d, IDCANCEL);
  });
}

TEST_F(ErwerberGridTest, AShareIsReadByItsMaskAndARefusedOneShowsTheStoredShareAgain) {
  // `gespeichert` is the share in the record after OK. Comma and point both give 12.5 and an empty
  // text gives 0, while a refused text leaves the 50 set before the dialog opens.
  struct Case {
    const char* text;
    bool angenommen;
    double gespeichert;
  } cases[] = {{"12,5", true, 12.5}, {"12.5", true, 12.5}, {"", true, 0},      {"100", true, 100},
               {"12abc", false, 50}, {"150", false, 50},   {"-1", false, 50}, {"1e1", false, 50}};
  ORMIKSt12FormView& view = Open();
  for (const Case& c : cases) {
    // The start value is set anew in each round. Without it the refused "12abc" would meet the 100
    // stored by the round before and not the expected 50.
    Schreinerei().m_setErwerber.At(0)->m_AnteilProzent = 50;
    Grid(view, [&](CDialog& d) {
      // A box is announced only for refused texts, so a message after an accepted one would be
      // unexpected and fail the script.
      if (!c.angenommen) User().ExpectMessageBox(kErwartetProzent, IDOK);
      TypeIntoCell(d, kGrid, 1, 5, c.text);
      if (!c.angenommen) {
        // The cell is read before OK, which shows that the refusal itself restores the text and
        // not the later write to the record.
        EXPECT_EQ(G(d).GetValueRowCol(1, 5), "50") << c.text;
      }
      PressButton(d, IDOK);
    });
    EXPECT_EQ(Schreinerei().m_setErwerber.At(0)->m_AnteilProzent, c.gespeichert) << c.text;
  }
}

// Every text of the table in the share cell; a refusal after a taken text keeps what the cell took.
TEST_F(ErwerberGridTest, TheShareCellTakesItsTextsExactlyAndARefusalKeepsWhatTheCellTook) {
  ORMIKSt12FormView& view = Open();
  // This bundles what the shared input checks need: the field's title and refusal message, the
  // rule for the range 0 to 100, a way to set the share to 60 and read it back, the cell at row 1,
  // column 5, and the call that opens the dialog.
  const Zellenfeld anteil{"Anteil v.H.",
                          kErwartetProzent,
                          [](const Eingabe& e) { return ZellenZahl(e, ZellenBetrag, 0, 100); },
                          [this] { Schreinerei().m_setErwerber.At(0)->m_AnteilProzent = 60; },
                          [this] { return Zahltext(Schreinerei().m_setErwerber.At(0)->m_AnteilProzent); },
                          kGrid,
                          1,
                          5,
                          [this, &view](ScriptedUser::DialogScript s) { Grid(view, std::move(s)); }};
  JedeEingabe(User(), anteil);
  AngenommenDannAbgelehnt(User(), anteil, "12,5", "abc");
}

// Rows removed, added and edited, then OK: every remaining row lands in the person it shows.
TEST_F(ErwerberGridTest, OkWritesEachRowIntoItsOwnAcquirerAndDeletesTheRemovedOnes) {
  // `danach` is compared in set order. `geloescht` holds indexes into `m_personen`, so deleting
  // grid row 2 is expected as index 1.
  struct Case {
    const char* name;
    std::function<void(CDialog&)> tun;
    std::vector<std::string> danach;  // Name/Steuernummer of the set afterwards
    std::vector<int> geloescht;       // of the three persons
  } cases[] = {
      {"Neu left empty", [](CDialog& d) { PressButton(d, 11201); },
       {"Erbe/111", "Muster/222", "Dritte/333", "/"}, {}},
      {"row 2 of 3 deleted",
       [](CDialog& d) {
         SelectGridRow(d, kGrid, 2);
         PressButton(d, 11202);
       },
       {"Erbe/111", "Dritte/333"}, {1}},
      {"every row deleted",
       [](CDialog& d) {
         // Row 1 is deleted three times because the remaining rows move up after each deletion;
         // counting the row upwards would miss some.
         for (int i = 0; i < 3; ++i) {
           SelectGridRow(d, kGrid, 1);
           PressButton(d, 11202);
         }
       },
       {}, {0, 1, 2}},
      {"single cells selected",
       [](CDialog& d) {
         // The block from row 1, column 1 to row 2, column 2 is no selection of whole rows, so
         // 11202 removes nothing.
         SelectGridCells(d, kGrid, 1, 1, 2, 2);
         PressButton(d, 11202);
       },
       {"Erbe/111", "Muster/222", "Dritte/333"}, {}},
      {"edited, deleted, added with a name",
       [](CDialog& d) {
         // Row 3 is Doris here. Once row 1 is deleted she stands in row 2, and the row added by
         // 11201 becomes row 3, which is why the same position then takes "Viert". Her number 333
         // must stay with the edited name.
         TypeIntoCell(d, kGrid, 3, 1, "Dritter");
         SelectGridRow(d, kGrid, 1);
         PressButton(d, 11202);
         PressButton(d, 11201);
         TypeIntoCell(d, kGrid, 3, 1, "Viert");
       },
       {"Muster/222", "Dritter/333", "Viert/"}, {0}},
  };
  ORMIKSt12FormView& view = Open();
  for (const Case& c : cases) {
    DreiErwerber();
    // `DreiErwerber` has just replaced the records, so the flag is cleared here to make the check
    // at the end speak for this dialog alone. OK sets it even where no row was changed.
    Doc().SetModifiedFlag(FALSE);
    Grid(view, [&](CDialog& d) {
      c.tun(d);
      PressButton(d, IDOK);
    });
    EXPECT_EQ(Satz(), c.danach) << c.name;
    for (int i = 0; i < 3; ++i) {
      bool weg = std::find(c.geloescht.begin(), c.geloescht.end(), i) != c.geloescht.end();
      EXPECT_EQ(m_personen[static_cast<size_t>(i)]->IsDeleted(), weg) << c.name << " person " << i + 1;
      if (!weg) {
        // The grid has no column for the date of birth, so an unchanged date shows that OK wrote
        // the visible cells into the existing record and did not replace it.
        EXPECT_EQ(m_personen[static_cast<size_t>(i)]->m_Geburtsdatum, PtDate(1970 + i, 1, 1)) << c.name;
      }
    }
    ORMIKErwerberSet& set = Schreinerei().m_setErwerber;
    for (long i = 0; i < set.GetNum(); ++i) EXPECT_TRUE(set.At(i)->IsStored()) << c.name << " " << i;
    if (!c.danach.empty() && c.danach.back() == "/") {
      EXPECT_EQ(set.At(set.GetNum() - 1)->m_AnteilProzent, 0.0) << "an empty share stores 0";
    }
    EXPECT_TRUE(Doc().IsModified()) << c.name;
  }
}

TEST_F(ErwerberGridTest, TakeoverAddsEachNewAcquirerOnceAndLeavesTheRowsAsThePersonLeftThem) {
  HauptErwerber("Neu", "Nina");  // the main return also holds "Erbe, Eva", whom the grid shows already
  ORMIKSt12FormView& view = Open();
  Grid(view, [&](CDialog& d) {
    // Moritz leaves row 2 and the new row takes his place, so the grid holds Erbe and Xaver when
    // the takeover starts.
    SelectGridRow(d, kGrid, 2);
    PressButton(d, 11202);
    PressButton(d, 11201);
    TypeIntoCell(d, kGrid, 2, 1, "Xaver");
    PressButton(d, 11205);
    // The second press finds Nina already in the grid and adds nothing, so the count stays at 3
    // and does not become 4.
    PressButton(d, 11205);
    ORMIKErwerberGrid& g = G(d);
    ASSERT_EQ(g.GetRowCount(), 3u);
    EXPECT_EQ(g.GetValueRowCol(1, 1), "Erbe");
    EXPECT_EQ(g.GetValueRowCol(2, 1), "Xaver") << "the row made with Neu keeps its text";
    EXPECT_EQ(g.GetValueRowCol(3, 1), "Neu");
    EXPECT_EQ(g.GetValueRowCol(3, 2), "Nina");
    CGXRangeList* auswahl = g.GetParam()->GetRangeList();
    ASSERT_EQ(auswahl->GetCount(), 1);
    EXPECT_TRUE(auswahl->GetAt(0).IsRows());
    EXPECT_EQ(auswahl->GetAt(0).top, 3u) << "the header of the last row";
    // The three records here are Eva, Moritz and the copy of Nina. Moritz's deletion and the new
    // Xaver exist only in the grid until OK.
    EXPECT_EQ(Schreinerei().m_setErwerber.GetNum(), 3) << "the copy is stored at once, Moritz is still there";
    PressButton(d, IDOK);
  });
  std::vector<std::string> namen;
  for (long i = 0; i < Schreinerei().m_setErwerber.GetNum(); ++i)
    namen.push_back(Schreinerei().m_setErwerber.At(i)->m_Name.str());
  // After OK the set follows the grid's order: Xaver stands before Neu although the copy of Neu
  // entered the set first.
  EXPECT_EQ(namen, (std::vector<std::string>{"Erbe", "Xaver", "Neu"}));
}

// A person is the same by name and first name: "Erbe, Emil" of the main return comes beside "Erbe, Eva".
TEST_F(ErwerberGridTest, TakeoverTellsPersonsApartByNameAndFirstName) {
  HauptErwerber("Erbe", "Emil");
  ORMIKSt12FormView& view = Open();
  Grid(view, [&](CDialog& d) {
    ROWCOL vorher = G(d).GetRowCount();
    PressButton(d, 11205);
    ORMIKErwerberGrid& g = G(d);
    ASSERT_EQ(g.GetRowCount(), vorher + 1) << "Emil comes, Eva of the main return not twice";
    EXPECT_EQ(g.GetValueRowCol(1, 2), "Eva");
    EXPECT_EQ(g.GetValueRowCol(vorher + 1, 1), "Erbe");
    EXPECT_EQ(g.GetValueRowCol(vorher + 1, 2), "Emil");
    PressButton(d, IDOK);
  });
}

TEST_F(ErwerberGridTest, TakeoverThenCancelKeepsTheCopiesStoredAndTheFormModified) {
  HauptErwerber("Neu", "Nina");
  ORMIKSt12FormView& view = Open();
  Grid(view, [](CDialog& d) {
    // One edit and one takeover are made before Cancel, because they end differently: the typed
    // name is dropped, the copied record stays.
    TypeIntoCell(d, kGrid, 2, 1, "Nicht");
    PressButton(d, 11205);
    PressButton(d, IDCANCEL);
  });
  ORMIKErwerberSet& set = Schreinerei().m_setErwerber;
  // The sample's two acquirers and the copy of Nina make three.
  ASSERT_EQ(set.GetNum(), 3);
  EXPECT_EQ(set.At(1)->m_Name, "Muster") << "Cancel writes no edit";
  EXPECT_EQ(set.At(2)->m_Name, "Neu");
  EXPECT_TRUE(set.At(2)->IsStored());
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_TRUE(Schreinerei().IsStored());
}
