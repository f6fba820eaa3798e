// The asset registers of the farm at the desk: the person opens them with the buttons of page 1, edits the rows of
// the grid and ends the dialog; what the grid shows, what lands in the case and what page 1 marks is checked.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "esbbw202009/src/ORMIKAnlagenverzeichnisDialog.h"
#include "esbbw202009/src/ORMIKAnlagenverzeichnisGrid.h"
#include "esbbw202009/tests/LaFo09Fixture.h"
#include "host/Fall.h"
#include "host/ModulLader.h"
#include "host/MusterFall.h"
#include "host/SkriptPerson.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKAnlagenverzeichnis.h"
#include "records/ORMIKAnlagenverzeichnisSet.h"
#include "testkit/Eingaben.h"
#include "testkit/GridAttribute.h"
#include "testkit/TestFalldatei.h"

namespace {

constexpr UINT kGrid = 16100;
using Verzeichnis = ORMIKAnlagenverzeichnisDialog::Verzeichnis;
// The register used when a test names none. Tests pick registers by index (0 here, 1 for
// Betriebsmittel, 2 for the prefilled one in the first test), so reordering the table changes what
// they exercise.
const Verzeichnis& Gebaeude() { return ORMIKAnlagenverzeichnisDialog::Verzeichnisse[0]; }

class AnlagenverzeichnisTest : public LaFo09Fixture {
 protected:
  // m_Liste is a pointer to member: the register's description selects the matching set inside the
  // farm record, and the reference returned is that set itself, so appending to it changes the
  // record.
  ORMIKAnlagenverzeichnisSet& Liste(const Verzeichnis& v = Gebaeude()) { return Hof().*v.m_Liste; }
  // Rows of the register as an earlier OK stored them: Bezeichnung "A", "B", ... with years 2001, 2002, ...
  void Zeilen(int n, const Verzeichnis& v = Gebaeude()) {
    // For i = 1 this gives "B", 2002, area 20 and cost 2000, the numbers later tests expect in row
    // 2. Elements are stored before they are appended, and the farm record is stored once the list
    // is complete.
    for (int i = 0; i < n; ++i) {
      auto* a = NeuerDatensatz<ORMIKAnlagenverzeichnis>(GetFall().GetBase());
      a->m_Bezeichnung = std::string(1, static_cast<char>('A' + i));
      a->m_JahrAnschaffung = 2001 + i;
      a->m_Nutzflaeche = 10 * (i + 1);
      a->m_Anschaffungskosten = 1000 * (i + 1);
      a->Store(1, 0);
      Liste(v).Append(a);
    }
    Hof().Store(1, 0);
  }
  // The person presses the register's button on page 1 of the open form and acts in its dialog.
  void Register(ORMIKBBW202009FormView& view, ScriptedUser::DialogScript script, const Verzeichnis& v = Gebaeude()) {
    // The expectation has to be in place before the press, because the dialog runs its script
    // while PressButton is still executing. When Register returns, the dialog is over and its
    // effects can be checked.
    User().ExpectDialog(v.m_Titel, std::move(script));
    PressButton(view, v.m_Befehl);
    User().VerifyDone();
  }
  // Opens the form itself. A test that needs the view afterwards, for instance to read its marks,
  // opens it first and uses the other overload.
  void Register(ScriptedUser::DialogScript script, const Verzeichnis& v = Gebaeude()) {
    Register(Open(&Hof()), std::move(script), v);
  }
  // The cast is to a reference, so a dialog of another class throws std::bad_cast instead of
  // handing back a wrong grid.
  static ORMIKAnlagenverzeichnisGrid& G(CDialog& d) { return *dynamic_cast<ORMIKAnlagenverzeichnisDialog&>(d).GetGrid(); }
  static std::string Zelle(CDialog& d, ROWCOL row, ROWCOL col) { return G(d).GetValueRowCol(row, col).str(); }
  std::vector<std::string> Bezeichnungen(const Verzeichnis& v = Gebaeude()) {
    std::vector<std::string> out;
    for (long i = 0; i < Liste(v).GetNum(); ++i) out.push_back(Liste(v).At(i)->m_Bezeichnung.str());
    return out;
  }
};

}  // namespace

TEST_F(AnlagenverzeichnisTest, EachRegisterOpensWithItsTitleColumnsAndMarks) {
  Zeilen(1, ORMIKAnlagenverzeichnisDialog::Verzeichnisse[2]);
  ORMIKBBW202009FormView& view = Open(&Hof());
  // percent of the 400 points the grid is wide; the Bezeichnung takes the hidden Nutzfläche's 15.
  const int mit[] = {12, 168, 80, 60, 80};
  // Index 0 is the row header. Of 400 points, 3 percent is 12, 42 is 168, 20 is 80 and 15 is 60.
  // Without the Nutzfläche the Bezeichnung gets 168 + 60 = 228, yet column 3 still reports its own
  // 60 while hidden, so this array adds up to 460.
  const int ohne[] = {12, 228, 80, 60, 80};
  for (const Verzeichnis& v : ORMIKAnlagenverzeichnisDialog::Verzeichnisse) {
    // Read before the dialog opens. The row added inside is dropped by Cancel, so the same value
    // also decides which mark page 1 must show afterwards.
    const bool leer = Liste(v).GetNum() == 0;
    Register(
        view,
        [&](CDialog& d) {
          ORMIKAnlagenverzeichnisGrid& g = G(d);
          EXPECT_EQ(d.GetDefID(), static_cast<UINT>(IDOK));
          EXPECT_EQ(g.IsColHidden(3), !v.m_Nutzflaeche) << v.m_Titel;
          for (ROWCOL c = 0; c <= 4; ++c) EXPECT_EQ(g.GetColWidth(c), (v.m_Nutzflaeche ? mit : ohne)[c]) << c;
          const char* titel[] = {"Bezeichnung", "Jahr der Anschaffung", "Nutzfläche in m²", "Anschaffungskosten"};
          for (ROWCOL c = 1; c <= 4; ++c) EXPECT_EQ(Zelle(d, 0, c), titel[c - 1]);
          EXPECT_EQ(Enabled(dynamic_cast<CNFormBase&>(d), 11202), !leer) << "an empty register has nothing to delete";
          PressButton(d, 11201);
          EXPECT_TRUE(Enabled(dynamic_cast<CNFormBase&>(d), 11202));
          const ROWCOL neu = g.GetRowCount();
          EXPECT_EQ(Zelle(d, neu, 1), "");
          for (ROWCOL c = 2; c <= 4; ++c) EXPECT_EQ(Zelle(d, neu, c), "0") << "a new row shows zeros";
          PressButton(d, IDCANCEL);
        },
        v);
    EXPECT_EQ(Mark(view, v.m_MitZeilen), !leer) << v.m_Titel;
    EXPECT_EQ(Mark(view, v.m_OhneZeilen), leer) << v.m_Titel;
  }
  // The row added to this register in the loop was cancelled. One blank row confirmed with OK is
  // enough to swap the two marks; nothing has to be typed.
  Register(view, [](CDialog& d) {
    PressButton(d, 11201);
    PressButton(d, IDOK);
  });
  EXPECT_TRUE(Mark(view, 15409)) << "the register has a row now";
  EXPECT_FALSE(Mark(view, 15408));
}

TEST_F(AnlagenverzeichnisTest, TheCellsOfARowAsTheKitIsGivenThem) {
  Zeilen(2);
  Register([](CDialog& d) {
    ORMIKAnlagenverzeichnisGrid& g = G(d);
    EXPECT_EQ(Zelle(d, 2, 1), "B");
    EXPECT_EQ(Zelle(d, 2, 2), "2002");
    EXPECT_EQ(Zelle(d, 2, 3), "20");
    EXPECT_EQ(Zelle(d, 2, 4), "2000");
    CGXStyle jahr, flaeche, kosten, ungerade;
    ASSERT_TRUE(g.ComposeStyleRowCol(2, 2, jahr));
    EXPECT_EQ(jahr.GetControl(), 52512u);
    EXPECT_EQ(jahr.GetHorizontalAlignment(), 2);
    EXPECT_EQ(jahr.GetValueType(), GX_VT_NUMERIC);
    ASSERT_TRUE(g.ComposeStyleRowCol(2, 3, flaeche));
    EXPECT_EQ(flaeche.GetControl(), 52545u);
    EXPECT_EQ(AttributeVon(flaeche),
              (GridAttribute{{51049, "9"}, {51050, "0"}, {51045, ".,"}, {51047, "1"}, {51048, "5"}}));
    EXPECT_EQ(flaeche.GetInterior(), RGB(255, 255, 128)) << "an even row";
    ASSERT_TRUE(g.ComposeStyleRowCol(2, 4, kosten));
    EXPECT_EQ(kosten.GetControl(), 52545u);
    // Both amount columns use control 52545, but the area carries five user attributes and the
    // cost none. The empty set pins that difference.
    EXPECT_EQ(AttributeVon(kosten), GridAttribute{});
    EXPECT_EQ(kosten.GetHorizontalAlignment(), 2);
    ASSERT_TRUE(g.ComposeStyleRowCol(1, 4, ungerade));
    EXPECT_EQ(ungerade.GetInterior(), RGB(255, 255, 192)) << "an odd row";
    PressButton(d, IDCANCEL);
  });
}

// What the person does in the grid, and the register after the dialog: the elements by their Bezeichnung, and
// whether each former element is deleted from the case.
TEST_F(AnlagenverzeichnisTest, NeuLoeschenOkAndCancelLeaveTheRegisterAsThePersonLeftIt) {
  // Hides the class Fall of host/Fall.h within this test. "danach" lists the register after the
  // dialog, new rows included, while "geloescht" has one entry for each of the three rows that
  // existed before.
  struct Fall {
    const char* name;
    std::function<void(CDialog&)> tut;
    bool ok;
    std::vector<std::string> danach;
    std::vector<bool> geloescht;
  } faelle[] = {
      {"three rows, the second deleted, OK",
       [](CDialog& d) {
         SelectGridRow(d, kGrid, 2);
         PressButton(d, 11202);
         EXPECT_EQ(Zelle(d, 2, 1), "C") << "the third row moves up";
       },
       true,
       {"A", "C"},
       {false, true, false}},
      {"a new row, OK without typing", [](CDialog& d) { PressButton(d, 11201); }, true, {"A", "B", "C", ""},
       {false, false, false}},
      {"rows added and typed, then Cancel",
       [](CDialog& d) {
         // With three stored rows the first added row is row 4. Typing there and into the existing
         // row 2 shows that Cancel also drops edits to old elements: B must still cost 2000, not
         // 5.
         PressButton(d, 11201);
         TypeIntoCell(d, kGrid, 4, 1, "Stall");
         PressButton(d, 11201);
         TypeIntoCell(d, kGrid, 2, 4, "5");
       },
       false,
       {"A", "B", "C"},
       {false, false, false}},
      {"a row deleted, then Cancel",
       [](CDialog& d) {
         SelectGridRow(d, kGrid, 1);
         PressButton(d, 11202);
       },
       false,
       {"A", "B", "C"},
       {false, false, false}},
      {"Löschen on single cells removes no row, OK",
       [](CDialog& d) {
         // Selects a range of cells, not a whole row as SelectGridRow does, so the delete button
         // finds no row to remove.
         SelectGridCells(d, kGrid, 2, 1, 2, 2);
         PressButton(d, 11202);
       },
       true,
       {"A", "B", "C"},
       {false, false, false}},
  };
  for (const Fall& f : faelle) {
    Liste().RemoveAll();
    Zeilen(3);
    // Taken before the dialog, because a deleted element leaves the list but must still be asked
    // for IsDeleted().
    const std::vector<FormularDimensionMapBase*> vorher = Liste().Elements();
    // Counted after the three rows were stored, so a cancelled dialog has to come back to exactly
    // this number.
    const size_t gespeichert = GetFall().GetBase()->StoredCount();
    ORMIKBBW202009FormView& view = Open(&Hof());
    // Cleared once the form is open, so that the later check of IsModified() sees the effect of
    // the dialog alone.
    Doc().SetModifiedFlag(FALSE);
    Register(view, [&f](CDialog& d) {
      f.tut(d);
      PressButton(d, f.ok ? IDOK : IDCANCEL);
    });
    EXPECT_EQ(Bezeichnungen(), f.danach) << f.name;
    for (size_t i = 0; i < vorher.size(); ++i) {
      EXPECT_EQ(vorher[i]->IsDeleted(), f.geloescht[i]) << f.name << ": element " << i;
      if (f.geloescht[i]) continue;
      const auto& a = static_cast<const ORMIKAnlagenverzeichnis&>(*vorher[i]);
      // Checked by former position, not by grid row: after B is deleted, C stands in grid row 2
      // but must keep 2003 and 3000. A mix-up of rows and elements during OK would show here.
      EXPECT_EQ(a.m_JahrAnschaffung, 2001 + static_cast<int>(i)) << f.name << ": each keeps its own row";
      EXPECT_DOUBLE_EQ(a.m_Anschaffungskosten, 1000.0 * static_cast<double>(i + 1)) << f.name;
    }
    for (long i = 0; i < Liste().GetNum(); ++i) {
      ORMIKAnlagenverzeichnis& a = *Liste().At(i);
      EXPECT_TRUE(a.IsStored()) << f.name;
      // Positions from 3 on belong to elements made for new rows. This holds because the case that
      // adds a row and ends with OK deletes none.
      if (i < static_cast<long>(vorher.size())) continue;
      EXPECT_EQ(a.m_JahrAnschaffung, 0) << "a new row's element holds what the row showed";
      EXPECT_EQ(a.m_Nutzflaeche, 0.0);
      EXPECT_EQ(a.m_Anschaffungskosten, 0.0);
    }
    // Looks at the farm record as stored, not at the list in memory, so an OK that changed the
    // list without storing the record fails here.
    EXPECT_EQ(GespeicherteMitglieder(Hof(), "m_setWirtschaftsgebaeude"), f.danach.size()) << f.name;
    EXPECT_EQ(Doc().IsModified(), f.ok) << f.name;
    if (!f.ok) {
      EXPECT_EQ(GetFall().GetBase()->StoredCount(), gespeichert) << f.name << ": nothing left behind";
    }
    GetDesk().CloseAll();
  }
}

TEST_F(AnlagenverzeichnisTest, CellsAreReadByTheirMaskAndARefusedTextGivesWayToWhatTheCellHeld) {
  Zeilen(1);
  Register([this](CDialog& d) {
    // Announced before typing, because the refusal comes while the text is being entered, not at
    // OK.
    User().ExpectMessageBox(ErwartetGanzzahl(INT32_MIN, INT32_MAX).str(), IDOK);
    TypeIntoCell(d, kGrid, 1, 2, "19x8");
    EXPECT_EQ(Zelle(d, 1, 2), "2001") << "the year shows its value again";
    // The point groups thousands and the comma marks decimals: 1.234,56 is read as 1234.56 and
    // 9.000 as 9000. During the dialog the cell keeps the text as typed; the plain form appears
    // when the register is opened again.
    TypeIntoCell(d, kGrid, 1, 3, "1.234,56");
    TypeIntoCell(d, kGrid, 1, 4, "9.000");
    for (const char* falsch : {"1x", "12abc", "1.2.3"}) {
      User().ExpectMessageBox(kErwartetBetrag, IDOK);
      TypeIntoCell(d, kGrid, 1, 4, falsch);
      EXPECT_EQ(Zelle(d, 1, 4), "9.000") << falsch << ": the cell shows what it took last";
    }
    PressButton(d, IDOK);
  });
  ORMIKAnlagenverzeichnis& a = *Liste().At(0);
  EXPECT_EQ(a.m_JahrAnschaffung, 2001);
  EXPECT_DOUBLE_EQ(a.m_Nutzflaeche, 1234.56);
  EXPECT_DOUBLE_EQ(a.m_Anschaffungskosten, 9000);
  Register([](CDialog& d) {
    EXPECT_EQ(Zelle(d, 1, 3), "1234,56") << "the shortest text of the value, with the grid's decimal point";
    TypeIntoCell(d, kGrid, 1, 4, "12,5");
    PressButton(d, IDOK);
  });
  // Read through the reference taken before the second dialog: OK writes into the existing element
  // and does not replace it.
  EXPECT_DOUBLE_EQ(a.m_Anschaffungskosten, 12.5);
}

// Every text of the table in each kind of cell; a refusal after a taken text keeps what the cell took.
TEST_F(AnlagenverzeichnisTest, EachCellTakesItsTextsExactly) {
  Zeilen(1);
  auto anlage = [this]() -> ORMIKAnlagenverzeichnis& { return *Liste().At(0); };
  // Bundles what the shared input checks need for one column of row 1: expected message, expected
  // result, a reset to known values, a reader for the field and a way to open the dialog. The
  // lambdas copy "anlage", since they are still called after this one has returned.
  auto zelle = [&](const char* name, ROWCOL col, std::string meldung,
                   std::function<std::optional<std::string>(const Eingabe&)> soll, std::function<std::string()> feld) {
    return Zellenfeld{name,
                      std::move(meldung),
                      std::move(soll),
                      [anlage] {
                        anlage().m_JahrAnschaffung = 2001;
                        anlage().m_Nutzflaeche = 10;
                        anlage().m_Anschaffungskosten = 1000;
                      },
                      std::move(feld),
                      kGrid,
                      1,
                      col,
                      [this](ScriptedUser::DialogScript s) { Register(std::move(s)); }};
  };
  // The area is judged with ZellenBetrag and the cost with Betrag, although message and limits are
  // the same, so the two columns need separate expectations.
  const Zellenfeld zellen[] = {
      zelle("Jahr der Anschaffung", 2, ErwartetGanzzahl(INT32_MIN, INT32_MAX).str(),
            [](const Eingabe& e) { return ZellenZahl(e, Ganzzahl, INT32_MIN, INT32_MAX); },
            [anlage] { return Zahltext(anlage().m_JahrAnschaffung); }),
      zelle("Nutzfläche", 3, kErwartetBetrag,
            [](const Eingabe& e) { return ZellenZahl(e, ZellenBetrag, -kBetragMax, kBetragMax); },
            [anlage] { return Zahltext(anlage().m_Nutzflaeche); }),
      zelle("Anschaffungskosten", 4, kErwartetBetrag,
            [](const Eingabe& e) { return ZellenZahl(e, Betrag, -kBetragMax, kBetragMax); },
            [anlage] { return Zahltext(anlage().m_Anschaffungskosten); }),
  };
  for (const Zellenfeld& z : zellen) {
    JedeEingabe(User(), z);
    GetDesk().CloseAll();
  }
  // For the year, 1.234 is a whole number with a grouped thousand, while 12,5 has a fraction. For
  // the cost, 1.234,56 is well formed, while 1234.56 uses the point as decimal mark.
  AngenommenDannAbgelehnt(User(), zellen[0], "1.234", "12,5");
  AngenommenDannAbgelehnt(User(), zellen[2], "1.234,56", "1234.56");
}

TEST_F(AnlagenverzeichnisTest, AStoreThatFailsIsToldAndTheRowsStayForASecondOk) {
  Zeilen(2);
  // Both pointers are kept to follow the elements through two OKs: the first must end up deleted,
  // the second must remain the same object in the list.
  ORMIKAnlagenverzeichnis* erste = Liste().At(0);
  ORMIKAnlagenverzeichnis* zweite = Liste().At(1);
  Register([&](CDialog& d) {
    SelectGridRow(d, kGrid, 1);
    PressButton(d, 11202);
    PressButton(d, 11201);
    // Row 1 was removed, so B has moved up to row 1 and the added row is row 2.
    TypeIntoCell(d, kGrid, 2, 1, "Scheune");
    TypeIntoCell(d, kGrid, 2, 4, "750");
    // Switched on only now, so that the setup could store its rows and the failure hits the OK
    // below.
    GetModul().SetStoreFails(true);
    User().ExpectMessageBox("Die geänderte Liste konnte nicht gespeichert werden.", IDOK);
    // Cleared just before OK, so the later check proves that even a failed OK marks the document
    // as modified.
    Doc().SetModifiedFlag(FALSE);
    PressButton(d, IDOK);
    // Checked while the dialog is still open, so the message must belong to the first OK and not
    // to the second.
    User().VerifyDone();
    EXPECT_FALSE(d.HasEnded()) << "the dialog stays open";
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_EQ(G(d).GetRowCount(), 2u);
    EXPECT_EQ(Zelle(d, 1, 1), "B");
    EXPECT_EQ(Zelle(d, 2, 1), "Scheune") << "the rows as typed";
    EXPECT_EQ(Zelle(d, 2, 4), "750");
    EXPECT_TRUE(erste->IsStored()) << "the case refused to delete it too";
    GetModul().SetStoreFails(false);
    PressButton(d, IDOK);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(Bezeichnungen(), (std::vector<std::string>{"B", "Scheune"}));
  EXPECT_EQ(Liste().At(0), zweite) << "the second OK makes no element twice";
  // Compares the stored value, not the field in memory: after the failed attempt, the second OK
  // must really have written the new row.
  EXPECT_EQ(Gespeichert(*Liste().At(1), "m_Anschaffungskosten"), PtValue::Of(750.0));
  EXPECT_EQ(GespeicherteMitglieder(Hof(), "m_setWirtschaftsgebaeude"), 2u);
  EXPECT_TRUE(erste->IsDeleted()) << "the removed row's element, kept by the refusing case, goes with the second OK";
  EXPECT_FALSE(erste->IsStored());
}

TEST_F(AnlagenverzeichnisTest, ARowTypedInASessionIsThereAfterStoreAndReopening) {
  // Plays a whole session from text. A "cell" line gives grid, row, column and text, and "press 1"
  // is IDOK.
  std::istringstream skript(
      "open BBW202009 1\n"
      "press 11211\n"
      "dialog Betriebsmittel\n"
      "press 11201\n"
      "cell 16100 1 1 Traktor\n"
      "cell 16100 1 2 1998\n"
      "cell 16100 1 4 45.000,50\n"
      "press 1\n"
      "close\n");
  SkriptPerson person;
  std::string fehler;
  ASSERT_TRUE(person.Lesen(skript, fehler)) << fehler;
  {
    // The block ends this desk before the fixture opens the form again, so the second look does
    // not reuse a form of the first session.
    Desk desk(&person);
    EXPECT_TRUE(person.Spielen(GetModul(), desk, fehler)) << fehler;
  }
  const Verzeichnis& betriebsmittel = ORMIKAnlagenverzeichnisDialog::Verzeichnisse[1];
  ORMIKBBW202009FormView& view = Open(&Hof());
  EXPECT_TRUE(Mark(view, betriebsmittel.m_MitZeilen));
  Register(
      view,
      [](CDialog& d) {
        ASSERT_EQ(G(d).GetRowCount(), 1u);
        EXPECT_EQ(Zelle(d, 1, 1), "Traktor");
        EXPECT_EQ(Zelle(d, 1, 2), "1998");
        // 45.000,50 was read as 45000.5; reopened, it shows neither grouping nor the trailing
        // zero.
        EXPECT_EQ(Zelle(d, 1, 4), "45000,5");
        PressButton(d, IDCANCEL);
      },
      betriebsmittel);
}

TEST(AnlagenverzeichnisFalldatei, TheRegistersComeBackFromTheCaseFile) {
  ModulLader lader;
  ASSERT_TRUE(lader.Laden()) << lader.GetFehler();
  TestFalldatei datei;
  std::string error;
  {
    // This case goes out of scope before the file is opened, so the values checked below come from
    // the second case, which read them from the file.
    Fall fall;
    MusterFall::Fuellen(fall);
    ORMIKBBW202009& hof = *fall.m_setBBW202009.At(0);
    for (const char* name : {"Stall", "Scheune"}) {
      auto* a = new ORMIKAnlagenverzeichnis(fall.GetBase());
      a->m_Bezeichnung = name;
      a->m_JahrAnschaffung = 1975;
      a->m_Nutzflaeche = 120.5;
      // 48000.01 has no exact binary form. EXPECT_DOUBLE_EQ tolerates 4 units in the last place,
      // so a file that kept too few digits would fail.
      a->m_Anschaffungskosten = 48000.01;
      ASSERT_EQ(a->Store(1, 0), 0);
      hof.m_setWirtschaftsgebaeude.Append(a);
      a->Forget();
    }
    // Stored after both elements were appended and before the file is created, so the list is
    // complete when it is written.
    ASSERT_EQ(hof.Store(1, 0), 0);
    ASSERT_TRUE(fall.Anlegen(datei.Path(), error)) << error;
  }
  Fall fall;
  ASSERT_TRUE(fall.Oeffnen(datei.Path(), error)) << error;
  ORMIKBBW202009& hof = *fall.m_setBBW202009.At(0);
  ASSERT_EQ(hof.m_setWirtschaftsgebaeude.GetNum(), 2);
  // The other register must stay empty: the elements return to the list they came from. Reading
  // "Scheune" at position 1 then checks their order.
  EXPECT_EQ(hof.m_setBetriebsmittel.GetNum(), 0);
  ORMIKAnlagenverzeichnis& scheune = *hof.m_setWirtschaftsgebaeude.At(1);
  EXPECT_EQ(scheune.m_Bezeichnung.str(), "Scheune");
  EXPECT_EQ(scheune.m_JahrAnschaffung, 1975);
  EXPECT_DOUBLE_EQ(scheune.m_Nutzflaeche, 120.5);
  EXPECT_DOUBLE_EQ(scheune.m_Anschaffungskosten, 48000.01);
}
