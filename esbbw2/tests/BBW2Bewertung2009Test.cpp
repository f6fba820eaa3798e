// The valuation by the law from 2009 as a tax adviser types a new property into the Anlage Grundstückswert and
// stores it: the record's results and the asset item that carries the value into the main return. Every case is
// computed by hand from §§ 179, 183 to 188 BewG with Anlagen 21 to 23 (bewg-2012.md, Anlage 22 of 2016 from
// bewg-2021.md); the steps stand in the comments.
#include <gtest/gtest.h>

#include "esbbw2/tests/BBW2NeuFixture.h"

using namespace BBW2ItemIds;

namespace {
class BBW2Bewertung2009Test : public BBW2NeuFixture {};
}  // namespace

// 15.6.2010, Mietwohngrundstück: land 800 m² × 300 € = 240 000 (§ 179, in full); 100 m² × 20 € = 2 000 € a month,
// Rohertrag 24 000. Built 1980: 30 years of the 80 of Anlage 22, 50 left. Anlage 23 (40 to 59 years) 23 % = 5 520,
// Reinertrag 18 480; § 188 5 % of 240 000 = 12 000; Gebäudereinertrag 6 480 × 18.26 (Anlage 21, 5 %, 50 years) =
// 118 324.80; Ertragswert 358 324.80, rounded down to 358 324.
TEST_F(BBW2Bewertung2009Test, MietwohngrundstueckByTheErtragswert) {
  ORMIKBBW2FormView& view = Neu(PtDate(2010, 6, 15), kMietwohngrundstueck, kErtragswert, 800, 300);
  Gebaeude(view, "1980", "100", "20", "2.000");
  Store(view);
  EXPECT_EQ(Haupthaus().m_Gebaeudeart, 2u) << "the kind dialog gives the type";
  EXPECT_EQ(Haupthaus().m_Gesamtnutzungsdauer, 80);
  EXPECT_DOUBLE_EQ(Neu().m_Bodenwert, 240000);
  EXPECT_DOUBLE_EQ(Neu().m_Liegenschaftszins, 5);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis1, 24000);
  EXPECT_DOUBLE_EQ(Neu().m_BewirtschaftungskostenProzent, 23);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis2, 18480);
  EXPECT_DOUBLE_EQ(Neu().m_Bodenwertverzinsung, 12000);
  EXPECT_DOUBLE_EQ(Neu().m_GebaeudesachwertAblauf, 6480);
  EXPECT_DOUBLE_EQ(Neu().m_Vervielfaeltiger, 18.26);
  EXPECT_EQ(Neu().m_Restnutzungsdauer, 50);
  EXPECT_NEAR(Neu().m_Ergebnis3, 118324.80, 1e-6);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 358324);
  EXPECT_DOUBLE_EQ(Posten(), 358324);

  // Built 1940: 70 years leave 10, raised to 30 % of 80 = 24 (§ 185 Abs. 3 Satz 5); 27 % = 6 480, 17 520 − 12 000 =
  // 5 520 × 13.80 = 76 176; 316 176.
  GoTo(view, 1);
  TypeInto(view, 22260, "1940");
  Store(view);
  EXPECT_EQ(Haupthaus().m_Bezugsfertigkeit.year, 1940) << view.GetXItemText(22260).GetString();
  EXPECT_EQ(Haupthaus().m_Alter, 70);
  EXPECT_EQ(Neu().m_Restnutzungsdauer, 24);
  EXPECT_DOUBLE_EQ(Neu().m_BewirtschaftungskostenProzent, 27);
  EXPECT_DOUBLE_EQ(Neu().m_GebaeudesachwertAblauf, 5520);
  EXPECT_DOUBLE_EQ(Neu().m_Vervielfaeltiger, 13.80);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis3, 76176);
  EXPECT_DOUBLE_EQ(Posten(), 316176);

  // Built 1980 at 1 000 € a month: 12 000 − 23 % = 9 240 − 12 000, a Gebäudereinertrag of −2 760 × 18.26 =
  // −50 397.60; the Ertragswert 189 602.40 is below the land value, which is the floor (§ 184 Abs. 3 Satz 2).
  GoTo(view, 1);
  TypeInto(view, 22260, "1980");
  Gebaeude(view, "1980", "100", "10", "1.000");
  Store(view);
  EXPECT_DOUBLE_EQ(Neu().m_GebaeudesachwertAblauf, -2760);
  EXPECT_NEAR(Neu().m_Ergebnis3, -50397.60, 1e-6);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 240000);
  EXPECT_DOUBLE_EQ(Posten(), 240000);

  // An entered Bewirtschaftungskosten amount of 3 000 replaces the rate: 9 000 − 12 000 = −3 000.
  TypeInto(view, 23342, "3.000");
  Store(view);
  EXPECT_DOUBLE_EQ(Neu().m_BewirtschaftungskostenProzent, 0);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis2, 9000);
}

// A Geschäftsgrundstück with a hotel (its type chosen in the building-class dialog), land 500 m² × 400 € = 200 000,
// 5 000 € a month = 60 000, built in the year of the Stichtag. 2010: 60 years of Anlage 22 (2009); Anlage 23 gives
// the Geschäftsgrundstück the cell of the gemischt genutzte Grundstück over 50 %: 18 % = 10 800, 49 200; 6.5 % of
// 200 000 = 13 000: 36 200 × 15.03 = 544 086; 744 086. 2018: 40 years of Anlage 22 (2016, § 265 Abs. 10):
// 20 % = 12 000, 48 000 − 13 000 = 35 000 × 14.15 = 495 250; 695 250.
TEST_F(BBW2Bewertung2009Test, GeschaeftsgrundstueckByTheUsefulLifeOfItsYear) {
  struct Case {
    PtDate stichtag;
    const char* baujahr;
    uint32_t hotel;  // the row of Gebaeudearten2009 resp. Gebaeudearten2016
    int gesamtnutzungsdauer;
    double prozent, vervielfaeltiger, wert;
  } cases[] = {
      {PtDate(2010, 6, 15), "2010", 14, 60, 18, 15.03, 744086},
      {PtDate(2018, 6, 15), "2018", 20, 40, 20, 14.15, 695250},
  };
  for (const Case& c : cases) {
    ORMIKBBW2FormView& view = Neu(c.stichtag, kGeschaeftsgrundstueck, kErtragswert, 500, 400);
    Gebaeude(view, c.baujahr, "250", "20", "5.000");
    Haupthaus().m_Gebaeudeart = c.hotel;  // as the building-class dialog leaves it
    Store(view);
    EXPECT_DOUBLE_EQ(Neu().m_Liegenschaftszins, 6.5);
    EXPECT_EQ(Haupthaus().m_Gesamtnutzungsdauer, c.gesamtnutzungsdauer);
    EXPECT_EQ(Neu().m_Restnutzungsdauer, c.gesamtnutzungsdauer);
    EXPECT_DOUBLE_EQ(Neu().m_BewirtschaftungskostenProzent, c.prozent);
    EXPECT_DOUBLE_EQ(Neu().m_Vervielfaeltiger, c.vervielfaeltiger);
    EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, c.wert);
    EXPECT_DOUBLE_EQ(Posten(), c.wert);
    GetDesk().CloseAll();
  }
}

// A building without a type (the kind dialog gives a Geschäftsgrundstück none): the useful life, everything resting
// on it and the asset item are not known. With an office (Verwaltungsgebäude, 60 years) built 1990: 40 years left;
// land 200 m² × 500 € = 100 000; 1 000 € a month = 12 000 − 20 % = 9 600 − 6.5 % of 100 000 = 6 500: 3 100 × 14.15
// (6.5 %, 40 years) = 43 865; 143 865.
TEST_F(BBW2Bewertung2009Test, ABuildingWithoutATypeIsNotKnown) {
  ORMIKBBW2FormView& view = Neu(PtDate(2010, 6, 15), kGeschaeftsgrundstueck, kErtragswert, 200, 500);
  Gebaeude(view, "1990", "50", "20", "1.000");
  Store(view);
  EXPECT_EQ(Haupthaus().m_Gebaeudeart, 0u);
  EXPECT_TRUE(Haupthaus().IsNichtBekannt(&Haupthaus().m_Gesamtnutzungsdauer));
  for (const void* f : {static_cast<const void*>(&Neu().m_Restnutzungsdauer), static_cast<const void*>(&Neu().m_Ergebnis2),
                        static_cast<const void*>(&Neu().m_Vervielfaeltiger), static_cast<const void*>(&Neu().m_Ergebnis3),
                        static_cast<const void*>(&Neu().m_Grundbesitzwert)})
    EXPECT_TRUE(Neu().IsNichtBekannt(f));
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis1, 12000) << "the Rohertrag needs no useful life";
  EXPECT_DOUBLE_EQ(Posten(), -1);

  Haupthaus().m_Gebaeudeart = 8;  // Verwaltungsgebäude, as the building-class dialog leaves it
  Store(view);
  EXPECT_EQ(Neu().m_Restnutzungsdauer, 40);
  EXPECT_DOUBLE_EQ(Neu().m_BewirtschaftungskostenProzent, 20);
  EXPECT_DOUBLE_EQ(Neu().m_Vervielfaeltiger, 14.15);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 143865);
  EXPECT_DOUBLE_EQ(Posten(), 143865);
}

// A Wohnungseigentum that becomes Teileigentum loses the Wohnungseigentum type: Teileigentum takes the type of its
// construction (Anlage 24 Teil II Nr. 5), chosen in the building-class dialog.
TEST_F(BBW2Bewertung2009Test, TeileigentumIsNeverWohnungseigentumByDefault) {
  ORMIKBBW2FormView& view = Neu(PtDate(2010, 6, 15), kWohnungseigentum, kVergleichswert, 100, 1000);
  ASSERT_EQ(Neu().m_setGebaeude.GetNum(), 1);
  EXPECT_EQ(Haupthaus().m_Gebaeudeart, 3u);
  User().ExpectDialog("Auswahl der Grundstücksart", [](CDialog& d) {
    SelectRow(d, 20622, kTeileigentum);
    PressButton(d, IDOK);
  });
  PressButton(view, 10441);
  EXPECT_EQ(Neu().m_Grundstuecksart, 32u);
  EXPECT_EQ(Haupthaus().m_Gebaeudeart, 0u);
}

// § 183: the Vergleichswert typed in the kind dialog, with no floor: 250 000.75 gives 250 000; 90 000 stays 90 000
// below the land value of 100 m² × 1 000 € = 100 000 (only the Ertragswert is raised to it, § 184 Abs. 3 Satz 2);
// none typed is not known.
TEST_F(BBW2Bewertung2009Test, WohnungseigentumByTheVergleichswert) {
  struct Case {
    const char* vergleichswert;
    double ergebnis3, wert;
  } cases[] = {{"250.000,75", 250000.75, 250000}, {"90.000", 90000, 90000}, {"", 0, -1}};
  for (const Case& c : cases) {
    ORMIKBBW2FormView& view = Neu(PtDate(2012, 3, 1), kWohnungseigentum, kVergleichswert, 100, 1000,
                                  [&](CDialog& d) { TypeInto(d, 20606, c.vergleichswert); });
    Store(view);
    EXPECT_EQ(Neu().m_Bewertungsverfahren, 2u);
    EXPECT_DOUBLE_EQ(Neu().m_Ergebnis3, c.ergebnis3) << c.vergleichswert;
    EXPECT_DOUBLE_EQ(Posten(), c.wert) << c.vergleichswert;
    GetDesk().CloseAll();
  }
}

// From 2009 the land value counts in full (§ 179): 500 m² × 123.45 € = 61 725.
TEST_F(BBW2Bewertung2009Test, UnbebautesGrundstueck) {
  ORMIKBBW2FormView& view = Neu(PtDate(2010, 6, 15), kMietwohngrundstueck, kErtragswert, 500, 123.45);
  User().ExpectDialog("Auswahl der Grundstücksart", [this](CDialog& d) {
    ClickOn(d, 22185);  // unbebaut
    User().ExpectMessageBox(
        "Auf Grund der geänderten Wertermittlungsmethode kann es zu Datenverlusten kommen. Bitte prüfen Sie Ihre "
        "Eingaben und beachten Sie bitte, dass verknüpfte Anlagen gegebenenfalls nicht mehr verbunden sind und/oder "
        "geöffnet werden können.",
        IDOK);
    PressButton(d, IDOK);
  });
  PressButton(view, 10441);
  Store(view);
  EXPECT_EQ(Neu().m_Bebauung, 1u);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 61725);
  EXPECT_DOUBLE_EQ(Posten(), 61725);
}

// The asset item carries the Grundbesitzwert 358 324 of the first case times the share; a claimed Verkehrswert
// counts only when lower (§ 198); a self-determined value comes first; a value not known stays so.
TEST_F(BBW2Bewertung2009Test, TheAssetItem) {
  struct Case {
    const char* was;
    const char *zaehler, *nenner;  // the share typed in the kind dialog
    const char* verkehrswert;      // claimed on page 4, or none
    const char* selbst;            // the self-determined value, or none
    uint32_t gebaeudeart;
    double wert, posten;
  } cases[] = {
      {"whole", "", "", nullptr, "", 2, 358324, 358324},
      {"half", "1", "2", nullptr, "", 2, 358324, 179162},
      {"lower Verkehrswert", "1", "2", "300.000", "", 2, 300000, 150000},
      {"higher Verkehrswert", "", "", "400.000", "", 2, 358324, 358324},
      {"self-determined", "1", "4", "300.000", "200.000", 2, 200000, 50000},
      {"not known", "1", "2", "300.000", "", 0, -1, -1},
  };
  for (const Case& c : cases) {
    ORMIKBBW2FormView& view =
        Neu(PtDate(2010, 6, 15), kMietwohngrundstueck, kErtragswert, 800, 300, [&](CDialog& d) {
          TypeInto(d, 21485, c.zaehler);
          TypeInto(d, 21490, c.nenner);
          TypeInto(d, 22235, c.selbst);
        });
    Gebaeude(view, "1980", "100", "20", "2.000");
    Haupthaus().m_Gebaeudeart = c.gebaeudeart;
    if (c.verkehrswert) {
      GoTo(view, 4);
      ClickOn(view, 22970);  // Ja; the amount opens when the page shows again
      GoTo(view, 1);
      GoTo(view, 4);
      TypeInto(view, 22980, c.verkehrswert);
    }
    Store(view);
    if (c.wert < 0)
      EXPECT_TRUE(Neu().IsNichtBekannt(&Neu().m_Grundbesitzwert)) << c.was;
    else
      EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, c.wert) << c.was;
    EXPECT_DOUBLE_EQ(Posten(), c.posten) << c.was;
    GetDesk().CloseAll();
  }
}

// § 196 from 2009: the land 500 m² × 200 € = 100 000 plus the Herstellungskosten of 150 000 incurred by the Stichtag
// (page 1), without a degree of completion or a surcharge: 250 000. A rent of the building under construction
// does not count.
TEST_F(BBW2Bewertung2009Test, PropertyUnderConstruction) {
  ORMIKBBW2FormView& view = Neu(PtDate(2012, 3, 1), kEinfamilienhaus, kErtragswert, 500, 200);
  User().ExpectDialog("Auswahl der Grundstücksart", [](CDialog& d) {
    ClickOn(d, 22195);  // im Zustand der Bebauung
    PressButton(d, IDOK);
  });
  PressButton(view, 10441);
  ASSERT_EQ(Neu().m_Bebauung, 256u);
  Baujahr(view, "2012");
  Haupthaus().m_GaragenmieteUeblich = Haupthaus().m_GaragenmieteVereinbart = 100;
  TypeInto(view, 22240, "150.000");
  Store(view);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis1, 100000);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis2, 0);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis3, 0);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis4, 150000);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis5, 250000);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 250000);
  EXPECT_DOUBLE_EQ(Posten(), 250000);
}
