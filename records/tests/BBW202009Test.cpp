// The agricultural record from 2009: its fields of several indexes, the area totals, the Regierungsbezirk.
#include <gtest/gtest.h>

#include "kvutil/Bundeslaender.h"
#include "ptdb/PtBase.h"
#include "records/ORMIKBBW202009.h"
#include "records/recht/LandTabellensatz.h"
#include "records/recht/Regierungsbezirke.h"

TEST(BBW202009, AnElementOfAFieldOfSeveralIndexesIsKeyedByEachIndexAndKeepsItsTypedZero) {
  PtBase base;
  ORMIKBBW202009 r(&base);
  // Fichte, Ertragsklasse "II.", Altersklasse "41 - 60".
  EXPECT_EQ(r.FieldKey(&r.m_FlaecheBaumart[2][1][3]), "m_FlaecheBaumart[2][1][3]");
  EXPECT_EQ(r.FieldKey(&r.m_FlaecheBaumart[3][2][10]), "m_FlaecheBaumart[3][2][10]");
  EXPECT_EQ(r.FieldKey(&r.m_WerteNutzung[6][3]), "m_WerteNutzung[6][3]");
  EXPECT_EQ(r.FieldKey(&r.m_FlaecheKultur[28]), "m_FlaecheKultur[28]");
  r.SetGetippteNullFlag(&r.m_FlaecheBaumart[2][1][3], true);
  EXPECT_TRUE(r.GetGetippteNullFlag("m_FlaecheBaumart[2][1][3]"));
  EXPECT_FALSE(r.GetGetippteNullFlag(&r.m_FlaecheBaumart[2][1][4]));
  EXPECT_FALSE(r.GetGetippteNullFlag(&r.m_FlaecheBaumart[1][2][3]));
}

TEST(BBW202009, BerechnenSumsTheInputsOfEachTotalAndCountsItself) {
  PtBase base;
  ORMIKBBW202009 r(&base);
  r.m_FlaecheLandwirtschaft[0] = 1.5;
  r.m_FlaecheLandwirtschaft[1] = 2.25;
  r.m_FlaecheLandwirtschaft[2] = 4;
  r.m_FlaecheLandwirtschaft[3] = 0.01;
  r.m_FlaecheForst[1] = 3;
  r.m_FlaecheForstBesatzkapital[0] = 7;
  r.m_FlaecheWeinbau[0] = 0.5;
  r.m_FlaecheWeinbauBesatzkapital[1] = 0.25;
  r.m_FlaecheGartenbau[0] = r.m_FlaecheGartenbau[1] = 1;
  r.m_FlaecheGartenbauBesatzkapital[1] = 2;
  r.m_FlaecheSondernutzung[0] = 0.125;
  r.m_FlaecheSondernutzungBesatzkapital[0] = r.m_FlaecheSondernutzungBesatzkapital[1] = 0.5;
  r.m_FlaecheKultur[0] = 99;  // no total of page 2 takes the crops
  unsigned long vorher = ORMIKBBW202009::Berechnungen();
  r.Berechnen(PtDate(2010, 3, 15));
  EXPECT_EQ(ORMIKBBW202009::Berechnungen(), vorher + 1);
  EXPECT_DOUBLE_EQ(r.m_EigentumsflaecheLandwirtschaft, 3.75);
  EXPECT_DOUBLE_EQ(r.m_BesatzkapitalflaecheLandwirtschaft, 4.01);
  EXPECT_DOUBLE_EQ(r.m_SummeFlaecheForst, 3);
  EXPECT_DOUBLE_EQ(r.m_SummeBesatzkapitalflaecheForst, 7);
  EXPECT_DOUBLE_EQ(r.m_SummeFlaecheWeinbau, 0.5);
  EXPECT_DOUBLE_EQ(r.m_SummeBesatzkapitalflaecheWeinbau, 0.25);
  EXPECT_DOUBLE_EQ(r.m_SummeFlaecheGartenbau, 2);
  EXPECT_DOUBLE_EQ(r.m_SummeBesatzkapitalflaecheGartenbau, 2);
  EXPECT_DOUBLE_EQ(r.m_SummeFlaecheSondernutzung, 0.125);
  EXPECT_DOUBLE_EQ(r.m_SummeBesatzkapitalflaecheSondernutzung, 1);
}

TEST(BBW202009, TheRegierungsbezirkIsTheEntryOfTheLandsListAndBlankForALandWithoutOne) {
  PtBase base;
  ORMIKBBW202009 r(&base);
  struct Fall {
    int land, bezirk;
    const char* name;
  } faelle[] = {{1, 3, "Tübingen"},     {2, 0, "Oberbayern"},  {2, 6, "Schwaben"}, {7, 1, "Gießen"},
                {9, 3, "Weser-Ems"},    {10, 1, "Köln"},       {13, 2, "Leipzig"}, {14, 0, "Dessau"},
                {0, 0, " "},            {3, 0, " "},           {16, 0, " "},       {17, 0, " "},
                {-1, 0, " "},           {10, 5, ""},           {2, -1, ""},        {5, 1, ""}};
  for (const Fall& f : faelle) {
    r.m_Bundesland = f.land;
    r.m_Regierungsbezirk = f.bezirk;
    PtString name;
    r.GetRegierungsbezirk(name);
    EXPECT_EQ(name, f.name) << f.land << "/" << f.bezirk;
  }
  // The per-Land tables have a row per Regierungsbezirk of the list, in its order.
  for (int land = 1; land <= Bundeslaender::Anzahl; ++land) {
    const LandTabellensatz* satz = LandTabellensatzFuer(PtDate(2010, 3, 15), land);
    ASSERT_NE(satz, nullptr) << Bundeslaender::GetName(land);
    auto liste = RegierungsbezirkeDesLandes(land);
    if (liste.empty()) {
      EXPECT_EQ(satz->m_Regierungsbezirke.size(), 1u) << Bundeslaender::GetName(land);
      continue;
    }
    ASSERT_EQ(satz->m_Regierungsbezirke.size(), liste.size()) << Bundeslaender::GetName(land);
    for (size_t i = 0; i < liste.size(); ++i) EXPECT_STREQ(satz->m_Regierungsbezirke[i], liste[i]);
  }
}
