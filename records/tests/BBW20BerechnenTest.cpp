#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ptdb/PtBase.h"
#include "records/Abhaengigkeiten.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/Grundstueckscodes.h"
#include "records/LandUndForstBis2008Listen.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20b.h"
#include "records/ORMIKGebaeude.h"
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

// The same farm for the dwellings, its rent rows empty and its property bebaut unless a test says otherwise, with an
// asset item.
class BBW20Wohnteil : public BBW20Berechnen {
 protected:
  void SetUp() override {
    BBW20Berechnen::SetUp();
    hof->m_Bebauung = Bebauung::Bebaut;
    for (ORMIKBBW20b* b : {&hof->m_objWohnteil, blatt})
      for (long i = 0; i < b->m_setRaum.GetNum(); ++i)
        for (ORMIKMietermittlung& m : b->m_setRaum.At(i)->m_objMietermittlung) m.m_UeblicheMiete = 0;
    posten = new ERBVermoegensgegenstand(&base);
    hof->m_setVermoegensgegenstand.Append(posten);
  }
  void Zeilen(ORMIKBBW20b& b, int n) {
    for (int i = 0; i < n; ++i) b.m_setRaum.Append(new ORMIKRaum(&base));
  }
  static void Miete(ORMIKBBW20b& b, long zeile, double ueblich, double vereinbart = 0) {
    ORMIKMietermittlung& m = b.m_setRaum.At(zeile)->m_objMietermittlung[0];
    m.m_UeblicheMiete = ueblich;
    m.m_VereinbarteMiete = vereinbart;
  }
  // A part completed on the date, with land of that Bodenrichtwert and area.
  static void Teil(ORMIKBBW20b& b, int teil, const PtDate& fertig, double richtwert, double flaeche) {
    b.m_Bezugsfertigkeit[teil] = fertig;
    b.m_Bodenrichtwert[teil] = richtwert;
    b.m_Grundstuecksflaeche[teil] = flaeche;
  }
  ORMIKBBW20b& Eigenes() { return hof->m_objWohnteil; }

  ERBVermoegensgegenstand* posten = nullptr;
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

TEST_F(BBW20Berechnen, WithoutAStichtagEveryValueIsNotKnownWithTheReason) {
  hof->m_Bebauung = Bebauung::Bebaut;
  hof->m_Grundbesitzwert = hof->m_WertBetriebsteil = 123;
  hof->m_objWohnteil.m_Wert[0] = blatt->m_Wert[1] = 45;
  hof->m_objWohnteil.m_Bezugsfertigkeit[0] = PtDate(1990, 1, 1);
  hof->Berechnen(PtDate());
  for (const double* f : {&hof->m_Grundbesitzwert, &hof->m_WertWohnteil, &hof->m_WertBetriebswohnungen,
                          &hof->m_WertBetriebsteil, &hof->m_ErbbaurechtGrundbesitzwert[1]}) {
    EXPECT_EQ(*f, 0.0);
    EXPECT_TRUE(hof->IsNichtBekannt(f));
  }
  for (ORMIKBBW20b* b : {&hof->m_objWohnteil, blatt})
    for (const double* f : {&b->m_Wert[0], &b->m_Wert[1], &b->m_Ausgangswert[0], &b->m_Bodenwert[1]}) {
      EXPECT_EQ(*f, 0.0);
      EXPECT_TRUE(b->IsNichtBekannt(f));
    }
  EXPECT_TRUE(hof->m_objWohnteil.IsNichtBekannt(&hof->m_objWohnteil.m_JahreSeitBezugsfertigkeit[0]));
  EXPECT_FALSE(hof->GetGrundbesitzSchritte().rechtsdatum);
  EXPECT_TRUE(hof->IsVermoegenswertNichtBekannt());
  EXPECT_NE(std::string(hof->GetBetriebsteilSchritte().grund).find("keinen Stichtag"), std::string::npos);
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

// The dwellings: the parts of every Grundstück by § 143 with §§ 146, 148 and 149 BewG, the Erbbaurecht split, the
// Grundbesitzwert (§ 144) and the asset item (§ 139); each worked case by hand.
// § 146: 1 500 a month, 18 000 a year × 12,5 = 225 000; 20 completed years since 1.1.1988 × 0,5 % = 10 %: 202 500.
// A one-family house (bauliche Verbindung Nein, Wohnzwecke Ja, not more than two dwellings) adds 20 %: 243 000.
// Tied to the Hofstelle: the land (Bodenrichtwert 100 on 1 000 m², 150 m² built) counts 750 m²: 75 000 less 20 %
// = 60 000, below; the value less 15 %: 206 550. Without the surcharge and the tie: 202 500, the land 80 000.
TEST_F(BBW20Wohnteil, TheWohnteilByItsErtragswertWithAndWithoutSurchargeAndTie) {
  Miete(Eigenes(), 0, 1000);
  Miete(Eigenes(), 4, 500);
  Teil(Eigenes(), 0, PtDate(1988, 1, 1), 100, 1000);
  Eigenes().m_BebauteFlaeche[0] = 150;
  struct Fall {
    bool zuschlag, verbunden;
    double ertragswert, bodenwert, vorAbschlag, wert;
  } faelle[] = {{true, true, 243000, 60000, 243000, 206550}, {false, false, 202500, 80000, 202500, 202500}};
  for (const Fall& f : faelle) {
    Eigenes().m_BaulicheVerbindung[0] = f.zuschlag ? JaNein::Nein : 0;
    Eigenes().m_Wohnzwecke[0] = JaNein::Ja;
    Eigenes().m_MehrAls2Wohnungen[0] = JaNein::Nein;
    Eigenes().m_RaeumlicheVerbindung[0] = f.verbunden ? JaNein::Ja : JaNein::Nein;
    hof->Berechnen(d2008);
    std::string wo = f.zuschlag ? "with" : "without";
    ORMIKBBW20b& o = Eigenes();
    EXPECT_DOUBLE_EQ(o.GetAvgJahresmiete(0), 18000) << wo;
    EXPECT_DOUBLE_EQ(o.m_Ausgangswert[0], 225000) << wo;
    EXPECT_EQ(o.m_JahreSeitBezugsfertigkeit[0], 20) << wo;
    EXPECT_DOUBLE_EQ(o.m_AlterswertminderungProzent[0], 10) << wo;
    EXPECT_DOUBLE_EQ(o.m_Alterswertminderung[0], 22500) << wo;
    EXPECT_DOUBLE_EQ(o.m_GekuerzterAusgangswert[0], 202500) << wo;
    EXPECT_DOUBLE_EQ(o.m_Ertragswert[0], f.ertragswert) << wo;
    EXPECT_DOUBLE_EQ(o.m_Bodenwert[0], f.bodenwert) << wo;
    EXPECT_DOUBLE_EQ(o.m_WertVorAbschlag[0], f.vorAbschlag) << wo;
    EXPECT_DOUBLE_EQ(o.m_Wert[0], f.wert) << wo;
    EXPECT_DOUBLE_EQ(hof->m_WertWohnteil, f.wert) << wo;
    EXPECT_DOUBLE_EQ(hof->m_ErbbaurechtGrundbesitzwert[0], f.wert) << wo << ": the part's own value without a split";
    EXPECT_DOUBLE_EQ(hof->m_WertBetriebswohnungen, 0) << wo << ": a part without anything counts nothing";
    EXPECT_FALSE(hof->IsNichtBekannt(&hof->m_WertBetriebswohnungen)) << wo;
    const Wohnteil2008::Ergebnisse& s = o.GetTeilSchritte(0);
    EXPECT_DOUBLE_EQ(*s.jahresmiete, 18000) << wo;
    EXPECT_DOUBLE_EQ(s.flaeche, f.verbunden ? 750 : 1000) << wo;
    EXPECT_DOUBLE_EQ(*s.wert, o.m_Wert[0]) << wo << ": the steps are the fields' figures";
  }
  // A land value above the Ertragswert counts (§ 146 Abs. 6): 400 × 1 000 less 20 % = 320 000.
  Eigenes().m_Bodenrichtwert[0] = 400;
  hof->Berechnen(d2008);
  EXPECT_DOUBLE_EQ(Eigenes().m_WertVorAbschlag[0], 320000);
  EXPECT_DOUBLE_EQ(hof->m_WertWohnteil, 320000);
  // A rent without a date of completion has no age: not known, and with it the Wohnteil.
  Eigenes().m_Bezugsfertigkeit[0] = PtDate();
  hof->Berechnen(d2008);
  EXPECT_TRUE(Eigenes().IsNichtBekannt(&Eigenes().m_Wert[0]));
  EXPECT_TRUE(hof->IsNichtBekannt(&hof->m_WertWohnteil));
  EXPECT_TRUE(hof->IsNichtBekannt(&hof->m_Grundbesitzwert));
}

// Every Grundstück's parts are summed: the own Wohnteil 150 000 (1 000 a month, completed this year), a sheet's
// Wohnteil 75 000 and its Betriebswohnungen 300 a month: 45 000; a second sheet empty.
TEST_F(BBW20Wohnteil, TwoSheetsEachPartSummedIntoItsValue) {
  auto* zweites = new ORMIKBBW20b(&base);
  Zeilen(*zweites, 8);
  hof->m_setEinlageblaetter.Append(zweites);
  Miete(Eigenes(), 0, 1000);
  Teil(Eigenes(), 0, PtDate(2008, 1, 1), 0, 0);
  Miete(*blatt, 0, 500);  // rows 1 to 4 of a sheet are its Wohnteil from 2007
  Teil(*blatt, 0, PtDate(2008, 1, 1), 0, 0);
  Miete(*blatt, 5, 300);
  Teil(*blatt, 1, PtDate(2008, 1, 1), 0, 0);
  hof->Berechnen(d2008);
  EXPECT_DOUBLE_EQ(blatt->m_Wert[0], 75000);
  EXPECT_DOUBLE_EQ(blatt->m_Wert[1], 45000);
  EXPECT_DOUBLE_EQ(hof->m_WertWohnteil, 225000);
  EXPECT_DOUBLE_EQ(hof->m_WertBetriebswohnungen, 45000);
  EXPECT_DOUBLE_EQ(hof->m_Grundbesitzwert, 270000 + hof->m_WertBetriebsteil);
}

// § 149: 1 000 a month after completion, 150 000 without age; the land 50 × 1 000 less 20 % = 40 000; half the
// costs incurred: 80 % × 150 000 × 50 % = 60 000, with the land 100 000, below the 150 000 after completion.
TEST_F(BBW20Wohnteil, InBebauungByTheDegreeOfCompletion) {
  hof->m_Bebauung = Bebauung::InBebauung;
  Eigenes().m_InBebauung = 1;
  Eigenes().m_InBebauungBetrag1[0] = 100000;
  Eigenes().m_InBebauungBetrag2[0] = 200000;
  Miete(Eigenes(), 0, 1000);
  Teil(Eigenes(), 0, PtDate(), 50, 1000);
  hof->Berechnen(d2008);
  ORMIKBBW20b& o = Eigenes();
  EXPECT_DOUBLE_EQ(o.m_Fertigstellungsgrad[0], 50);
  EXPECT_DOUBLE_EQ(o.m_Bodenwert[0], 40000);
  EXPECT_DOUBLE_EQ(o.m_Ertragswert[0], 150000);
  EXPECT_DOUBLE_EQ(o.m_WertVorAbschlag[0], 150000);
  EXPECT_DOUBLE_EQ(o.m_Wert[0], 60000);
  EXPECT_DOUBLE_EQ(o.m_AnzusetzenderWert[0], 100000);
  EXPECT_DOUBLE_EQ(hof->m_WertWohnteil, 100000);
  // Without total costs the degree is not known, and with it the value.
  o.m_InBebauungBetrag2[0] = 0;
  hof->Berechnen(d2008);
  EXPECT_TRUE(hof->IsNichtBekannt(&hof->m_WertWohnteil));
}

// From 2007 (§ 148 Abs. 3 and 4): the Wohnteil's Ertragswert 150 000 (1 000 a month, no age, no land) is the
// Gesamtwert; its Gebäudewert 80 % = 120 000 falls to the Erbbaurecht by the share of the remaining term (counting
// its end day), the rest of the Gebäudewert and the land value 30 000 to the burdened land.
TEST_F(BBW20Wohnteil, TheErbbaurechtSplitByTheRemainingTermAndTheClaim) {
  hof->m_Bebauung = Bebauung::Anderes;
  Miete(Eigenes(), 0, 1000);
  Teil(Eigenes(), 0, PtDate(2008, 1, 1), 0, 0);
  ORMIKErbbaurecht& recht = hof->m_objErbbaurecht;
  struct Fall {
    uint32_t entschaedigung;
    double prozent;
    PtDate ende;
    int jahre;  // -99: no term is asked
    double anteil;
  } faelle[] = {
      {JaNein::Nein, 0, PtDate(2045, 6, 29), 37, 90}, {JaNein::Nein, 0, PtDate(2048, 6, 29), 40, 100},
      {JaNein::Nein, 0, PtDate(2009, 1, 1), 0, 0},    {JaNein::Nein, 0, PtDate(2006, 6, 29), -2, 0},
      {JaNein::Ja, 30, PtDate(2045, 6, 29), 37, 30},  {JaNein::Ja, 0, PtDate(2045, 6, 29), 37, 100},
      {0, 0, PtDate(2045, 6, 29), 37, 90},  // unanswered as Nein
  };
  for (uint32_t fall : {Sonderfall::Erbbaurecht, Sonderfall::ErbbaurechtBelastet}) {
    Eigenes().m_Sonderfall = fall;
    const bool erbbaurecht = fall == Sonderfall::Erbbaurecht;
    for (const Fall& f : faelle) {
      recht.m_Entschaedigung = f.entschaedigung;
      recht.m_AnteilProzent = f.prozent;
      recht.m_Ende = f.ende;
      hof->Berechnen(d2008);
      std::string wo = std::to_string(fall) + " " + f.ende.ToString() + " " + std::to_string(f.entschaedigung);
      const BewertungsschritteBis2008::ErbbaurechtTeil& s = hof->GetGrundbesitzSchritte().erbbaurecht[0];
      EXPECT_EQ(*s.restlaufzeit, f.jahre) << wo;
      EXPECT_DOUBLE_EQ(*s.anteil, f.anteil) << wo;
      EXPECT_DOUBLE_EQ(*s.gebaeudewert, 120000) << wo;
      const double wert = erbbaurecht ? 1200 * f.anteil : 30000 + 1200 * (100 - f.anteil);
      EXPECT_DOUBLE_EQ(hof->m_WertWohnteil, wert) << wo;
      EXPECT_DOUBLE_EQ(hof->m_ErbbaurechtGrundbesitzwert[0], wert) << wo;
      EXPECT_DOUBLE_EQ(hof->m_ErbbaurechtAnteilErtragswert[0], erbbaurecht ? 120000 : 150000) << wo;
    }
  }
  // Without the end of the right and without a claim the share is not known.
  recht.m_Entschaedigung = JaNein::Nein;
  recht.m_Ende = PtDate();
  hof->Berechnen(d2008);
  EXPECT_TRUE(hof->IsNichtBekannt(&hof->m_WertWohnteil));
  // A building on land of others falls whole to its owner (§ 148a Abs. 1 Satz 2).
  Eigenes().m_Sonderfall = Sonderfall::FremderGrund;
  hof->Berechnen(d2008);
  EXPECT_DOUBLE_EQ(hof->m_WertWohnteil, 120000);
  // A special case outside the table values nothing.
  Eigenes().m_Sonderfall = 12345;
  hof->Berechnen(d2008);
  EXPECT_DOUBLE_EQ(hof->m_WertWohnteil, 0);
  EXPECT_FALSE(hof->IsNichtBekannt(&hof->m_WertWohnteil));
}

// Before 2007 (§ 148 in its form until 2006): the burdened land is worth 18,6 times the Erbbauzins of 1 000 =
// 18 600, the Erbbaurecht the Wohnteil's 150 000 less that: 131 400.
TEST_F(BBW20Wohnteil, BeforeTwoThousandSevenTheErbbauzinsDecides) {
  hof->m_Bebauung = Bebauung::Anderes;
  Miete(Eigenes(), 0, 1000);
  Teil(Eigenes(), 0, PtDate(2006, 1, 1), 0, 0);
  Eigenes().m_Erbbauzins = 1000;
  Eigenes().m_Sonderfall = Sonderfall::Erbbaurecht;
  hof->Berechnen(d2006);
  EXPECT_DOUBLE_EQ(Eigenes().m_Wert[0], 150000);
  EXPECT_DOUBLE_EQ(hof->m_WertWohnteil, 131400);
  EXPECT_DOUBLE_EQ(hof->m_ErbbaurechtErtragswert[0], 18600);
  EXPECT_DOUBLE_EQ(hof->m_WertBetriebswohnungen, 0);
  Eigenes().m_Sonderfall = Sonderfall::ErbbaurechtBelastet;
  hof->Berechnen(d2006);
  EXPECT_DOUBLE_EQ(hof->m_WertWohnteil, 18600);
  EXPECT_DOUBLE_EQ(hof->m_WertBetriebswohnungen, 0) << "the Erbbauzins counts once";
}

// The rent rule of the Stichtag: 1 000 usual against 1 300 agreed count the agreed rent before 2007 (it is not
// below the usual one by more than 20 %) and the usual one from 2007 (above it by more than 20 %); the same rule as a
// building of the real estate, on the same rows.
TEST_F(BBW20Wohnteil, TheRentRuleAndTheRoundingOfTheStichtag) {
  Miete(Eigenes(), 0, 1000, 1300);
  Miete(Eigenes(), 1, 200, 100);  // the usual rent in both
  auto* haus = new ORMIKGebaeude(&base);
  for (long i : {0, 1}) {
    auto* raum = new ORMIKRaum(&base);
    const ORMIKMietermittlung& m = Eigenes().m_setRaum.At(i)->m_objMietermittlung[0];
    raum->m_objMietermittlung[0].m_UeblicheMiete = m.m_UeblicheMiete;
    raum->m_objMietermittlung[0].m_VereinbarteMiete = m.m_VereinbarteMiete;
    haus->m_setRaum.Append(raum);
  }
  struct Fall {
    PtDate stichtag;
    double jahresmiete;
  } faelle[] = {{d2006, 12 * 1500}, {d2007, 12 * 1200}};
  hof->m_GrundbesitzwertManuell = 123456.78;
  hof->m_AnteilZaehler = 1;
  hof->m_AnteilNenner = 3;
  for (const Fall& f : faelle) {
    Abhaengigkeiten::Berechne(*hof, f.stichtag);
    haus->Berechnen(f.stichtag);
    std::string wo = f.stichtag.ToString();
    EXPECT_DOUBLE_EQ(Eigenes().GetAvgJahresmiete(0), f.jahresmiete) << wo;
    EXPECT_DOUBLE_EQ(f.stichtag < d2007 ? haus->GetAvgJahresmiete() : haus->GetAvgJahresmiete2007(), f.jahresmiete)
        << wo;
    // § 139: the record unrounded, the asset item 123 000 / 3.
    EXPECT_DOUBLE_EQ(hof->m_Grundbesitzwert, 123456.78) << wo;
    EXPECT_DOUBLE_EQ(hof->GetGrundbesitzSchritte().abrundung, 500) << wo;
    EXPECT_DOUBLE_EQ(posten->m_Wert, 41000) << wo;
    EXPECT_FALSE(posten->IsNichtBekannt(&posten->m_Wert)) << wo;
  }
  EXPECT_DOUBLE_EQ(Eigenes().GetAvgJahresmiete(2), 0);
  // 0 / 0 is no fraction: the whole counts.
  hof->m_AnteilZaehler = hof->m_AnteilNenner = 0;
  Abhaengigkeiten::Berechne(*hof, d2008);
  EXPECT_DOUBLE_EQ(posten->m_Wert, 123000);
}

// A Grundbesitzwert of the person's own counts whatever the parts are; without it a part not known makes the
// Grundbesitzwert and the asset item "nicht bekannt".
TEST_F(BBW20Wohnteil, TheOwnGrundbesitzwertAndAValueNotKnown) {
  ORMIKNutzungenPacht& hopfen = *hof->m_setNutzungenPacht.At(1);
  hopfen.m_FlaecheVerpachtet = 1;
  hopfen.m_Verpachtung[0] = 1;  // a standard share nobody typed
  hof->m_GrundbesitzwertManuell = 80000;
  Abhaengigkeiten::Berechne(*hof, d2008);
  EXPECT_TRUE(hof->IsNichtBekannt(&hof->m_WertBetriebsteil));
  EXPECT_DOUBLE_EQ(hof->m_Grundbesitzwert, 80000);
  EXPECT_FALSE(hof->IsNichtBekannt(&hof->m_Grundbesitzwert));
  EXPECT_DOUBLE_EQ(posten->m_Wert, 80000);
  hof->m_GrundbesitzwertManuell = 0;
  Abhaengigkeiten::Berechne(*hof, d2008);
  EXPECT_TRUE(hof->IsNichtBekannt(&hof->m_Grundbesitzwert));
  EXPECT_TRUE(posten->IsNichtBekannt(&posten->m_Wert));
  EXPECT_EQ(posten->m_Wert, 0.0);
}

// Land values with a correction: a Richtwert coefficient of 0 divides nothing, a correction outside the table
// counts as none; and a second calculation gives the same record.
TEST_F(BBW20Wohnteil, LandValueCorrectionsAndARecalculationGivesTheSameRecord) {
  Teil(Eigenes(), 1, PtDate(2000, 1, 1), 100, 1000);
  struct Fall {
    uint32_t korrektur;
    double bewertung, richtwert, groesse, bodenwert;
  } faelle[] = {
      {1, 1.25, 1.0, 0, 100000},  // 1,25 × 100 / 1,0 = 125 × 1 000 less 20 %
      {1, 1.25, 0.0, 0, 0},       // no division by 0
      {2, 0, 0, 0.8, 64000},      // 0,8 × 100 × 1 000 less 20 %
      {7, 0, 0, 0.8, 80000},      // outside the table: no correction
  };
  for (const Fall& f : faelle) {
    ORMIKBBW20b& o = Eigenes();
    o.m_Wertkorrektur[1] = f.korrektur;
    o.m_UmrechnungskoeffizientVorhanden[1] = 1;
    o.m_UmrechnungskoeffizientBewertung[1] = f.bewertung;
    o.m_UmrechnungskoeffizientRichtwert[1] = f.richtwert;
    o.m_KorrekturGroesse[1] = f.groesse;
    hof->Berechnen(d2008);
    EXPECT_DOUBLE_EQ(o.m_Bodenwert[1], f.bodenwert) << f.korrektur << " " << f.richtwert;
    EXPECT_DOUBLE_EQ(hof->m_WertBetriebswohnungen, f.bodenwert) << "the land value is the floor without rent";
  }
  Miete(Eigenes(), 6, 700);
  hof->Berechnen(d2008);
  std::string einmal = hof->EncodeFields() + Eigenes().EncodeFields() + blatt->EncodeFields();
  hof->Berechnen(d2008);
  EXPECT_EQ(hof->EncodeFields() + Eigenes().EncodeFields() + blatt->EncodeFields(), einmal);
}
