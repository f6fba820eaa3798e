// The Anlage Betriebsvermögen computed by its operations: sums over the balance lines, the Hinzu- und
// Abrechnungen, the linked properties, participations and shares, and the asset item.
#include <gtest/gtest.h>

#include "ptdb/PtBase.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKAnteileKapG.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGrundstueck.h"
#include "records/ORMIKRaum.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"
#include "records/St12Bilanz.h"

namespace {
const PtDate kAbschluss(2007, 12, 31), kStichtag(2008, 3, 15);

class St12Berechnen : public ::testing::Test {
 protected:
  void SetUp() override { MapSet::ResetCounters(); }
  void TearDown() override {
    EXPECT_EQ(MapSet::AllOutstandingGets(), 0);
    EXPECT_EQ(MapSet::UngetsWithoutGet(), 0);
  }

  ORMIKSt12* NeueSt12() {
    auto* s = new ORMIKSt12(&base);
    s->m_setVermoegensgegenstand.Append(new ERBVermoegensgegenstand(&base));
    return s;
  }

  // An unbebautes Grundstück of 1 000 m² at 100 EUR, computed for the Stichtag: 80 000 after the 20 % of § 145.
  ORMIKBBW2* Unbebaut(double verkehrswert = 0) {
    auto* b = new ORMIKBBW2(&base);
    b->m_Bebauung = 1;
    auto* p = new ORMIKGrundstueck(&base);
    p->m_Grundstuecksflaeche = 1000;
    p->m_Bodenrichtwert = 100;
    b->m_setGrundstueck.Append(p);
    if (verkehrswert != 0) {
      b->m_AnsatzVerkehrswert = 1;
      b->m_Verkehrswert = verkehrswert;
    }
    b->Berechnen(kStichtag);
    return b;
  }

  // An Erbbaurecht with the claim to full compensation, until 2008: 100 m² at 20 EUR a month, 30 years old, + 20 %
  // gives 306 000; the land 500 m² at 100 EUR − 20 % = 40 000; 80 % of 306 000 = 244 800 for the building, whole
  // (§ 148 Abs. 4); rounded down to 244 500.
  ORMIKBBW2* Erbbaurecht() {
    auto* b = new ORMIKBBW2(&base);
    b->m_Bebauung = 4096;
    b->m_Bewertungsverfahren = 1;
    b->m_Sonderfall = 4096;
    b->m_Wohnzwecke = 1;
    b->m_MehrAls2Wohnungen = 16;
    b->m_objErbbaurecht.m_Entschaedigung = 1;
    b->m_objErbbaurecht.m_Ende = PtDate(2020, 6, 1);
    auto* haus = new ORMIKGebaeude(&base);
    haus->m_Form2007 = 1;
    haus->m_Bezugsfertigkeit = PtDate(1978, 1, 1);
    auto* raum = new ORMIKRaum(&base);
    raum->m_AngabeZahl = 100;
    raum->m_objMietermittlung[0].m_AngabeBetrag = 20;
    raum->m_objMietermittlung[0].m_VereinbarteMiete = 2000;
    haus->m_setRaum.Append(raum);
    b->m_setGebaeude.Append(haus);
    auto* p = new ORMIKGrundstueck(&base);
    p->m_Grundstuecksflaeche = 500;
    p->m_Bodenrichtwert = 100;
    b->m_setGrundstueck.Append(p);
    b->Berechnen(kStichtag);
    return b;
  }

  static bool NB(const MapBase& r, const double& f) { return r.IsNichtBekannt(&f); }

  PtBase base;
};
}  // namespace

// Line k (counted from 1 in the order of the form) holds k in the StB column and 100 k in the BewG column.
TEST_F(St12Berechnen, EverySumIsTheSumOfItsSectionsLinesInItsColumn) {
  ORMIKSt12* s = NeueSt12();
  double k = 0;
  for (const St12Bilanz::Zeile& z : St12Bilanz::Zeilen()) {
    ++k;
    if (z.stb) s->*z.stb = k;
    s->*z.bewg = 100 * k;
  }
  ASSERT_EQ(k, 47);
  s->BerechnenS2();
  s->BerechnenS3();
  struct Fall {
    const char* was;
    const double& feld;
    double summe;
  } faelle[] = {
      {"ImmatVG StB", s->m_SummeImmatVGStB, 2 + 3 + 4},
      {"ImmatVG BewG", s->m_SummeImmatVGBewG, 900},
      {"Betriebsgrundstücke", s->m_SummeInlBetriebsgrundstuecke, 100 * (5 + 6 + 7 + 8 + 9 + 10)},
      {"Ausstattung StB", s->m_SummeAusstattungStB, 15 + 16 + 17 + 18 + 19},
      {"Ausstattung BewG", s->m_SummeAusstattungBewG, 8500},
      {"Finanzanlagen StB", s->m_SummeFinanzanlagenStB, 23 + 24},  // 20 to 22 have a BewG value only
      {"Finanzanlagen BewG", s->m_SummeFinanzanlagenBewG, 100 * (20 + 21 + 22 + 23 + 24)},
      {"Vorräte StB", s->m_SummeVorraeteStB, 25 + 26 + 27},
      {"Vorräte BewG", s->m_SummeVorraeteBewG, 7800},
      {"Forderungen StB", s->m_SummeForderungenStB, 28 + 29 + 30 + 31 + 32 + 33},
      {"Forderungen BewG", s->m_SummeForderungenBewG, 18300},
      {"Besitzposten", s->m_SummeBesitzposten, 100 * (36 * 37 / 2)},  // lines 1 to 36
      {"Schuldposten", s->m_SummeSchuldposten, 100 * (37 + 38 + 39 + 40 + 41 + 42 + 43 + 44 + 45 + 46 + 47)},
      {"Zwischenwert", s->m_Zwischenwert, 66600 - 46200},
  };
  for (const Fall& f : faelle) {
    EXPECT_DOUBLE_EQ(f.feld, f.summe) << f.was;
    EXPECT_FALSE(NB(*s, f.feld)) << f.was;
  }
  // A sum runs over the lines: a stale sum field does not count.
  s->m_SummeVorraeteBewG = 1e9;
  s->BerechnenS3();
  EXPECT_DOUBLE_EQ(s->m_SummeBesitzposten, 66600);
}

TEST_F(St12Berechnen, HinzuUndAbrechnungenFromTheBalanceDateToTheStichtag) {
  struct Fall {
    const char* was;
    PtDate abschluss, stichtag;
    double gewinn, besondere, veraeusserung;
    uint16_t manuell;
    double typed;
    double ORMIKSt12::* zeile;
    double zeilenwert;
    int tage;
    double korr, anteilig, summe;
  } faelle[] = {
      {"75 days of 36 000", kAbschluss, kStichtag, 36000, 0, 0, 0, 0, nullptr, 0, 75, 36000, 7500, 7500},
      {"Korr with its three lines", kAbschluss, kStichtag, 30000, 8000, 2000, 0, 0, nullptr, 0, 75, 36000, 7500, 7500},
      {"a loss on disposal adds", kAbschluss, kStichtag, 30000, 0, -6000, 0, 0, nullptr, 0, 75, 36000, 7500, 7500},
      {"equal dates", kStichtag, kStichtag, 36000, 0, 0, 0, 0, &ORMIKSt12::m_Einlagen, 1000, 0, 36000, 0, 0},
      {"both empty", PtDate(), PtDate(), 36000, 0, 0, 0, 0, &ORMIKSt12::m_Einlagen, 1000, 0, 36000, 0, 0},
      {"empty balance date", PtDate(), kStichtag, 36000, 0, 0, 0, 0, &ORMIKSt12::m_Einlagen, 1000, 0, 36000, 0, 1000},
      {"typed pro-rata value kept", kAbschluss, kStichtag, 36000, 0, 0, 1, 5000, nullptr, 0, 75, 36000, 5000, 5000},
      {"Vermögensveränderungen signed", kAbschluss, kStichtag, 0, 0, 0, 0, 0,
       &ORMIKSt12::m_VermoegensveraenderungenAV, -700, 75, 0, 0, -700},
      {"+ Einlagen", kAbschluss, kStichtag, 0, 0, 0, 0, 0, &ORMIKSt12::m_Einlagen, 1000, 75, 0, 0, 1000},
      {"- Entnahmen", kAbschluss, kStichtag, 0, 0, 0, 0, 0, &ORMIKSt12::m_Entnahmen, 1000, 75, 0, 0, -1000},
      {"+ Kapitalerhöhungen", kAbschluss, kStichtag, 0, 0, 0, 0, 0, &ORMIKSt12::m_Kapitalerhoehungen, 1000, 75, 0, 0, 1000},
      {"+ Verdeckte Einlagen", kAbschluss, kStichtag, 0, 0, 0, 0, 0, &ORMIKSt12::m_VerdeckteEinlagen, 1000, 75, 0, 0, 1000},
      {"- Gewinnausschüttungen", kAbschluss, kStichtag, 0, 0, 0, 0, 0, &ORMIKSt12::m_Gewinnausschuettungen, 1000, 75, 0,
       0, -1000},
      {"- Kapitalherabsetzungen", kAbschluss, kStichtag, 0, 0, 0, 0, 0, &ORMIKSt12::m_Kapitalherabsetzungen, 1000, 75, 0,
       0, -1000},
  };
  for (const Fall& f : faelle) {
    ORMIKSt12* s = NeueSt12();
    s->m_FluessigeMittelBewG = 100000;
    s->m_KapitalschuldenBewG = 40000;
    s->m_Abschlusszeitpunkt = f.abschluss;
    s->m_GewinnVerlust = f.gewinn;
    s->m_BesondereAufwendungen = f.besondere;
    s->m_VeraeusserungAnlagevermoegen = f.veraeusserung;
    s->m_KorrGewinnVerlustManuell = f.manuell;
    s->m_KorrGewinnVerlustAnteilig = f.typed;
    if (f.zeile) s->*f.zeile = f.zeilenwert;
    s->Berechnen(f.stichtag);
    EXPECT_DOUBLE_EQ(s->m_KorrGewinnVerlust, f.korr) << f.was;
    EXPECT_DOUBLE_EQ(s->m_KorrGewinnVerlustAnteilig, f.anteilig) << f.was;
    EXPECT_EQ(f.stichtag - f.abschluss, f.tage) << f.was;
    EXPECT_DOUBLE_EQ(s->m_SummeHinzuAbrechnungen, f.summe) << f.was;
    EXPECT_DOUBLE_EQ(s->m_Zwischenwert, 60000) << f.was;
    EXPECT_DOUBLE_EQ(s->m_WertBetriebsvermoegen, 60000 + f.summe) << f.was;
    EXPECT_FALSE(NB(*s, s->m_WertBetriebsvermoegen)) << f.was;
  }
}

// Properties computed by their own valuation feed the lines by kind; one not known makes its line, the sums over it,
// the value and the asset item not known.
TEST_F(St12Berechnen, LinkedPropertiesByKindWithTheirGrundbesitzwert) {
  ORMIKSt12* s = NeueSt12();
  s->m_Abschlusszeitpunkt = kAbschluss;
  s->m_LuFBetriebe = 5000;  // typed, never replaced
  s->m_KapitalschuldenBewG = 10000;
  ORMIKBBW2* niedriger = Unbebaut(60000);
  ORMIKBBW2* hoeher = Unbebaut(90000);
  ASSERT_DOUBLE_EQ(niedriger->m_Grundbesitzwert, 60000) << "a lower claimed Verkehrswert is the value";
  ASSERT_DOUBLE_EQ(hoeher->m_Grundbesitzwert, 80000) << "a higher one is not";
  ORMIKBBW2* erbbaurecht = Erbbaurecht();
  ASSERT_DOUBLE_EQ(erbbaurecht->m_Grundbesitzwert, 244500);
  ORMIKBBW2* bebaut = Unbebaut();
  bebaut->m_Bebauung = 16;
  bebaut->m_Bewertungsverfahren = 16;  // § 147 without the buildings' values
  bebaut->Berechnen(kStichtag);
  ASSERT_TRUE(bebaut->IsVermoegenswertNichtBekannt());
  for (ORMIKBBW2* b : {niedriger, hoeher, erbbaurecht, bebaut}) s->m_setInlBetriebsgrundstuecke.Append(b);

  s->Berechnen(kStichtag);
  EXPECT_DOUBLE_EQ(s->m_LuFBetriebe, 5000);
  EXPECT_DOUBLE_EQ(s->m_UnbebauteGrundstuecke, 140000);
  EXPECT_DOUBLE_EQ(s->m_GrundstueckeImBau, 0);
  EXPECT_DOUBLE_EQ(s->m_Erbbaurecht, 244500);
  EXPECT_DOUBLE_EQ(s->m_GebaeudeFremderGrund, 0);
  EXPECT_TRUE(NB(*s, s->m_BebauteGrundstuecke));
  for (const double* f : {&s->m_UnbebauteGrundstuecke, &s->m_Erbbaurecht})
    EXPECT_FALSE(NB(*s, *f));
  EXPECT_EQ(std::vector<int32_t>(s->m_AnzahlBetriebsgrundstuecke, s->m_AnzahlBetriebsgrundstuecke + 5),
            (std::vector<int32_t>{2, 1, 0, 1, 0}));
  for (const double* f : {&s->m_SummeInlBetriebsgrundstuecke, &s->m_SummeBesitzposten, &s->m_Zwischenwert,
                          &s->m_WertBetriebsvermoegen})
    EXPECT_TRUE(NB(*s, *f));
  EXPECT_FALSE(NB(*s, s->m_SummeSchuldposten));
  EXPECT_FALSE(NB(*s, s->m_SummeHinzuAbrechnungen));
  ERBVermoegensgegenstand* item = s->m_setVermoegensgegenstand.At(0);
  item->Calc();
  EXPECT_TRUE(item->IsNichtBekannt(&item->m_Wert));
  EXPECT_DOUBLE_EQ(item->m_Wert, 0);

  // Unlinked, the property leaves its line; everything is known again and the item carries the value.
  s->m_setInlBetriebsgrundstuecke.RemoveAt(3);
  s->Berechnen(kStichtag);
  EXPECT_DOUBLE_EQ(s->m_BebauteGrundstuecke, 0);
  EXPECT_FALSE(NB(*s, s->m_BebauteGrundstuecke));
  EXPECT_EQ(s->m_AnzahlBetriebsgrundstuecke[1], 0);
  EXPECT_DOUBLE_EQ(s->m_SummeInlBetriebsgrundstuecke, 5000 + 140000 + 244500);
  EXPECT_DOUBLE_EQ(s->m_WertBetriebsvermoegen, 389500 - 10000);
  item->Calc();
  EXPECT_FALSE(item->IsNichtBekannt(&item->m_Wert));
  EXPECT_DOUBLE_EQ(item->m_Wert, 379500);
}

// The kinds of the other lines. Each property keeps the 80 000 of its valuation as unbebaut: the line follows the
// kind alone.
TEST_F(St12Berechnen, FremderGrundImBauAndTheBelasteteGrundstueckFeedTheirLines) {
  ORMIKSt12* s = NeueSt12();
  ORMIKBBW2* fremd = Unbebaut();
  fremd->m_Bebauung = 4096;
  fremd->m_Sonderfall = 16384;
  ORMIKBBW2* belastet = Unbebaut();
  belastet->m_Bebauung = 4096;
  belastet->m_Sonderfall = 8192;
  ORMIKBBW2* alt = Unbebaut();
  alt->m_Sonderfall = 4096;  // left from an earlier kind of property: the property is unbebaut
  ORMIKBBW2* imBau = Unbebaut();
  imBau->m_Bebauung = 256;
  for (ORMIKBBW2* b : {fremd, belastet, alt, imBau}) {
    s->m_setInlBetriebsgrundstuecke.Append(b);
  }
  s->BerechnenInlBetriebsgrundstuecke();
  EXPECT_DOUBLE_EQ(s->m_GebaeudeFremderGrund, 80000);
  EXPECT_DOUBLE_EQ(s->m_BebauteGrundstuecke, 80000);
  EXPECT_DOUBLE_EQ(s->m_UnbebauteGrundstuecke, 80000);
  EXPECT_DOUBLE_EQ(s->m_GrundstueckeImBau, 80000);
  EXPECT_EQ(std::vector<int32_t>(s->m_AnzahlBetriebsgrundstuecke, s->m_AnzahlBetriebsgrundstuecke + 5),
            (std::vector<int32_t>{1, 1, 1, 0, 1}));
}

TEST_F(St12Berechnen, ParticipationsAndSharesByTheirAssetItems) {
  // The participation: 70 000 in the bank less 20 000 debts, balance date on the Stichtag.
  ORMIKSt12* beteiligung = NeueSt12();
  beteiligung->m_FluessigeMittelBewG = 70000;
  beteiligung->m_KapitalschuldenBewG = 20000;
  beteiligung->m_Abschlusszeitpunkt = kStichtag;
  beteiligung->Berechnen(kStichtag);
  beteiligung->m_setVermoegensgegenstand.At(0)->Calc();
  ASSERT_DOUBLE_EQ(beteiligung->m_setVermoegensgegenstand.At(0)->m_Wert, 50000);
  auto* ohnePosten = new ORMIKSt12(&base);

  auto* anteil = new ORMIKSt18(&base);
  auto* anteilPosten = new ERBVermoegensgegenstand(&base);
  anteilPosten->m_Wert = 20000;  // the share's own valuation is not built yet
  anteil->m_setVermoegensgegenstand.Append(anteilPosten);
  auto* anteilOhnePosten = new ORMIKSt18(&base);

  ORMIKSt12* s = NeueSt12();
  s->m_Abschlusszeitpunkt = kStichtag;
  s->Berechnen(kStichtag);
  EXPECT_DOUBLE_EQ(s->m_AnteileKapG, 0) << "no holder of shares: none";

  s->m_setBeteiligungenPersG.Append(beteiligung);
  s->m_setBeteiligungenPersG.Append(ohnePosten);
  s->m_objAnteileKapG = new ORMIKAnteileKapG(&base);
  s->m_objAnteileKapG->m_setSt18.Append(anteil);
  s->m_objAnteileKapG->m_setSt18.Append(anteilOhnePosten);
  s->Berechnen(kStichtag);
  EXPECT_DOUBLE_EQ(s->m_BeteiligungenPersG, 50000);
  EXPECT_DOUBLE_EQ(s->m_AnteileKapG, 20000);
  EXPECT_DOUBLE_EQ(s->m_SummeFinanzanlagenBewG, 70000);
  EXPECT_DOUBLE_EQ(s->m_WertBetriebsvermoegen, 70000);

  anteilPosten->SetNichtBekannt(&anteilPosten->m_Wert, true);
  s->BerechnenAnteileKapG();
  EXPECT_TRUE(NB(*s, s->m_AnteileKapG));
  s->BerechnenS2();
  EXPECT_TRUE(NB(*s, s->m_SummeFinanzanlagenBewG));
  EXPECT_FALSE(NB(*s, s->m_SummeFinanzanlagenStB));
}

// The results are the record's inputs' alone: a second run gives the same, and a stale result flag goes.
TEST_F(St12Berechnen, ResultsAreResetOnEveryRun) {
  ORMIKSt12* s = NeueSt12();
  s->m_Abschlusszeitpunkt = kAbschluss;
  s->m_GewinnVerlust = 36000;
  s->SetNichtBekannt(&s->m_WertBetriebsvermoegen, true);
  s->m_SummeHinzuAbrechnungen = 99;
  s->Berechnen(kStichtag);
  s->Berechnen(kStichtag);
  EXPECT_DOUBLE_EQ(s->m_SummeHinzuAbrechnungen, 7500);
  EXPECT_DOUBLE_EQ(s->m_WertBetriebsvermoegen, 7500);
  EXPECT_FALSE(s->IsVermoegenswertNichtBekannt());
  EXPECT_DOUBLE_EQ(s->GetVermoegenswert(), 7500);
}

// A holds B as a participation, B holds C and a share S: linking A, B, C or S anywhere into A's chain makes a circle;
// so do D, from which S takes its value, and the share T that D holds.
TEST_F(St12Berechnen, SearchForFindsAnnexesAndSharesInTheChainOfParticipations) {
  ORMIKSt12* a = NeueSt12();
  ORMIKSt12* b = NeueSt12();
  ORMIKSt12* c = NeueSt12();
  ORMIKSt12* fremd = NeueSt12();
  auto* s = new ORMIKSt18(&base);
  auto* t = new ORMIKSt18(&base);
  a->m_setBeteiligungenPersG.Append(b);
  b->m_setBeteiligungenPersG.Append(c);
  b->m_objAnteileKapG = new ORMIKAnteileKapG(&base);
  b->m_objAnteileKapG->m_setSt18.Append(s);
  for (const ORMIKSt12* x : {a, b, c}) EXPECT_NE(a->SearchFor(x, nullptr), 0);
  EXPECT_NE(a->SearchFor(nullptr, s), 0);
  EXPECT_EQ(a->SearchFor(fremd, nullptr), 0);
  EXPECT_EQ(a->SearchFor(nullptr, t), 0);
  EXPECT_EQ(c->SearchFor(a, nullptr), 0) << "the chain runs downwards only";
  EXPECT_EQ(a->SearchFor(nullptr, nullptr), 0);
  // S takes its value from D, which holds the share T: D and T stand in A's chain.
  ORMIKSt12* d = NeueSt12();
  d->m_objAnteileKapG = new ORMIKAnteileKapG(&base);
  d->m_objAnteileKapG->m_setSt18.Append(t);
  s->m_objBetriebsvermoegen.Set(d);
  EXPECT_NE(a->SearchFor(d, nullptr), 0);
  EXPECT_NE(a->SearchFor(nullptr, t), 0);
  EXPECT_EQ(a->SearchFor(fremd, nullptr), 0);
  c->m_setBeteiligungenPersG.Append(a);  // a circle already stored ends the walk too
  d->m_setBeteiligungenPersG.Append(a);
  EXPECT_EQ(a->SearchFor(fremd, nullptr), 0);
}
