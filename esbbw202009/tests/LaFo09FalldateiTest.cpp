// The sample's farm through the case file: its areas of several indexes, typed zeros, answers and its link.
#include <gtest/gtest.h>

#include "host/Fall.h"
#include "host/ModulLader.h"
#include "host/MusterFall.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW202009.h"
#include "testkit/TestFalldatei.h"

TEST(LaFo09Falldatei, AFilledRecordComesBackAsStored) {
  ModulLader lader;
  ASSERT_TRUE(lader.Laden()) << lader.GetFehler();
  TestFalldatei datei;
  std::string gespeichert, error;
  {
    Fall fall;
    MusterFall::Fuellen(fall);
    ORMIKBBW202009& hof = *fall.m_setBBW202009.At(0);
    hof.m_FlaecheBaumart[3][2][10] = 0.75;
    hof.m_WerteNutzung[6][3] = -12.5;
    hof.SetGetippteNullFlag(&hof.m_FlaecheBaumart[1][1][1], true);
    hof.m_GemeinTierhaltung = 16;
    ASSERT_EQ(hof.Store(1, 0), 0);
    gespeichert = hof.EncodeFields();
    ASSERT_TRUE(fall.Anlegen(datei.Path(), error)) << error;
  }
  Fall fall;
  ASSERT_TRUE(fall.Oeffnen(datei.Path(), error)) << error;
  ASSERT_EQ(fall.m_setBBW202009.GetNum(), 2);
  ORMIKBBW202009& hof = *fall.m_setBBW202009.At(0);
  EXPECT_EQ(hof.EncodeFields(), gespeichert);
  EXPECT_DOUBLE_EQ(hof.m_FlaecheBaumart[2][1][3], 5.29);
  EXPECT_DOUBLE_EQ(hof.m_FlaecheBaumart[3][2][10], 0.75);
  EXPECT_TRUE(hof.GetGetippteNullFlag("m_FlaecheBaumart[1][1][1]"));
  EXPECT_DOUBLE_EQ(hof.m_EigentumsflaecheLandwirtschaft, 45.75) << "the sample is stored computed";
  ASSERT_EQ(hof.m_setBBW2Verbindungen.GetNum(), 1);
  EXPECT_EQ(hof.m_setBBW2Verbindungen.At(0), fall.m_setBBW2.At(0)) << "the link is to the case's house";
  EXPECT_EQ(static_cast<ERBVermoegensgegenstand*>(hof.m_setVermoegensgegenstand.Elements().front())->m_Bezeichnung,
            "Grundbesitzwert - Musterhausen,  Hauptweg 3");
}
