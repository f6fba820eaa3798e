// The split printout of the law from 2009 as the print driver prints it: a partnership's farm typed in as the form
// stores it and split by the record's calculation for the case's Stichtag of 2010.
#include <gtest/gtest.h>

#include "kvutil/StrmFmt.h"
#include "reports/CTORMIKBBW202009AufteilungReport.h"
#include "reports/tests/LandUndForstTestFall.h"

namespace {
using Zeilenliste = std::vector<std::string>;

class BBW202009AufteilungReportTest : public LandUndForstTestFall {
 protected:
  const DruckAuftrag& Drucke(ORMIKBBW202009* r) {
    return LandUndForstTestFall::Drucke<CTORMIKBBW202009AufteilungReport>(DruckLayouts::BBW202009Aufteilung, r);
  }
  Zeilenliste DruckeZeilen(ORMIKBBW202009* r) {
    const DruckAuftrag& a = Drucke(r);
    EXPECT_TRUE(a.ok) << a.text;
    return Zeilen(a);
  }

  // A partnership's forest of 5 ha: 40 ha of the partnership's land, 5 ha of the partner's own; the acquirer's share
  // 1/3; the partner's own land passes whole, the partnership provides half of the Besatzkapital.
  ORMIKBBW202009* Gesellschaft() {
    ORMIKBBW202009* r = Hof();
    Wald(r);
    r->m_FlaecheGesamthandseigentum = 40;
    r->m_FlaecheAlleineigentum = 5;
    r->m_AnteilErwerberZaehler = 1;
    r->m_AnteilErwerberNenner = 3;
    r->m_AnteilProzentAufteilung[0] = 100;
    r->m_AnteilProzentAufteilung[1] = 50;
    r->m_AufteilungEingabe1 = 12000;
    r->m_VerbindlichkeitenGesellschafter = 12000;
    return r;
  }

  static std::string E(const Wert& w) { return w ? StrmFmt(*w, 1, 0).str() : "nicht bekannt"; }
  static std::string E(const MapBase& r, const double& feld) {
    return CTORMIKReport::WertOderNichtBekannt(r, feld).GetString();
  }
};

TEST_F(BBW202009AufteilungReportTest, ThePartnershipsLandAndBesatzkapitalSplitByTheAcquirersShare) {
  ORMIKBBW202009* r = Gesellschaft();
  Zeilenliste zeilen = DruckeZeilen(r);
  const Aufteilung2009::Ergebnisse& s = r->GetAufteilungSchritte();
  std::string pacht = E(*r, r->m_MindestwertPachtpreis), besatz = E(*r, r->m_MindestwertBesatzkapital);
  std::string g = E(s.mindestwertGesamthandseigentum), a = E(s.mindestwertAlleineigentum);
  std::string b = E(s.besatzkapitalGesamthandseigentum);
  std::string e = E(*r, r->m_AnteilMindestwertErwerber), m = E(s.mindestwert);
  Zeilenliste erwartet = {
      "Anlage Aufteilung des Grundbesitzwerts nach § 168 BewG",
      "12346 Musterhausen, Hauptweg 3",
      "Aufteilung des Grund und Bodens",
      "Berechnung der Eigentumsflächen:",
      "Grund und Boden der Gesellschaft (Gesamthandseigentum)  40,0000 ha",
      "Grund und Boden des Gesellschafters (Alleineigentum)  5,0000 ha",
      "Grund und Boden der Gesellschaft  45,0000 ha",
      "Der Wert des Wirtschaftsteils ist nach den beim Mindestwert (§ 164 BewG) zu Grunde gelegten Verhältnissen "
      "aufzuteilen:",
      "Mindestwert des Grund und Bodens der Gesellschaft",
      pacht + " * 40,0000 ha / 45,0000 ha  " + g,
      g + " * 1/3  " + E(*r, r->m_AnteilGrundUndBoden[0]),
      pacht + " * 5,0000 ha / 45,0000 ha  " + a,
      a + " * 100,0000 %  " + E(*r, r->m_AnteilGrundUndBoden[1]),
      "Mindestwert des Besatzkapitals",
      "Anteil am Besatzkapital (Gesamthandseigentum)  " + besatz,
      "Berechnung des erworbenen Anteils am Besatzkapital (Gesamthandseigentum)",
      besatz + " * 50,0000 %  " + b,
      b + " * 1/3  " + E(*r, r->m_AnteilBesatzkapital[0]),
      "Anteil am Besatzkapital   " + E(*r, r->m_AnteilBesatzkapital[0]),
      "Anteil des Erwerbers",
      "Anteil am Grund und Boden (Gesellschaft sowie Alleineigentum)  " +
          E(r->m_AnteilGrundUndBoden[0] + r->m_AnteilGrundUndBoden[1]),
      "Anteil am Besatzkapital (Gesamthandseigentum sowie Alleineigentum)  " + E(*r, r->m_AnteilBesatzkapital[0]),
      "Verbindlichkeiten der Gesellschaft  -4.000",
      "Verbindlichkeiten des Gesellschafters  -12.000",
      "Anteil des Erwerbers  " + e,
      "Die Aufteilung des Werts des Wirtschaftsteils soll entsprechend § 168 Abs. 4 BewG nach den Verhältnissen des",
      "Mindestwerts vorgenommen werden. Nachdem der Mindestwert nicht angesetzt werden kann und die Rechtslage für "
      "diesen Fall",
      "noch nicht eindeutig geregelt ist, kann es hier zu abweichenden Werten im Steuerbescheid kommen.",
      "Das Programm legt die beim Mindestwert berechneten Verhältnisse zu Grunde:",
      "Anteil am Mindestwert des Erwerbers  " + e,
      "Mindestwert gemäß § 164 BewG  " + m,
      "Fortführungswert gemäß § 165 BewG  " + E(*r, r->m_Fortfuehrungswert),
      " ",
      "Anteil am Mindestwert des Erwerbers ins Verhältnis gesetzt zum Mindestwert",
      "des gesamten Wirtschaftsteils:",
      e + " / " + m + "  " + StrmFmt(*s.verhaeltnis, 1, 4).str(),
      "Aufgeteilter Mindestwert in Prozent  " + StrmFmt(*s.prozentMindestwert, 1, 4).str(),
      "Anteiliger Fortführungswert gemäß § 165 BewG  " + E(s.anteiligerFortfuehrungswert)};
  EXPECT_EQ(zeilen, erwartet);
  // The figures are the split's: the partnership's land by area, a third of it and of the partnership's half of
  // the Besatzkapital, a third of the partnership's debts and all of the partner's own.
  EXPECT_NEAR(*s.mindestwertGesamthandseigentum, r->m_MindestwertPachtpreis * 40 / 45, 1e-9);
  EXPECT_NEAR(r->m_AnteilGrundUndBoden[0], *s.mindestwertGesamthandseigentum / 3, 1e-9);
  EXPECT_NEAR(r->m_AnteilBesatzkapital[0], r->m_MindestwertBesatzkapital / 2 / 3, 1e-9);
  EXPECT_DOUBLE_EQ(r->m_VerbindlichkeitenGesellschaft, 4000);
  EXPECT_NEAR(r->m_AnteilMindestwertErwerber,
              r->m_AnteilGrundUndBoden[0] + r->m_AnteilGrundUndBoden[1] + r->m_AnteilBesatzkapital[0] - 16000, 1e-9);
  EXPECT_GT(r->m_Fortfuehrungswert, 0.0);
}

// The acquirer's share as a fraction or, without a denominator, as its percentage; the partner's own Besatzkapital
// with its lines where he provides a part.
TEST_F(BBW202009AufteilungReportTest, TheSharePrintsAsItsFractionOrItsPercentage) {
  ORMIKBBW202009* r = Gesellschaft();
  r->m_AnteilErwerberZaehler = r->m_AnteilErwerberNenner = 0;
  r->m_AnteilErwerberProzent = 50;
  r->m_AnteilProzentAufteilung[2] = 25;
  Zeilenliste zeilen = DruckeZeilen(r);
  std::string besatz = E(*r, r->m_MindestwertBesatzkapital);
  const Aufteilung2009::Ergebnisse& s = r->GetAufteilungSchritte();
  auto folge = std::find(zeilen.begin(), zeilen.end(), E(s.besatzkapitalGesamthandseigentum) + " * 50,0000 %  " +
                                                           E(*r, r->m_AnteilBesatzkapital[0]));
  ASSERT_NE(folge, zeilen.end());
  EXPECT_EQ(Zeilenliste(folge + 1, folge + 4),
            (Zeilenliste{"Berechnung des erworbenen Anteils am Besatzkapital (Alleineigentum)",
                         besatz + " * 25,0000 %  " + E(*r, r->m_AnteilBesatzkapital[1]),
                         "Anteil am Besatzkapital   " +
                             E(r->m_AnteilBesatzkapital[0] + r->m_AnteilBesatzkapital[1])}));
  EXPECT_NE(std::find(zeilen.begin(), zeilen.end(),
                      E(s.mindestwertGesamthandseigentum) + " * 50,0000 %  " + E(*r, r->m_AnteilGrundUndBoden[0])),
            zeilen.end());
  EXPECT_NEAR(r->m_AnteilBesatzkapital[1], r->m_MindestwertBesatzkapital / 4, 1e-9);
}

// Without areas the land split divides by 0 and prints 0; without a Mindestwert the ratio does; without a
// Fortführungswert the last section and its long title are left out.
TEST_F(BBW202009AufteilungReportTest, ADivisorOf0Prints0AndNoFortfuehrungswertLeavesTheLastSectionOut) {
  // A Brennerei alone: a Reingewinn, and no Mindestwert without Besatzkapital.
  ORMIKBBW202009* r = Hof();
  r->m_ReingewinnNebenbetrieb[0] = 2000;
  Zeilenliste zeilen = DruckeZeilen(r);
  EXPECT_EQ(r->m_MindestwertPachtpreis + r->m_MindestwertBesatzkapital, 0.0);
  ASSERT_GT(r->m_Fortfuehrungswert, 0.0);
  for (const char* z :
       {"0 * 0,0000 ha / 0,0000 ha  0", "0 / 0  0,0000", "Aufgeteilter Mindestwert in Prozent  0,0000",
        "Anteiliger Fortführungswert gemäß § 165 BewG  0", "Grund und Boden der Gesellschaft  0,0000 ha"})
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), z), zeilen.end()) << z;
  EXPECT_EQ(
      std::count(zeilen.begin(), zeilen.end(), "Grund und Boden der Gesellschaft (Gesamthandseigentum)  0,0000 ha"), 1)
      << "the partnership's area prints even when 0, the others not";
  EXPECT_EQ(std::find_if(zeilen.begin(), zeilen.end(),
                         [](const std::string& z) { return z.starts_with("Grund und Boden des Gesellschafters"); }),
            zeilen.end());

  ORMIKBBW202009* wald = Gesellschaft();
  wald->m_FlaecheForst[0] = wald->m_FlaecheForstBesatzkapital[0] = 0;
  wald->m_FlaecheBaumart[2][1][0] = wald->m_FlaecheBaumart[2][1][3] = 0;
  zeilen = DruckeZeilen(wald);
  EXPECT_EQ(wald->m_Fortfuehrungswert, 0.0);
  EXPECT_EQ(zeilen.back(), "Anteil des Erwerbers  -16.000");
  EXPECT_EQ(std::find(zeilen.begin(), zeilen.end(),
                      "Das Programm legt die beim Mindestwert berechneten Verhältnisse zu Grunde:"),
            zeilen.end());
}

// A page break inside section 3: the next page goes on with section 3 from its first row; sections 1 and 2 print
// only their main titles again.
TEST_F(BBW202009AufteilungReportTest, ABreakInsideASectionGoesOnWithItAndRunsNoFinishedSectionAgain) {
  ORMIKBBW202009* r = Gesellschaft();
  r->m_FlaecheUebrigeGesellschafter = 8;
  Zeilenliste ganz = DruckeZeilen(r);
  const std::string erste = "Anteil am Besatzkapital (Gesamthandseigentum)  " + E(*r, r->m_MindestwertBesatzkapital);
  auto abschnitt3 = std::find(ganz.begin(), ganz.end(), erste);
  ASSERT_NE(abschnitt3, ganz.end());
  // The spacers and everything up to the first four rows of section 3, before its sum: a page on which the last
  // section, with the titles printed again before it, still fits.
  Layouts(2 + static_cast<int>(abschnitt3 - ganz.begin()) + 4);
  const DruckAuftrag& a = Drucke(r);
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_GE(a.seiten.size(), 2u);
  Zeilenliste seite1 = Zeilen(a.seiten[0]), seite2 = Zeilen(a.seiten[1]);
  EXPECT_EQ(seite1.back(), abschnitt3[3]);
  ASSERT_GE(seite2.size(), 7u);
  EXPECT_EQ(Zeilenliste(seite2.begin() + 2, seite2.begin() + 7),
            (Zeilenliste{"Aufteilung des Grund und Bodens",
                         "Der Wert des Wirtschaftsteils ist nach den beim Mindestwert (§ 164 BewG) zu Grunde gelegten "
                         "Verhältnissen aufzuteilen:",
                         "Mindestwert des Besatzkapitals", erste,
                         "Berechnung des erworbenen Anteils am Besatzkapital (Gesamthandseigentum)"}));
  Zeilenliste alle;
  for (const std::string& s : a.seiten) {
    Zeilenliste z = Zeilen(s);
    alle.insert(alle.end(), z.begin(), z.end());
  }
  EXPECT_EQ(std::count(alle.begin(), alle.end(), "Berechnung der Eigentumsflächen:"), 1);
  EXPECT_EQ(std::count(alle.begin(), alle.end(), "Mindestwert des Grund und Bodens der Gesellschaft"), 1);
  EXPECT_EQ(alle.back(), ganz.back());
}
}  // namespace
