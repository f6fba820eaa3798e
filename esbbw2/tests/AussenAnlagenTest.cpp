/*
 * Drives the outdoor-facilities dialog with scripts that type into its grid and press its buttons,
 * then compares the property's records with what was entered. Lauf registers the script and shows
 * the dialog modally, so the script runs inside DoModal and the checks on the records follow its
 * return. Every test starts from a form opened with a valuation date in 2010 and ends with a check
 * that each fetched record was given back.
 */
#include <gtest/gtest.h>

#include "esbbw2/src/ORMIKAussenAnlagenDialog.h"
#include "esbbw2/src/ORMIKAussenAnlagenGrid.h"
#include "esbbw2/tests/BBW2FormViewFixture.h"
#include "frame/grundbesitz/Aussenanlagenliste.h"
#include "kvgrid/CGXGridCombo.h"
#include "records/ORMIKAussenAnlagen.h"
#include "testkit/Eingaben.h"

namespace {

constexpr const char* kTitel = "Auf dem Grundstück befindliche, besonders werthaltige Aussenanlagen";

class AussenAnlagenTest : public BBW2FormViewFixture {
 protected:
  void SetUp() override {
    BBW2FormViewFixture::SetUp();
    Open(PtDate(2010, 3, 15));
    // Reset after opening the form, so that gets made while opening do not count against the test.
    MapSet::ResetCounters();
  }
  void TearDown() override {
    // Checks that no scripted dialog or message is left over, for instance one that was expected
    // but never appeared.
    User().VerifyDone();
    EXPECT_EQ(MapSet::AllOutstandingGets(), 0) << "every get given back";
    EXPECT_EQ(MapSet::UngetsWithoutGet(), 0);
    BBW2FormViewFixture::TearDown();
  }
  // Facilities of the property as OK stored them before.
  void Anlagen(std::initializer_list<int> bezeichnungen) {
    for (int b : bezeichnungen) {
      auto* a = NeuerDatensatz<ORMIKAussenAnlagen>(GetFall().GetBase());
      a->m_Bezeichnung = b;
      // Year 1990 and size 10 are the values that cells must show again after a refused entry.
      a->m_Baujahr = 1990;
      a->m_Groesse = 10;
      a->Store(1, 0);
      Haus().m_setAussenAnlagen.Append(a);
    }
  }
  int Lauf(ScriptedUser::DialogScript script) {
    // The script has to be registered first, because DoModal returns only when the dialog has
    // ended.
    User().ExpectDialog(kTitel, std::move(script));
    ORMIKAussenAnlagenDialog dlg(&Doc(), &GetDesk().GetMainWnd());
    return dlg.DoModal();
  }
  // A cast to a reference throws if the script runs in another dialog, so a wrong window cannot
  // pass unnoticed.
  static ORMIKAussenAnlagenGrid& Grid(CDialog& d) { return *dynamic_cast<ORMIKAussenAnlagenDialog&>(d).GetGrid(); }
  static bool Enabled(CDialog& d, UINT id) { return dynamic_cast<CNFormBase&>(d).FindItem(id)->IsEnabled(); }
  std::vector<int> Bezeichnungen() {
    std::vector<int> out;
    for (long i = 0; i < Haus().m_setAussenAnlagen.GetNum(); ++i)
      out.push_back(Haus().m_setAussenAnlagen.At(i)->m_Bezeichnung);
    return out;
  }
};

}  // namespace

TEST_F(AussenAnlagenTest, NeuTypedCellsAndOKStoreTheFacility) {
  // Cleared beforehand, so the modified mark checked at the end can only come from this run.
  Doc().SetModifiedFlag(FALSE);
  EXPECT_EQ(Lauf([&](CDialog& d) {
              EXPECT_TRUE(CGXGridCombo::IsRegistered());
              EXPECT_FALSE(Enabled(d, 11202)) << "nothing to delete";
              // Neu adds its row at once, which gives Löschen something to delete.
              PressButton(d, 11201);
              EXPECT_TRUE(Enabled(d, 11202));
              ORMIKAussenAnlagenGrid& g = Grid(d);
              EXPECT_EQ(g.GetRowCount(), 1u);
              EXPECT_EQ(g.GetValueRowCol(0, 1), "Bezeichnung");
              EXPECT_EQ(g.GetValueRowCol(0, 3), "Größe");
              EXPECT_FALSE(g.IsColHidden(0));
              CGXStyle s;
              g.ComposeStyleRowCol(1, 1, s);
              EXPECT_EQ(s.GetControl(), GX_IDS_CTRL_CBS_DROPDOWNLIST);
              EXPECT_EQ(s.GetChoiceList().Left(1), "\n") << "the list begins with the empty row 0";
              TypeIntoCell(d, 16100, 1, 1, "2");
              TypeIntoCell(d, 16100, 1, 2, "1998");
              // German notation, with a point for thousands and a comma for decimals: the record
              // must hold 1234.56.
              TypeIntoCell(d, 16100, 1, 3, "1.234,56");
              PressButton(d, IDOK);
            }),
            IDOK);
  ASSERT_EQ(Haus().m_setAussenAnlagen.GetNum(), 1);
  ORMIKAussenAnlagen& a = *Haus().m_setAussenAnlagen.At(0);
  EXPECT_EQ(a.m_Bezeichnung, 2);
  EXPECT_EQ(a.m_Baujahr, 1998);
  EXPECT_DOUBLE_EQ(a.m_Groesse, 1234.56);
  EXPECT_TRUE(Doc().IsModified());
}

TEST_F(AussenAnlagenTest, RefusedCellsAreToldAndShowTheirValueAgain) {
  Anlagen({3});
  Lauf([&](CDialog& d) {
    ORMIKAussenAnlagenGrid& g = Grid(d);
    struct Fall {
      ROWCOL col;
      const char* text;
      const char* meldung;
      const char* danach;
    } faelle[] = {{2, "99999", kErwartetJahr, "1990"},
                  {2, "1799", kErwartetJahr, "1990"},
                  {1, "30", "Bitte wählen Sie einen Eintrag der Liste.", "3"},
                  {1, "-1", "Bitte wählen Sie einen Eintrag der Liste.", "3"},
                  {3, "-4", kErwartetBetrag, "10"},
                  {3, "1e5", kErwartetBetrag, "10"}};
    for (const Fall& f : faelle) {
      // Registered before typing, since the message appears while the cell is being left.
      User().ExpectMessageBox(f.meldung, IDOK);
      TypeIntoCell(d, 16100, 1, f.col, f.text);
      EXPECT_EQ(g.GetValueRowCol(1, f.col), f.danach) << f.text;
    }
    // Valid entries after six refusals show that the cells still accept input; the year, never
    // typed validly, must stay 1990.
    TypeIntoCell(d, 16100, 1, 3, "12,5");
    TypeIntoCell(d, 16100, 1, 1, "0");
    PressButton(d, IDOK);
  });
  ORMIKAussenAnlagen& a = *Haus().m_setAussenAnlagen.At(0);
  EXPECT_EQ(a.m_Bezeichnung, 0) << "the empty first entry";
  EXPECT_EQ(a.m_Baujahr, 1990);
  EXPECT_DOUBLE_EQ(a.m_Groesse, 12.5);
}

TEST_F(AussenAnlagenTest, TheMergeDeletesKeepsAndAppendsAndCancelChangesNothing) {
  Anlagen({1, 2, 3});
  // The count of stored records would reveal a new row that was written and then only dropped from
  // the list.
  size_t vorher = GetFall().GetBase()->StoredCount();
  EXPECT_EQ(Lauf([&](CDialog& d) {
              // Rows 1, 2, 3 become 1, 3 by deleting row 2. The first Neu makes row 3, which gets
              // 7, and the second makes row 4, which is deleted again.
              SelectGridRow(d, 16100, 2);
              PressButton(d, 11202);
              PressButton(d, 11201);
              TypeIntoCell(d, 16100, 3, 1, "7");
              PressButton(d, 11201);
              SelectGridRow(d, 16100, 4);
              PressButton(d, 11202);
              PressButton(d, IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_EQ(Bezeichnungen(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(GetFall().GetBase()->StoredCount(), vorher) << "nothing made with Neu stays behind";

  // The same steps, ended with OK, now reach the property: 2 is gone, 1 and 3 keep their order and
  // 7 follows at the end.
  Lauf([&](CDialog& d) {
    SelectGridRow(d, 16100, 2);
    PressButton(d, 11202);
    PressButton(d, 11201);
    TypeIntoCell(d, 16100, 3, 1, "7");
    PressButton(d, 11201);
    SelectGridRow(d, 16100, 4);
    PressButton(d, 11202);
    PressButton(d, IDOK);
  });
  EXPECT_EQ(Bezeichnungen(), (std::vector<int>{1, 3, 7}));
}

TEST_F(AussenAnlagenTest, LoeschenWithoutARowRemovesNothing) {
  Anlagen({4});
  Lauf([&](CDialog& d) {
    // Both the selection and the current cell are cleared, so that neither can name a row for
    // Löschen.
    Grid(d).GetParam()->GetRangeList()->DeleteAll();
    Grid(d).SetCurrentCell(0, 0);
    PressButton(d, 11202);
    EXPECT_EQ(Grid(d).GetRowCount(), 1u);
    PressButton(d, IDOK);
  });
  EXPECT_EQ(Bezeichnungen(), (std::vector<int>{4}));
}

// Every text of the table in each kind of cell of a facility row; a refusal after a taken text keeps what the cell
// took.
TEST_F(AussenAnlagenTest, EachCellTakesItsTextsExactlyAndARefusalKeepsWhatTheCellTook) {
  Anlagen({3});
  // Looked up on each call instead of held as a reference, so the checks read whatever record is
  // in the set after the dialog has run.
  auto anlage = [this]() -> ORMIKAussenAnlagen& { return *Haus().m_setAussenAnlagen.At(0); };
  // Builds the description of one column's cell: the message for a refusal, the rule for the
  // expected text, a reset of the record and a reader for the stored field.
  auto zelle = [&](const char* name, ROWCOL col, const char* meldung,
                   std::function<std::optional<std::string>(const Eingabe&)> soll, std::function<std::string()> feld) {
    return Zellenfeld{name,
                      meldung,
                      std::move(soll),
                      [anlage] {
                        // All three fields go back to known values, so one text's result cannot
                        // pass for the next one's.
                        anlage().m_Bezeichnung = 3;
                        anlage().m_Baujahr = 1990;
                        anlage().m_Groesse = 10;
                      },
                      std::move(feld),
                      16100,
                      1,
                      col,
                      [this](ScriptedUser::DialogScript s) { Lauf(std::move(s)); }};
  };
  // The year: four digits from 1800 to 2200, or nothing.
  auto baujahr = [](const Eingabe& e) -> std::optional<std::string> {
    CString text = e.text;
    // Spaces are trimmed before counting, so " 2010 " has four characters and is taken. An empty
    // cell gives 0, and no value means the text must be refused.
    text.Trim();
    if (text.IsEmpty()) return "0";
    return text.GetLength() == 4 ? ZellenZahl(e, Ganzzahl, 1800, 2200) : std::nullopt;
  };
  const Zellenfeld zellen[] = {
      zelle("Bezeichnung", 1, "Bitte wählen Sie einen Eintrag der Liste.",
            [](const Eingabe& e) { return ZellenZahl(e, Ganzzahl, 0, AussenanlagenlisteZeilen - 1); },
            [anlage] { return Zahltext(anlage().m_Bezeichnung); }),
      zelle("Baujahr", 2, kErwartetJahr, baujahr, [anlage] { return Zahltext(anlage().m_Baujahr); }),
      zelle("Größe", 3, kErwartetBetrag, [](const Eingabe& e) { return ZellenZahl(e, ZellenBetrag, 0, kBetragMax); },
            [anlage] { return Zahltext(anlage().m_Groesse); }),
  };
  for (const Zellenfeld& z : zellen) JedeEingabe(User(), z);
  // The taken 2010 must survive the refused 1799, where falling back to the initial 1990 would be
  // wrong.
  AngenommenDannAbgelehnt(User(), zellen[1], " 2010 ", "1799");
  AngenommenDannAbgelehnt(User(), zellen[2], "1.234,56", "-4");
}
