// The calculation printout of the law from 2009 as the print driver prints it: farms typed in as the form stores
// them, calculated for the case's Stichtag of 2010; every figure is the record's.
#include <gtest/gtest.h>

#include "reports/CTORMIKBBW202009BerechnungReport.h"
#include "reports/tests/LandUndForstTestFall.h"

namespace {
using Zeilenliste = std::vector<std::string>;

class BBW202009BerechnungReportTest : public LandUndForstTestFall {
 protected:
  const DruckAuftrag& Drucke(ORMIKBBW202009* r) {
    return LandUndForstTestFall::Drucke<CTORMIKBBW202009BerechnungReport>(DruckLayouts::BBW202009Berechnung, r);
  }
  Zeilenliste DruckeZeilen(ORMIKBBW202009* r) {
    const DruckAuftrag& a = Drucke(r);
    EXPECT_TRUE(a.ok) << a.text;
    return Zeilen(a);
  }

  // A forest of 5 ha and a Brennerei with its Reingewinn and Besatzkapital; for the simplified method 5 ha of
  // forest and 1 ha of vineyard owned, and debts of 500.
  ORMIKBBW202009* Betrieb(uint32_t verfahren) {
    ORMIKBBW202009* r = Hof(verfahren);
    Wald(r);
    r->m_ReingewinnNebenbetrieb[0] = 2000;
    r->m_BesatzkapitalNebenbetrieb[0] = 1000;
    r->m_EigentumsflaecheVereinfacht[0] = 5;
    r->m_EigentumsflaecheVereinfacht[1] = 1;
    r->m_VerbindlichkeitenMindestwert = 500;
    return r;
  }

  static Zeilenliste Kopf() {
    return {"Land- und forstwirtschaftlicher Grundbesitzwert", "12346 Musterhausen, Hauptweg 3"};
  }
};

TEST_F(BBW202009BerechnungReportTest, EachMethodPrintsItsSectionsWithTheRecordsFigures) {
  for (uint32_t verfahren : {1u, 2u}) {
    ORMIKBBW202009* r = Betrieb(verfahren);
    Zeilenliste zeilen = DruckeZeilen(r);
    const auto& w = r->m_WerteNutzung;
    Zeilenliste erwartet = Kopf();
    Zeilenliste teile = {
        "Wirtschaftswerte gemäß § 163 BewG (Reingewinnverfahren)",
        L("Reingewinn der forstwirtschaftlichen Nutzung", *r, w[1][0]),
        L("Reingewinn der Nebenbetriebe", *r, w[6][0]),
        L("Summe der Wirtschaftswerte", *r, r->m_SummeWirtschaftswerte),
        "Mindestwert gemäß § 164 BewG",
        L("Mindestwert der forstwirtschaftlichen Nutzung", *r, w[1][3]),
        L("Mindestwert der Nebenbetriebe", *r, w[6][3]),
        L("Mindestwert Pachtpreis und Besatzkapital", *r, r->m_MindestwertPachtpreisBesatzkapital),
        "Bewertung des Wirtschaftsteil mit dem Fortführungswert nach § 165 BewG",
        L("Summe der Wirtschaftswerte", *r, r->m_SummeWirtschaftswerte),
        L("Mindestwert Pachtpreis und Besatzkapital", *r, r->m_MindestwertPachtpreisBesatzkapital),
        " ",
        L("Wert des Wirtschaftsteils", *r, r->m_WertWirtschaftsteil),
        L("Grundbesitzwert des Betriebs der Land- und Forstwirtschaft", *r, r->m_WertWirtschaftsteil)};
    erwartet.insert(erwartet.end(), teile.begin(), teile.end());
    EXPECT_EQ(zeilen, erwartet) << verfahren;
    // What the record computed: each use valued, the Fortführungswert the higher of the two.
    for (double v : {w[1][0], w[6][0], w[1][3], w[6][3]}) EXPECT_GT(v, 0.0);
    EXPECT_DOUBLE_EQ(r->m_WertWirtschaftsteil,
                     std::max(r->m_SummeWirtschaftswerte, r->m_MindestwertPachtpreisBesatzkapital));
  }
  for (uint32_t verfahren : {4u, 8u}) {
    ORMIKBBW202009* r = Betrieb(verfahren);
    Zeilenliste zeilen = DruckeZeilen(r);
    const auto& w = r->m_WerteNutzung;
    Zeilenliste erwartet = Kopf();
    Zeilenliste teile = {
        "Mindestwert gemäß § 164 BewG",
        L("Mindestwert forstwirtschaftliche Nutzung", *r, w[1][1]),
        L("Mindestwert weinbauliche Nutzung", *r, w[2][1]),
        "Verbindlichkeiten  -500",
        L("Mindestwert Pachtpreis", *r, r->m_MindestwertPachtpreis),
        "Bewertung des Wirtschaftsteil vereinfachtes Bewertungsverfahren nach Abschnitt 30 Abs. 9 AEBewLuF",
        " ",
        L("Wert des Wirtschaftsteils", *r, r->m_WertWirtschaftsteil),
        L("Grundbesitzwert des Betriebs der Land- und Forstwirtschaft", *r, r->m_WertWirtschaftsteil)};
    erwartet.insert(erwartet.end(), teile.begin(), teile.end());
    EXPECT_EQ(zeilen, erwartet) << verfahren;
    EXPECT_DOUBLE_EQ(r->m_MindestwertPachtpreis, w[1][1] + w[2][1] - 500);
    EXPECT_DOUBLE_EQ(r->m_WertWirtschaftsteil, r->m_MindestwertPachtpreis);
  }
  // Another method code: the Mindestwert's title alone, the Fortführungswert section without its title and lines.
  ORMIKBBW202009* r = Betrieb(0);
  Zeilenliste zeilen = DruckeZeilen(r);
  Zeilenliste erwartet = Kopf();
  for (const std::string& z :
       {std::string("Mindestwert gemäß § 164 BewG"), std::string(" "),
        L("Wert des Wirtschaftsteils", *r, r->m_WertWirtschaftsteil),
        L("Grundbesitzwert des Betriebs der Land- und Forstwirtschaft", *r, r->m_WertWirtschaftsteil)})
    erwartet.push_back(z);
  EXPECT_EQ(zeilen, erwartet);
}

// A proven lower gemeiner Wert and a self-determined Grundbesitzwert: the lines of the proof and of the value.
TEST_F(BBW202009BerechnungReportTest, AProvenValueAndASelfDeterminedValuePrintAfterTheChain) {
  ORMIKBBW202009* r = Betrieb(1);
  r->m_NachgewiesenerGemeinerWert = 1500;
  r->m_GrundbesitzwertManuell = -250000;
  Zeilenliste zeilen = DruckeZeilen(r);
  ASSERT_GE(zeilen.size(), 6u);
  EXPECT_EQ(Zeilenliste(zeilen.end() - 6, zeilen.end()),
            (Zeilenliste{"Nachgewiesener gemeiner Wert des Wirtschaftsteils   1.500", " ",
                         "Wert des Wirtschaftsteils  1.500",
                         "Grundbesitzwert des Betriebs der Land- und Forstwirtschaft  1.500",
                         "Selbstermittelter Grundbesitzwert", "Grundbesitzwert  -250.000"}));
  EXPECT_DOUBLE_EQ(r->m_WertWirtschaftsteil, 1500);
}

// The main section names Betriebsform and Betriebsgröße of a farm with landwirtschaftliche Nutzung: 250 ha of
// Weichweizen at 598 EUR give 149 500 EUR, 124,6 EGE, a Großbetrieb; the Betriebsform needs the classification the
// law folder lacks. A farm without that use has no such title.
TEST_F(BBW202009BerechnungReportTest, TheMainSectionNamesBetriebsformAndSizeOfAFarmWithFields) {
  ORMIKBBW202009* r = Hof();
  r->m_FlaecheLandwirtschaft[0] = r->m_FlaecheLandwirtschaft[2] = 12.5;
  r->m_FlaecheKultur[0] = 250;
  Zeilenliste zeilen = DruckeZeilen(r);
  ASSERT_GE(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[2], "Betriebsform: nicht bekannt - Betriebsgröße: groß");
  EXPECT_EQ(r->m_Betriebsgroesse, 2);

  ORMIKBBW202009* wald = Hof();
  Wald(wald);
  zeilen = DruckeZeilen(wald);
  ASSERT_GE(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[2], "Wirtschaftswerte gemäß § 163 BewG (Reingewinnverfahren)");
}

// A section that does not fit ends the page; the next page goes on with it and prints no finished section again.
TEST_F(BBW202009BerechnungReportTest, ASectionThatDoesNotFitGoesOnOnTheNextPageWithoutRepeatingTheFinishedOnes) {
  // Five uses: the Reingewinn section is longer than the Fortführungswert section, so the page it fills takes
  // every later section.
  ORMIKBBW202009* r = Betrieb(1);
  r->m_EigentumsflaecheWeinbau[1] = r->m_BesatzkapitalflaecheWeinbau[1] = 1;
  r->m_EigentumsflaecheGartenbau[0] = r->m_BesatzkapitalflaecheGartenbau[0] = 1;
  r->m_ReingewinnSonstigeNutzung[3] = 500;
  r->m_GrundbesitzwertManuell = 250000;
  Zeilenliste ganz = DruckeZeilen(r);
  auto mindestwert = std::find(ganz.begin(), ganz.end(), "Mindestwert gemäß § 164 BewG");
  ASSERT_NE(mindestwert, ganz.end());
  // Room for the spacers, the Reingewinn section and one line more: not for the next title with its first line.
  Layouts(2 + static_cast<int>(mindestwert - ganz.begin()) + 1);
  const DruckAuftrag& a = Drucke(r);
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_GE(a.seiten.size(), 2u);
  Zeilenliste seite1 = Zeilen(a.seiten[0]), seite2 = Zeilen(a.seiten[1]);
  EXPECT_EQ(seite1.back(), *(mindestwert - 1));
  ASSERT_GE(seite2.size(), 3u);
  EXPECT_EQ(seite2[2], "Mindestwert gemäß § 164 BewG");
  // The title line on every page; each finished section once, the one broken off again from its start.
  Zeilenliste alle;
  for (const std::string& seite : a.seiten) {
    Zeilenliste z = Zeilen(seite);
    EXPECT_EQ(Zeilenliste(z.begin(), z.begin() + 2), Kopf());
    alle.insert(alle.end(), z.begin() + 2, z.end());
  }
  for (const char* titel : {"Wirtschaftswerte gemäß § 163 BewG (Reingewinnverfahren)",
                            "Mindestwert gemäß § 164 BewG", "Selbstermittelter Grundbesitzwert"})
    EXPECT_EQ(std::count(alle.begin(), alle.end(), titel), 1) << titel;
  EXPECT_EQ(Zeilenliste(alle.end() - 7, alle.end()), Zeilenliste(ganz.end() - 7, ganz.end()));
}

TEST_F(BBW202009BerechnungReportTest, APageTooSmallForAnySectionEndsThePrintoutWithAnError) {
  Layouts(5);
  ORMIKBBW202009* r = Betrieb(1);
  const DruckAuftrag& a = Drucke(r);
  EXPECT_FALSE(a.ok);
  EXPECT_FALSE(a.transkript.fehler.empty());
  EXPECT_EQ(r->GetPinCount(), 0);
}
}  // namespace
