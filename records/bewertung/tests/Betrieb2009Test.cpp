// The farm's Grundbesitzwert from 2009 and its split alone on their inputs: worked cases of §§ 165, 167 and 168
// BewG and § 13c ErbStG.
#include <gtest/gtest.h>

#include "records/bewertung/Aufteilung2009.h"
#include "records/bewertung/Betrieb2009.h"

namespace {
using B = Betrieb2009;
const PtDate kStichtag{2010, 3, 15};

B::Eingaben Hof(double summeWirtschaftswerte, double mindestwert) {
  B::Eingaben e;
  e.stichtag = kStichtag;
  e.summeWirtschaftswerte = summeWirtschaftswerte;
  e.mindestwert = mindestwert;
  return e;
}
}  // namespace

// Two Betriebswohnungen: one valued 100 000 as a farm dwelling, a third of it counting, close to the farm and
// burdened with 10 000; one valued 30 000, let for living (§ 13c ErbStG) and burdened with as much. The Wohnteil
// 50 000, wholly counting, with no close tie. The Wirtschaftswerte 100 000 above the Mindestwert 80 000:
//   Betriebswohnungen 1/3 × (100 000 − 10 000) + (30 000 − 30 000) = 30 000; Abschlag 1/3 × 15 % × 100 000 = 5 000;
//   § 13c 30 000 × 10 % = 3 000; Wohnteil 50 000 (a Wohnteil is not let: no relief);
//   chain 30 000 + 50 000 − 5 000 − 3 000 + 100 000 = 172 000.
TEST(Betrieb2009, TheChainAddsTheDwellingsToTheWirtschaftsteilLessTheAbschlagAndTheRelief) {
  B::Eingaben e = Hof(100000, 80000);
  e.verbindungen[B::Betriebswohnung].push_back({100000.0, 1, 3, true, 0.0, 10000.0, false});
  e.verbindungen[B::Betriebswohnung].push_back({30000.0, 1, 1, false, 0.0, 30000.0, true});
  e.verbindungen[B::Wohnteil].push_back({50000.0, 1, 1, false, 0.0, 0.0, true});
  B::Ergebnisse r = B::Berechne(e);
  EXPECT_EQ(r.fortfuehrungswert, Wert(100000));
  EXPECT_EQ(r.wertWirtschaftsteil, Wert(100000));
  EXPECT_DOUBLE_EQ(*r.wertBetriebswohnungen, 30000);
  EXPECT_DOUBLE_EQ(*r.abschlagRaeumlicheVerbindung, 5000);
  EXPECT_DOUBLE_EQ(*r.steuerbefreiung13c, 3000);
  EXPECT_EQ(r.wertWohnteil, Wert(50000));
  EXPECT_DOUBLE_EQ(*r.grundbesitzwert, 172000);
  ASSERT_EQ(r.verbindungen[B::Betriebswohnung].size(), 2u);
  const B::VerbindungErgebnis& z = r.verbindungen[B::Betriebswohnung][0];
  EXPECT_EQ(z.abschlag, Wert(15000));
  EXPECT_EQ(z.wert, Wert(90000));
  EXPECT_DOUBLE_EQ(*z.anteiligerAbschlag, 5000);
}

// § 165: the Fortführungswert is the sum of the Wirtschaftswerte, not below the Mindestwert (Abs. 2); a proven
// gemeiner Wert replaces it only where it is lower (Abs. 3), and not while the value is not known.
TEST(Betrieb2009, TheProvenGemeinerWertCountsOnlyBelowTheFortfuehrungswert) {
  struct Fall {
    Wert summe, mindestwert;
    double gemeinerWert;
    Wert fortfuehrungswert, wirtschaftsteil;
  } faelle[] = {
      {100000.0, 80000.0, 0.0, 100000.0, 100000.0},
      {-5000.0, 80000.0, 0.0, 80000.0, 80000.0},
      {100000.0, 80000.0, 90000.0, 100000.0, 90000.0},
      {100000.0, 80000.0, 120000.0, 100000.0, 100000.0},
      {std::nullopt, 80000.0, 90000.0, std::nullopt, std::nullopt},
  };
  for (const Fall& f : faelle) {
    B::Eingaben e = Hof(0, 0);
    e.summeWirtschaftswerte = f.summe;
    e.mindestwert = f.mindestwert;
    e.nachgewiesenerGemeinerWert = f.gemeinerWert;
    B::Ergebnisse r = B::Berechne(e);
    EXPECT_EQ(r.fortfuehrungswert, f.fortfuehrungswert) << f.gemeinerWert;
    EXPECT_EQ(r.wertWirtschaftsteil, f.wirtschaftsteil) << f.gemeinerWert;
    EXPECT_EQ(r.grundbesitzwert, f.wirtschaftsteil) << f.gemeinerWert;
  }
}

// A Wohnteil valued 200 000, half of it counting, close to the farm: 1/2 × 200 000 = 100 000 and the Abschlag
// 1/2 × 30 000 = 15 000. A proven gemeiner Wert of 150 000 is lower than 170 000 (§ 167 Abs. 4): it replaces the
// value and the Abschlag; one of 180 000 is not.
TEST(Betrieb2009, ALinkedWohnteilCountsItsShareWithTheAbschlagUnlessAProvenLowerValueReplacesBoth) {
  struct Fall {
    double gemeinerWert, wohnteil, abschlag;
  } faelle[] = {{0.0, 100000, 15000}, {150000.0, 75000, 0}, {180000.0, 100000, 15000}};
  for (const Fall& f : faelle) {
    B::Eingaben e = Hof(10000, 0);
    e.verbindungen[B::Wohnteil].push_back({200000.0, 1, 2, true, f.gemeinerWert, 0.0, false});
    B::Ergebnisse r = B::Berechne(e);
    EXPECT_EQ(r.wertWohnteil, Wert(f.wohnteil)) << f.gemeinerWert;
    EXPECT_EQ(r.abschlagRaeumlicheVerbindung, Wert(f.abschlag)) << f.gemeinerWert;
    EXPECT_EQ(r.grundbesitzwert, Wert(10000 + f.wohnteil - f.abschlag)) << f.gemeinerWert;
  }
}

// A linked return whose value is not known makes its role, the chain and nothing else not known; no Stichtag or one
// before 2009 values nothing.
TEST(Betrieb2009, ALinkedReturnNotKnownMakesItsRoleAndTheChainNotKnown) {
  B::Eingaben e = Hof(10000, 0);
  e.verbindungen[B::Betriebswohnung].push_back({std::nullopt, 1, 1, true, 5000.0, 0.0, false});
  e.verbindungen[B::Wohnteil].push_back({40000.0, 1, 1, false, 0.0, 0.0, false});
  B::Ergebnisse r = B::Berechne(e);
  EXPECT_FALSE(r.wertBetriebswohnungen);
  EXPECT_FALSE(r.abschlagRaeumlicheVerbindung);
  EXPECT_FALSE(r.grundbesitzwert);
  EXPECT_EQ(r.wertWohnteil, Wert(40000));
  EXPECT_EQ(r.wertWirtschaftsteil, Wert(10000));

  for (PtDate d : {PtDate(), PtDate(2008, 12, 31)}) {
    B::Eingaben ohne = Hof(10000, 0);
    ohne.stichtag = d;
    B::Ergebnisse n = B::Berechne(ohne);
    EXPECT_FALSE(n.bewertet);
    EXPECT_FALSE(n.wertWirtschaftsteil);
    EXPECT_FALSE(n.grundbesitzwert);
  }
}

// The simplified method values by the Mindestwert (§ 162 Abs. 2): no Fortführungswert.
TEST(Betrieb2009, TheSimplifiedMethodTakesTheMindestwert) {
  B::Eingaben e = Hof(100000, 40000);
  e.vereinfacht = true;
  B::Ergebnisse r = B::Berechne(e);
  EXPECT_EQ(r.fortfuehrungswert, Wert(0));
  EXPECT_EQ(r.wertWirtschaftsteil, Wert(40000));
}

// A partnership's farm: 6 ha of the partnership's land, 2 ha of the partner's own, 2 ha of the others', the
// Mindestwert of the land 100 000 and of the Besatzkapital 50 000, the acquirer's share 1/4, 100 % of the partner's own
// land passing, 60 % of the Besatzkapital the partnership's and 20 % the partner's, the partnership's debts 8 000,
// the partner's 1 000, the Fortführungswert 300 000:
//   land 10 ha; partnership 6 / 10 × 100 000 = 60 000, × 1/4 = 15 000;
//   own 2 / 10 × 100 000 = 20 000, × 100 % = 20 000;
//   Besatzkapital 60 % = 30 000, × 1/4 = 7 500; own 20 % = 10 000; debts 8 000 × 1/4 = 2 000;
//   acquirer 20 000 + 15 000 + 7 500 + 10 000 − 2 000 − 1 000 = 49 500; ratio 49 500 / 150 000 = 0,33;
//   Fortführungswert 300 000 × 0,33 = 99 000.
TEST(Aufteilung2009, APartnershipsFarmIsSplitInTheProportionsOfTheMindestwert) {
  Aufteilung2009::Eingaben e;
  e.flaecheGesamthandseigentum = 6.0;
  e.flaecheAlleineigentum = 2.0;
  e.flaecheUebrigeGesellschafter = 2.0;
  e.mindestwertPachtpreis = 100000.0;
  e.mindestwertBesatzkapital = 50000.0;
  e.anteilErwerber = 0.25;
  e.prozent = {100.0, 60.0, 20.0};
  e.verbindlichkeitenDerGesellschaft = 8000.0;
  e.verbindlichkeitenGesellschafter = 1000.0;
  e.fortfuehrungswert = 300000.0;
  e.betriebswohnungAlleineigentum = {40000.0, 5000.0};
  e.wohnteilAlleineigentum = {0.0, 0.0};
  Aufteilung2009::Ergebnisse r = Aufteilung2009::Berechne(e);
  EXPECT_EQ(r.eigentumsflaecheGesamt, Wert(10));
  EXPECT_EQ(r.mindestwertGesamthandseigentum, Wert(60000));
  EXPECT_EQ(r.anteilGrundUndBodenGesellschaft, Wert(15000));
  EXPECT_EQ(r.anteilGrundUndBodenAlleineigentum, Wert(20000));
  EXPECT_EQ(r.besatzkapitalGesamthandseigentum, Wert(30000));
  EXPECT_EQ(r.anteilBesatzkapitalGesamthandseigentum, Wert(7500));
  EXPECT_EQ(r.anteilBesatzkapitalAlleineigentum, Wert(10000));
  EXPECT_EQ(r.verbindlichkeitenGesellschaft, Wert(2000));
  EXPECT_EQ(r.anteilMindestwertErwerber, Wert(49500));
  EXPECT_EQ(r.mindestwert, Wert(150000));
  EXPECT_DOUBLE_EQ(*r.verhaeltnis, 0.33);
  EXPECT_DOUBLE_EQ(*r.prozentMindestwert, 33);
  EXPECT_DOUBLE_EQ(*r.anteiligerFortfuehrungswert, 99000);
  EXPECT_EQ(r.aufteilungBetriebswohnung, Wert(35000));
  EXPECT_EQ(r.aufteilungWohnteil, Wert(0));

  // No land and no Mindestwert: every division by them gives 0, none is left undivided.
  e.flaecheGesamthandseigentum = e.flaecheAlleineigentum = e.flaecheUebrigeGesellschafter = 0.0;
  e.mindestwertPachtpreis = e.mindestwertBesatzkapital = 0.0;
  e.verbindlichkeitenDerGesellschaft = e.verbindlichkeitenGesellschafter = 0.0;
  r = Aufteilung2009::Berechne(e);
  EXPECT_EQ(r.eigentumsflaecheGesamt, Wert(0));
  EXPECT_EQ(r.mindestwertGesamthandseigentum, Wert(0));
  EXPECT_EQ(r.mindestwertAlleineigentum, Wert(0));
  EXPECT_EQ(r.verhaeltnis, Wert(0));
  EXPECT_EQ(r.anteiligerFortfuehrungswert, Wert(0));

  // A Mindestwert not known: what is divided by it is not known either.
  e.mindestwertPachtpreis = std::nullopt;
  r = Aufteilung2009::Berechne(e);
  EXPECT_FALSE(r.anteilGrundUndBodenGesellschaft);
  EXPECT_FALSE(r.anteilMindestwertErwerber);
  EXPECT_FALSE(r.anteiligerFortfuehrungswert);
  EXPECT_EQ(r.anteilBesatzkapitalAlleineigentum, Wert(0));
}
