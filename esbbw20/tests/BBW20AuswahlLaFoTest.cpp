// "Auswahl des Grundbesitzes" over the open form: kind of property, special case, share and amounts as the person
// sees and types them, and the recalculation around it.
#include <gtest/gtest.h>

#include "esbbw20/src/ORMIKBBW20AuswahlLaFoDialog.h"
#include "esbbw20/tests/BBW20Fixture.h"
#include "kvdoc/TDX.h"
#include "mfc/CListBox.h"

namespace {
using BBW20AuswahlLaFoTest = BBW20Fixture;

// The cast to a reference throws for a dialog that is no form, so a wrong dialog ends the test
// instead of yielding a null pointer.
CNFormBase& Form(CDialog& d) { return dynamic_cast<CNFormBase&>(d); }
// An item the layout lacks counts as disabled.
bool Enabled(CDialog& d, UINT id) { return Form(d).FindItem(id) && Form(d).FindItem(id)->IsEnabled(); }
}  // namespace

// Stored values need not equal one that a line writes. 24576 shows row 3, though choosing row 3
// stores 32768, and 100 shows row 0, though row 0 stores 4096. Zero and 65536 lie outside and
// leave the list without a selection.
TEST_F(BBW20AuswahlLaFoTest, TheStoredKindAndSpecialCaseShowAndNoStoredValueShowsALineThatIsNone) {
  struct Fall {
    uint32_t bebauung, sonderfall;
    int zeile;
  } faelle[] = {
      {4096, 8192, 1}, {4096, 24576, 3}, {4096, 0, -1}, {4096, 65536, -1}, {4096, 100, 0}, {16, 8192, 1},
  };
  ORMIKBBW20FormView* view = Open(&Hof());
  ASSERT_NE(view, nullptr);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.bebauung) + " " + std::to_string(f.sonderfall));
    // The record is changed behind the open form. That suffices because the dialog reads it each
    // time it opens, so one form serves the whole table.
    Hof().m_Bebauung = f.bebauung;
    Hof().m_objWohnteil.m_Sonderfall = f.sonderfall;
    Grundbesitz(*view, [&](CDialog& d) {
      EXPECT_EQ(d.GetTitle(), "Auswahl des Grundbesitzes");
      EXPECT_EQ(Form(d).GetXItemMark(22190), f.bebauung == 16);
      EXPECT_EQ(Form(d).GetXItemMark(22200), f.bebauung == 4096);
      EXPECT_EQ(Form(d).GetComboBox(22205).GetCount(), 4);
      // The stored special case is selected even when the list is disabled: kind 16 with 8192
      // still shows row 1.
      EXPECT_EQ(Form(d).GetComboBox(22205).GetCurSel(), f.zeile);
      EXPECT_EQ(Enabled(d, 22205), f.bebauung == 4096) << "only an Anderes Grundstück has a special case";
      PressButton(d, IDCANCEL);
    });
  }
  // The largest value must not wrap round into a valid row.
  EXPECT_EQ(ORMIKBBW20AuswahlLaFoDialog::SonderfallIndex(0xFFFFFFFFu), -1);
}

// The clicks of a case run in order and toggle their marks, so the same id twice means ticked and
// unticked again.
TEST_F(BBW20AuswahlLaFoTest, SavingTakesTheLastTickedKindAndASpecialCaseOnlyForAnAnderesGrundstueck) {
  struct Fall {
    std::vector<UINT> klicks;
    int zeile;  // -1: none chosen
    uint32_t bebauung, sonderfall;
  } faelle[] = {
      {{22200}, 3, 4096, 32768},
      {{22200}, 0, 4096, 4096},
      // A layout without radio behaviour lets both be ticked: the later one in the list wins.
      {{22200, 22190}, 1, 4096, 8192},
      // Unticking Anderes Grundstück clears the special case.
      {{22200, 22190, 22200}, -1, 16, 0},
      {{}, -1, 0, 0},
  };
  ORMIKBBW20FormView* view = Open(&Hof());
  ASSERT_NE(view, nullptr);
  for (const Fall& f : faelle) {
    Hof().m_Bebauung = 0;
    // A special case is preset without a kind, so a zero after OK proves that saving cleared it,
    // even in the case without any click.
    Hof().m_objWohnteil.m_Sonderfall = 16384;
    Grundbesitz(*view, [&](CDialog& d) {
      for (UINT id : f.klicks) ClickOn(d, id);
      // The row comes after the clicks, because the list is enabled only once 22200 is ticked.
      if (f.zeile >= 0) SelectRow(d, 22205, f.zeile);
      // Only cases that clicked and ended without 22200 are checked here; with no click at all, no
      // untick has reset the list.
      if (!f.klicks.empty() && !Form(d).GetXItemMark(22200)) {
        EXPECT_FALSE(Enabled(d, 22205));
        EXPECT_EQ(Form(d).GetComboBox(22205).GetCurSel(), -1);
      }
      PressButton(d, IDOK);
    });
    EXPECT_EQ(Hof().m_Bebauung, f.bebauung);
    EXPECT_EQ(Hof().m_objWohnteil.m_Sonderfall, f.sonderfall);
    // Read from the case database, not from the record: OK in this dialog stores at once, without
    // the form's own store button.
    EXPECT_EQ(Gespeichert(Hof(), "m_objWohnteil.m_Sonderfall"), PtValue::Of(int64_t{f.sonderfall})) << "stored";
  }
}

// Input is in German notation, so 1.500,25 is 1500.25. The second half types a fraction into the
// numerator, the third reads everything back after a reopen.
TEST_F(BBW20AuswahlLaFoTest, AShareIsTakenAsWholeNumbersAndAnythingElseIsRefusedWithItsMessage) {
  ORMIKBBW20FormView* view = Open(&Hof());
  ASSERT_NE(view, nullptr);
  Grundbesitz(*view, [](CDialog& d) {
    TypeInto(d, 21485, "2");
    TypeInto(d, 21490, "3");
    TypeInto(d, 22235, "0");
    TypeInto(d, 16260, "1.500,25");
    PressButton(d, IDOK);
  });
  EXPECT_EQ(Hof().m_AnteilZaehler, 2);
  EXPECT_EQ(Hof().m_AnteilNenner, 3);
  // A typed zero and an empty field have the same amount; the flag keeps them apart, and the
  // reopened dialog relies on it to show 0,00.
  EXPECT_TRUE(Hof().GetGetippteNullFlag("m_GrundbesitzwertManuell"));
  EXPECT_EQ(Hof().m_BeguenstigterWert, 1500.25);

  // "2,9" is no whole number: one message, the dialog stays open with the stored numerator, and Cancel keeps it.
  Grundbesitz(*view, [](CDialog& d) {
    TypeInto(d, 21485, "2,9");
    PressButton(d, IDOK);
    EXPECT_FALSE(d.HasEnded());
    // The refused text has been replaced by the stored 2, shown with two decimals.
    EXPECT_EQ(Text(Form(d), 21485), "2,00");
    PressButton(d, IDCANCEL);
  }, kErwartetAnteil);
  EXPECT_EQ(Hof().m_AnteilZaehler, 2);

  // What was stored shows when the form is opened again.
  ASSERT_TRUE(GetDesk().Close(&Doc()));
  EXPECT_EQ(Gespeichert(Hof(), "m_AnteilNenner"), PtValue::Of(int64_t{3}));
  view = Open(&Hof());
  ASSERT_NE(view, nullptr);
  Grundbesitz(*view, [](CDialog& d) {
    EXPECT_EQ(Text(Form(d), 21485), "2,00");
    EXPECT_EQ(Text(Form(d), 21490), "3,00");
    EXPECT_EQ(Text(Form(d), 22235), "0,00") << "a typed zero";
    EXPECT_EQ(Text(Form(d), 16260), "1.500,25");
    PressButton(d, IDCANCEL);
  });
}

// The two dates are the last day before the limit and the first day after it. Only the
// recalculation on opening depends on them; the one on OK does not.
TEST_F(BBW20AuswahlLaFoTest, OpeningRecalculatesAModifiedFormFrom2002AndOKAlways) {
  for (PtDate stichtag : {PtDate(2001, 12, 31), PtDate(2002, 1, 1)}) {
    SCOPED_TRACE(stichtag.ToString());
    ORMIKBBW20FormView* view = Open(&Hof(), stichtag);
    ASSERT_NE(view, nullptr);
    // The counter is read after the form is open, so calculations made by opening the form itself
    // do not count.
    unsigned long vorher = ORMIKBBW20::Berechnungen();
    Grundbesitz(*view, [&](CDialog& d) {
      EXPECT_EQ(ORMIKBBW20::Berechnungen(), vorher) << "an unmodified form is not recalculated";
      PressButton(d, IDOK);
    });
    EXPECT_EQ(ORMIKBBW20::Berechnungen(), vorher + 1) << "OK recalculates";
    // This is also the precondition of the next step: only a modified form can be recalculated
    // when the dialog opens.
    EXPECT_TRUE(Doc().IsModified());
    vorher = ORMIKBBW20::Berechnungen();
    Grundbesitz(*view, [&](CDialog& d) {
      // Checked inside the dialog, before any button, so the increase comes from opening: 0 for
      // 2001, 1 for 2002.
      EXPECT_EQ(ORMIKBBW20::Berechnungen(), vorher + (stichtag.year >= 2002 ? 1 : 0));
      PressButton(d, IDCANCEL);
    });
    GetDesk().CloseAll();
  }
}
