// The Anlage Aufteilung computed by its record, and the value its owner's asset item carries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ptdb/PtBase.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt13.h"

namespace {
class St13Berechnen : public ::testing::Test {
 protected:
  // A partnership of 500 000 after 30 000 of the partner's Sonderbilanzen and 20 000 of his debts to it; capital
  // accounts of 190 000, his own 50 000, a quarter of the profit; between balance date and Stichtag 40 000 profit,
  // his share 10 000, contributions 5 000 (his) and 15 000 (others), withdrawals 8 000 and 12 000.
  ORMIKSt13& Aufteilung() {
    a->m_BetriebsvermoegenPersG = 500000;
    a->m_VorabSonderbilanzen = 30000;
    a->m_SchuldenGesellschafter = 20000;
    a->m_SummeKapitalkonten = 190000;
    a->m_AnsaetzeSonderbilanzen = 30000;
    a->m_VorabzurechnungSchulden = 20000;
    a->m_KapitalkontoGesellschafter = 50000;
    a->m_GewinnVerlustZwischenzeit = 40000;
    a->m_GewinnVerlustAnteilig = 10000;
    a->m_EinlagenGesellschafter = 5000;
    a->m_EinlagenUebrige = 15000;
    a->m_EntnahmenGesellschafter = 8000;
    a->m_EntnahmenUebrige = 12000;
    a->m_GewinnverteilungZaehler = 1;
    a->m_GewinnverteilungNenner = 4;
    return *a;
  }
  bool NichtBekannt(const double& feld) const { return a->IsNichtBekannt(&feld); }

  PtBase base;
  ORMIKSt13* a = new ORMIKSt13(&base);
};

struct Variante {
  const char* name;
  unsigned short datesDiffer;
  double summeAbgeleitet, abgeleitetesKonto, verbleibend, anteilig, wertAnteil;
};

TEST_F(St13Berechnen, BothVariantsWorkedByHand) {
  const Variante faelle[] = {
      // 500 000 - 30 000 + 20 000 - 190 000; a quarter; 30 000 - 20 000 + 50 000 + 75 000
      {"equal dates", 0, 0, 0, 300000, 75000, 135000},
      // 190 000 + 40 000 + 5 000 + 15 000 - 8 000 - 12 000 in place of the 190 000; 50 000 + 10 000 + 5 000 - 8 000
      // in place of the 50 000
      {"dates differ", 1, 230000, 57000, 260000, 65000, 132000},
  };
  for (const Variante& f : faelle) {
    ORMIKSt13& r = Aufteilung();
    EXPECT_EQ(r.Berechnen(f.datesDiffer), 0);
    EXPECT_DOUBLE_EQ(r.m_SummeAbgeleiteteKapitalkonten, f.summeAbgeleitet) << f.name;
    EXPECT_DOUBLE_EQ(r.m_AbgeleitetesKapitalkonto, f.abgeleitetesKonto) << f.name;
    EXPECT_DOUBLE_EQ(r.m_VerbleibenderWert, f.verbleibend) << f.name;
    EXPECT_DOUBLE_EQ(r.m_AnteiligerVerbleibenderWert, f.anteilig) << f.name;
    EXPECT_DOUBLE_EQ(r.m_WertAnteil, f.wertAnteil) << f.name;
    EXPECT_DOUBLE_EQ(r.m_SummeKapitalkonten, 190000) << "an input is never overwritten";
    EXPECT_DOUBLE_EQ(r.m_KapitalkontoGesellschafter, 50000);
  }
  // The carried-forward accounts of a run with different dates do not stay once the dates are equal.
  a->Berechnen(1);
  a->Berechnen(0);
  EXPECT_DOUBLE_EQ(a->m_SummeAbgeleiteteKapitalkonten, 0);
  EXPECT_DOUBLE_EQ(a->m_AbgeleitetesKapitalkonto, 0);
  EXPECT_DOUBLE_EQ(a->m_WertAnteil, 135000);
}

TEST_F(St13Berechnen, WithoutADenominatorTheRemainingValueIsNotShared) {
  Aufteilung().m_GewinnverteilungNenner = 0;
  a->Berechnen(0);
  EXPECT_DOUBLE_EQ(a->m_VerbleibenderWert, 300000);
  EXPECT_DOUBLE_EQ(a->m_AnteiligerVerbleibenderWert, 0);
  EXPECT_DOUBLE_EQ(a->m_WertAnteil, 60000);
  EXPECT_FALSE(NichtBekannt(a->m_WertAnteil));
}

// The owner's Zwischenwert rests on a value not known: so does everything computed from it, until it is known.
TEST_F(St13Berechnen, AnOwnersValueNotKnownMakesTheResultsOverItNotKnown) {
  Aufteilung().SetNichtBekannt(&a->m_BetriebsvermoegenPersG, true);
  a->Berechnen(1);
  for (const double* feld : {&a->m_VerbleibenderWert, &a->m_AnteiligerVerbleibenderWert, &a->m_WertAnteil}) {
    EXPECT_TRUE(NichtBekannt(*feld));
    EXPECT_EQ(*feld, 0.0);
  }
  EXPECT_FALSE(NichtBekannt(a->m_SummeAbgeleiteteKapitalkonten));
  EXPECT_DOUBLE_EQ(a->m_AbgeleitetesKapitalkonto, 57000);

  a->SetNichtBekannt(&a->m_BetriebsvermoegenPersG, false);
  a->Berechnen(1);
  EXPECT_FALSE(NichtBekannt(a->m_WertAnteil));
  EXPECT_DOUBLE_EQ(a->m_WertAnteil, 132000);
}

TEST_F(St13Berechnen, NoResultIsInfiniteOrNaN) {
  const double gross = std::numeric_limits<double>::max();
  Aufteilung().m_BetriebsvermoegenPersG = gross;
  a->m_SchuldenGesellschafter = gross;
  a->m_EinlagenGesellschafter = gross;
  a->m_EinlagenUebrige = gross;
  a->Berechnen(1);
  for (const double* feld : {&a->m_SummeAbgeleiteteKapitalkonten, &a->m_VerbleibenderWert, &a->m_WertAnteil}) {
    EXPECT_TRUE(std::isfinite(*feld));
    EXPECT_TRUE(NichtBekannt(*feld));
  }
}

// The owner's asset item carries the Wert des Betriebsvermögens, or, with an Anlage Aufteilung, the share's value.
TEST_F(St13Berechnen, TheOwnersAssetItemCarriesTheShareWhileItHasAnAnlageAufteilung) {
  auto* st12 = new ORMIKSt12(&base);
  auto* item = new ERBVermoegensgegenstand(&base);
  st12->m_setVermoegensgegenstand.Append(item);
  st12->m_WertBetriebsvermoegen = 400000;
  item->Calc();
  EXPECT_DOUBLE_EQ(item->m_Wert, 400000);

  st12->m_objSt13 = &Aufteilung();
  a->Berechnen(0);
  item->Calc();
  EXPECT_DOUBLE_EQ(item->m_Wert, 135000);
  EXPECT_FALSE(item->IsNichtBekannt(&item->m_Wert));

  a->SetNichtBekannt(&a->m_BetriebsvermoegenPersG, true);
  a->Berechnen(0);
  item->Calc();
  EXPECT_TRUE(item->IsNichtBekannt(&item->m_Wert));
  EXPECT_EQ(item->m_Wert, 0.0);

  st12->m_objSt13 = nullptr;
  item->Calc();
  EXPECT_DOUBLE_EQ(item->m_Wert, 400000);
  EXPECT_FALSE(item->IsNichtBekannt(&item->m_Wert));
}
}  // namespace
