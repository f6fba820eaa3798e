// The agricultural record from 2009: its fields of several indexes, the area totals, the Regierungsbezirk.
#include <gtest/gtest.h>

#include "kvutil/Bundeslaender.h"
#include "ptdb/PtBase.h"
#include "records/ORMIKBBW202009.h"
#include "records/recht/LandTabellensatz.h"
#include "records/recht/Regierungsbezirke.h"

// Typed zeros are looked up by a key that carries all indexes of an element, so neighbours must
// not share one.
TEST(BBW202009, AnElementOfAFieldOfSeveralIndexesIsKeyedByEachIndexAndKeepsItsTypedZero) {
  PtBase base;
  ORMIKBBW202009 r(&base);
  // Fichte, Ertragsklasse "II.", Altersklasse "41 - 60".
  EXPECT_EQ(r.FieldKey(&r.m_FlaecheBaumart[2][1][3]), "m_FlaecheBaumart[2][1][3]");
  EXPECT_EQ(r.FieldKey(&r.m_FlaecheBaumart[3][2][10]), "m_FlaecheBaumart[3][2][10]");
  EXPECT_EQ(r.FieldKey(&r.m_WerteNutzung[6][3]), "m_WerteNutzung[6][3]");
  EXPECT_EQ(r.FieldKey(&r.m_FlaecheKultur[28]), "m_FlaecheKultur[28]");
  r.SetGetippteNullFlag(&r.m_FlaecheBaumart[2][1][3], true);
  // Set by address and read by name: both ways have to arrive at the same key.
  EXPECT_TRUE(r.GetGetippteNullFlag("m_FlaecheBaumart[2][1][3]"));
  EXPECT_FALSE(r.GetGetippteNullFlag(&r.m_FlaecheBaumart[2][1][4]));
  // The same position with its first two indexes swapped, which a key that mixed up the dimensions
  // would confuse with the marked element.
  EXPECT_FALSE(r.GetGetippteNullFlag(&r.m_FlaecheBaumart[1][2][3]));
}

TEST(BBW202009, BerechnenSumsTheInputsOfEachTotalAndCountsItself) {
  PtBase base;
  ORMIKBBW202009 r(&base);
  // Elements 0 and 1 go into the Eigentumsfläche (1.5 + 2.25 = 3.75), elements 2 and 3 into the
  // Besatzkapitalfläche (4 + 0.01 = 4.01). The amounts differ so that an element added to the
  // wrong total shows up.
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
  // The counter is static and other records may already have raised it, so only the difference is
  // checked.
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
    // A single blank and an empty string are different results: index 0 of a Land without a name
    // gives " ", while an index with no entry, as in 10/5, 2/-1 and 5/1, gives "".
    const char* name;
  } faelle[] = {{1, 3, "Tübingen"},     {2, 0, "Oberbayern"},  {2, 6, "Schwaben"}, {7, 1, "Gießen"},
                {9, 3, "Weser-Ems"},    {10, 1, "Köln"},       {13, 2, "Leipzig"}, {14, 0, "Dessau"},
                {0, 0, " "},            {3, 0, " "},           {16, 0, " "},       {17, 0, " "},
                {-1, 0, " "},           {10, 5, ""},           {2, -1, ""},        {5, 1, ""}};
  for (const Fall& f : faelle) {
    r.m_Bundesland = f.land;
    r.m_Regierungsbezirk = f.bezirk;
    // A fresh string for each case, so that the name of the previous one cannot satisfy the check.
    PtString name;
    r.GetRegierungsbezirk(name);
    EXPECT_EQ(name, f.name) << f.land << "/" << f.bezirk;
  }
  // The per-Land tables have a row per Regierungsbezirk of the list, in its order.
  for (int land = 1; land <= Bundeslaender::Anzahl; ++land) {
    const LandTabellensatz* satz = LandTabellensatzFuer(PtDate(2010, 3, 15), land);
    // Has to stop the test on failure, because satz is dereferenced below.
    ASSERT_NE(satz, nullptr) << Bundeslaender::GetName(land);
    auto liste = RegierungsbezirkeDesLandes(land);
    if (liste.empty()) {
      // A Land with an empty list still has one row in its table.
      EXPECT_EQ(satz->m_Regierungsbezirke.size(), 1u) << Bundeslaender::GetName(land);
      continue;
    }
    // The sizes must agree before the loop indexes both lists with the same i.
    ASSERT_EQ(satz->m_Regierungsbezirke.size(), liste.size()) << Bundeslaender::GetName(land);
    for (size_t i = 0; i < liste.size(); ++i) EXPECT_STREQ(satz->m_Regierungsbezirke[i], liste[i]);
  }
}

namespace {
// The result fields of the valuation, each element.
std::vector<const void*> Ergebnisfelder(const ORMIKBBW202009& r) {
  // The addresses themselves identify the fields for IsNichtBekannt and FieldKey, so they are
  // valid only as long as r lives. The loops below bind by reference for the same reason: a copy
  // would yield the address of a loop variable.
  std::vector<const void*> f = {&r.m_SummeStandarddeckungsbeitraege, &r.m_DurchschnittlicherStandarddeckungsbeitrag,
                                &r.m_PachtpreisAnlage14, &r.m_Betriebsform, &r.m_Betriebsgroesse,
                                &r.m_SummeWirtschaftswerte, &r.m_MindestwertPachtpreis,
                                &r.m_MindestwertBesatzkapital, &r.m_MindestwertPachtpreisBesatzkapital};
  for (auto& u : r.m_WerteNutzung)
    for (const double& w : u) f.push_back(&w);
  for (const double& w : r.m_WerteAbbauGeringstland) f.push_back(&w);
  for (const double& w : r.m_MindestwertGartenbauSonder) f.push_back(&w);
  return f;
}
}  // namespace

// The stages build on one record: each changes some input and calculates again, so their order
// matters.
TEST(BBW202009, BerechnenWritesTheValuationOfTheStichtagAndKeepsItsSteps) {
  PtBase base;
  ORMIKBBW202009 r(&base);
  // Oberbayern: 10 ha Weichweizen (598 €/ha) and 2 ha Fichte "II." (75 €/ha); the Betriebsform is not known here.
  r.m_Bundesland = 2;
  r.m_Regierungsbezirk = 0;
  r.m_FlaecheKultur[0] = 10;
  r.m_FlaecheLandwirtschaft[0] = r.m_FlaecheLandwirtschaft[2] = 10;
  r.m_FlaecheForst[0] = 2;
  r.m_FlaecheBaumart[2][1][0] = 2;
  r.m_VerbindlichkeitenNutzung[1] = 10000;  // more than the forest's 5,40 × 2 × 18,6 = 200,88
  r.Berechnen(PtDate(2010, 3, 15));
  // 10 ha × 598 = 5 980; the forest adds nothing here. Divided by the 10 ha this gives the average
  // of 598 below.
  EXPECT_DOUBLE_EQ(r.m_SummeStandarddeckungsbeitraege, 5980.0);
  EXPECT_DOUBLE_EQ(r.m_DurchschnittlicherStandarddeckungsbeitrag, 598.0);
  EXPECT_EQ(r.m_Betriebsgroesse, 0);
  // A 0 can be a result or a placeholder for a missing one; only the flag tells them apart.
  EXPECT_FALSE(r.IsNichtBekannt(&r.m_Betriebsgroesse));
  EXPECT_TRUE(r.IsNichtBekannt(&r.m_Betriebsform));
  EXPECT_TRUE(r.IsNichtBekannt(&r.m_PachtpreisAnlage14));
  for (const double& w : r.m_WerteNutzung[0]) EXPECT_TRUE(r.IsNichtBekannt(&w));
  // The agricultural use is not known, and one such part makes the whole sum not known, although
  // the forest's values are still calculated.
  EXPECT_TRUE(r.IsNichtBekannt(&r.m_SummeWirtschaftswerte));
  // 2 ha × 75 × 18,6 = 2 790.
  EXPECT_DOUBLE_EQ(r.m_WerteNutzung[1][0], 2790.0);
  // 200,88 less the 10 000 of liabilities would be negative; the value stops at 0 and counts as
  // known.
  EXPECT_EQ(r.m_WerteNutzung[1][3], 0.0);
  EXPECT_FALSE(r.IsNichtBekannt(&r.m_WerteNutzung[1][3]));
  // The steps are the figures the fields hold.
  const Wirtschaftsteil2009::Ergebnisse& s = r.GetWirtschaftsteilSchritte();
  ASSERT_EQ(s.deckungsbeitraege.size(), 1u);
  EXPECT_EQ(s.deckungsbeitraege[0].satz, 598);
  // Compared exactly, since field and step must hold the same figure.
  EXPECT_EQ(s.nutzungen[1].reingewinn, r.m_WerteNutzung[1][0]);
  EXPECT_EQ(s.nutzungen[1].pachtpreis, r.m_WerteNutzung[1][1]);

  // A second run gives the same record; a run with less input leaves nothing of the first.
  std::string einmal = r.EncodeFields();
  r.Berechnen(PtDate(2010, 3, 15));
  EXPECT_EQ(r.EncodeFields(), einmal);
  r.m_FlaecheKultur[0] = 0;
  r.m_FlaecheLandwirtschaft[0] = r.m_FlaecheLandwirtschaft[2] = 0;
  r.Berechnen(PtDate(2010, 3, 15));
  EXPECT_EQ(r.m_SummeStandarddeckungsbeitraege, 0.0);
  // Without agricultural area the use is a known 0 instead of not known, so the sum below can be
  // formed again: 0 + 2 790.
  EXPECT_FALSE(r.IsNichtBekannt(&r.m_WerteNutzung[0][0]));
  EXPECT_DOUBLE_EQ(r.m_SummeWirtschaftswerte, 2790.0);

  // Without a Stichtag no law holds, and every result is not known; before 2009 the same.
  for (PtDate ohne : {PtDate(), PtDate(2008, 12, 31)}) {
    r.Berechnen(ohne);
    for (const void* f : Ergebnisfelder(r)) EXPECT_TRUE(r.IsNichtBekannt(f)) << r.FieldKey(f);
    // The run before left 2 790 here, so this shows that the old figure is cleared as well as
    // flagged.
    EXPECT_EQ(r.m_WerteNutzung[1][0], 0.0);
    EXPECT_FALSE(r.GetWirtschaftsteilSchritte().bewertet);
  }
}
