// The sample case's printouts as the host's print command prints them.
#include "host/DruckLayouts.h"
#include "host/DruckTreiber.h"
#include "host/MusterFall.h"
#include "records/ERBVermoegensgegenstand.h"
#include "kvutil/StrmFmt.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt13.h"
#include "reports/CTORMIKReport.h"
#include "records/ORMIKSt18.h"
#include "reports/CTORMIKSt12Anlage2Report.h"
#include "testkit/ModulFixture.h"

// The sample case with its results computed and stored, as its forms store them: printouts print stored results.
class MusterDruckTest : public ModulFixture {
 protected:
  explicit MusterDruckTest(Muster muster = Muster::Fall2010) : ModulFixture(muster) {}
  void SetUp() override {
    ModulFixture::SetUp();
    MusterFall::Berechnen(GetFall());
  }
};
// The business annexes print over the sample case of the law until 2008.
class MusterDruckBis2008Test : public MusterDruckTest {
 protected:
  MusterDruckBis2008Test() : MusterDruckTest(Muster::Fall2008) {}
};

// Besitzposten 154 000 and the linked house of 242 000 (by § 146 BewG: 1 825 a month × 12 × 12,5 = 273 750, less
// 11,5 % for 23 years since 1985, 242 269, above the Mindestwert of 92 160 and rounded down to 500 euros) less
// Schuldposten 70 000; 75 days of 36 000 over 360 are 7 500, less the Entnahmen of 2 000.
TEST_F(MusterDruckBis2008Test, TheSampleCasesAnlageBetriebsvermoegen) {
  DruckTreiber treiber;
  const DruckAuftrag* a = treiber.DruckeAusFall("CTORMIKSt12Anlage2Report", GetFall(),
                                                CTKDXProtokollInfo("Anlage Betriebsvermögen", ""));
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(a->ok) << a->text;
  ASSERT_EQ(a->seiten.size(), 3u) << a->text;
  for (const char* zeile : {"Anlage Betriebsvermögen - Schreinerei Muster\n",
                            "Summe der Besitzposten (Rohbetriebsvermögen)  396.000\n"})
    EXPECT_NE(a->seiten[0].find(zeile), std::string::npos) << zeile << a->seiten[0];
  EXPECT_NE(a->seiten[1].find("Zwischenwert für das Betriebsvermögen  326.000\n"), std::string::npos) << a->seiten[1];
  for (const char* zeile : {"Hinzu- und Abrechnungen für den Zeitraum 31.12.2007 - 15.03.2008\n",
                            "36.000  75 Tage  360 Tage  7.500\n", "Summe der Hinzu- und Abrechnungen  5.500\n",
                            "Wert des Betriebsvermögens  331.500\n"})
    EXPECT_NE(a->seiten[2].find(zeile), std::string::npos) << zeile << a->seiten[2];
  // With its Anlage Aufteilung the asset item carries the value of the deceased's share into the main return:
  // 5 000 - 4 000 + (30 000 + 3 750 - 2 000) + (326 000 - 5 000 + 4 000 - 65 500) / 2.
  EXPECT_DOUBLE_EQ(GetFall().m_setSt12.At(0)->m_setVermoegensgegenstand.At(0)->m_Wert, 162500);

  EXPECT_EQ(treiber.DruckeAusFall("CTORMIKUnbekanntReport", GetFall(), CTKDXProtokollInfo("", "")), nullptr);
}

// The Holzhandel's balance is drawn up on the Stichtag: its printout ends with the Zwischenwert as the Wert, without
// Hinzu- und Abrechnungen, though a Gewinn is typed. The house linked into the Schreinerei counts once, on its line
// and in its sums, also when the case is computed again, and never in the Holzhandel.
TEST_F(MusterDruckBis2008Test, TheSecondAnlageHasNoPeriodAndTheLinkedHouseCountsOnce) {
  MusterFall::Berechnen(GetFall());
  ORMIKSt12* schreinerei = GetFall().m_setSt12.At(0);
  ORMIKSt12* holzhandel = GetFall().m_setSt12.At(1);
  const double haus = GetFall().m_setBBW2.At(0)->m_Grundbesitzwert;
  ASSERT_GT(haus, 0.0);
  EXPECT_DOUBLE_EQ(schreinerei->m_BebauteGrundstuecke, haus);
  EXPECT_DOUBLE_EQ(schreinerei->m_SummeInlBetriebsgrundstuecke, haus);
  EXPECT_DOUBLE_EQ(schreinerei->m_SummeBesitzposten, 154000 + haus);
  EXPECT_EQ(std::vector<int32_t>(std::begin(schreinerei->m_AnzahlBetriebsgrundstuecke),
                                 std::end(schreinerei->m_AnzahlBetriebsgrundstuecke)),
            (std::vector<int32_t>{0, 1, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(holzhandel->m_SummeInlBetriebsgrundstuecke, 0);

  DruckLayouts::DeclareSt12Anlage2();
  DruckTreiber treiber;
  const DruckAuftrag& a = treiber.Drucke<CTORMIKSt12Anlage2Report>(
      DruckLayouts::St12Anlage2, CTKDXProtokollInfo("Anlage Betriebsvermögen", ""), &GetFall().m_Stamm, holzhandel);
  ASSERT_TRUE(a.ok) << a.text;
  // Besitzposten 9 000 + 15 000 + 6 000 + 4 000 less Verbindlichkeiten 7 000.
  for (const char* zeile : {"Anlage Betriebsvermögen - Holzhandel Muster\n",
                            "Summe der Besitzposten (Rohbetriebsvermögen)  34.000\n",
                            "- Summe der Schuldposten  -7.000\nWert des Betriebsvermögens  27.000\n\n"})
    EXPECT_NE(a.text.find(zeile), std::string::npos) << zeile << a.text;
  for (const char* zeile : {"Hinzu- und Abrechnungen", "Gewinn / Verlust", "Tage"})
    EXPECT_EQ(a.text.find(zeile), std::string::npos) << zeile << a.text;
  EXPECT_DOUBLE_EQ(holzhandel->m_SummeHinzuAbrechnungen, 0);
  EXPECT_DOUBLE_EQ(holzhandel->m_setVermoegensgegenstand.At(0)->m_Wert, 27000);
  ExpectBalanced();
}

// The printouts of a property over the sample case's first one, each under the host's layout; the calculation
// printout of a law that does not hold on the Stichtag is refused, naming the one that holds.
TEST_F(MusterDruckTest, TheSampleCasesPropertyPrintouts) {
  DruckTreiber treiber;
  std::string fehler;
  EXPECT_EQ(treiber.DruckeAusFall("CTORMIKBBW2BerechnungReport", GetFall(), CTKDXProtokollInfo("", ""), 1, fehler),
            nullptr);
  EXPECT_EQ(fehler,
            "Der Ausdruck CTORMIKBBW2BerechnungReport, \"Grundbesitzbewertung für das Grundstück, Recht bis 2008\", "
            "gilt nicht für den Stichtag 15.03.2010; für ihn gilt CTORMIKBBW2Berechnung2009Report, \"Grundbesitzbewertung "
            "für das Grundstück, Recht ab 2009\".");
  struct Fall {
    const char* report;
    const char* zeile;
  } faelle[] = {
      {"CTORMIKBBW2Berechnung2009Report", "Grundbesitzbewertung für das Grundstück\n"},
      {"CTORMIKBBW1ErwerberReport", "Feststellung des Grundbesitzwerts - "},
      {"CTORMIKBBWErbbaurechtReport", "Erbschaft- und Schenkungsteuer - Angaben zum Erbbaurecht\n"},
  };
  for (const Fall& f : faelle) {
    const DruckAuftrag* a = treiber.DruckeAusFall(f.report, GetFall(), CTKDXProtokollInfo(f.report, ""));
    ASSERT_NE(a, nullptr) << f.report;
    ASSERT_TRUE(a->ok) << a->text;
    EXPECT_NE(a->text.find(f.zeile), std::string::npos) << a->text;
  }
  ExpectBalanced();
}

// The Muster Holz GmbH: Vermögen 440 000, Betriebsergebnisse 60 000, 90 000 and 120 000 (112 000 + 14 000 − 6 000),
// gemeiner Wert 679; its participation of 25 000 is worth 169 750.
TEST_F(MusterDruckBis2008Test, TheSampleCasesAnlageAnteilsbewertungWithItsSalesAndAcquirers) {
  DruckTreiber treiber;
  const CTKDXProtokollInfo info("Anlage Anteilsbewertung", "");
  const DruckAuftrag* a = treiber.DruckeAusFall("CTORMIKSt18Anlage2Report", GetFall(), info);
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(a->ok) << a->text;
  ASSERT_EQ(a->seiten.size(), 3u) << a->text;
  auto hat = [](const std::string& seite, const char* zeile) { return seite.find(zeile) != std::string::npos; };
  EXPECT_TRUE(hat(a->seiten[0], "Ermittlung des gemeinen Werts der Anteile an der Kapitalgesellschaft\nMuster Holz GmbH\n"
                                "Wertermittlung nach dem Stuttgarter Verfahren (R 96 ff. ErbStR)\nAllgemeines\n"));
  EXPECT_TRUE(hat(a->seiten[0], "\nVermögenswert\n"));
  EXPECT_TRUE(hat(a->seiten[1], "\n2005  2006  2007\n"));
  EXPECT_TRUE(hat(a->seiten[1], "Zwischensumme  60.000  90.000  126.000\n"));
  EXPECT_TRUE(hat(a->seiten[1], "Betriebsergebnis  60.000  90.000  120.000\n"));
  EXPECT_TRUE(hat(a->seiten[1], "100.000 * 100  100.000  100,00 %\n")) << a->seiten[1];
  EXPECT_TRUE(hat(a->seiten[2], "Gemeiner Wert (abgerundet auf vollen Punkt, mindestens 0)  679,00 %\n")) << a->seiten[2];
  EXPECT_DOUBLE_EQ(GetFall().m_setSt18.At(0)->m_setVermoegensgegenstand.At(0)->m_Wert, 169750);

  const DruckAuftrag* v = treiber.DruckeAusFall("CTORMIKSt18VerkaeufeReport", GetFall(), info);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(hat(v->seiten[0], "Anlage Anteilsbewertung - Muster Holz GmbH\n30.06.2006  5.000  6.000  120,00\n"
                                "31.03.2007  2.000  2.620  131,00\n"))
      << v->seiten[0];
  const DruckAuftrag* e = treiber.DruckeAusFall("CTORMIKSt18ErwerberReport", GetFall(), info);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(hat(e->seiten[0], "Erbe  X  60,00  101.850\n")) << e->seiten[0];
  EXPECT_TRUE(hat(e->seiten[0], "Muster  X  40,00  67.900\n"));
  EXPECT_TRUE(hat(e->seiten[0], "100,00  169.750\n"));
  const DruckAuftrag* b = treiber.DruckeAusFall("CTORMIKSt12AnlagenReport", GetFall(), info);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(hat(b->seiten[0], "Anlage Betriebsvermögen - Schreinerei Muster\nErbe, Eva  50,00 %\n")) << b->seiten[0];
  EXPECT_TRUE(hat(b->seiten[0], "Muster, Moritz  50,00 %\n"));
  EXPECT_TRUE(hat(b->seiten[0], "\n100,00 %\n"));
  ExpectBalanced();
}

// The sample house of 2010 by the Ertragswert: the printout ends with the record's value and its asset item's.
TEST_F(MusterDruckTest, TheSampleCasesCalculationFrom2009) {
  DruckTreiber treiber;
  const DruckAuftrag* a = treiber.DruckeAusFall("CTORMIKBBW2Berechnung2009Report", GetFall(),
                                                CTKDXProtokollInfo("Berechnung des Grundbesitzwerts", ""));
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(a->ok) << a->text;
  ORMIKBBW2* haus = GetFall().m_setBBW2.At(0);
  std::string gerundet = "Grundstückswert, gerundet  " + StrmFmt(haus->m_Grundbesitzwert, 1, 0).str() + "\n";
  for (std::string zeile : {std::string("Grundbesitzbewertung für das Grundstück\n12345 Musterstadt, Gartenweg 5\n"),
                            std::string("Bewertungsverfahren: Ertragswertverfahren (§ 182 Abs. 3 BewG)\n"),
                            "Gebäudeertragswert  " + StrmFmt(haus->m_Ergebnis3, 1, 0).str() + "\n", gerundet})
    EXPECT_NE(a->text.find(zeile), std::string::npos) << zeile << a->text;
  EXPECT_GT(haus->m_Grundbesitzwert, 0.0);
}

// The sample's Anlage Aufteilung of the Schreinerei prints the record's values; the driver's pins balance. A case
// without an Anlage Aufteilung has nothing to print.
TEST_F(MusterDruckBis2008Test, TheSampleCasesAnlageAufteilung) {
  DruckTreiber treiber;
  const CTKDXProtokollInfo info("Anlage Aufteilung", "");
  ORMIKSt12* schreinerei = GetFall().m_setSt12.At(0);
  ORMIKSt13* aufteilung = schreinerei->m_objSt13;
  ASSERT_NE(aufteilung, nullptr);
  const DruckAuftrag* a = treiber.DruckeAusFall("CTORMIKSt13Anlage2Report", GetFall(), info);
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(a->ok) << a->text;
  ASSERT_EQ(a->seiten.size(), 1u) << a->text;
  const std::string wert = CTORMIKReport::WertOderNichtBekannt(*aufteilung, aufteilung->m_WertAnteil).str();
  for (const std::string& zeile : {std::string("Ermittlung des Anteils des  Erblassers zur Anlage Schreinerei Muster\n"),
                                   std::string("Gewinnverteilungsschlüssel des Gesellschafters  1 / 2\n"),
                                   std::string("- Vorabzurechnungen aus Sonderbilanzen des Gesellschafters  5.000\n"),
                                   std::string("+ Schulden des Gesellschafters gegenüber der Gesellschaft  4.000\n"),
                                   "= Wert des Anteils des Gesellschafters (Erblassers)  " + wert + "\n"})
    EXPECT_NE(a->seiten[0].find(zeile), std::string::npos) << zeile << a->seiten[0];
  EXPECT_EQ(schreinerei->GetPinCount(), 0);
  ExpectBalanced();

  for (long i = 0; i < GetFall().m_setSt12.GetNum(); ++i) GetFall().m_setSt12.At(i)->m_objSt13 = nullptr;
  EXPECT_EQ(treiber.DruckeAusFall("CTORMIKSt13Anlage2Report", GetFall(), info), nullptr);
}
