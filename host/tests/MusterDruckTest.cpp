// The sample case's printouts as the host's print command prints them.
#include "host/DruckTreiber.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKSt12.h"
#include "testkit/ModulFixture.h"

using MusterDruckTest = ModulFixture;

// Besitzposten 154 000 less Schuldposten 70 000; 74 days of 36 000 over 360 are 7 400, less the Entnahmen of 2 000.
TEST_F(MusterDruckTest, TheSampleCasesAnlageBetriebsvermoegen) {
  DruckTreiber treiber;
  const DruckAuftrag* a = treiber.DruckeAusFall("CTORMIKSt12Anlage2Report", GetFall(),
                                                CTKDXProtokollInfo("Anlage Betriebsvermögen", ""));
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(a->ok) << a->text;
  ASSERT_EQ(a->seiten.size(), 3u) << a->text;
  for (const char* zeile : {"Anlage Betriebsvermögen - Schreinerei Muster\n",
                            "Summe der Besitzposten (Rohbetriebsvermögen)  154.000\n"})
    EXPECT_NE(a->seiten[0].find(zeile), std::string::npos) << zeile << a->seiten[0];
  EXPECT_NE(a->seiten[1].find("Zwischenwert für das Betriebsvermögen  84.000\n"), std::string::npos) << a->seiten[1];
  for (const char* zeile : {"Hinzu- und Abrechnungen für den Zeitraum 31.12.2009 - 15.03.2010\n",
                            "36.000  74 Tage  360 Tage  7.400\n", "Summe der Hinzu- und Abrechnungen  5.400\n",
                            "Wert des Betriebsvermögens  89.400\n"})
    EXPECT_NE(a->seiten[2].find(zeile), std::string::npos) << zeile << a->seiten[2];
  // The record's value is what its asset item carries into the main return.
  EXPECT_DOUBLE_EQ(GetFall().m_setSt12.At(0)->m_setVermoegensgegenstand.At(0)->m_Wert, 89400);

  EXPECT_EQ(treiber.DruckeAusFall("CTORMIKUnbekanntReport", GetFall(), CTKDXProtokollInfo("", "")), nullptr);
}

// The printouts of a property over the sample case's first one, each under the host's layout.
TEST_F(MusterDruckTest, TheSampleCasesPropertyPrintouts) {
  DruckTreiber treiber;
  struct Fall {
    const char* report;
    const char* zeile;
  } faelle[] = {
      {"CTORMIKBBW2BerechnungReport", "Grundbesitzbewertung für das Grundstück\n"},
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
