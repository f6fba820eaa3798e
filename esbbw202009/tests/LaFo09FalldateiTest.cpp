// The sample's farm through the case file: its areas of several indexes, typed zeros, answers and its link.
#include <gtest/gtest.h>

#include "host/Fall.h"
#include "host/FallModul.h"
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
  // These live outside the inner block, because they are compared after the first case is gone.
  std::string gespeichert, posten, error;
  {
    Fall fall;
    MusterFall::Fuellen(fall);
    ORMIKBBW202009& hof = *fall.m_setBBW202009.At(0);
    hof.m_FlaecheBaumart[3][2][10] = 0.75;
    // A typed zero and an empty item both hold 0, so only this flag tells them apart. It is set by
    // the field's address and read back below by the field's name.
    hof.SetGetippteNullFlag(&hof.m_FlaecheBaumart[1][1][1], true);
    hof.m_GemeinTierhaltung = 16;
    // By the simplified method, 2 ha of Weinbau: a value known for the record and its item.
    hof.m_Bewertungsverfahren = 4;
    hof.m_EigentumsflaecheVereinfacht[1] = 2;
    // The calculation comes before CalcPosten, so that the item takes its value from the finished
    // figures.
    hof.Berechnen(fall.m_Stamm.m_Stichtag);
    ERBVermoegensgegenstand::CalcPosten(hof.m_setVermoegensgegenstand);
    ASSERT_EQ(FallModul::StoreDeep(&hof), 0);
    hof.m_WerteNutzung[6][3] = -12.5;  // a stored figure comes back as stored, whatever the calculation gives
    // The figure above was changed after StoreDeep, so the record needs a further Store. The
    // snapshot is taken only after it, so it holds the last state.
    ASSERT_EQ(hof.Store(1, 0), 0);
    gespeichert = hof.EncodeFields();
    posten = static_cast<ERBVermoegensgegenstand*>(hof.m_setVermoegensgegenstand.Elements().front())->EncodeFields();
    ASSERT_TRUE(fall.Anlegen(datei.Path(), error)) << error;
  }
  // A second case, filled from the file alone: the first one ended with its block.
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
  // The pointers are compared, so the link must lead to the same object that the case holds, not
  // to an equal copy.
  EXPECT_EQ(hof.m_setBBW2Verbindungen.At(0), fall.m_setBBW2.At(0)) << "the link is to the case's house";
  const auto* item = static_cast<ERBVermoegensgegenstand*>(hof.m_setVermoegensgegenstand.Elements().front());
  EXPECT_EQ(item->m_Bezeichnung, "Grundbesitzwert - Musterhausen,  Hauptweg 3");
  EXPECT_EQ(item->EncodeFields(), posten);
  EXPECT_GT(item->m_Wert, hof.m_WertWirtschaftsteil) << "the Wirtschaftsteil and the Wohnteil";
  // The 2 is the area entered above for the simplified method: 589 × 2 × 18,6 = 21 910,80.
  EXPECT_DOUBLE_EQ(hof.m_WertWirtschaftsteil, 589 * 2 * 18.6);
}
