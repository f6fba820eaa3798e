// A building type read in the table of the form that wrote it, when the edition of the forms and the law of the
// Stichtag differ: the type is taken over into the building types of the Stichtag's law, which value it (Anlage 22
// BewG of 2009 in bewg-2012.md, of 2016 in bewg-2021.md); a type without a counterpart there is not known, and the
// printout says why. The steps of each figure stand in BBW2Bewertung2009Test.
#include <gtest/gtest.h>

#include <string>

#include "esbbw2/tests/BBW2NeuFixture.h"
#include "host/Ausgabe.h"
#include "host/DruckTreiber.h"

namespace {

class BBW2GebaeudeartentabelleTest : public BBW2NeuFixture {
 protected:
  void Ausgabe(const char* name) { ASSERT_TRUE(Ausgabe::VonName(name, GetFall().m_Edition)); }

  // Chooses entry `eintrag` of the building types in "Auswahl der Gebäudeklasse" from page 2 of the form.
  void Gebaeudeklasse(ORMIKBBW2FormView& view, int eintrag) {
    GoTo(view, 2);
    User().ExpectDialog("Auswahl der Gebäudeklasse", [eintrag](CDialog& d) {
      SelectRow(d, 20622, eintrag);
      PressButton(d, IDOK);
    });
    PressButton(view, 11177);
  }

  std::string Ausdruck() {
    DruckTreiber treiber;
    std::string fehler;
    const DruckAuftrag* druck = treiber.DruckeAusFall("CTORMIKBBW2Berechnung2009Report", GetFall(),
                                                      CTKDXProtokollInfo("Druck", ""), GetFall().m_setBBW2.GetNum(), fehler);
    EXPECT_NE(druck, nullptr) << fehler;
    return druck ? druck->text : fehler;
  }
};

}  // namespace

// The Mietwohngrundstück of 15.6.2010 (land 240 000, 24 000 € a year, built 1980) typed into the 2016 forms: their
// row 5, which the 2009 table names "Hochschule (Universität)" (70 years: 351 196). Read in its own table it is the
// Mietwohngrundstück of the law of 2009, 80 years, 50 left: 358 324.
TEST_F(BBW2GebaeudeartentabelleTest, AMietwohngrundstueckOfThe2016FormsValuedByTheLawOf2009) {
  Ausgabe("2016");
  ORMIKBBW2FormView& view = Neu(PtDate(2010, 6, 15), kMietwohngrundstueck2016, kErtragswert, 800, 300);
  Gebaeude(view, "1980", "100", "20", "2.000");
  Store(view);
  EXPECT_EQ(Haupthaus().m_Gebaeudeart, 5u);
  EXPECT_EQ(Haupthaus().m_GebaeudeartTabelle, static_cast<uint32_t>(Gebaeudeartentabelle::Ab2016));
  EXPECT_EQ(Haupthaus().m_Gesamtnutzungsdauer, 80);
  EXPECT_EQ(Neu().m_Restnutzungsdauer, 50);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 358324);
  EXPECT_DOUBLE_EQ(Posten(), 358324);
  EXPECT_NE(Ausdruck().find("Grundstückswert, gerundet  358.324"), std::string::npos) << Ausdruck();
}

// The hotel of 15.6.2018 (land 200 000, 60 000 € a year, built 2018) chosen on the 2012 forms: their row 14, which
// the 2016 table names "Allgemein- und Berufsbildende Schulen, Hochschulen" (50 years). Read in its own table it is
// the Beherbergungsstätte of Anlage 22 (2016), 40 years: 20 % costs, 35 000 × 14.15 = 495 250; 695 250.
TEST_F(BBW2GebaeudeartentabelleTest, AHotelOfThe2012FormsValuedByTheLawOf2016) {
  Ausgabe("2012");
  ORMIKBBW2FormView& view = Neu(PtDate(2018, 6, 15), kGeschaeftsgrundstueck, kErtragswert, 500, 400);
  Gebaeude(view, "2018", "250", "20", "5.000");
  Gebaeudeklasse(view, 10);  // Hotel, row 14 of the types from 2009
  Store(view);
  EXPECT_EQ(Haupthaus().m_Gebaeudeart, 14u);
  EXPECT_EQ(Haupthaus().m_GebaeudeartTabelle, static_cast<uint32_t>(Gebaeudeartentabelle::Ab2009));
  EXPECT_EQ(Haupthaus().m_Gesamtnutzungsdauer, 40);
  EXPECT_DOUBLE_EQ(Neu().m_BewirtschaftungskostenProzent, 20);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 695250);
  EXPECT_DOUBLE_EQ(Posten(), 695250);
}

// The Schulen und Hochschulen of the 2016 forms are a Schule or a Hochschule of the 2009 table: on 15.6.2013 the
// useful life and the value are not known, and the printout names the reason. The Hotel of the 2016 forms has its
// counterpart: 60 years of Anlage 22 (2009), 18 % costs, 36 200 × 15.03 = 544 086; 744 086.
TEST_F(BBW2GebaeudeartentabelleTest, ATypeWithoutACounterpartIsNotKnownWithTheReason) {
  Ausgabe("2016");
  ORMIKBBW2FormView& view = Neu(PtDate(2013, 6, 15), kGeschaeftsgrundstueck2016, kErtragswert, 500, 400);
  Gebaeude(view, "2013", "250", "20", "5.000");
  Gebaeudeklasse(view, 7);  // Allgemein- und Berufsbildende Schulen, Hochschulen, row 14 of the 2016 types
  Store(view);
  EXPECT_EQ(Haupthaus().m_Gebaeudeart, 14u);
  EXPECT_TRUE(Haupthaus().IsNichtBekannt(&Haupthaus().m_Gesamtnutzungsdauer));
  EXPECT_TRUE(Neu().IsNichtBekannt(&Neu().m_Grundbesitzwert));
  EXPECT_DOUBLE_EQ(Posten(), -1);
  const std::string text = Ausdruck();
  for (const char* teil : {"Gebäudeart nicht bekannt: Die Gebäudeart der Formulare ab 2016 hat unter den Gebäudearten "
                           "des Rechts bis 2015 (Anlagen",
                           "22 und 24 BewG) keine Entsprechung.", "Grundbesitzwert, gerundet  nicht bekannt"})
    EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;

  Gebaeudeklasse(view, 13);  // Beherbergungsstätten, Hotels, Verpflegungseinrichtungen, row 20
  Store(view);
  EXPECT_EQ(Haupthaus().m_Gesamtnutzungsdauer, 60);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 744086);
  EXPECT_EQ(Ausdruck().find("keine Entsprechung"), std::string::npos);
}
