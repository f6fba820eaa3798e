// The property sheet of a module dialog: made in item 20000 where the scrolled parent shows it and linked to the
// item; every other item is the host's.
#include <gtest/gtest.h>

#include "frame/ORMIKBlattDialog.h"
#include "kvform32/CNItemBase.h"
#include "kvform32/CNPropertySheet.h"
#include "mfc/Messages.h"
#include "testkit/ModulFixture.h"

namespace {

class Blattdialog : public ORMIKBlattDialog {
 public:
  Blattdialog() : ORMIKBlattDialog("*BLATT.RRC", nullptr, 3) {}
};

class ORMIKBlattDialogTest : public ModulFixture {
 protected:
  ORMIKBlattDialogTest() : ModulFixture(false) {}
};

}  // namespace

TEST_F(ORMIKBlattDialogTest, TheSheetStandsInItsItemWhereTheScrolledParentShowsIt) {
  Blattdialog dlg;
  CWnd parent;
  parent.SetScrollRange(SB_VERT, 0, 500);
  parent.WindowProc(WM_VSCROLL, SB_PAGEDOWN, 0);
  ASSERT_EQ(parent.GetScrollPos(SB_VERT), 100);
  CNItemBase blatt(ORMIKBlattDialog::kSheet, ItemKind::Sheet);
  EXPECT_EQ(dlg.CreateItem(&blatt, "sheet", CRect(10, 150, 410, 450), &parent, ORMIKBlattDialog::kSheet, 0), 1);
  ASSERT_NE(dlg.GetSheet(), nullptr);
  EXPECT_EQ(blatt.GetLinkedWnd(), dlg.GetSheet());
  const CRect& ort = dlg.GetSheet()->GetRect();
  EXPECT_EQ(ort.top, 50);
  EXPECT_EQ(ort.bottom, 350);
  EXPECT_EQ(ort.left, 10);

  CNItemBase anderes(20001, ItemKind::Amount);
  CNPropertySheet* erstes = dlg.GetSheet();
  EXPECT_EQ(dlg.CreateItem(&anderes, "amount", CRect(0, 0, 10, 10), &parent, 20001, 0), 0);
  EXPECT_EQ(anderes.GetLinkedWnd(), nullptr);
  EXPECT_EQ(dlg.GetSheet(), erstes);
}
