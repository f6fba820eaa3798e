/*
 * Tests the parcel list, the property sheet it opens for one parcel, and the Erbbaurecht dialog by
 * scripting them as nested modal dialogs. A test opens the form with a number of parcels, and the
 * list's script registers the sheet's script before pressing the button that opens it. Figures
 * typed on one page are checked on another and then in the record, which shows that the pages
 * share the record's values. Document flags are reset between steps so that each change is seen to
 * set them by itself.
 */
#include <gtest/gtest.h>

#include "esbbw2/src/ORMIKBodenrichtwertDialog.h"
#include "esbbw2/src/ORMIKErbbaurecht2009Dialog.h"
#include "esbbw2/src/ORMIKGrundstueckAuswahlDialog.h"
#include "esbbw2/src/ORMIKGrundstueckGrid.h"
#include "esbbw2/tests/BBW2FormViewFixture.h"
#include "frame/GanzzahlBetrag.h"
#include "kvform32/CNPropertyPage.h"
#include "kvform32/CNPropertySheet.h"
#include "kvform32/UserInput.h"

namespace {

// The captions are how an expected dialog is matched to its script, so they have to equal the
// window titles exactly.
constexpr const char* kListe = "Auswahl Grund und Boden";
constexpr const char* kBlatt = "Angaben zum Grund und Boden";
// The dialog keeps its layout's caption; the test layout has none.
constexpr const char* kErbbau = "";


class GrundUndBodenTest : public BBW2FormViewFixture {
 protected:
  void SetUp() override {
    BBW2FormViewFixture::SetUp();
  }
  // The check on the scripted user comes first, because the base then takes down the fixture that
  // User() belongs to.
  void TearDown() override {
    User().VerifyDone();
    BBW2FormViewFixture::TearDown();
  }
  // All tests here work with a Stichtag of 15 March 2010. The parcels are set up after the form
  // has been opened, and 0 gives an empty list.
  ORMIKBBW2FormView& Oeffne(int parzellen) {
    ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
    Parzellen(parzellen);
    return view;
  }
  void Liste(ScriptedUser::DialogScript script) {
    User().ExpectDialog(kListe, std::move(script));
    ORMIKGrundstueckAuswahlDialog dlg(&Doc(), &GetDesk().GetMainWnd());
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
  // Dereferences the grid pointer unchecked, so it may be called only while the list dialog is
  // open and has its grid.
  static ORMIKGrundstueckGrid& Grid(CDialog& d) { return *dynamic_cast<ORMIKGrundstueckAuswahlDialog&>(d).GetGrid(); }
  static bool Enabled(CWnd& w, UINT id) { return dynamic_cast<CNFormBase&>(w).FindItem(id)->IsEnabled(); }
  static CString Text(CWnd& w, UINT id) { return dynamic_cast<CNFormBase&>(w).FindItem(id)->GetText(); }
  // Switches the sheet to tab i, counted from 0, and returns the page then active. Changing tabs
  // leaves the old page and thereby saves it, so a script finishes typing on one page before it
  // asks for the next. A failed switch is reported but does not stop the script, which then goes
  // on with the page still showing.
  static CNPropertyPage& Seite(CDialog& blatt, int i) {
    auto& d = dynamic_cast<ORMIKBodenrichtwertDialog&>(blatt);
    std::string why;
    EXPECT_TRUE(UserInput::SelectTab(d, ORMIKBodenrichtwertDialog::kSheet, i, &why)) << why;
    return *d.GetSheet()->GetActivePage();
  }
};

// One worked case: what is typed, then the texts expected on the page and the amount expected in
// the record. The correction is 0 for none, 1 for GFZ and 2 for size. Coefficients that the chosen
// kind does not use are left at 0 and are not typed.
struct Beispiel {
  const char* name;
  uint32_t korrektur;
  double richtwert, bewertung, richtwertKoeff, groesse;
  int32_t flaeche;
  const char* k;
  const char* wert;
  double gespeichert;
};

}  // namespace

// The page's figures are the record's: typed into the sheet, shown on page 4, and stored by OK.
TEST_F(GrundUndBodenTest, PageFourShowsTheLandValueTheRecordHolds) {
  // The corrected price is cut to cents and the land value to whole euros. In the second case
  // 187,50 × 1,20 / 1,10 = 204,545…, shown as 204,54, and 3 × 204,54 = 613,62 gives 613. In the
  // third 137 × 0,90 = 123,30, and 5 × 123,30 = 616,50 gives 616, not 617.
  const Beispiel faelle[] = {
      {"GFZ 1,10 / 1,00", 1, 250.0, 1.10, 1.00, 0, 2, "275,00", "550,00", 550},
      {"GFZ 1,20 / 1,10 rounds down to cents", 1, 187.5, 1.20, 1.10, 0, 3, "204,54", "613,00", 613},
      {"size 0,90 unrounded", 2, 137.0, 0, 0, 0.90, 5, "123,30", "616,00", 616},
      {"without correction", 0, 99.99, 0, 0, 0, 10, "99,99", "999,00", 999},
  };
  Oeffne(1);
  ORMIKGrundstueck& p = *Haus().m_setGrundstueck.At(0);
  for (const Beispiel& f : faelle) {
    SCOPED_TRACE(f.name);
    // The parcel is reused for all cases, so the kind is set back to 0 and has to be stored anew
    // by the click. The flag below must be 1 for the GFZ case, since with 0 the coefficients count
    // as unknown.
    p.m_Wertkorrektur = 0;
    p.m_Umrechnungskoeffizienten = f.korrektur == 1 ? 1 : 0;
    Liste([&](CDialog& liste) {
      User().ExpectDialog(kBlatt, [&](CDialog& blatt) {
        CNPropertyPage& s1 = Seite(blatt, 0);
        TypeInto(s1, 18470, CString(FormatBetrag(f.richtwert, 2)));
        TypeInto(s1, 18180, std::to_string(f.flaeche).c_str());
        ClickOn(s1, f.korrektur == 1 ? 18484 : f.korrektur == 2 ? 18486 : 18482);
        if (f.korrektur == 2) TypeInto(s1, 18456, FormatBetrag(f.groesse, 2));
        if (f.korrektur == 1) {
          CNPropertyPage& s2 = Seite(blatt, 1);
          TypeInto(s2, 18452, FormatBetrag(f.bewertung, 2));
          TypeInto(s2, 18454, FormatBetrag(f.richtwertKoeff, 2));
        }
        CNPropertyPage& s4 = Seite(blatt, 2);
        // Each kind shows its corrected price in an item of its own, while 18480 carries the price
        // that counts whichever kind is chosen.
        EXPECT_EQ(Text(s4, f.korrektur == 1 ? 18476u : f.korrektur == 2 ? 18478u : 18480u), f.k);
        EXPECT_EQ(Text(s4, 18480), f.k);
        EXPECT_EQ(Text(s4, 18474), f.wert);
        EXPECT_EQ(Text(s4, 18180), std::to_string(f.flaeche).c_str());
        PressButton(blatt, IDOK);
      });
      PressButton(liste, 11200);
      PressButton(liste, IDOK);
    });
    EXPECT_EQ(p.m_Wertkorrektur, f.korrektur);
    EXPECT_DOUBLE_EQ(p.m_WertGrundUndBoden, f.gespeichert);
  }
}

TEST_F(GrundUndBodenTest, PageFourShowsNichtBekanntWhereTheValueIsNotKnown) {
  Oeffne(1);
  ORMIKGrundstueck& p = *Haus().m_setGrundstueck.At(0);
  p.m_Bodenrichtwert = 200;
  p.m_Grundstuecksflaeche = 4;
  p.m_Wertkorrektur = 1;
  // Two separate reasons for an unknown value: a divisor of 0 although the coefficients are marked
  // as known, and the mark missing although both are 1,0. Without that mark the second case would
  // otherwise give 200 × 4 = 800.
  struct Fall {
    uint16_t bekannt;
    double richtwertKoeff;
  } faelle[] = {{1, 0.0}, {0, 1.0}};
  for (const Fall& f : faelle) {
    p.m_Umrechnungskoeffizienten = f.bekannt;
    p.m_UmrechnungskoeffizientBewertung = 1.0;
    p.m_UmrechnungskoeffizientRichtwert = f.richtwertKoeff;
    Liste([&](CDialog& liste) {
      User().ExpectDialog(kBlatt, [&](CDialog& blatt) {
        CNPropertyPage& s4 = Seite(blatt, 2);
        EXPECT_EQ(Text(s4, 18476), "nicht bekannt");
        EXPECT_EQ(Text(s4, 18474), "nicht bekannt");
        // Only the derived figures become unknown; the Bodenrichtwert that was entered is still
        // shown.
        EXPECT_EQ(Text(s4, 18470), "200,00");
        PressButton(blatt, IDOK);
      });
      PressButton(liste, 11200);
      PressButton(liste, IDOK);
    });
    // Unknown is a state the record keeps for a field, looked up by the field's address, so it can
    // be told apart from a stored 0.
    EXPECT_TRUE(p.IsNichtBekannt(&p.m_WertGrundUndBoden)) << f.bekannt;
  }
}

TEST_F(GrundUndBodenTest, CorrectionKindsEnableTheirItemsAndLeavingAGfzRecalculatesOnlyWithNein) {
  Oeffne(1);
  ORMIKGrundstueck& p = *Haus().m_setGrundstueck.At(0);
  // Kind 4 is the self-determined value, the only one of the kinds clicked here that opens 18472.
  // Changing to another kind also empties that item, so no old amount stays visible beside a kind
  // that ignores it.
  p.m_Wertkorrektur = 4;
  p.m_SelbstermittelterBodenwert = 5000;
  Liste([&](CDialog& liste) {
    User().ExpectDialog(kBlatt, [&](CDialog& blatt) {
      CNPropertyPage& s1 = Seite(blatt, 0);
      EXPECT_TRUE(Enabled(s1, 18472));
      EXPECT_FALSE(Enabled(s1, 18456));
      ClickOn(s1, 18486);
      EXPECT_FALSE(Enabled(s1, 18472));
      EXPECT_EQ(Text(s1, 18472), "");
      EXPECT_TRUE(Enabled(s1, 18456));
      ClickOn(s1, 18488);
      EXPECT_TRUE(Enabled(s1, 18472));
      EXPECT_FALSE(Enabled(s1, 18456));
      ClickOn(s1, 18484);
      EXPECT_FALSE(Enabled(s1, 18472));
      EXPECT_FALSE(Enabled(s1, 18456));

      // Going to the second tab saves the first, which is why the kind is 1 in the record even
      // though the sheet ends with Cancel.
      CNPropertyPage& s2 = Seite(blatt, 1);
      // 18430 lets the coefficient be typed and locks the GFZ; 18432 does the reverse. Only in the
      // second state does leaving the GFZ item recalculate, which replaces the 1,25 typed before.
      ClickOn(s2, 18430);
      EXPECT_FALSE(Enabled(s2, 18434));
      EXPECT_TRUE(Enabled(s2, 18452));
      TypeInto(s2, 18452, "1,25");
      ClickOn(s2, 18432);
      EXPECT_TRUE(Enabled(s2, 18434));
      EXPECT_FALSE(Enabled(s2, 18452));
      TypeInto(s2, 18434, "0,8");
      LeaveItem(s2, 18434);
      EXPECT_EQ(Text(s2, 18452), "nicht bekannt") << "no table derives the coefficient";
      EXPECT_TRUE(p.IsNichtBekannt(&p.m_UmrechnungskoeffizientBewertung));
      PressButton(blatt, IDCANCEL);
    });
    PressButton(liste, 11200);
    PressButton(liste, IDOK);
  });
  EXPECT_EQ(p.m_Wertkorrektur, 1u) << "page 1 saved when it was left";
  EXPECT_DOUBLE_EQ(p.m_GfzBewertungsgrundstueck, 0.8);
}

TEST_F(GrundUndBodenTest, NegativeAndMalformedEntriesAreRefused) {
  Oeffne(1);
  ORMIKGrundstueck& p = *Haus().m_setGrundstueck.At(0);
  p.m_Bodenrichtwert = 150;
  p.m_Grundstuecksflaeche = 100;
  Liste([&](CDialog& liste) {
    User().ExpectDialog(kBlatt, [&](CDialog& blatt) {
      CNPropertyPage& s1 = Seite(blatt, 0);
      // The upper limit is the largest 32-bit signed integer, so 3000000000 is refused as out of
      // range and not stored as a wrapped number.
      const CString flaeche = ErwartetGanzzahl(0, 2147483647);
      struct Eingabe {
        UINT id;
        const char* text;
        CString meldung;
      } eingaben[] = {{18470, "-5", kErwartetBetragNichtNegativ},
                      {18180, "-1", flaeche},
                      {18180, "12,5", flaeche},
                      {18180, "3000000000", flaeche},
                      {18470, "1e5", kErwartetBetrag}};
      for (const auto& [id, text, meldung] : eingaben) {
        TypeInto(s1, id, text);
        // The message box opens while the button press is still running, so it has to be expected
        // before the press.
        User().ExpectMessageBox(meldung.str(), IDOK);
        PressButton(blatt, IDOK);
        EXPECT_FALSE(blatt.HasEnded()) << text;
      }
      // Only the Bodenrichtwert is typed again, yet OK now succeeds and the area is still 100:
      // none of the refused areas has reached the record.
      TypeInto(s1, 18470, "1.234,56");
      PressButton(blatt, IDOK);
    });
    PressButton(liste, 11200);
    PressButton(liste, IDOK);
  });
  EXPECT_DOUBLE_EQ(p.m_Bodenrichtwert, 1234.56);
  EXPECT_EQ(p.m_Grundstuecksflaeche, 100);
}

TEST_F(GrundUndBodenTest, ParcelRowsNeuWithOKAndCancelAndDeletingTheOnlyParcel) {
  Oeffne(0);
  Liste([&](CDialog& liste) {
    EXPECT_FALSE(Enabled(liste, 11200));
    EXPECT_FALSE(Enabled(liste, 11202));
    User().ExpectDialog(kBlatt, [&](CDialog& blatt) { PressButton(blatt, IDCANCEL); });
    PressButton(liste, 11201);
    EXPECT_EQ(Haus().m_setGrundstueck.GetNum(), 0) << "Neu with Cancel adds nothing";
    // The GFZ of 0,8 is stored and listed but no correction is chosen, so the land value stays 600
    // × 250 = 150000.
    User().ExpectDialog(kBlatt, [&](CDialog& blatt) {
      CNPropertyPage& s1 = Seite(blatt, 0);
      TypeInto(s1, 18180, "600");
      TypeInto(s1, 18470, "250");
      CNPropertyPage& s2 = Seite(blatt, 1);
      ClickOn(s2, 18432);
      TypeInto(s2, 18434, "0,8");
      PressButton(blatt, IDOK);
    });
    PressButton(liste, 11201);
    ORMIKGrundstueckGrid& g = Grid(liste);
    EXPECT_EQ(g.GetRowCount(), 1u);
    // Row 0 holds the headings, so the first parcel is row 1.
    EXPECT_EQ(g.GetValueRowCol(0, 1), "Fläche");
    EXPECT_EQ(g.GetValueRowCol(1, 1), "600");
    EXPECT_EQ(g.GetValueRowCol(1, 2), "250");
    EXPECT_EQ(g.GetValueRowCol(1, 3), "0,8");
    CGXStyle style;
    g.ComposeStyleRowCol(1, 1, style);
    EXPECT_EQ(style.GetHorizontalAlignment(), 2) << "the area right-aligned";
    EXPECT_TRUE(Enabled(liste, 11200));
    EXPECT_TRUE(Enabled(liste, 11202));
    PressButton(liste, IDOK);
  });
  ASSERT_EQ(Haus().m_setGrundstueck.GetNum(), 1);
  EXPECT_DOUBLE_EQ(Haus().m_setGrundstueck.At(0)->m_WertGrundUndBoden, 150000);
  EXPECT_TRUE(Doc().IsModified());

  // Reset so that the mark found at the end can only come from the deletion, not from the parcel
  // added before.
  Doc().SetModifiedFlag(FALSE);
  Liste([&](CDialog& liste) {
    SelectGridRow(liste, 20010, 1);
    // Answering No must keep the parcel. After Yes the list is empty, and the buttons for editing
    // and deleting are disabled again as they were at the start.
    User().ExpectMessageBox("Soll das Grundstück wirklich gelöscht werden?", IDNO);
    PressButton(liste, 11202);
    EXPECT_EQ(Haus().m_setGrundstueck.GetNum(), 1);
    User().ExpectMessageBox("Soll das Grundstück wirklich gelöscht werden?", IDYES);
    PressButton(liste, 11202);
    EXPECT_FALSE(Enabled(liste, 11200));
    EXPECT_FALSE(Enabled(liste, 11202));
    PressButton(liste, IDCANCEL);
  });
  EXPECT_EQ(Haus().m_setGrundstueck.GetNum(), 0);
  EXPECT_TRUE(Doc().IsModified()) << "the deletion stored the property and marked the document";
}

TEST_F(GrundUndBodenTest, ErbbaurechtOKWritesAndMarksAndCancelLeavesTheRecord) {
  Oeffne(1);
  ORMIKErbbaurecht& e = Haus().m_objErbbaurecht;
  auto lauf = [&](ScriptedUser::DialogScript script) {
    User().ExpectDialog(kErbbau, std::move(script));
    ORMIKErbbaurecht2009Dialog dlg(&Doc(), &GetDesk().GetMainWnd());
    return dlg.DoModal();
  };
  Doc().SetModifiedFlag(FALSE);
  EXPECT_EQ(lauf([&](CDialog& d) {
              TypeInto(d, 20600, "1.200");
              // A typed 0 is a valid amount and is stored as such; only negative amounts are
              // refused.
              TypeInto(d, 20602, "0");
              TypeInto(d, 20604, "5,5");
              PressButton(d, IDOK);
            }),
            IDOK);
  EXPECT_DOUBLE_EQ(e.m_Erbbauzins, 1200);
  EXPECT_DOUBLE_EQ(e.m_EntgeltNutzungsrecht, 0);
  EXPECT_DOUBLE_EQ(e.m_LiegenschaftszinsEingabe, 5.5);
  EXPECT_TRUE(Doc().IsModified());

  Doc().SetModifiedFlag(FALSE);
  EXPECT_EQ(lauf([&](CDialog& d) {
              EXPECT_EQ(Text(d, 20600), "1.200,00");
              TypeInto(d, 20600, "-3");
              User().ExpectMessageBox(kErwartetBetragNichtNegativ, IDOK);
              PressButton(d, IDOK);
              EXPECT_FALSE(d.HasEnded());
              // A valid amount is typed before Cancel, so the unchanged 1200 is owed to Cancel and
              // not to the refusal of -3.
              TypeInto(d, 20600, "900");
              PressButton(d, IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_DOUBLE_EQ(e.m_Erbbauzins, 1200);
  EXPECT_FALSE(Doc().IsModified());
}
