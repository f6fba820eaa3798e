// The Anlage Anteilsbewertung computed by Berechnen: the Stuttgarter Verfahren from the Vermögen and three
// Wirtschaftsjahre to the gemeiner Wert, the capital it divides by, values not known, the Abschläge whose rates are
// not known, the asset item, and the sale.
#include <gtest/gtest.h>

#include <cmath>

#include "ptdb/PtBase.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKVerkauf.h"

namespace {
class St18Berechnen : public ::testing::Test {
 protected:
  void SetUp() override { MapSet::ResetCounters(); }
  void TearDown() override {
    EXPECT_EQ(MapSet::AllOutstandingGets(), 0);
    EXPECT_EQ(MapSet::UngetsWithoutGet(), 0);
  }

  // The worked case: Nennkapital 100 000 paid in, Wert des BV 500 000, Firmenwert 20 000, Beteiligungen 50 000 less
  // Schulden 10 000; Betriebsergebnisse 60 000, 90 000 and 120 000.
  ORMIKSt18& Fall() {
    auto* s = new ORMIKSt18(&base);
    s->m_setVermoegensgegenstand.Append(new ERBVermoegensgegenstand(&base));
    s->m_Nennkapital = s->m_NennkapitalEingezahlt = 100000;
    s->m_WertBetriebsvermoegen = 500000;
    s->m_GeschaeftsFirmenwert = 20000;
    s->m_BeteiligungenKapG = 50000;
    s->m_SchuldenBeteiligungen = 10000;
    s->m_NennwertBeteiligung = 25000;
    const double ergebnisse[] = {60000, 90000, 120000};
    for (int i = 0; i < 3; ++i) s->m_objWj[i].m_KStEinkommen = ergebnisse[i];
    s->Berechnen();
    return *s;
  }

  PtBase base;
};
}  // namespace

// Vermögen 500 000 − 20 000 − 40 000 = 440 000, Vermögenswert 440; 60 000 × 1 + 90 000 × 2 + 120 000 × 3 = 600 000,
// / 6 = 100 000, Ertragshundertsatz 100; 440 + 5 × 100 = 940, 68 % = 639.2; Zuschlag 40 000 × 100 / 100 000 = 40
// → 679.2, gemeiner Wert 679; without influence 679.2 − 67.92 = 611.28 → 611; 25 000 × 679 / 100 = 169 750.
TEST_F(St18Berechnen, TheWorkedCaseStepByStep) {
  ORMIKSt18& s = Fall();
  EXPECT_DOUBLE_EQ(s.m_BeteiligungenNetto, 40000);
  EXPECT_DOUBLE_EQ(s.m_Vermoegen, 440000);
  EXPECT_DOUBLE_EQ(s.m_NennkapitalMassgeblich, 100000);
  EXPECT_DOUBLE_EQ(s.m_Vermoegenswert, 440);
  EXPECT_DOUBLE_EQ(s.m_objWj[2].m_Zwischensumme, 120000);
  EXPECT_DOUBLE_EQ(s.m_objWj[2].m_Betriebsergebnis, 120000);
  EXPECT_DOUBLE_EQ(s.m_BetriebsergebnisGewichtet1, 60000);
  EXPECT_DOUBLE_EQ(s.m_BetriebsergebnisGewichtet2, 180000);
  EXPECT_DOUBLE_EQ(s.m_BetriebsergebnisGewichtet3, 360000);
  EXPECT_DOUBLE_EQ(s.m_SummeBetriebsergebnisse, 600000);
  EXPECT_DOUBLE_EQ(s.m_Durchschnittsertrag, 100000);
  EXPECT_DOUBLE_EQ(s.m_Jahresertrag, 100000);
  EXPECT_DOUBLE_EQ(s.m_Ertragshundertsatz, 100);
  EXPECT_DOUBLE_EQ(s.m_ErtragshundertsatzMal5, 500);
  EXPECT_DOUBLE_EQ(s.m_SummeWerte, 940);
  EXPECT_DOUBLE_EQ(s.m_VorlaeufigerWert, 639.2);
  EXPECT_DOUBLE_EQ(s.m_VorlaeufigerWert100, 639.2);
  EXPECT_DOUBLE_EQ(s.m_ZuschlagBeteiligungsbesitz, 40);
  EXPECT_DOUBLE_EQ(s.m_WertMitZuschlag, 679.2);
  EXPECT_DOUBLE_EQ(s.m_GemeinerWert, 679);
  EXPECT_DOUBLE_EQ(s.m_WertOhneEinflussBasis, 679.2);
  EXPECT_NEAR(s.m_AbschlagOhneEinfluss, 67.92, 1e-9);
  EXPECT_DOUBLE_EQ(s.m_GemeinerWertOhneEinfluss, 611);
  EXPECT_NEAR(s.m_Rendite, 100.0 * 100 / 440, 1e-9);
  EXPECT_FALSE(s.IsNichtBekannt(&s.m_GemeinerWert));

  ERBVermoegensgegenstand& item = *s.m_setVermoegensgegenstand.At(0);
  item.Calc();
  EXPECT_DOUBLE_EQ(item.m_Wert, 169750);
  EXPECT_FALSE(item.IsNichtBekannt(&item.m_Wert));
}

// Neither the Abschlag wegen geringer Erträge nor that of an Organträger has a known rate: each stays not known and
// counts 0, and the results after them are known.
TEST_F(St18Berechnen, TheAbschlaegeOfUnknownRateCountZeroAndStayNotKnown) {
  ORMIKSt18& s = Fall();
  s.m_OrgantraegerBasis = 300000;
  s.m_OrgantraegerBetrag1 = 1000;
  s.Berechnen();
  for (const double* f : {&s.m_AbschlagProzent, &s.m_AbschlagGeringeErtraege, &s.m_AbschlagOrgantraeger}) {
    EXPECT_TRUE(s.IsNichtBekannt(f));
    EXPECT_EQ(*f, 0.0);
  }
  EXPECT_DOUBLE_EQ(s.m_GekuerztesVermoegen, 440000);
  EXPECT_DOUBLE_EQ(s.m_VermoegenswertGekuerzt, 440);
  EXPECT_FALSE(s.IsNichtBekannt(&s.m_GekuerztesVermoegen));
  EXPECT_DOUBLE_EQ(s.m_VorlaeufigerWert100, 639.2);
  EXPECT_FALSE(s.IsNichtBekannt(&s.m_VorlaeufigerWert100));
}

TEST_F(St18Berechnen, VariantsOfTheWorkedCase) {
  struct Variante {
    const char* name;
    void (*aendere)(ORMIKSt18&);
    double vermoegenswert, ehs, gemeinerWert, ohneEinfluss;
  } faelle[] = {
      // 60 000 − 90 000 × 2 + 0 = −120 000: a loss has a Durchschnittsertrag of 0.
      {"loss", [](ORMIKSt18& s) { s.m_objWj[1].m_KStEinkommen = -90000; s.m_objWj[2].m_KStEinkommen = 0; },
       440, 0, 339, 305},  // 440 × 0.68 = 299.2 + 40
      // Every quotient by a capital of 0 is 0.
      {"capital 0", [](ORMIKSt18& s) { s.m_Nennkapital = s.m_NennkapitalEingezahlt = 0; }, 0, 0, 0, 0},
      // An entered future yield of 80 000 replaces the average: 440 + 400 = 840, × 0.68 = 571.2 + 40.
      {"future yield", [](ORMIKSt18& s) { s.m_ZukuenftigerJahresertrag = 80000; }, 440, 80, 611, 550},
      // Ja: 50 000 paid in: 880 + 1 000 = 1 880 × 0.68 = 1 278.4 + 80.
      {"paid in", [](ORMIKSt18& s) { s.m_NennkapitalEingezahlt = 50000; s.m_NennkapitalJaNein = 1; },
       880, 200, 1358, 1222},
      // Nein keeps the Nennkapital.
      {"Nein", [](ORMIKSt18& s) { s.m_NennkapitalEingezahlt = 50000; s.m_NennkapitalJaNein = 16; },
       440, 100, 679, 611},
      // A Vermögen of −1 560 000: (−1 560 + 500) × 0.68 + 40 is negative, the values are 0.
      {"negative", [](ORMIKSt18& s) { s.m_WertBetriebsvermoegen = -1500000; }, -1560, 100, 0, 0},
      // Rows 2 to 9 add, 11 to 15 deduct: year 3 is 120 000 + 9 000 − 15 000 = 114 000, × 3 = 342 000;
      // 582 000 / 6 = 97 000.
      {"rows", [](ORMIKSt18& s) {
         ORMIKSt18Wj& w = s.m_objWj[2];
         w.m_EinkommensminderungenBeteiligung = w.m_Sonderabschreibungen = w.m_Bewertungsabschlaege = 1000;
         w.m_AbsetzungenFirmenwert = w.m_Verlustabzug = w.m_Veraeusserungsverluste = 1000;
         w.m_SteuerfreieVermoegensmehrungen = 1000;
         w.m_Investitionszulagen = 2000;
         w.m_EinkommenserhoehungenBeteiligung = w.m_Veraeusserungsgewinne = w.m_NichtabziehbareAusgaben = 3000;
         w.m_KStTarifbelastung = w.m_AbschlagR99 = 3000;
       }, 440, 97, 669, 602},  // 440 + 485 = 925 × 0.68 = 629 + 40
  };
  for (const Variante& f : faelle) {
    ORMIKSt18& s = Fall();
    f.aendere(s);
    s.Berechnen();
    EXPECT_DOUBLE_EQ(s.m_Vermoegenswert, f.vermoegenswert) << f.name;
    EXPECT_DOUBLE_EQ(s.m_Ertragshundertsatz, f.ehs) << f.name;
    EXPECT_DOUBLE_EQ(s.m_GemeinerWert, f.gemeinerWert) << f.name;
    EXPECT_DOUBLE_EQ(s.m_GemeinerWertOhneEinfluss, f.ohneEinfluss) << f.name;
    for (const FieldDesc* d : s.GetFieldTable().All()) {
      if (d->type != FieldType::Double) continue;
      EXPECT_TRUE(std::isfinite(*static_cast<double*>(d->address(s)))) << f.name << " " << d->name;
    }
  }
}

// The linked Anlage Betriebsvermögen gives its value with its flag; a value not known makes every result after it
// not known, and the asset item too.
TEST_F(St18Berechnen, ALinkedValueNotKnownMakesEveryResultAfterItNotKnown) {
  ORMIKSt18& s = Fall();
  auto* st12 = new ORMIKSt12(&base);
  st12->m_WertBetriebsvermoegen = 700000;
  s.m_objBetriebsvermoegen.Set(st12);
  s.Berechnen();
  EXPECT_DOUBLE_EQ(s.m_WertBetriebsvermoegen, 700000);
  EXPECT_DOUBLE_EQ(s.m_Vermoegenswert, 640);

  st12->SetNichtBekannt(&st12->m_WertBetriebsvermoegen, true);
  s.Berechnen();
  for (const double* f : {&s.m_WertBetriebsvermoegen, &s.m_Vermoegen, &s.m_GekuerztesVermoegen, &s.m_Vermoegenswert,
                          &s.m_SummeWerte, &s.m_VorlaeufigerWert, &s.m_Rendite, &s.m_VorlaeufigerWert100,
                          &s.m_WertMitZuschlag, &s.m_GemeinerWert, &s.m_GemeinerWertOhneEinfluss})
    EXPECT_TRUE(s.IsNichtBekannt(f));
  // What does not rest on the Vermögen stays known.
  EXPECT_FALSE(s.IsNichtBekannt(&s.m_Ertragshundertsatz));
  EXPECT_FALSE(s.IsNichtBekannt(&s.m_ZuschlagBeteiligungsbesitz));
  ERBVermoegensgegenstand& item = *s.m_setVermoegensgegenstand.At(0);
  item.Calc();
  EXPECT_TRUE(item.IsNichtBekannt(&item.m_Wert));
  EXPECT_EQ(item.m_Wert, 0.0);

  // Without the link the typed value counts again.
  s.m_objBetriebsvermoegen.Clear();
  EXPECT_FALSE(s.m_objBetriebsvermoegen.Holds());
  s.SetNichtBekannt(&s.m_WertBetriebsvermoegen, false);
  s.m_WertBetriebsvermoegen = 500000;
  s.Berechnen();
  EXPECT_DOUBLE_EQ(s.m_GemeinerWert, 679);
}

TEST_F(St18Berechnen, ASaleGivesItsPricePer100OfNominalValue) {
  ORMIKVerkauf v(&base);
  v.m_Nennwert = 5000;
  v.m_Kaufpreis = 6000;
  v.Berechnen();
  EXPECT_DOUBLE_EQ(v.m_GemeinerWert, 120);
  v.m_Nennwert = 0;
  v.Berechnen();
  EXPECT_DOUBLE_EQ(v.m_GemeinerWert, 6000);
  v.Forget();
}
