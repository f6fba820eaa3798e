/*
 * Runs the dialog for choosing kind of property, valuation method, shares and months, and checks
 * both which items are open and what OK writes to the record. Most tests show it on the bare
 * record through RunBare; those that need a document press the form's button instead. Scripts act
 * while the dialog is modal, and the record is checked after it closes. Several tests reuse one
 * record for many cases, so each case first sets the fields it depends on.
 */
#include <gtest/gtest.h>

#include "kvdoc/TDX.h"
#include "esbbw2/src/ORMIKBBW2AuswahlGrundstueck2016Dialog.h"
#include "esbbw2/tests/BBW2Fixture.h"
#include "mfc/CView.h"

namespace {

const char* const kDatenverlust =
    "Auf Grund der geänderten Wertermittlungsmethode kann es zu Datenverlusten kommen. Bitte prüfen Sie Ihre Eingaben "
    "und beachten Sie bitte, dass verknüpfte Anlagen gegebenenfalls nicht mehr verbunden sind und/oder geöffnet "
    "werden können.";

class AuswahlGrundstueckTest : public BBW2Fixture {
 protected:
  // The dialog on the bare record; the person's script acts in it.
  template <class Dialog = ORMIKBBW2AuswahlGrundstueckDialog>
  int RunBare(ScriptedUser::DialogScript script) {
    User().ExpectDialog("Auswahl der Grundstücksart", std::move(script));
    // The null argument leaves the dialog without a document. The template parameter lets the same
    // helper run the 2016 dialog.
    Dialog dlg(First(), nullptr, PtString("*GVSTAMM12.RRC"));
    return static_cast<int>(dlg.DoModal());
  }
  static CNFormBase& Form(CDialog& d) { return dynamic_cast<CNFormBase&>(d); }
  static bool Enabled(CDialog& d, UINT id) { return Form(d).FindItem(id)->IsEnabled(); }
  // Puts a built-on property of the given kind on the record, with method 1 unless another is
  // named.
  void Bebaut(uint32_t art, uint32_t verfahren = 1) {
    First()->m_Bebauung = 16;
    First()->m_Grundstuecksart = art;
    First()->m_Bewertungsverfahren = verfahren;
  }
};

}  // namespace

TEST_F(AuswahlGrundstueckTest, DefaultRatesAndTheTypedRate) {
  struct Case {
    uint32_t art;
    const char* gewerblich;
    const char* eingabe;
    // The first rate is the one in effect, the second the rate that belongs to the kind. For kind
    // 1 a typed 7,25 changes only the first, while the second stays 3.0. For kind 4 a commercial
    // share of 50,00 still gives 5.5, and 50,01 gives 6.0.
    double zins, zins2;
  } cases[] = {// The law's rates (§ 188 Abs. 2, § 193 Abs. 4 BewG); a kind the law gives no rate has none.
               {1, "", "", 0.0, 3.0},      {2, "", "", 5.0, 5.0},       {3, "", "", 0.0, 5.0},
               {4, "50,00", "", 5.5, 5.5}, {4, "50,01", "", 6.0, 6.0},  {5, "", "", 6.5, 6.5},
               {7, "", "", 0.0, 5.5},      {8, "", "", 0.0, 3.0},       {32, "", "", 0.0, 6.5},
               {1, "", "7,25", 7.25, 3.0}, {0, "", "", 0.0, 0.0}};
  for (const Case& c : cases) {
    Bebaut(c.art);
    // All cases share the record, so a rate typed in one case has to be removed before the next.
    First()->m_LiegenschaftszinsEingabe = 0;
    RunBare([&c](CDialog& d) {
      Form(d).SetXItemText(20614, c.gewerblich);
      Form(d).SetXItemText(20604, c.eingabe);
      PressButton(d, IDOK);
    });
    EXPECT_DOUBLE_EQ(First()->m_Liegenschaftszins, c.zins) << c.art << " " << c.gewerblich;
    EXPECT_DOUBLE_EQ(First()->m_Liegenschaftszins2, c.zins2);
    EXPECT_EQ(First()->m_Grundstuecksart, c.art);
  }
}

TEST_F(AuswahlGrundstueckTest, KindSpecialCaseAndALaterRadioWins) {
  First()->m_Bebauung = 4096;
  First()->m_Sonderfall = 65536;  // beyond the four special cases
  RunBare([](CDialog& d) {
    EXPECT_TRUE(Enabled(d, 22205));
    EXPECT_EQ(Form(d).GetComboBox(22205).GetCurSel(), 3) << "a stored code beyond the list shows the last case";
    // No selection in the list must store 0 and not keep the old code.
    Form(d).GetComboBox(22205).SetCurSel(-1);
    PressButton(d, IDOK);
  });
  EXPECT_EQ(First()->m_Sonderfall, 0u) << "anderes Grundstück without a special case";

  // A method is stored first, so that the run shows how choosing a special case clears it.
  First()->m_Bewertungsverfahren = 1;
  RunBare([](CDialog& d) {
    SelectRow(d, 22205, 3);
    for (UINT id : {22222u, 22225u, 22230u, 22231u, 22232u}) EXPECT_FALSE(Form(d).GetXItemMark(id)) << id;
    PressButton(d, IDOK);
  });
  EXPECT_EQ(First()->m_Sonderfall, 32768u);
  EXPECT_EQ(First()->m_Bewertungsverfahren, 0u);

  RunBare([](CDialog& d) {
    // Setting marks directly bypasses the exclusion a click would bring, so several buttons are
    // marked at once and OK has to decide. Of the kinds, 22190 comes after 22185 and gives 16;
    // 22200 is cleared so that it cannot be the last. Of the methods, 22231 comes after 22222 and
    // gives 4.
    Form(d).SetXItemMark(22185, TRUE);
    Form(d).SetXItemMark(22190, TRUE);
    Form(d).SetXItemMark(22200, FALSE);
    Form(d).SetXItemMark(22222, TRUE);
    Form(d).SetXItemMark(22231, TRUE);
    PressButton(d, IDOK);
  });
  EXPECT_EQ(First()->m_Bebauung, 16u) << "a later kind radio wins";
  EXPECT_EQ(First()->m_Bewertungsverfahren, 4u) << "a later method radio wins";
}

TEST_F(AuswahlGrundstueckTest, EnablingByDateKindAndGrundstuecksart) {
  struct Case {
    PtDate stichtag;
    uint32_t bebauung;
    uint32_t art;
    // The flags tell which items are open. The first, third and fourth cases hold the same
    // property and differ only in date: the mixed method and the months are open in 2001 alone,
    // and the income method closes by 2010. The last four share one date and differ in kind.
    bool sonder, misch, ertrag, sach, vergleich, monate;
  } cases[] = {
      {PtDate(2001, 6, 1), 16, 1, true, true, true, true, true, true},
      {PtDate(2001, 6, 1), 1, 0, false, false, false, false, false, false},
      {PtDate(2005, 6, 1), 16, 1, true, false, true, true, true, false},
      {PtDate(2010, 3, 15), 16, 1, true, false, false, true, true, false},
      {PtDate(2010, 3, 15), 16, 2, true, false, true, false, false, false},
      {PtDate(2010, 3, 15), 16, 4, true, false, true, true, false, false},
      {PtDate(2010, 3, 15), 16, 7, true, false, true, true, true, false},
  };
  for (const Case& c : cases) {
    SetStichtag(c.stichtag);
    First()->m_Bebauung = c.bebauung;
    First()->m_Grundstuecksart = c.art;
    // No method is stored, so the enabling depends only on date, development and kind.
    First()->m_Bewertungsverfahren = 0;
    RunBare([&c](CDialog& d) {
      std::string at = c.stichtag.ToString() + " kind " + std::to_string(c.bebauung) + " art " + std::to_string(c.art);
      EXPECT_EQ(Enabled(d, 22225), c.sonder) << at;
      EXPECT_EQ(Enabled(d, 22230), c.misch) << at;
      EXPECT_EQ(Enabled(d, 22222), c.ertrag) << at;
      EXPECT_EQ(Enabled(d, 22231), c.sach) << at;
      EXPECT_EQ(Enabled(d, 22232), c.vergleich) << at;
      EXPECT_EQ(Enabled(d, 10120), c.monate) << at;
      // The commercial share is open for kind 4 alone, whatever the date.
      EXPECT_EQ(Enabled(d, 20614), c.art == 4) << at;
      PressButton(d, IDCANCEL);
    });
  }
}

TEST_F(AuswahlGrundstueckTest, ChoosingSonstigesAgainLeavesOnlySachwert) {
  Bebaut(7, 1);
  RunBare([](CDialog& d) {
    // The stored kind alone leaves all three methods open; only the selection made next narrows
    // them.
    EXPECT_TRUE(Enabled(d, 22222) && Enabled(d, 22231) && Enabled(d, 22232));
    SelectRow(d, 20622, 7);
    EXPECT_FALSE(Enabled(d, 22222));
    EXPECT_FALSE(Enabled(d, 22232));
    EXPECT_TRUE(Enabled(d, 22231));
    // The choice moves from the closed method to the one still open, so OK has a valid method to
    // store.
    EXPECT_TRUE(Form(d).GetXItemMark(22231));
    EXPECT_FALSE(Form(d).GetXItemMark(22222));
    PressButton(d, IDOK);
  });
  EXPECT_EQ(First()->m_Bewertungsverfahren, 4u);
}

TEST_F(AuswahlGrundstueckTest, SharesMonthsAndBuildingTypes) {
  Bebaut(1, 4);
  GiveBuilding(First(), 0);
  ORMIKGebaeude* haus = First()->m_setGebaeude.At(0);
  // Type 1 is set so that a reset to 0 by the dialog can be noticed.
  haus->m_Gebaeudeart = 1;
  SetStichtag(PtDate(2001, 6, 1));
  RunBare([](CDialog& d) {
    TypeInto(d, 21485, "1");
    TypeInto(d, 21490, "3,00");
    TypeInto(d, 10120, "40");
    // An entry above 36 months is cut to 36 without a message.
    EXPECT_EQ(Form(d).GetXItemText(10120), "36");
    SelectRow(d, 20622, 5);  // Geschäftsgrundstück
    PressButton(d, IDOK);
  });
  EXPECT_EQ(First()->m_AnteilZaehler, 1);
  EXPECT_EQ(First()->m_AnteilNenner, 3);
  EXPECT_EQ(haus->m_AnzahlMonate, 36);
  EXPECT_EQ(First()->m_Grundstuecksart, 5u);
  EXPECT_EQ(haus->m_Gebaeudeart, 0u) << "the base dialog resets a one-family type";
  EXPECT_TRUE(haus->IsStored());

  // The type and kind are put back, so the second dialog starts from the same state as the first.
  haus->m_Gebaeudeart = 1;
  First()->m_Grundstuecksart = 1;
  RunBare<ORMIKBBW2AuswahlGrundstueck2016Dialog>([this](CDialog& d) {
    EXPECT_EQ(Form(d).GetComboBox(20622).GetCount(), 14);
    EXPECT_EQ(Form(d).GetComboBox(20622).GetText(11), "Geschäftsgrundstück");
    TypeInto(d, 21485, "99999999999");
    // In this longer list the same kind stands in row 11, where the base dialog has it in row 5;
    // both must store 5.
    SelectRow(d, 20622, 11);
    User().ExpectMessageBox(kErwartetAnteil, IDOK);
    PressButton(d, IDOK);
    EXPECT_FALSE(d.HasEnded()) << "a refused share keeps the dialog open";
    // The share stored by the first run was 1, so the item falls back to 1,00.
    EXPECT_EQ(Form(d).GetXItemText(21485), "1,00") << "the item shows the field again";
    // A corrected entry in the same dialog shows that the refusal blocks nothing further.
    TypeInto(d, 21485, "2");
    PressButton(d, IDOK);
  });
  EXPECT_EQ(First()->m_Grundstuecksart, 5u);
  EXPECT_EQ(haus->m_Gebaeudeart, 1u) << "the 2016 dialog leaves the type";
  EXPECT_EQ(First()->m_AnteilZaehler, 2);
}

TEST_F(AuswahlGrundstueckTest, APropertyWithoutABuildingGetsItsMainBuildingForWhatWasChosen) {
  ORMIKBBW2* neu = nullptr;
  ASSERT_EQ(GetModul().NewBBW2(neu), 0);
  SetStichtag(PtDate(2001, 6, 1));
  ORMIKBBW2Document* doc = Open(neu);
  User().ExpectDialog("Auswahl der Grundstücksart", [](CDialog& d) { PressButton(d, IDOK); });
  PressButton(*Desk::FirstView(doc), 10441);
  // OK without any entry for a building must not create an empty one.
  EXPECT_EQ(neu->m_setGebaeude.GetNum(), 0) << "nothing of a building chosen";

  User().ExpectDialog("Auswahl der Grundstücksart", [](CDialog& d) {
    // Real clicks are used here, so the dialog reacts to the choice before the kind is selected.
    ClickOn(d, 22190);       // bebaut
    SelectRow(d, 20622, 0);  // Ein- und Zweifamilienhaus
    TypeInto(d, 10120, "12");
    PressButton(d, IDOK);
  });
  PressButton(*Desk::FirstView(doc), 10441);
  ASSERT_EQ(neu->m_setGebaeude.GetNum(), 1);
  ORMIKGebaeude* haus = neu->m_setGebaeude.At(0);
  EXPECT_EQ(haus->m_Gebaeudeart, 1u);
  EXPECT_EQ(haus->m_AnzahlMonate, 12);
  EXPECT_TRUE(haus->IsStored());
  // Revert goes back to the stored state. If the building had only been appended in memory, the
  // count would fall to 0.
  neu->Revert();
  EXPECT_EQ(neu->m_setGebaeude.GetNum(), 1) << "the property was stored with it";
}

TEST_F(AuswahlGrundstueckTest, AChangedMethodAsksFirstOnlyWithADocument) {
  Bebaut(5, 1);
  ORMIKBBW2Document* doc = Open(First());
  User().ExpectDialog("Auswahl der Grundstücksart", [this](CDialog& d) {
    ClickOn(d, 22231);
    // Each answer is registered just before the press that triggers the question: the first Cancel
    // keeps the dialog open, the second press asks again.
    User().ExpectMessageBox(kDatenverlust, IDCANCEL);
    PressButton(d, IDOK);
    EXPECT_FALSE(dynamic_cast<CDialog&>(d).HasEnded()) << "Cancel keeps the dialog open";
    User().ExpectMessageBox(kDatenverlust, IDOK);
    PressButton(d, IDOK);
  });
  PressButton(*Desk::FirstView(doc), 10441);
  EXPECT_EQ(First()->m_Bewertungsverfahren, 4u);
  EXPECT_TRUE(doc->IsModified()) << "OK marks the document modified";
  // Closed before the bare run, which has to show the same change of method without a document.
  GetDesk().Close(doc);

  RunBare([](CDialog& d) {
    ClickOn(d, 22222);
    PressButton(d, IDOK);
  });
  // The method goes from 4 back to 1 with no message expected.
  EXPECT_EQ(First()->m_Bewertungsverfahren, 1u) << "on a bare record nothing is asked";
}

// The methods are a radio group: a click on the method already chosen keeps it chosen.
TEST_F(AuswahlGrundstueckTest, AClickOnTheChosenMethodKeepsItChosen) {
  Bebaut(2, 1);
  RunBare([](CDialog& d) {
    // The record already holds method 1, so this is a click on a chosen button too. A check box
    // would be cleared by one of the two clicks.
    ClickOn(d, 22222);
    EXPECT_TRUE(Form(d).GetXItemMark(22222));
    ClickOn(d, 22222);
    EXPECT_TRUE(Form(d).GetXItemMark(22222)) << "still chosen";
    PressButton(d, IDOK);
  });
  EXPECT_EQ(First()->m_Bewertungsverfahren, 1u);
}
