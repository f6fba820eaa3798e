/*
 * Checks typed dates and the sales grid, whose rows show the sales of a set followed by one row
 * with their mean. Each grid test fills a Fall with sales, opens a dialog over its set through
 * MitDialog and acts in the cells as a person would. Leaving a cell runs the validation, which
 * refuses bad texts and recalculates the Gemeiner Wert as Kaufpreis x 100 / Nennwert. Typed values
 * live in the data object's cells until a test merges the rows into the set or writes a row to its
 * sale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "frame/grid/GridDatum.h"
#include "frame/grid/VerkaufsZeilen.h"
#include "kvdoc/TDX.h"
#include "kvform32/CNDialog.h"
#include "kvgrid/CGXGridWnd.h"
#include "ptdb/PtBase.h"
#include "records/ORMIKVerkauf.h"
#include "records/ORMIKVerkaufSet.h"
#include "testkit/Hands.h"
#include "testkit/ScriptedUser.h"

namespace {

// The first entry is the row header, so entry 1 is grid column 1. The widths add up to 100.
const GridSpalte Spalten[5] = {{"", 5, 2}, {"Zeitpunkt", 22, 0}, {"Nennwert", 25, 2}, {"Kaufpreis", 25, 2},
                               {"Gemeiner Wert", 23, 2}};

class VerkaufsGrid : public CGXGridWnd {
 public:
  BOOL OnValidateCell(ROWCOL row, ROWCOL col) override {
    auto* data = dynamic_cast<VerkaufsZellenDaten*>(GetParam()->GetData());
    // A grid without sales data accepts the cell; only a failed check of real data refuses it.
    return data && !VerkaufsZellePruefen(*this, *data, row, col, regel) ? FALSE : TRUE;
  }
  // Says what becomes of the Gemeiner Wert when the Nennwert is zero or empty. MitDialog sets it
  // before the script runs.
  OhneNennwert regel = OhneNennwert::WertBleibt;
};

// A sales grid in item 16100 of the test's own layout, over the sales of `satz`.
class VerkaufsDialog : public CNDialog {
 public:
  explicit VerkaufsDialog(ORMIKVerkaufSet& satz) : CNDialog("", nullptr), m_satz(satz) {
    CNLayouts::Declare("*VERKAUF.RRC", {{{{16100, ItemKind::Grid}}}});
    SetLayoutName("*VERKAUF.RRC");
  }
  int CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id, DWORD style) override {
    // Ids other than the grid's go to the base class, and a grid that cannot be created reports 0.
    if (id != 16100) return CNDialog::CreateItem(item, name, rect, parent, id, style);
    grid = std::make_unique<VerkaufsGrid>();
    if (!grid->Create(style, rect, parent, id)) return 0;
    item->LinkWnd(grid.get());
    return 1;
  }
  BOOL OnInitDialog() override {
    FindItemOfKind(16100, ItemKind::Grid);
    data = std::make_unique<VerkaufsZellenDaten>(m_satz, Spalten);
    grid->GetParam()->SetData(data.get(), FALSE);
    SetWindowText("Verkäufe");
    return TRUE;
  }
  ~VerkaufsDialog() override {
    // The data member is declared after the grid and so destroyed first. Detaching it here, before
    // any member goes, keeps the grid from holding a dead pointer.
    if (grid) grid->GetParam()->SetData(nullptr, FALSE);
  }
  std::unique_ptr<VerkaufsGrid> grid;
  std::unique_ptr<VerkaufsZellenDaten> data;
  // Held by reference, so the set must outlive the dialog; MitDialog takes it from the caller's
  // Fall.
  ORMIKVerkaufSet& m_satz;
};

// A database with a set of sales in it. The base is declared first so that it outlives the set.
struct Fall {
  PtBase base;
  ORMIKVerkaufSet satz;
  ORMIKVerkauf* Verkauf(double nennwert, double kaufpreis, PtDate datum = {}) {
    auto* v = new ORMIKVerkauf(&base);
    v->m_Nennwert = nennwert;
    v->m_Kaufpreis = kaufpreis;
    v->m_Zeitpunkt = datum;
    // Runs after the fields are filled and before Store, so that the stored sale includes what is
    // calculated from them.
    v->Berechnen();
    v->Store(1, 0);
    satz.Append(v);
    v->Forget();
    return v;
  }
};

// Runs `script` on the open grid dialog as the person would.
void MitDialog(Fall& fall, const std::function<void(CDialog&, VerkaufsDialog&, ScriptedUser&)>& script,
               OhneNennwert regel = OhneNennwert::WertBleibt) {
  ScriptedUser user;
  UserAgent* before = AfxSetUserAgent(&user);
  VerkaufsDialog dlg(fall.satz);
  // The script runs inside DoModal. A failed ASSERT in it returns from the script alone, so OK is
  // still pressed and the dialog closes.
  user.ExpectDialog("Verkäufe", [&](CDialog& d) {
    // The grid exists only once the dialog is open, which is why the rule is set here and not
    // after the constructor.
    dlg.grid->regel = regel;
    script(d, dlg, user);
    PressButton(d, IDOK);
  });
  dlg.DoModal();
  user.VerifyDone();
  AfxSetUserAgent(before);
}

}  // namespace

TEST(GridDatum, TypedDatesAsTheyAreStored) {
  // Texts run day, month, year, while PtDate takes year, month, day. A year of 3 becomes 2003, but
  // 10 becomes 1910 and 85 becomes 1985. All zeros or no text mean an empty date, whereas a single
  // zero part is refused. The 29 February of a common year is cut to the 28th, yet 31 April is
  // refused.
  struct Case {
    const char* text;
    bool ok;
    PtDate datum;
  } cases[] = {
      {"1.2.3", true, {2003, 2, 1}},     {"1.2.85", true, {1985, 2, 1}},    {"1.3.10", true, {1910, 3, 1}},
      {"", true, {}},                    {" 0.0.0 ", true, {}},             {"0.5.2008", false, {}},
      {"3.0.2008", false, {}},            {"29.2.2007", true, {2007, 2, 28}}, {"29.2.2008", true, {2008, 2, 29}},
      {"1.2.2008", true, {2008, 2, 1}},  {"32.13.5", false, {}},            {"31.4.2008", false, {}},
      {"1.2.123", false, {}},            {"1.2.1799", false, {}},           {"1.2", false, {}},
      {"a.b.c", false, {}},              {"1.2.2008x", false, {}},
  };
  for (const Case& c : cases) {
    // Starts from a real date, so that an empty result has to be written and cannot pass by
    // chance.
    PtDate datum{1999, 9, 9};
    EXPECT_EQ(GridDatumLesen(c.text, datum), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(datum, c.datum) << c.text;
    }
  }
  EXPECT_EQ(GridDatumText(PtDate(2009, 3, 5)), "5.3.2009");
  EXPECT_EQ(GridDatumText(PtDate()), "0.0.0");
  PtDate zurueck{1999, 9, 9};
  EXPECT_TRUE(GridDatumLesen(GridDatumText(PtDate()), zurueck));
  EXPECT_TRUE(zurueck.IsEmpty()) << "an empty date shown reads back empty";
}

TEST(VerkaufsGrid, AnEmptySetShowsTheMeanRowAloneWithZero) {
  Fall fall;
  MitDialog(fall, [](CDialog&, VerkaufsDialog& dlg, ScriptedUser&) {
    // The assertion comes first because the cells below exist only if the mean row is there.
    ASSERT_EQ(dlg.grid->GetRowCount(), 1u);
    EXPECT_EQ(dlg.grid->GetValueRowCol(1, 3), "Durchschnitt");
    EXPECT_EQ(dlg.grid->GetValueRowCol(1, 4), "0");
    EXPECT_EQ(dlg.grid->GetValueRowCol(0, 4), "Gemeiner Wert");
  });
}

// The person's actions in the grid, one after another, and what the cells show afterwards.
TEST(VerkaufsGrid, TheGemeinerWertAndTheMeanFollowWhatThePersonTypes) {
  Fall fall;
  fall.Verkauf(1000, 1200, {2005, 3, 5});
  fall.Verkauf(1000, 1310);
  MitDialog(fall, [](CDialog& d, VerkaufsDialog& dlg, ScriptedUser& user) {
    CGXGridWnd& g = *dlg.grid;
    EXPECT_EQ(g.GetValueRowCol(1, 1), "5.3.2005");
    EXPECT_EQ(g.GetValueRowCol(2, 1), "0.0.0") << "an empty date";
    // The sales give 1200 x 100 / 1000 = 120 and 1310 x 100 / 1000 = 131, so the mean is 251 / 2.
    EXPECT_EQ(g.GetValueRowCol(3, 4), "125,5") << "the mean of 120 and 131";
    CGXStyle wert;
    ASSERT_TRUE(g.ComposeStyleRowCol(1, 4, wert));
    EXPECT_FALSE(wert.GetEnabled()) << "the Gemeiner Wert is not typed";
    std::string why;
    // This variant returns whether typing was possible, so a locked cell can be tested without
    // ending the script.
    EXPECT_FALSE(UserInput::TypeIntoCell(d, 16100, 1, 4, "99", &why));
    EXPECT_FALSE(UserInput::TypeIntoCell(d, 16100, 3, 1, "1.1.2000", &why)) << "the mean row takes no typing";

    // Neu: the former mean row becomes an empty sale row, the mean row stays last.
    dlg.data->StoreRowCount(dlg.data->GetRowCount() + 1);
    ASSERT_EQ(g.GetRowCount(), 4u);
    EXPECT_EQ(g.GetValueRowCol(3, 3), "");
    EXPECT_EQ(g.GetValueRowCol(4, 3), "Durchschnitt");
    // The mean divides by all sale rows, including the empty one: (120 + 131 + 0) / 3.
    EXPECT_EQ(g.GetValueRowCol(4, 4), "83,66666666666667") << "the empty row counts 0";

    // The point groups thousands here, so the Nennwert is 5000.
    TypeIntoCell(d, 16100, 3, 2, "5.000");
    EXPECT_EQ(g.GetValueRowCol(3, 4), "0") << "no Kaufpreis yet: 0 x 100 / 5000";
    TypeIntoCell(d, 16100, 3, 3, "6.000");
    EXPECT_EQ(g.GetValueRowCol(3, 4), "120") << "as soon as the cell is left";
    // The new row now counts in full: (120 + 131 + 120) / 3 = 371 / 3.
    EXPECT_EQ(g.GetValueRowCol(4, 4), "123,66666666666667");
    // Under the default rule WertBleibt no division by zero takes place and the former 120 stays.
    TypeIntoCell(d, 16100, 3, 2, "0");
    EXPECT_EQ(g.GetValueRowCol(3, 4), "120") << "a Nennwert of 0 leaves the column as it shows";

    user.ExpectMessageBox(kErwartetBetrag, IDOK);
    TypeIntoCell(d, 16100, 1, 3, "12x");
    EXPECT_EQ(g.GetValueRowCol(1, 3), "1200") << "a refused Kaufpreis shows the sale's again";
    EXPECT_EQ(g.GetValueRowCol(1, 4), "120");
    user.ExpectMessageBox(kErwartetDatum, IDOK);
    TypeIntoCell(d, 16100, 1, 1, "32.13.5");
    EXPECT_EQ(g.GetValueRowCol(1, 1), "5.3.2005") << "a refused date shows the sale's again";
  });
}

TEST(VerkaufsGrid, OnlyWholeSaleRowsGoAndOkKeepsEachSaleWithItsRow) {
  Fall fall;
  ORMIKVerkauf* a = fall.Verkauf(100, 110);
  ORMIKVerkauf* b = fall.Verkauf(100, 120);
  ORMIKVerkauf* c = fall.Verkauf(100, 130);
  // The grid has no column for this field. Different values in the first and third sale show
  // whether a sale keeps its own data when its row moves.
  a->m_Veraeussert = 7;
  c->m_Veraeussert = 9;
  MitDialog(fall, [&](CDialog& d, VerkaufsDialog& dlg, ScriptedUser&) {
    VerkaufsZellenDaten& data = *dlg.data;
    ROWCOL top = 0, bottom = 0;
    // Three sales and the mean make four rows, so row 4 is the mean.
    SelectGridRow(d, 16100, 4);
    EXPECT_FALSE(data.LoeschbareZeilen(*dlg.grid, top, bottom)) << "the mean row selected";
    SelectGridCells(d, 16100, 2, 2, 2, 3);
    EXPECT_FALSE(data.LoeschbareZeilen(*dlg.grid, top, bottom)) << "single cells";
    // Row 3 alone could go, but the range is refused as a whole, and all three sales are still
    // there for the next step.
    EXPECT_FALSE(dlg.grid->RemoveRows(3, 4)) << "a removal that takes the mean row";
    SelectGridRow(d, 16100, 2);
    ASSERT_TRUE(data.LoeschbareZeilen(*dlg.grid, top, bottom));
    EXPECT_EQ(top, 2u);
    EXPECT_TRUE(dlg.grid->RemoveRows(top, bottom));
    // The rows are now a, c and the mean. Raising the count turns row 3 into an empty sale row and
    // puts the mean in row 4.
    dlg.data->StoreRowCount(dlg.data->GetRowCount() + 1);
    TypeIntoCell(d, 16100, 3, 2, "200");
    TypeIntoCell(d, 16100, 3, 3, "300");
    PtBase* base = &fall.base;
    // The maker is called for the row without a sale. The merge matches rows and sales by
    // identity, so c moves to index 1 and b is deleted.
    data.InSatzUebernehmen([base]() -> FormularDimensionMapBase* { return new ORMIKVerkauf(base); });
    ASSERT_EQ(fall.satz.Elements().size(), 3u) << "the mean row gets no sale";
    EXPECT_EQ(fall.satz.Elements()[0], a);
    EXPECT_EQ(fall.satz.Elements()[1], c) << "the third sale moves up with its row";
    EXPECT_TRUE(b->IsDeleted()) << "the removed row's sale, not the last one";
    EXPECT_EQ(c->m_Veraeussert, 9) << "a field the grid does not show stays with its sale";
    auto* neu = static_cast<ORMIKVerkauf*>(fall.satz.Elements()[2]);
    // Writes the typed cells of row 3 into the made sale and returns its Gemeiner Wert, 300 x 100
    // / 200. The fields are checked after this call because it fills them.
    EXPECT_DOUBLE_EQ(data.ZeileSchreiben(3, *neu), 150);
    EXPECT_DOUBLE_EQ(neu->m_Nennwert, 200);
    EXPECT_DOUBLE_EQ(neu->m_Kaufpreis, 300);
    EXPECT_TRUE(data.IstDurchschnittsZeile(4));
  });
}

TEST(VerkaufsGrid, TheTwinShowsTheKaufpreisWithoutNennwert) {
  Fall fall;
  fall.Verkauf(100, 110);
  MitDialog(
      fall,
      [](CDialog& d, VerkaufsDialog& dlg, ScriptedUser&) {
        // An empty Nennwert counts as none, so under the rule passed below the Gemeiner Wert is
        // the Kaufpreis of 110.
        TypeIntoCell(d, 16100, 1, 2, "");
        EXPECT_EQ(dlg.grid->GetValueRowCol(1, 4), "110");
      },
      OhneNennwert::Kaufpreis);
}
