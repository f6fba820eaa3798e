/*
 * Types amounts into a one-column grid inside a scripted dialog and checks which texts reach the
 * double fields behind it. The data object builds the cell texts from the fields, and leaving a
 * cell runs OnValidateCell, which writes an accepted amount back to the field of that row. The
 * grid owns the fields and the data object only points to them, so both work on the same two
 * values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frame/grid/GridZahlZelle.h"
#include "frame/grid/ZellenCacheDaten.h"
#include "kvdoc/TDX.h"
#include "kvform32/CNDialog.h"
#include "kvgrid/CGXGridWnd.h"
#include "kvgrid/GridZahl.h"
#include "testkit/Hands.h"
#include "testkit/ScriptedUser.h"

namespace {

// One amount column over a row of fields, cells kept in the cache as an in-place grid keeps them until OK.
class Betraege : public ZellenCacheDaten {
 public:
  // Two rows match the two fields of the grid; a larger row count would index past the array.
  explicit Betraege(double* felder) : ZellenCacheDaten(100, 1, 0), m_felder(felder) { StoreRowCount(2); }
  int catchGetStyleRowCol(int& handled, ROWCOL row, ROWCOL col, CGXStyle& style, int, int) override {
    handled = 1;
    // Row 0 and the row header have no field, and without this exit row 0 would read m_felder[-1].
    if (row == 0 || col != 1) return 0;
    double v = m_felder[row - 1];
    // A field of zero is shown as an empty cell, not as "0".
    style.SetValue(v == 0.0 ? CString() : GridZahlText(v)).SetControl(GX_IDS_CTRL_CURRENCY).SetUserAttribute(kGridZahlMaske, ".,");
    return 0;
  }
  double* m_felder;
};

class BetragGrid : public CGXGridWnd {
 public:
  BOOL OnValidateCell(ROWCOL row, ROWCOL col) override {
    auto* data = dynamic_cast<ZellenCacheDaten*>(GetParam()->GetData());
    // Without cell data of the expected type the cell is refused and no field is touched.
    return data && BetragAusZelle(*this, *data, row, col, &felder[row - 1]) ? TRUE : FALSE;
  }
  double felder[2] = {100000000000.01, 0};
};

// The in-place grid's dialog: its grid stands in item 16100 of the test's own layout.
class BetragDialog : public CNDialog {
 public:
  BetragDialog() : CNDialog("", nullptr) {
    CNLayouts::Declare("*BETRAG.RRC", {{{{16100, ItemKind::Grid}}}});
    SetLayoutName("*BETRAG.RRC");
  }
  int CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id, DWORD style) override {
    // Only the grid item gets a window made here; other ids keep the dialog's own creation.
    if (id != 16100) return CNDialog::CreateItem(item, name, rect, parent, id, style);
    grid = std::make_unique<BetragGrid>();
    if (!grid->Create(style, rect, parent, id)) return 0;
    item->LinkWnd(grid.get());
    return 1;
  }
  BOOL OnInitDialog() override {
    // The next line dereferences the grid, so CreateItem must have built it by the time this call
    // returns.
    FindItemOfKind(16100, ItemKind::Grid);
    data = std::make_unique<Betraege>(grid->felder);
    grid->GetParam()->SetData(data.get(), FALSE);
    SetWindowText("Beträge");
    return TRUE;
  }
  std::unique_ptr<BetragGrid> grid;
  std::unique_ptr<Betraege> data;
};

}  // namespace

TEST(GridZahlZelle, TypedCellsKeepTheirCentsAndARefusedTextShowsTheFieldAgain) {
  ScriptedUser user;
  // The former user agent is kept and put back at the end, so that later tests do not meet this
  // local one.
  UserAgent* before = AfxSetUserAgent(&user);
  BetragDialog dlg;
  user.ExpectDialog("Beträge", [&](CDialog& d) {
    EXPECT_EQ(dlg.grid->GetValueRowCol(1, 1), "100000000000,01");
    TypeIntoCell(d, 16100, 1, 1, "100000000000,01");
    EXPECT_EQ(dlg.grid->felder[0], 100000000000.01) << "an untouched amount keeps its cents";
    TypeIntoCell(d, 16100, 2, 1, "12,5");
    EXPECT_DOUBLE_EQ(dlg.grid->felder[1], 12.5);
    // With a comma present the point groups thousands; in the next entry the lone point before two
    // digits is the decimal point.
    TypeIntoCell(d, 16100, 2, 1, "1.234,56");
    EXPECT_DOUBLE_EQ(dlg.grid->felder[1], 1234.56);
    TypeIntoCell(d, 16100, 2, 1, "1234.56");
    EXPECT_DOUBLE_EQ(dlg.grid->felder[1], 1234.56) << "the C point";
    // The message has to be announced first, because it comes up while the next cell entry is
    // being validated.
    user.ExpectMessageBox(kErwartetBetrag, IDOK);
    TypeIntoCell(d, 16100, 2, 1, "1e5");
    EXPECT_DOUBLE_EQ(dlg.grid->felder[1], 1234.56) << "a refused text leaves the field";
    // The cell returns to the text last accepted, "1234.56" as typed, and not to a text newly made
    // from the field, which would carry a comma.
    EXPECT_EQ(dlg.grid->GetValueRowCol(2, 1), "1234.56") << "and the cell shows again what it took";
    PressButton(d, IDOK);
  });
  dlg.DoModal();
  user.VerifyDone();
  AfxSetUserAgent(before);
}
