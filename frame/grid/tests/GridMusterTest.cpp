/*
 * Checks how grid cells are styled, how their numbers are read back, and how grid rows stay tied
 * to the elements of a set. The first tests format bare CGXStyle objects, then a real grid
 * composes base styles, column table and cell styles into what is shown. The last test replays
 * short scripts of row removals and additions against a MapSet. It then merges the rows back and
 * compares the set, the deletion flags and the row elements with the expected letters.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "frame/grid/GebundeneZellenDaten.h"
#include "frame/grid/Zellenart.h"
#include "kvfieldmap/MapSet.h"
#include "kvgrid/CGXGridWnd.h"
#include "ptdb/PtBase.h"
#include "records/ORMIKErwerber.h"
#include "testkit/GridAttribute.h"

// Shading depends on the kind and on the row: the shaded kinds get the paler yellow in rows 1 and
// 3 and the stronger one in row 2, while text, plain numbers and dates get none.
TEST(Zellenart, EachKindSetsItsControlAttributesAlignmentAndShading) {
  using A = GridAttribute;
  struct Case {
    Zellenart art;
    ROWCOL row;
    UINT control;
    A attribute;
    bool ausgerichtet;
    COLORREF interior;  // 0: not shaded
  } cases[] = {
      {Zellenart::Text, 1, 0, {}, false, 0},
      {Zellenart::Zahl, 2, 0, {}, false, 0},
      {Zellenart::Prozent, 1, 52545, {{51049, "3"}, {51050, "5"}, {51045, ".,"}}, true, RGB(255, 255, 192)},
      {Zellenart::Prozent, 2, 52545, {{51049, "3"}, {51050, "5"}, {51045, ".,"}}, true, RGB(255, 255, 128)},
      {Zellenart::Betrag, 3, 52545, {{51049, "9"}, {51050, "0"}, {51045, ".,"}, {51047, "1"}, {51048, "5"}}, true,
       RGB(255, 255, 192)},
      {Zellenart::Datum, 1, 52544, {{51038, "3"}, {51039, "dd.MM.yyyy"}, {51044, "1"}}, false, 0},
      {Zellenart::Waehrung, 2, 52545, {}, true, RGB(255, 255, 128)},
  };
  for (const Case& c : cases) {
    CGXStyle s;
    ZelleFormatieren(s, c.art, c.row);
    std::string name = std::to_string(static_cast<int>(c.art)) + " row " + std::to_string(c.row);
    // A control that is not included counts as 0, so a case with control 0 expects the style to
    // leave the control open.
    EXPECT_EQ(s.GetIncludeControl() ? s.GetControl() : 0u, c.control) << name;
    EXPECT_EQ(AttributeVon(s), c.attribute) << name;
    EXPECT_EQ(s.GetIncludeHorizontalAlignment(), c.ausgerichtet) << name;
    if (c.ausgerichtet) {
      EXPECT_EQ(s.GetHorizontalAlignment(), 2) << name;
    }
    EXPECT_EQ(s.GetIncludeInterior() ? s.GetInterior() : 0u, c.interior) << name;
    EXPECT_FALSE(s.GetIncludeValue()) << name << ": a row without an element gets the style without a value";
  }
}

// The double 12.5 is stored as the text "12,5" but typed numeric, while a CString keeps the string
// type.
TEST(Zellenart, NumbersGoInWithTheKitsPointAsNumbersAndReadBackByTheMask) {
  CGXStyle s;
  ZelleFormatieren(s, Zellenart::Prozent, 1, 12.5);
  EXPECT_EQ(s.GetValue(), "12,5");
  EXPECT_EQ(s.GetValueType(), GX_VT_NUMERIC);
  CGXStyle t;
  ZelleFormatieren(t, Zellenart::Text, 1, CString("Müller"));
  EXPECT_EQ(t.GetValue(), "Müller");
  EXPECT_EQ(t.GetValueType(), GX_VT_STRING);

  struct Lesen {
    const char* text;
    bool ok;
    double wert;
  } gelesen[] = {{"12,5", true, 12.5}, {"12.5", true, 12.5}, {"", true, 0}, {"12abc", false, 0}, {"1e2", false, 0}};
  for (const Lesen& l : gelesen) {
    // Copying the formatted style keeps its control and mask attributes, so that only the text
    // differs between the readings.
    CGXStyle zelle = s;
    zelle.SetValue(l.text);
    // The start value of -1 shows that an empty text really writes 0 instead of leaving the
    // variable alone.
    double wert = -1;
    EXPECT_EQ(ZellenZahl(zelle, wert), l.ok) << l.text;
    if (l.ok) {
      EXPECT_EQ(wert, l.wert) << l.text;
    }
  }
}

TEST(Zellenart, BaseStylesAndColumnTableAsTheCellsShowThem) {
  // A title row and one data row over two columns and the row header.
  class Daten : public BGridCacheData {
   public:
    Daten() : BGridCacheData(100, 2, 0) { StoreRowCount(1); }
    int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int, int) override {
      // Setting handled claims every cell, also those left without a value here, such as the row
      // header.
      handled = 1;
      if (row == 0 && col > 0) style.SetValue(col == 1 ? "Name" : "Anteil");
      if (row == 1 && col == 2) ZelleFormatieren(style, Zellenart::Prozent, row, 50.0);
      return 0;
    }
  };
  static const GridSpalte spalten[] = {{"", 10, 2}, {"Name", 60, 0}, {"Anteil", 30, 1}};
  CWnd parent;
  parent.CreateHandle();
  CGXGridWnd grid;
  ASSERT_TRUE(grid.Create(0, CRect(), &parent, 16100));
  GridGrundstile(grid);
  // The column table is applied once before and once after the data is attached, since the second
  // call must set the widths without dropping the data's row.
  GridSpaltenEinrichten(grid, spalten, 3, 401);
  EXPECT_EQ(grid.GetColCount(), 2u);
  Daten daten;
  grid.GetParam()->SetData(&daten, FALSE);
  GridSpaltenEinrichten(grid, spalten, 3, 401);
  EXPECT_EQ(grid.GetRowCount(), 1u) << "set up after the data is attached, the data's rows stay";
  // Widths are percentages of 401: 10 % gives 40.1 and 30 % gives 120.3, both cut down.
  EXPECT_EQ(grid.GetColWidth(0), 40);
  EXPECT_EQ(grid.GetColWidth(1), 240) << "60 % of 401, cut to a whole number";
  EXPECT_EQ(grid.GetColWidth(2), 120);

  CGXStyle titel, name, anteil, kopf;
  ASSERT_TRUE(grid.ComposeStyleRowCol(0, 1, titel));
  EXPECT_EQ(titel.GetValue(), "Name");
  EXPECT_EQ(titel.GetFont().m_Face, "Arial");
  EXPECT_EQ(titel.GetFont().m_Size, 8);
  EXPECT_EQ(titel.GetFont().m_Weight, 700);
  ASSERT_TRUE(grid.ComposeStyleRowCol(1, 1, name));
  // The data sets no control for this cell, so the edit control must come from the base styles.
  EXPECT_EQ(name.GetControl(), GX_IDS_CTRL_EDIT) << "the standard control";
  EXPECT_EQ(name.GetHorizontalAlignment(), 0);
  EXPECT_FALSE(name.GetIncludeFont());
  ASSERT_TRUE(grid.ComposeStyleRowCol(1, 2, anteil));
  EXPECT_EQ(anteil.GetControl(), GX_IDS_CTRL_CURRENCY);
  EXPECT_EQ(anteil.GetHorizontalAlignment(), 2) << "the cell's kind over the column's alignment";
  EXPECT_EQ(anteil.GetValue(), "50");
  ASSERT_TRUE(grid.ComposeStyleRowCol(1, 0, kopf));
  EXPECT_EQ(kopf.GetHorizontalAlignment(), 2) << "the row header";
  // The data object is declared after the grid and destroyed before it, so it has to be detached
  // while it still exists.
  grid.GetParam()->SetData(nullptr, FALSE);
}

// Rows bound to elements: whatever the person removes or adds, OK leaves the set in row order, every row in its own
// element, and deletes exactly the elements of the removed rows.
TEST(GebundeneZellenDaten, RowsKeepTheirElementsThroughRemovalsAdditionsAndTheMerge) {
  struct Case {
    const char* name;
    std::string satz;     // the set's elements when the dialog opens
    std::string schritte; // one after another: a digit removes that row, '+' is Neu, a letter is taken over
    std::string danach;   // the set afterwards; '*' an element made for a Neu row
  } cases[] = {
      {"unchanged", "ABC", "", "ABC"},
      {"row 2 of 3 removed", "ABC", "2", "AC"},
      {"every row removed", "ABC", "111", ""},
      {"Neu left as it is", "AB", "+", "AB*"},
      {"a Neu row before a taken-over one", "AB", "+Z", "AB*Z"},
      {"removed, then taken over", "ABC", "1Z", "BCZ"},
      {"a taken-over row removed again", "A", "Z2", "A"},
      {"a Neu row removed", "A", "+2", "A"},
  };
  for (const Case& c : cases) {
    PtBase base;
    std::map<char, ORMIKErwerber*> recs;
    MapSet satz;
    // Creates a stored record for each capital letter of both strings, so that records taken over
    // later exist before the steps run. Digits and '+' are skipped.
    for (char ch : c.satz + c.schritte) {
      if (!std::isupper(static_cast<unsigned char>(ch))) continue;
      recs[ch] = new ORMIKErwerber(&base);
      recs[ch]->Store(1, 0);
      recs[ch]->Forget();
    }
    for (char ch : c.satz) satz.Append(recs[ch]);
    GebundeneZellenDaten daten(satz, 5);
    EXPECT_EQ(daten.GetRowCount(), c.satz.size()) << c.name;
    for (char ch : c.schritte) {
      if (std::isdigit(static_cast<unsigned char>(ch))) {
        // Row numbers count from 1 and mean the rows as they stand at that step: "111" on ABC
        // removes A, then B, then C, because the rows below move up.
        ROWCOL r = static_cast<ROWCOL>(ch - '0');
        EXPECT_TRUE(daten.StoreRemoveRows(r, r)) << c.name;
      } else if (ch == '+') {
        daten.StoreRowCount(daten.GetRowCount() + 1);
      } else {
        // A taken-over element enters the set at once and the rows as well. With "+Z" the set
        // holds A, B, Z while the rows are A, B, new, Z, so the merge has to place the made
        // element before Z.
        satz.Append(recs[ch]);
        daten.ZeileAnhaengen(recs[ch]);
      }
    }
    std::vector<ORMIKErwerber*> gemacht;
    // The merge calls this maker for rows without an element. Keeping the pointers lets the check
    // below print made elements as '*'.
    daten.InSatzUebernehmen([&]() {
      auto* e = new ORMIKErwerber(&base);
      gemacht.push_back(e);
      return e;
    });
    std::string nachher;
    for (FormularDimensionMapBase* e : satz.Elements()) {
      // An element that is neither a known record nor a made one stays '?' and fails the
      // comparison.
      char ch = '?';
      for (auto& [k, r] : recs)
        if (r == e) ch = k;
      for (ORMIKErwerber* g : gemacht)
        if (g == e) ch = '*';
      nachher += ch;
    }
    EXPECT_EQ(nachher, c.danach) << c.name;
    // A record must be deleted exactly when its letter is missing afterwards. In "Z2" on A, row 2
    // is Z, so the taken-over Z is deleted too.
    for (auto& [ch, r] : recs)
      EXPECT_EQ(r->IsDeleted(), c.danach.find(ch) == std::string::npos) << c.name << " " << ch;
    ASSERT_EQ(daten.GetRowCount(), c.danach.size()) << c.name;
    // Rows count from 1 and the set's elements from 0, hence the shift by one.
    for (ROWCOL r = 1; r <= daten.GetRowCount(); ++r)
      EXPECT_EQ(daten.ZeilenElement(r), satz.Elements()[r - 1]) << c.name << " row " << r;
    for (ORMIKErwerber* g : gemacht) EXPECT_EQ(g->GetPinCount(), 0) << c.name << ": a made element is released";
    EXPECT_EQ(MapSet::AllOutstandingGets(), 0) << c.name;
  }
}
