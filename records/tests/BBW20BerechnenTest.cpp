#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ptdb/PtBase.h"
#include "records/Abhaengigkeiten.h"
#include "records/Grundstueckscodes.h"
#include "records/LandUndForstBis2008Listen.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20b.h"
#include "records/ORMIKNutzungenPacht.h"
#include "records/ORMIKRaum.h"

namespace {

const PtDate d2006{2006, 12, 31};
const PtDate d2007{2007, 1, 1};
const PtDate d2008{2008, 6, 30};

// An agricultural return of the law until 2008 with its use rows, rent rows in its own Grundstück and one sheet;
// row i of each carries the usual rents 100 (i + 1), 10 (i + 1) and i + 1 in its three rent determinations.
class BBW20Berechnen : public ::testing::Test {
 protected:
  void SetUp() override {
    hof = new ORMIKBBW20(&base);
    hof->LegeNutzungenAn();
    Mietzeilen(hof->m_objWohnteil, 9);
    blatt = new ORMIKBBW20b(&base);
    Mietzeilen(*blatt, 8);
    hof->m_setEinlageblaetter.Append(blatt);
  }

  void Mietzeilen(ORMIKBBW20b& b, int n) {
    for (int i = 0; i < n; ++i) {
      auto* raum = new ORMIKRaum(&base);
      for (int k = 0; k < 3; ++k) raum->m_objMietermittlung[k].m_UeblicheMiete = (i + 1) * (k == 0 ? 100 : k == 1 ? 10 : 1);
      b.m_setRaum.Append(raum);
    }
  }

  PtBase base;
  ORMIKBBW20* hof = nullptr;
  ORMIKBBW20b* blatt = nullptr;
};

}  // namespace

TEST(BBW20Recht, TheFamilysLawFrom2007AndTheDateItsValuationsApply) {
  struct Fall {
    PtDate stichtag;
    bool ab2007;
    std::optional<PtDate> rechtsdatum;
  } faelle[] = {
      {d2006, false, d2006},
      {d2007, true, d2007},
      {PtDate(), true, std::nullopt},            // no law without a Stichtag
      {PtDate(2010, 3, 15), true, std::nullopt},  // the family is not opened; never the law of another date
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(ORMIKBBW20::IstRechtAb2007(f.stichtag), f.ab2007) << f.stichtag.ToString();
    EXPECT_EQ(ORMIKBBW20::Rechtsdatum(f.stichtag), f.rechtsdatum) << f.stichtag.ToString();
  }
}

TEST_F(BBW20Berechnen, RentSumsOfEachPartFollowTheLayoutOfTheStichtag) {
  struct Fall {
    PtDate stichtag;
    double wohnteil[2], blatt[2];  // the first column of each part; the others are a tenth and a hundredth of it
  } faelle[] = {
      // before 2007 rows 1 to 3 and 4 and 5 in both; from 2007 rows 1 to 5 and 6 to 9, a sheet 1 to 4 and 5 to 8
      {d2006, {600, 900}, {600, 900}},
      {d2008, {1500, 3000}, {1000, 2600}},
      {PtDate(), {1500, 3000}, {1000, 2600}},
  };
  for (const Fall& f : faelle) {
    hof->Berechnen(f.stichtag);
    for (int teil = 0; teil < 2; ++teil) {
      for (auto [b, want] : {std::pair{&hof->m_objWohnteil, f.wohnteil[teil]}, std::pair{blatt, f.blatt[teil]}}) {
        std::string wo = f.stichtag.ToString() + (b == blatt ? " sheet" : " Wohnteil") + " part " + std::to_string(teil);
        EXPECT_DOUBLE_EQ(b->m_SummeMietermittlung1[teil], want) << wo;
        EXPECT_DOUBLE_EQ(b->m_SummeMietermittlung2[teil], want / 10) << wo;
        EXPECT_DOUBLE_EQ(b->m_SummeMietermittlung3[teil], want / 100) << wo;
      }
    }
  }
  // A Grundstück with fewer rows than its layout sums those it has.
  blatt->m_setRaum.RemoveAt(7);
  blatt->m_setRaum.RemoveAt(6);
  hof->Berechnen(d2008);
  EXPECT_DOUBLE_EQ(blatt->m_SummeMietermittlung1[1], 500 + 600);
}

TEST_F(BBW20Berechnen, DegreeOfCompletionOfEachPartWithTheOwnersKindOfProperty) {
  struct Fall {
    uint32_t bebauung;
    double entstanden, gesamt, grad;
    bool bekannt;
  } faelle[] = {
      {Bebauung::InBebauung, 50000, 200000, 25, true},
      {Bebauung::InBebauung, 300, 200, 100, true},
      {Bebauung::InBebauung, 0, 200000, 0, true},
      {Bebauung::InBebauung, 0, 0, 0, false},  // 0 / 0 is no fraction
      {Bebauung::InBebauung, 100, 0, 0, false},
      {Bebauung::Bebaut, 0, 0, 0, true},  // a finished building has no degree to know
  };
  for (const Fall& f : faelle) {
    hof->m_Bebauung = f.bebauung;
    for (ORMIKBBW20b* b : {&hof->m_objWohnteil, blatt}) {
      b->m_InBebauung = 2;  // only the Betriebswohnungen are being built
      b->m_InBebauungBetrag1[1] = f.entstanden;
      b->m_InBebauungBetrag2[1] = f.gesamt;
    }
    hof->Berechnen(d2008);
    for (ORMIKBBW20b* b : {&hof->m_objWohnteil, blatt}) {
      std::string wo = std::to_string(f.entstanden) + " / " + std::to_string(f.gesamt) + (b == blatt ? " sheet" : "");
      EXPECT_DOUBLE_EQ(b->m_Fertigstellungsgrad[1], f.grad) << wo;
      EXPECT_EQ(b->IsNichtBekannt(&b->m_Fertigstellungsgrad[1]), !f.bekannt) << wo;
      EXPECT_FALSE(b->IsNichtBekannt(&b->m_Fertigstellungsgrad[0])) << wo << ": the Wohnteil is not being built";
    }
  }
}

TEST_F(BBW20Berechnen, ANewReturnsUseRowsComeInTheOrderThePrintoutsReadThem) {
  const int codes[] = {0, 1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  ASSERT_EQ(hof->m_setNutzungenPacht.GetNum(), 17);
  for (int i = 0; i < 17; ++i) {
    ORMIKNutzungenPacht* z = hof->m_setNutzungenPacht.At(i);
    EXPECT_EQ(z->m_Nutzungsart, codes[i]) << i;
    EXPECT_EQ(z->m_Gebiet, i >= 6 && i <= 8 ? 1 : 0) << i;
  }
  hof->LegeNutzungenAn();
  EXPECT_EQ(hof->m_setNutzungenPacht.GetNum(), 17) << "a return with rows keeps them";
}

TEST_F(BBW20Berechnen, AStandardShareCountsWhenTypedAndIsNotKnownOtherwise) {
  ORMIKNutzungenPacht& z = *hof->m_setNutzungenPacht.At(0);
  z.m_FlaecheZupacht = 6;
  z.m_AnteilProzent[1] = 35;
  z.m_AnteilProzent[2] = 0;
  z.SetGetippteNullFlag("m_AnteilProzent[2]", true);
  z.m_AnteilProzentZupacht[0] = 80;
  hof->Berechnen(d2008);
  EXPECT_TRUE(z.IsNichtBekannt(&z.m_AnteilProzent[0])) << "no share was typed: the instructions it rests on are missing";
  EXPECT_FALSE(z.IsNichtBekannt(&z.m_AnteilProzent[1]));
  EXPECT_DOUBLE_EQ(z.m_AnteilProzent[1], 35);
  EXPECT_FALSE(z.IsNichtBekannt(&z.m_AnteilProzent[2])) << "a typed 0 counts";
  EXPECT_TRUE(z.IsNichtBekannt(&z.m_AnteilProzent[3]));
  EXPECT_DOUBLE_EQ(z.m_AnteilProzentZupacht[0], 80);
  // The share typed after the calculation counts from the next one on.
  z.m_AnteilProzent[0] = 20;
  z.Berechnen();
  EXPECT_FALSE(z.IsNichtBekannt(&z.m_AnteilProzent[0]));
  EXPECT_DOUBLE_EQ(z.m_AnteilProzent[0], 20);
}

TEST_F(BBW20Berechnen, OneCalculationCountsOnceAndASecondGivesTheSameRecord) {
  hof->m_Bebauung = Bebauung::InBebauung;
  hof->m_objWohnteil.m_InBebauung = 1;
  hof->m_objWohnteil.m_InBebauungBetrag1[0] = 1000;
  hof->m_objWohnteil.m_InBebauungBetrag2[0] = 4000;
  unsigned long vorher = ORMIKBBW20::Berechnungen();
  hof->Berechnen(d2008);
  EXPECT_EQ(ORMIKBBW20::Berechnungen(), vorher + 1);
  std::string einmal = hof->EncodeFields() + blatt->EncodeFields() + hof->m_setNutzungenPacht.At(0)->EncodeFields();
  hof->Berechnen(d2008);
  EXPECT_EQ(hof->EncodeFields() + blatt->EncodeFields() + hof->m_setNutzungenPacht.At(0)->EncodeFields(), einmal);
  // The print driver and a store reach the same entry.
  Abhaengigkeiten::Berechne(*hof, d2008);
  EXPECT_EQ(ORMIKBBW20::Berechnungen(), vorher + 3);
}

TEST_F(BBW20Berechnen, ItsValuesAreNotKnownWithoutAStichtagAndUntilAnEngineValuesThem) {
  for (const PtDate& stichtag : {PtDate(), d2008}) {
    hof->m_Grundbesitzwert = hof->m_WertBetriebsteil = 123;
    hof->m_objWohnteil.m_Wert[0] = blatt->m_Wert[1] = 45;
    hof->Berechnen(stichtag);
    std::string wo = stichtag.ToString();
    EXPECT_EQ(hof->IsNichtBekannt(&hof->m_WertBetriebsteil), stichtag.IsEmpty()) << wo;
    for (const double* f : {&hof->m_Grundbesitzwert, &hof->m_WertWohnteil, &hof->m_WertBetriebswohnungen,
                            &hof->m_ErbbaurechtGrundbesitzwert[1]}) {
      EXPECT_EQ(*f, 0.0) << wo;
      EXPECT_TRUE(hof->IsNichtBekannt(f)) << wo;
    }
    EXPECT_TRUE(hof->m_objWohnteil.IsNichtBekannt(&hof->m_objWohnteil.m_Wert[0])) << wo;
    EXPECT_TRUE(blatt->IsNichtBekannt(&blatt->m_Wert[1])) << wo;
    EXPECT_EQ(blatt->m_Wert[1], 0.0) << wo;
  }
}

// The Betriebsteil of the record by § 142 BewG: the use rows at their rates, the forest, the lease shares; the
// steps the record keeps are the figures of its fields.
TEST_F(BBW20Berechnen, TheBetriebsteilFromTheUseRowsForestAndLeaseShares) {
  ORMIKNutzungenPacht& hopfen = *hof->m_setNutzungenPacht.At(1);
  hopfen.m_FlaecheSelbstbewirtschaftet = 2;  // 2 × 57 × 100 = 11 400
  ORMIKNutzungenPacht& land = *hof->m_setNutzungenPacht.At(0);
  land.m_EMZSelbstbewirtschaftet = 10000;  // 3 500
  hof->m_FlaecheFichteUeber100 = 10;       // 20 000
  ORMIKNutzungenPacht& trauben2 = *hof->m_setNutzungenPacht.At(6);
  trauben2.m_FlaecheSelbstbewirtschaftet = 0.5;  // the second block in Franken: 0,5 × 36 × 100 = 1 800
  hof->m_Weinbaugebiet = 8;
  hof->m_Weinbaugebiet2 = 3;
  hof->Berechnen(d2008);
  EXPECT_FALSE(hof->IsNichtBekannt(&hof->m_WertBetriebsteil));
  EXPECT_DOUBLE_EQ(hof->m_WertBetriebsteil, 11400 + 3500 + 20000 + 1800);
  const Betriebsteil2008::Ergebnisse& s = hof->GetBetriebsteilSchritte();
  EXPECT_DOUBLE_EQ(*s.wert, hof->m_WertBetriebsteil);
  EXPECT_DOUBLE_EQ(*s.landwirtschaftlich, 14900);
  EXPECT_DOUBLE_EQ(*s.weinbaulich, 1800);
  EXPECT_EQ(s.nutzungen[6].weinbaugebiet, 3);
  EXPECT_DOUBLE_EQ(*s.forstwirtschaftlich, 20000);
  EXPECT_DOUBLE_EQ(hof->BerechneErtragswertNutzung(&hopfen, 57), 11400);
  EXPECT_DOUBLE_EQ(hof->BerechneErtragswertNutzung(&land, 0.35), 3500);
  EXPECT_DOUBLE_EQ(hof->BerechneErtragswertNutzung(nullptr, 57), 0);

  // 1 ha leased out with the Wirtschaftsgebäude marked: without a typed share its standard share is needed, which
  // is not known, and with it the row and the Betriebsteil.
  hopfen.m_FlaecheVerpachtet = 1;
  hopfen.m_Verpachtung[1] = 1;
  hof->Berechnen(d2008);
  EXPECT_TRUE(hof->IsNichtBekannt(&hof->m_WertBetriebsteil));
  EXPECT_EQ(hof->m_WertBetriebsteil, 0.0);
  EXPECT_FALSE(hof->GetBetriebsteilSchritte().nutzungen[1].summe);
  EXPECT_TRUE(hof->GetBetriebsteilSchritte().nutzungen[1].verpachtet.standardanteil[1]);
  // 30 % typed for the leased-out areas: 1 × 30 × 57 = 1 710 more.
  hopfen.m_AnteilProzentVerpachtung[1] = 30;
  hof->Berechnen(d2008);
  EXPECT_FALSE(hof->IsNichtBekannt(&hof->m_WertBetriebsteil));
  EXPECT_DOUBLE_EQ(hof->m_WertBetriebsteil, 11400 + 1710 + 3500 + 20000 + 1800);
  EXPECT_DOUBLE_EQ(hof->BerechneErtragswertNutzung(&hopfen, 57), 13110);

  // § 142 Abs. 3: the Einzelertragswert of the whole Betriebsteil.
  hof->m_Betriebswert = JaNein::Ja;
  hof->m_EinzelertragswertBetriebsteil = 50000;
  hof->Berechnen(d2008);
  EXPECT_DOUBLE_EQ(hof->m_WertBetriebsteil, 50000);
  hof->m_Betriebswert = JaNein::Nein;
  hof->Berechnen(d2008);
  EXPECT_DOUBLE_EQ(hof->m_WertBetriebsteil, 38410);
}

// The law until 2006 and from 2007 values the Betriebsteil alike; without a Stichtag it is not known, with the
// reason, and the use-row value is 0.
TEST_F(BBW20Berechnen, TheBetriebsteilByTheLawOfTheStichtag) {
  hof->m_setNutzungenPacht.At(2)->m_FlaecheIntensivnutzung = 0.5;
  hof->m_setNutzungenPacht.At(2)->m_EMZZupacht = 2000;  // Spargel: 3 800 − 700
  hof->m_FlaecheGeringstland = 1;                        // 26
  for (const PtDate& stichtag : {d2006, d2007}) {
    hof->Berechnen(stichtag);
    EXPECT_DOUBLE_EQ(hof->m_WertBetriebsteil, 3126) << stichtag.ToString();
    EXPECT_EQ(hof->GetBetriebsteilSchritte().grund, nullptr);
  }
  hof->Berechnen(PtDate());
  EXPECT_TRUE(hof->IsNichtBekannt(&hof->m_WertBetriebsteil));
  const char* grund = hof->GetBetriebsteilSchritte().grund;
  ASSERT_NE(grund, nullptr);
  EXPECT_NE(std::string(grund).find("keinen Stichtag"), std::string::npos) << grund;
  EXPECT_DOUBLE_EQ(hof->BerechneErtragswertNutzung(hof->m_setNutzungenPacht.At(2), 76), 0);
}

TEST(BBW20Listen, AStoredIndexOutsideItsListReadsAsRowZero) {
  EXPECT_STREQ(Weinbaugebiet(1), "Ahr");
  EXPECT_STREQ(Weinbaugebiet(13), "Württemberg");
  EXPECT_STREQ(NutzungsartText(13), "Obstbau");
  EXPECT_STREQ(NutzungsartText(10),
               "Blumen- und Zierpflanzenbau auf nicht beheizb. Flächen unter Glas und Kunststoffen");
  EXPECT_STREQ(Wirtschaftsgut(3), "Umlaufende Betriebsmittel");
  for (int32_t aussen : {14, -1, 1000}) {
    EXPECT_STREQ(Weinbaugebiet(aussen), "-") << aussen;
    EXPECT_STREQ(NutzungsartText(aussen), "Landwirtschaftliche Nutzung") << aussen;
    EXPECT_STREQ(Wirtschaftsgut(aussen), "Grund und Boden") << aussen;
  }
  struct Fall {
    uint32_t code;
    const char* text;
  } faelle[] = {{Bebauung::Bebaut, "Bebautes Grundstück"},
                {Bebauung::InBebauung, "Grundstück im Zustand der Bebauung"},
                {Bebauung::Anderes, "Anderes Grundstück"},
                {0, ""},
                {Bebauung::Unbebaut, ""},  // the agricultural return has no unbebautes Grundstück
                {17, ""}};
  for (const Fall& f : faelle) EXPECT_STREQ(LandUndForstBebauung(f.code), f.text) << f.code;
}

TEST(BBW20Felder, TypedZerosByTheNamesTheFormsUse) {
  PtBase base;
  auto* hof = new ORMIKBBW20(&base);
  hof->SetGetippteNullFlag("m_BinnenfischereiWert", true);
  EXPECT_TRUE(hof->GetGetippteNullFlag(&hof->m_BinnenfischereiWert));
  auto* blatt = new ORMIKBBW20b(&base);
  blatt->SetGetippteNullFlag(&blatt->m_Bodenrichtwert[1], true);
  EXPECT_TRUE(blatt->GetGetippteNullFlag("m_Bodenrichtwert[1]"));
  EXPECT_FALSE(blatt->GetGetippteNullFlag("m_Bodenrichtwert[0]"));
}
