#include <gtest/gtest.h>

#include "host/Fall.h"
#include "host/ModulLader.h"
#include "host/MusterFall.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKVerkauf.h"
#include "testkit/TestFalldatei.h"

TEST(FallDatei, TheSampleCaseSurvivesTheProgramWholeAndAnEditionChangeToo) {
  ModulLader lader;
  ASSERT_TRUE(lader.Laden()) << lader.GetFehler();
  TestFalldatei datei;
  {
    Fall fall;
    MusterFall::Fuellen(fall);
    fall.m_Edition = {3, 11, 2, 0};
    std::string error;
    ASSERT_TRUE(fall.Anlegen(datei.Path(), error)) << error;
  }
  Fall fall;
  std::string error;
  ASSERT_TRUE(fall.Oeffnen(datei.Path(), error)) << error;
  Fall muster;
  MusterFall::Fuellen(muster);
  const ORMIKStamm& s = fall.m_Stamm;
  EXPECT_EQ(s.m_Nummer, 4711u);
  EXPECT_EQ(s.m_Stichtag, PtDate(2010, 3, 15));
  EXPECT_EQ(s.m_Geburtsdatum, PtDate(1940, 6, 1));
  EXPECT_EQ(s.m_Strasse, "Hauptstraße 1");
  EXPECT_EQ(s.m_Finanzamt, "Finanzamt Musterstadt");
  EXPECT_EQ(s.m_VornameErwerber, "Eva");
  EXPECT_EQ(fall.m_Edition, (std::vector<int>{3, 11, 2, 0}));
  EXPECT_EQ(fall.m_FormularDatum.m_Datum, PtDate(2010, 9, 30));
  EXPECT_EQ(fall.m_Mandant.m_Nummer, 4711);
  EXPECT_EQ(fall.m_Mandant.m_Name, "Muster");
  EXPECT_EQ(fall.m_ProjektVj.m_Jahr, 2010);
  ASSERT_EQ(fall.m_Erwerber.size(), 1u);
  EXPECT_EQ(fall.m_Erwerber[0]->m_Vorname, "Eva");
  using Paar = std::pair<MapSet*, MapSet*>;
  for (auto [got, want] : {Paar{&fall.m_setSt12, &muster.m_setSt12}, Paar{&fall.m_setSt18, &muster.m_setSt18},
                           Paar{&fall.m_setBBW2, &muster.m_setBBW2}, Paar{&fall.m_setBBW20, &muster.m_setBBW20},
                           Paar{&fall.m_setBV2009, &muster.m_setBV2009},
                           Paar{&fall.m_setBBW202009, &muster.m_setBBW202009},
                           Paar{&fall.m_setBBW70, &muster.m_setBBW70}})
    EXPECT_EQ(got->GetNum(), want->GetNum());
  ORMIKBBW2* haus = fall.m_setBBW2.At(0);
  ASSERT_NE(haus, nullptr);
  EXPECT_EQ(haus->m_Flurstueck, "117/2");
  ORMIKGebaeude* gebaeude = haus->m_setGebaeude.At(0);
  ASSERT_NE(gebaeude, nullptr);
  ASSERT_EQ(gebaeude->m_setRaum.GetNum(), 3);
  EXPECT_EQ(gebaeude->m_setRaum.At(2)->m_Angabe1Text, "OG");
  EXPECT_DOUBLE_EQ(gebaeude->m_setRaum.At(2)->m_objMietermittlung[0].m_AngabeBetrag, 6.5);
  EXPECT_EQ(haus->m_setVermoegensgegenstand.GetNum(), 1);

  Fall zweiter;
  EXPECT_FALSE(zweiter.Oeffnen(datei.Beside("fehlt.ormik"), error));
  EXPECT_NE(error.find("gibt es nicht."), std::string::npos) << error;
}

// An Anlage Anteilsbewertung keeps its Wirtschaftsjahre, its sales, its acquirers, what is not known and the
// Anlage Betriebsvermögen it takes its value from.
TEST(FallDatei, AnAnlageAnteilsbewertungSurvivesWithYearsSalesAndReference) {
  ModulLader lader;
  ASSERT_TRUE(lader.Laden()) << lader.GetFehler();
  TestFalldatei datei;
  {
    Fall fall;
    MusterFall::Fuellen(fall);
    MusterFall::Berechnen(fall);
    ORMIKSt18* s = fall.m_setSt18.At(0);
    s->m_objBetriebsvermoegen.Set(fall.m_setSt12.At(0));
    s->m_objWj[1].m_Verlustabzug = 1234.5;
    s->Berechnen();
    ASSERT_EQ(s->Store(1, 0), 0);
    std::string error;
    ASSERT_TRUE(fall.Anlegen(datei.Path(), error)) << error;
  }
  Fall fall;
  std::string error;
  ASSERT_TRUE(fall.Oeffnen(datei.Path(), error)) << error;
  ORMIKSt18* s = fall.m_setSt18.At(0);
  ASSERT_NE(s, nullptr);
  EXPECT_DOUBLE_EQ(s->m_objWj[1].m_Verlustabzug, 1234.5);
  EXPECT_DOUBLE_EQ(s->m_objWj[2].m_Betriebsergebnis, 120000);
  ASSERT_EQ(s->m_setVerkaeufe.GetNum(), 2);
  EXPECT_EQ(s->m_setVerkaeufe.At(1)->m_Zeitpunkt, PtDate(2009, 3, 31));
  EXPECT_DOUBLE_EQ(s->m_setVerkaeufe.At(1)->m_GemeinerWert, 131);
  ASSERT_EQ(s->m_setErwerber.GetNum(), 2);
  EXPECT_EQ(s->m_setErwerber.At(1)->m_OhneEinfluss, 1);
  EXPECT_TRUE(s->IsNichtBekannt(&s->m_AbschlagGeringeErtraege));
  ASSERT_TRUE(s->m_objBetriebsvermoegen.Holds());
  EXPECT_EQ(s->m_objBetriebsvermoegen.At(0), fall.m_setSt12.At(0));
  EXPECT_DOUBLE_EQ(s->m_WertBetriebsvermoegen, 411448);
}
