// The simplified valuation printout of the law from 2009 as the print driver prints it: a farm typed in as the form
// stores it and valued by the simplified method for the case's Stichtag of 2010.
#include <gtest/gtest.h>

#include "reports/CTORMIKBBW202009VereinfachteBewertungReport.h"
#include "reports/tests/LandUndForstTestFall.h"

namespace {
using Zeilenliste = std::vector<std::string>;

class BBW202009VereinfachteBewertungReportTest : public LandUndForstTestFall {
 protected:
  const DruckAuftrag& Drucke(ORMIKBBW202009* r) {
    return LandUndForstTestFall::Drucke<CTORMIKBBW202009VereinfachteBewertungReport>(
        DruckLayouts::BBW202009VereinfachteBewertung, r);
  }
  Zeilenliste DruckeZeilen(ORMIKBBW202009* r) {
    const DruckAuftrag& a = Drucke(r);
    EXPECT_TRUE(a.ok) << a.text;
    return Zeilen(a);
  }

  // A farm of the simplified method in Oberbayern with meadow, fields, forest, Baumschule, Geringstland and Unland.
  ORMIKBBW202009* Betrieb(double gruenland = 6.5, double ackerland = 4) {
    ORMIKBBW202009* r = Hof(4);
    r->m_FlaecheGruenlandVereinfacht = gruenland;
    r->m_FlaecheAckerlandVereinfacht = ackerland;
    r->m_EigentumsflaecheVereinfacht[0] = 3;
    r->m_EigentumsflaecheVereinfacht[4] = 0.8;
    r->m_EigentumsflaecheVereinfacht[10] = 1;
    r->m_EigentumsflaecheVereinfacht[11] = 2.5;
    return r;
  }

  // The lines of the section of that title, up to the next section or group.
  static Zeilenliste Abschnitt(const Zeilenliste& zeilen, const std::string& titel, size_t anzahl) {
    auto it = std::find(zeilen.begin(), zeilen.end(), titel);
    if (it == zeilen.end()) return {};
    return Zeilenliste(it, it + static_cast<long>(std::min<size_t>(anzahl, zeilen.end() - it)));
  }
  static bool Hat(const Zeilenliste& zeilen, const std::string& z) {
    return std::find(zeilen.begin(), zeilen.end(), z) != zeilen.end();
  }
};

// The landwirtschaftliche group in its five sections, then each use with an owned area; the Betriebsform of the
// simplified method and with it the size and the Pachtpreis of Anlage 14 need the AEBewLuF, which the law folder
// lacks: they print "nicht bekannt".
TEST_F(BBW202009VereinfachteBewertungReportTest, TheGroupAndEachUseWithItsPachtpreisAreaFactorAndMindestwert) {
  ORMIKBBW202009* r = Betrieb();
  Zeilenliste zeilen = DruckeZeilen(r);
  const VereinfachteBewertung2009::Ergebnisse& s = r->GetVereinfachteSchritte();
  std::string nb = CTORMIKReport::NichtBekannt;
  Zeilenliste erwartet = {
      "Ermittlung der Mindestwerte nach § 164 BewG für den Grund und Boden nach dem vereinfachten "
      "Bewertungsverfahren nach",
      "Abschnitt 30 Abs. 9 AEBewLuF",
      "12346 Musterhausen, Hauptweg 3",
      "Landwirtschaftliche Nutzung",
      "1. Ermittlung der Betriebsform: ",
      "Fläche Grünland  6,5000",
      "Fläche Ackerland  4,0000",
      "Summe der landwirtschaftlichen Fläche  10,5000",
      "Landwirtschaftliche Nutzung: " + nb,
      "2. Einstufung der Pachtpreise:",
      "Bundesland: Bayern",
      "Zuständiger Regierungsbezirk: Oberbayern",
      "Sich hieraus ergebender durchschnittlicher Standarddeckungsbeitrag  " + nb,
      "Multipliziert mit der landwirtschaftlich genutzten Fläche  10,5000",
      "Gesamtstandarddeckungsbeitrag für die landwirtschaftliche Nutzung  " + nb,
      "3. Ermittlung der Betriebsgröße",
      "Betriebsgröße in EGE",
      nb + " / 1.200  " + nb,
      "Betriebsgröße: " + nb,
      "4. Bewertungsparameter Anlage 14 zum BewG",
      "Pachtpreis / ha - Oberbayern, " + nb + ", " + nb + "  " + nb,
      "5. Bewertung des Betriebs",
      "Pachtpreis in EUR / ha  " + nb,
      "* Eigentumsfläche  10,5000",
      "* Kapitalisierungsfaktor  18,6",
      "Mindestwert Grund und Boden landwirtschaftliche Nutzung  " + nb,
      "Forstwirtschaftliche Nutzung",
      "Pachtpreis in EUR / ha  5,40",
      "* Eigentumsfläche  3,0000",
      "* Kapitalisierungsfaktor  18,6",
      L("Mindestwert forstwirtschaftliche Nutzung", *r, r->m_WerteNutzung[1][1]),
      "Gärtnerische Nutzung - Baumschule",
      "Pachtpreis in EUR / ha  223,00",
      "* Eigentumsfläche  0,8000",
      "* Kapitalisierungsfaktor  18,6",
      L("Mindestwert Gärtnerische Nutzung - Baumschule", *r, r->m_MindestwertGartenbauSonder[1]),
      "Geringstland",
      "Pachtpreis in EUR / ha  5,40",
      "* Eigentumsfläche  1,0000",
      "* Kapitalisierungsfaktor  18,6",
      L("Mindestwert Geringstland", *r, r->m_WerteAbbauGeringstland[3]),
      "Unland",
      "Pachtpreis in EUR / ha  0,00",
      "* Eigentumsfläche  2,5000",
      "* Kapitalisierungsfaktor  18,6",
      "Mindestwert Unland  0"};
  EXPECT_EQ(zeilen, erwartet);
  // Each use's Mindestwert agrees with the factors its section prints.
  EXPECT_NEAR(r->m_WerteNutzung[1][1], 5.4 * 3 * 18.6, 1e-9);
  EXPECT_NEAR(r->m_MindestwertGartenbauSonder[1], 223 * 0.8 * 18.6, 1e-9);
  EXPECT_NEAR(r->m_WerteAbbauGeringstland[3], 5.4 * 1 * 18.6, 1e-9);
  EXPECT_EQ(*s.nutzungen[VereinfachteBewertung2009::Unland].mindestwert, 0.0);
}

// Without meadow and fields there is no landwirtschaftliche group; Grünland alone has no Ackerland row.
TEST_F(BBW202009VereinfachteBewertungReportTest, TheGroupFollowsTheGruenlandAndAckerlandAreas) {
  Zeilenliste ohne = DruckeZeilen(Betrieb(0, 0));
  ASSERT_GE(ohne.size(), 4u);
  EXPECT_EQ(ohne[3], "Forstwirtschaftliche Nutzung");
  EXPECT_FALSE(Hat(ohne, "Landwirtschaftliche Nutzung"));

  Zeilenliste nurGruenland = DruckeZeilen(Betrieb(6.5, 0));
  EXPECT_EQ(Abschnitt(nurGruenland, "1. Ermittlung der Betriebsform: ", 3),
            (Zeilenliste{"1. Ermittlung der Betriebsform: ", "Fläche Grünland  6,5000",
                         "Summe der landwirtschaftlichen Fläche  6,5000"}));
  EXPECT_TRUE(Hat(nurGruenland, "Multipliziert mit der landwirtschaftlich genutzten Fläche  6,5000"));

  // A farm of no use at all prints its title line alone.
  ORMIKBBW202009* leer = Hof(4);
  EXPECT_EQ(DruckeZeilen(leer).size(), 3u);
}

// The Land and its Regierungsbezirk: a Land without Regierungsbezirke names none; without a Land or a
// Regierungsbezirk the parameter and valuation sections print their titles alone, and the group is done.
TEST_F(BBW202009VereinfachteBewertungReportTest, TheLandAndItsRegierungsbezirkDecideTheParameterRows) {
  ORMIKBBW202009* berlin = Betrieb();
  berlin->m_Bundesland = 3;
  Zeilenliste zeilen = DruckeZeilen(berlin);
  EXPECT_EQ(Abschnitt(zeilen, "2. Einstufung der Pachtpreise:", 3)[1], "Bundesland: Berlin");
  EXPECT_FALSE(Hat(zeilen, "Zuständiger Regierungsbezirk: Oberbayern"));
  EXPECT_EQ(Abschnitt(zeilen, "4. Bewertungsparameter Anlage 14 zum BewG", 2)[1].rfind("Pachtpreis / ha - , ", 0), 0u);

  for (auto [land, bezirk] : {std::pair{0, 0}, std::pair{2, -1}}) {
    ORMIKBBW202009* r = Betrieb();
    r->m_Bundesland = land;
    r->m_Regierungsbezirk = bezirk;
    const DruckAuftrag& a = Drucke(r);
    ASSERT_TRUE(a.ok) << a.text;
    Zeilenliste z = Zeilen(a);
    EXPECT_EQ(Abschnitt(z, "4. Bewertungsparameter Anlage 14 zum BewG", 3),
              (Zeilenliste{"4. Bewertungsparameter Anlage 14 zum BewG", "5. Bewertung des Betriebs",
                           "Forstwirtschaftliche Nutzung"}))
        << land << " " << bezirk;
    EXPECT_EQ(a.seiten.size(), 1u);
  }
}

// A page break at the Baumschule section: the next page goes on with it; the group and the forest are not printed
// again.
TEST_F(BBW202009VereinfachteBewertungReportTest, APageBreakAtAUseSectionGoesOnWithIt) {
  ORMIKBBW202009* r = Betrieb();
  Zeilenliste ganz = DruckeZeilen(r);
  auto baumschule = std::find(ganz.begin(), ganz.end(), "Gärtnerische Nutzung - Baumschule");
  ASSERT_NE(baumschule, ganz.end());
  // The spacers, everything before the Baumschule and its first two lines.
  Layouts(2 + static_cast<int>(baumschule - ganz.begin()) + 2);
  const DruckAuftrag& a = Drucke(r);
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.seiten.size(), 2u);
  Zeilenliste seite2 = Zeilen(a.seiten[1]);
  ASSERT_GE(seite2.size(), 4u);
  EXPECT_EQ(seite2[3], "Gärtnerische Nutzung - Baumschule");
  EXPECT_FALSE(Hat(seite2, "Landwirtschaftliche Nutzung"));
  EXPECT_FALSE(Hat(seite2, "Forstwirtschaftliche Nutzung"));
  EXPECT_EQ(seite2.back(), "Mindestwert Unland  0");
  EXPECT_EQ(r->GetPinCount(), 0);
}
}  // namespace
