// The simplified method alone on its inputs: the Mindestwerte of the Grund und Boden (§ 164 BewG) by the Pachtpreise
// of Anlagen 15 to 18.
#include <gtest/gtest.h>

#include "records/bewertung/VereinfachteBewertung2009.h"

namespace {
using V = VereinfachteBewertung2009;

V::Eingaben Ohne() {
  V::Eingaben e;
  e.stichtag = {2010, 3, 15};
  e.bundesland = 2;
  e.flaecheGruenland = e.flaecheAckerland = 0.0;
  e.eigentumsflaechen.fill(0.0);
  e.verbindlichkeiten = 0.0;
  return e;
}
}  // namespace

// Each use's Pachtpreis per ha, as the printout lists it, from its row of the Anlagen.
TEST(VereinfachteBewertung2009, EachUseTakesThePachtpreisOfItsAnlageRow) {
  const double preise[V::Nutzungen] = {5.4, 589, 657, 2414, 223, 325, 657, 492, 171, 136, 5.4, 0};
  for (int i = 0; i < V::Nutzungen; ++i)
    EXPECT_EQ(V::Pachtpreis({2010, 3, 15}, static_cast<V::Nutzung>(i)), Wert(preise[i])) << i;
  EXPECT_FALSE(V::Pachtpreis({2008, 12, 31}, V::Weinbau));
  EXPECT_FALSE(V::Pachtpreis(PtDate(), V::Unland));
}

// Weinbau 2 ha: 589 × 2 × 18,6 = 21 910,80; Abbauland 1 ha: 136 × 18,6 = 2 529,60; Unland 3 ha: 0. Less
// Verbindlichkeiten of 4 000: 20 440,40; Verbindlichkeiten above the sum leave 0 (§ 164 Abs. 6).
TEST(VereinfachteBewertung2009, WeinbauTwoHectaresIsItsPachtpreisTimesTwoTimesTheFactor) {
  V::Eingaben e = Ohne();
  e.eigentumsflaechen[V::Weinbau] = 2.0;
  e.eigentumsflaechen[V::Abbauland] = 1.0;
  e.eigentumsflaechen[V::Unland] = 3.0;
  e.verbindlichkeiten = 4000.0;
  V::Ergebnisse r = V::Berechne(e);
  EXPECT_TRUE(r.bewertet);
  EXPECT_DOUBLE_EQ(*r.nutzungen[V::Weinbau].mindestwert, 589 * 2 * 18.6);
  EXPECT_EQ(r.nutzungen[V::Weinbau].pachtpreis, Wert(589));
  EXPECT_DOUBLE_EQ(*r.nutzungen[V::Abbauland].mindestwert, 136 * 18.6);
  EXPECT_EQ(r.nutzungen[V::Unland].mindestwert, Wert(0));
  EXPECT_EQ(r.mindestwertLandwirtschaft, Wert(0));  // no landwirtschaftliche Fläche
  EXPECT_NEAR(*r.mindestwertPachtpreis, 20440.40, 1e-6);

  e.verbindlichkeiten = 30000.0;
  EXPECT_EQ(V::Berechne(e).mindestwertPachtpreis, Wert(0));
}

// Grünland and Ackerland need the Betriebsform and the region's average margin, which the AEBewLuF gives and the
// law folder lacks: not known, and so is the sum. Given them (Ackerbau, 500 EUR/ha on 10 ha: 5 000, a Kleinbetrieb),
// Anlage 14 of Oberbayern gives the Pachtpreis.
TEST(VereinfachteBewertung2009, TheLandwirtschaftlicheNutzungNeedsWhatTheAEBewLuFGives) {
  V::Eingaben e = Ohne();
  e.flaecheGruenland = 4.0;
  e.flaecheAckerland = 6.0;
  V::Ergebnisse r = V::Berechne(e);
  EXPECT_EQ(r.flaecheLandwirtschaft, Wert(10));
  EXPECT_FALSE(r.summeDeckungsbeitraege);
  EXPECT_FALSE(r.pachtpreisAnlage14);
  EXPECT_FALSE(r.mindestwertLandwirtschaft);
  EXPECT_FALSE(r.mindestwertPachtpreis);

  e.betriebsform = 0;
  e.durchschnittlicherDeckungsbeitrag = 500.0;
  r = V::Berechne(e);
  EXPECT_EQ(r.summeDeckungsbeitraege, Wert(5000));
  EXPECT_EQ(r.betriebsgroesse, 0);
  ASSERT_TRUE(r.pachtpreisAnlage14);
  EXPECT_DOUBLE_EQ(*r.mindestwertLandwirtschaft, *r.pachtpreisAnlage14 * 10 * 18.6);
  EXPECT_EQ(r.mindestwertPachtpreis, r.mindestwertLandwirtschaft);
}
