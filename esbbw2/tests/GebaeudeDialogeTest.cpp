/*
 * Drives the modal dialogs for choosing a building class and for working out the
 * Regelherstellungskosten, each in its older and its 2016 variant, and checks what they show and
 * what they leave in the record. A test sets the building's fields, passes a script to RunKlasse
 * or RunRhk, and reads the same fields again once the dialog has ended. The script is registered
 * before DoModal and runs while the dialog is open, so its expectations see the live items and the
 * later ones the stored result. Steps within a test build on each other, since bbw2 and haus keep
 * their values from one dialog run to the next.
 */
#include <gtest/gtest.h>

#include "esbbw2/src/ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog.h"
#include "frame/grundbesitz/ORMIKRegelherstellungskosten2016Dialog.h"
#include "kvform32/CNLayouts.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"
#include "testkit/ModulFixture.h"

namespace {

// Reads the list in display order and keeps the blank first row, so an index into the result is
// the same number that SelectRow and GetCurSel use.
std::vector<std::string> Entries(CNFormBase& form, UINT id) {
  std::vector<std::string> out;
  CComboBox combo = form.GetComboBox(id);
  for (int i = 0; i < combo.GetCount(); ++i) out.emplace_back(combo.GetText(i).GetString());
  return out;
}

class GebaeudeDialogeTest : public ModulFixture {
 protected:
  // The base has to come first because it sets up the module whose sets are read here. Both
  // pointers refer to records held by those sets, so the tests change them in place and never
  // delete them.
  void SetUp() override {
    ModulFixture::SetUp();
    bbw2 = GetModul().GetBBW2Set()->At(0);
    haus = bbw2->m_setGebaeude.At(0);
  }
  void TearDown() override {
    ModulFixture::TearDown();
  }
  // The Stichtag decides which set of rates applies, so a test that checks rates sets it before
  // opening the dialog.
  void SetStichtag(const PtDate& d) { GetFall().m_Stamm.m_Stichtag = d; }

  // Runs one dialog to its end and returns the DoModal result. The inner lambda holds script by
  // reference, which works because DoModal returns before this function does. The cast to the base
  // dialog class lets one script type serve both variants, and throws std::bad_cast if some other
  // dialog appears. Both variants use the same layout here, unlike in RunRhk.
  int RunKlasse(bool fassung2016, std::function<void(ORMIKBBW2aAuswahlGebaeudeklasseDialog&)> script) {
    PtString layout = "*BBWGEBKL.RRC";
    User().ExpectDialog("Auswahl der Gebäudeklasse", [&](CDialog& d) {
      script(dynamic_cast<ORMIKBBW2aAuswahlGebaeudeklasseDialog&>(d));
    });
    if (fassung2016) {
      ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog dlg(bbw2, 0, nullptr, layout);
      return static_cast<int>(dlg.DoModal());
    }
    ORMIKBBW2aAuswahlGebaeudeklasseDialog dlg(bbw2, 0, nullptr, layout);
    return static_cast<int>(dlg.DoModal());
  }

  // Works like RunKlasse, but the layout has to match the variant: the 2016 dialog is given the
  // _2016 layout and the older one the _2012 layout.
  int RunRhk(bool fassung2016, std::function<void(ORMIKRegelherstellungskostenDialog&)> script) {
    PtString layout = fassung2016 ? "*BBWRHK_2016.RRC" : "*BBWRHK_2012.RRC";
    User().ExpectDialog("Ermittlung der Regelherstellungskosten", [&](CDialog& d) {
      script(dynamic_cast<ORMIKRegelherstellungskostenDialog&>(d));
    });
    if (fassung2016) {
      ORMIKRegelherstellungskosten2016Dialog dlg(bbw2, haus, nullptr, layout);
      return static_cast<int>(dlg.DoModal());
    }
    ORMIKRegelherstellungskostenDialog dlg(bbw2, haus, nullptr, layout);
    return static_cast<int>(dlg.DoModal());
  }

  ORMIKBBW2* bbw2 = nullptr;
  ORMIKGebaeude* haus = nullptr;
};

}  // namespace

// Rows and stored types differ by a fixed offset in the pairs checked here: type 8 opens on row 4,
// and choosing row 1 stores type 5. The second list needs no offset, as detail 2 is row 2.
TEST_F(GebaeudeDialogeTest, Gebaeudeklasse2009OpensOnTheTypeAndChangesItOnlyByAChoice) {
  haus->m_Gebaeudeart = 8;  // Verwaltungsgebäude
  haus->m_GebaeudeartDetail = 2;
  EXPECT_EQ(RunKlasse(false, [](ORMIKBBW2aAuswahlGebaeudeklasseDialog& d) {
              EXPECT_EQ(d.GetComboBox(20622).GetCurSel(), 4);
              EXPECT_EQ(Entries(d, 20622).size(), 31u);
              EXPECT_EQ(Entries(d, 20622)[1], "Hochschule (Universität)");
              EXPECT_EQ(Entries(d, 20620).size(), 4u);
              EXPECT_EQ(d.GetComboBox(20620).GetCurSel(), 2);
              SelectRow(d, 20622, 1);  // one choice, as a person makes it: the combo closes and is left
              // The chosen type offers no detail, so the second list loses its selection as well
              // as being disabled. After OK that missing selection is stored as detail 0, not as
              // the 2 set at the start.
              EXPECT_FALSE(d.FindItem(20620)->IsEnabled());
              EXPECT_EQ(d.GetComboBox(20620).GetCurSel(), -1);
              PressButton(d, IDOK);
            }),
            IDOK);
  EXPECT_EQ(haus->m_Gebaeudeart, 5u);
  EXPECT_EQ(haus->m_GebaeudeartDetail, 0u);

  // Type 1 is missing from the first list, yet its seven details are still offered. Neither
  // leaving the list nor picking the blank row may overwrite it, or a mere look at the dialog
  // would lose the type.
  haus->m_Gebaeudeart = 1;
  haus->m_GebaeudeartDetail = 3;
  RunKlasse(false, [](ORMIKBBW2aAuswahlGebaeudeklasseDialog& d) {
    EXPECT_EQ(d.GetComboBox(20622).GetCurSel(), -1) << "a dwelling type has no entry";
    EXPECT_EQ(Entries(d, 20620).size(), 7u);
    EXPECT_EQ(Entries(d, 20620)[6], "Flachdach ohne Keller");
    LeaveItem(d, 20622);  // no choice: the type stays
    EXPECT_TRUE(d.FindItem(20620)->IsEnabled());
    SelectRow(d, 20622, 0);  // the blank entry: the type stays
    EXPECT_TRUE(d.FindItem(20620)->IsEnabled());
    SelectRow(d, 20620, 5);
    PressButton(d, IDOK);
  });
  EXPECT_EQ(haus->m_Gebaeudeart, 1u);
  EXPECT_EQ(haus->m_GebaeudeartDetail, 5u);

  // A choice acts at once, as the second list already shows the details of the new type before any
  // OK. Cancel therefore has to put back the old type 1 and detail 5, not just skip a save.
  RunKlasse(false, [](ORMIKBBW2aAuswahlGebaeudeklasseDialog& d) {
    SelectRow(d, 20622, 4);
    EXPECT_EQ(Entries(d, 20620)[1], "Verwaltungsgebäude ein- bis zweigeschossig nicht unterkellert");
    PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(haus->m_Gebaeudeart, 1u) << "Cancel restores the type";
  EXPECT_EQ(haus->m_GebaeudeartDetail, 5u);

  haus->m_Gebaeudeart = 4711;  // stored beyond the table
  RunKlasse(false, [](ORMIKBBW2aAuswahlGebaeudeklasseDialog& d) {
    EXPECT_EQ(d.GetComboBox(20622).GetCurSel(), -1);
    PressButton(d, IDOK);
  });
  EXPECT_EQ(haus->m_Gebaeudeart, 4711u) << "OK without a choice keeps it";
}

// In the 2016 list the distance between row and type is 7: type 46 opens on row 39, and row 12 is
// stored as type 19.
TEST_F(GebaeudeDialogeTest, Gebaeudeklasse2016ByTheTypesOf2016AndTheGrundstuecksart) {
  bbw2->m_Grundstuecksart = 3;
  haus->m_Gebaeudeart = 46;
  RunKlasse(true, [](ORMIKBBW2aAuswahlGebaeudeklasseDialog& d) {
    EXPECT_EQ(Entries(d, 20622).size(), 40u);
    EXPECT_EQ(Entries(d, 20622)[1], "Banken und ähnliche Geschäftshäuser (mit Wohnanteil) ");
    EXPECT_EQ(d.GetComboBox(20622).GetCurSel(), 39);
    EXPECT_EQ(Entries(d, 20620),
              (std::vector<std::string>{"", "Wohnungseigentum in Häusern mit bis zu 6 WE",
                                        "Wohnungseigentum in Häusern mit 7 bis 20 WE",
                                        "Wohnungseigentum in Häusern mit mehr als 20 WE"}));
    SelectRow(d, 20622, 12);
    SelectRow(d, 20620, 3);
    PressButton(d, IDOK);
  });
  EXPECT_EQ(haus->m_Gebaeudeart, 19u);
  EXPECT_EQ(haus->m_GebaeudeartDetail, 3u);

  // Only the Grundstuecksart changes here. Type 19, for which detail 3 was just chosen under 3,
  // now has its second list disabled.
  bbw2->m_Grundstuecksart = 5;
  RunKlasse(true, [](ORMIKBBW2aAuswahlGebaeudeklasseDialog& d) {
    EXPECT_FALSE(d.FindItem(20620)->IsEnabled());
    SelectRow(d, 20622, 0);
    PressButton(d, IDOK);
  });
  EXPECT_EQ(haus->m_Gebaeudeart, 19u) << "the blank entry keeps the type";
}

// An Einfamilienhaus with cellar and finished attic completed in 1975, under the RHK 2010: gehoben 990, mittel
// 840, einfach 780.
TEST_F(GebaeudeDialogeTest, Regelherstellungskosten2009ShowTheRatesOfTheLawAndTheirWeightedSum) {
  SetStichtag(PtDate(2013, 6, 1));
  haus->m_Gebaeudeart = 1;
  haus->m_GebaeudeartDetail = 1;
  haus->m_Bezugsfertigkeit = PtDate(1975, 5, 1);
  // The three areas weight the three rates, gehoben, mittel and einfach in that order. With 0 for
  // the last, its 780 is shown but adds nothing to the sum.
  haus->m_Flaeche1 = 100;
  haus->m_Flaeche2 = 50;
  haus->m_Flaeche3 = 0;
  EXPECT_EQ(RunRhk(false, [](ORMIKRegelherstellungskostenDialog& d) {
              EXPECT_EQ(d.GetXItemText(22260), "1975");
              EXPECT_EQ(Entries(d, 20622), std::vector<std::string>{"Einfamilien- und Zweifamilienhaus"});
              EXPECT_FALSE(d.FindItem(20622)->IsEnabled());
              EXPECT_EQ(Entries(d, 20620).size(), 7u);
              EXPECT_EQ(d.GetXItemText(22415), "990,00");
              EXPECT_EQ(d.GetXItemText(22417), "840,00");
              EXPECT_EQ(d.GetXItemText(22419), "780,00");
              EXPECT_EQ(d.GetXItemText(20616), "150");
              EXPECT_EQ(d.GetXItemText(20618), "141.000,00");  // 100 × 990 + 50 × 840
              EXPECT_EQ(d.GetXItemText(20608), "940,00");      // per m²
              SelectRow(d, 20620, 4);  // Dachgeschoss ausgebaut ohne Keller: 1.21
              EXPECT_EQ(d.GetXItemText(22415), "1.150,00");
              // The typed figure goes into a field of its own, m_RegelherstellungskostenEingabe,
              // apart from the rate the dialog works out.
              TypeInto(d, 20609, "1.000,00");
              PressButton(d, IDOK);
            }),
            IDOK);
  EXPECT_EQ(haus->m_GebaeudeartDetail, 4u);
  EXPECT_EQ(haus->m_RegelherstellungskostenEingabe, 1000.0);

  haus->m_Gebaeudeart = 2;  // Mietwohngrundstück: valued by its Ertragswert, Anlage 24 has no class for it
  RunRhk(false, [](ORMIKRegelherstellungskostenDialog& d) {
    EXPECT_EQ(Entries(d, 20622), std::vector<std::string>{"Mietwohngrundstück"});
    EXPECT_FALSE(d.FindItem(20622)->IsEnabled());
    EXPECT_FALSE(d.FindItem(20620)->IsEnabled());
    EXPECT_EQ(d.GetXItemText(22415), "nicht bekannt");
    PressButton(d, IDCANCEL);
  });
}

TEST_F(GebaeudeDialogeTest, Regelherstellungskosten2009ChoicesRecalculateAndCancelRestores) {
  SetStichtag(PtDate(2010, 6, 1));  // RHK 2007: of class 1.22 in 1970 - 1984 gehoben is not known
  haus->m_Gebaeudeart = 20;
  haus->m_Bezugsfertigkeit = PtDate(1975, 5, 1);
  // Without any areas there is nothing to weight, so the rate comes from the single Ausstattung
  // mark held in the room row. The value 16 stands for mittel, as the mark on 22377 shows further
  // down.
  haus->m_Flaeche1 = haus->m_Flaeche2 = haus->m_Flaeche3 = 0;
  // The pointer is kept across both dialog runs and read again at the end, so a missing row must
  // stop the test here.
  ORMIKRaum* zeile = haus->m_setRaum.At(0);
  ASSERT_NE(zeile, nullptr);
  zeile->m_ArtDerAusstattung = 16;
  RunRhk(false, [](ORMIKRegelherstellungskostenDialog& d) {
    EXPECT_EQ(d.GetComboBox(20622).GetCurSel(), 16);
    EXPECT_EQ(d.GetXItemText(20608), "nicht bekannt") << "3.351 is not in what is known of RHK 2007";
    LeaveItem(d, 20622);
    SelectRow(d, 20622, 0);
    EXPECT_FALSE(d.FindItem(20620)->IsEnabled()) << "the type stayed 20";
    SelectRow(d, 20622, 4);  // Verwaltungsgebäude
    EXPECT_EQ(Entries(d, 20620).size(), 4u);
    PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(haus->m_Gebaeudeart, 20u) << "Cancel restores the type";

  // Each click replaces the rate in 20608: mittel gives 770, gehoben turns it into "nicht
  // bekannt", and einfach gives 710. The unknown rate in between must not stick, and the last
  // click is what OK stores, as 256 in the row and 710 in the building.
  haus->m_Gebaeudeart = 1;
  haus->m_GebaeudeartDetail = 5;
  EXPECT_EQ(RunRhk(false, [](ORMIKRegelherstellungskostenDialog& d) {
              EXPECT_TRUE(d.GetXItemMark(22377));
              EXPECT_EQ(d.GetXItemText(20608), "770,00");
              EXPECT_EQ(d.GetXItemText(22415), "nicht bekannt");
              ClickOn(d, 22375);  // gehoben
              EXPECT_EQ(d.GetXItemText(20608), "nicht bekannt");
              ClickOn(d, 22379);  // einfach
              EXPECT_EQ(d.GetXItemText(20608), "710,00");
              PressButton(d, IDOK);
            }),
            IDOK);
  EXPECT_EQ(zeile->m_ArtDerAusstattung, 256u);
  EXPECT_EQ(haus->m_Regelherstellungskosten, 710.0);
}

TEST_F(GebaeudeDialogeTest, Regelherstellungskosten2016ListsByGrundstuecksartAndWritesTheJaNeinWords) {
  SetStichtag(PtDate(2017, 1, 1));
  bbw2->m_Grundstuecksart = 3;
  haus->SetzeGebaeudeart(6, Gebaeudeartentabelle::Ab2016);  // Wohnungseigentum of the 2016 forms
  haus->m_GebaeudeartDetail = 0;
  haus->m_Flaeche2 = 80;  // Standardstufe 3
  // Cleared beforehand so that the values checked after OK can only come from the dialog.
  for (int i = 0; i < 3; ++i) haus->m_Sachwert2016JaNein[i] = 0;
  RunRhk(true, [](ORMIKRegelherstellungskostenDialog& d) {
    EXPECT_TRUE(d.IsLayerOn(2));
    EXPECT_FALSE(d.IsLayerOn(3));
    EXPECT_EQ(Entries(d, 20622).size(), 8u);
    EXPECT_EQ(d.GetComboBox(20622).GetCurSel(), 6);
    EXPECT_EQ(Entries(d, 20620).size(), 4u);
    SelectRow(d, 20620, 2);  // 7 bis 20 WE: 4.2
    EXPECT_EQ(d.GetXItemText(22374), "600,00");
    EXPECT_EQ(d.GetXItemText(22380), "1.105,00");
    EXPECT_EQ(d.GetXItemText(22417), "765,00");
    // 80 m² × 765,00 = 61.200,00. Only one area is filled, so the weighted rate per m² in 20608
    // equals the rate of that one Standardstufe.
    EXPECT_EQ(d.GetXItemText(20618), "61.200,00");
    EXPECT_EQ(d.GetXItemText(20608), "765,00");
    SelectRow(d, 20622, 0);  // the empty row 0: the type stays
    PressButton(d, IDOK);
  });
  EXPECT_EQ(haus->m_Gebaeudeart, 6u);
  EXPECT_EQ(haus->m_Sachwert2016JaNein[0], 1u);   // Keller
  EXPECT_EQ(haus->m_Sachwert2016JaNein[1], 16u);  // Flachdach
  EXPECT_EQ(haus->m_Sachwert2016JaNein[2], 16u);  // Dachgeschoss ausgebaut

  // Grundstuecksart 5 switches from layer 2 to layer 3 and to another list of types. The first
  // Ja/Nein value still holds 1 from the run before, so the 0 expected after OK shows that the
  // dialog clears it.
  bbw2->m_Grundstuecksart = 5;
  RunRhk(true, [](ORMIKRegelherstellungskostenDialog& d) {
    EXPECT_FALSE(d.IsLayerOn(2));
    EXPECT_TRUE(d.IsLayerOn(3));
    EXPECT_EQ(d.GetComboBox(20622).GetCurSel(), -1) << "type 6 is not in the non-residential list";
    SelectRow(d, 20622, 12);
    EXPECT_EQ(d.GetXItemText(22521), "245,00");
    PressButton(d, IDOK);
  });
  EXPECT_EQ(haus->m_Gebaeudeart, 19u);
  EXPECT_EQ(haus->m_Sachwert2016JaNein[0], 0u) << "no words for a non-residential building";

  // One day before 2016 the same building, still type 19, gets no rate. The dialog opens all the
  // same and shows the unknown values as text.
  SetStichtag(PtDate(2015, 12, 31));  // the 2016 inputs before the law of 2016
  RunRhk(true, [](ORMIKRegelherstellungskostenDialog& d) {
    EXPECT_EQ(d.GetXItemText(22377), "nicht bekannt");
    EXPECT_EQ(d.GetXItemText(20608), "nicht bekannt");
    PressButton(d, IDCANCEL);
  });
}
