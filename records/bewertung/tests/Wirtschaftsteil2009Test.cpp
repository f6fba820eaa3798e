// The Wirtschaftsteil from 2009 alone on its inputs: worked cases of §§ 163 and 164 BewG with Anlagen 14 to 18.
#include <gtest/gtest.h>

#include "records/bewertung/Wirtschaftsteil2009.h"

namespace {
using W = Wirtschaftsteil2009;
const PtDate kStichtag{2010, 3, 15};
// Positions in the list of quantities; the animals are counted from SDBPositionTiere.
constexpr size_t kWeichweizen = 0, kZuchtsauen = SDBPositionTiere + 14, kLegehennen = SDBPositionTiere + 17;

// A classification as a published one would drop in: Veredelung where pigs and poultry bring more than 2/3 of the
// margins, else Ackerbau where the crops do.
constexpr size_t kSchweineGefluegel[] = {SDBPositionTiere + 13, SDBPositionTiere + 14, SDBPositionTiere + 15,
                                         SDBPositionTiere + 16, SDBPositionTiere + 17, SDBPositionTiere + 18};
constexpr size_t kKulturen[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
// The condition names the positions whose margins are added up and the part of the whole sum they
// must exceed, here two thirds.
constexpr Betriebsformbedingung kVeredelung[] = {{kSchweineGefluegel, {}, 2.0 / 3.0}};
constexpr Betriebsformbedingung kAckerbau[] = {{kKulturen, {}, 2.0 / 3.0}};
// The leading number is the Betriebsform as Anlage 14 counts it, 3 Veredlung and 0 Ackerbau. It
// later picks the row of rates, so it has to keep to that numbering.
constexpr Betriebsformregel kRegeln[] = {{3, kVeredelung}, {0, kAckerbau}};
// The inputs hold only a pointer to this, so it has to outlive every calculation that uses it.
const BetriebsformklassifizierungFassung kKlassifizierung{{2009, 1, 1}, "Prüffall", false, kRegeln};

// A farm in Oberbayern whose quantities, areas and debts are known to be 0, not unknown. A test
// then sets just the fields it is about, and a missing result comes from what that test changes or
// leaves out. No classification is set here; a test with arable land has to add one if it wants a
// Betriebsform.
W::Eingaben Oberbayern() {
  W::Eingaben e;
  e.stichtag = kStichtag;
  e.bundesland = 2;
  e.regierungsbezirk = 0;
  for (Wert& m : e.mengen) m = 0.0;
  for (auto& b : e.flaecheBaumart)
    for (auto& k : b)
      for (Wert& a : k) a = 0.0;
  // A braced list of pointers needs a single type, so each of these loops can take only fields of
  // the same array type.
  for (auto* feld : {&e.eigentumWeinbau, &e.besatzWeinbau, &e.eigentumSondernutzung, &e.besatzSondernutzung,
                     &e.sonstigeWirtschaftsgueter})
    feld->fill(0.0);
  for (auto* feld : {&e.eigentumGartenbau, &e.besatzGartenbau, &e.reingewinnNebenbetrieb,
                     &e.besatzkapitalNebenbetrieb})
    feld->fill(0.0);
  for (auto* feld : {&e.reingewinnSonstige, &e.eigentumSonstige, &e.besatzkapitalSonstige}) feld->fill(0.0);
  e.verbindlichkeiten.fill(0.0);
  e.eigentumsflaecheLandwirtschaft = e.besatzkapitalflaecheLandwirtschaft = 0.0;
  e.flaecheForst = e.nichtwirtschaftswald = e.nichtwirtschaftswaldMindestwert = 0.0;
  e.verbindlichkeitenMindestwert = 0.0;
  return e;
}

// Expects the whole chain that starts at the margin sum to be missing: size, Betriebsform, rates
// of Anlage 14, the values of the landwirtschaftliche Nutzung and the totals over all uses. The
// trace names the case, since a failure would otherwise point only into this helper.
void ErwarteNichtBekannt(const W::Ergebnisse& r, const char* fall) {
  SCOPED_TRACE(fall);
  EXPECT_FALSE(r.summeDeckungsbeitraege);
  EXPECT_FALSE(r.betriebsgroesse);
  EXPECT_FALSE(r.betriebsform);
  EXPECT_FALSE(r.anlage14.m_Pachtpreis);
  EXPECT_FALSE(r.nutzungen[W::Landwirtschaft].reingewinn);
  EXPECT_FALSE(r.nutzungen[W::Landwirtschaft].mindestwert);
  EXPECT_FALSE(r.summeWirtschaftswerte);
  EXPECT_FALSE(r.mindestwertPachtpreis);
  EXPECT_FALSE(r.mindestwertPachtpreisBesatzkapital);
}
}  // namespace

TEST(Wirtschaftsteil2009, AVeredelungsKleinbetriebInOberbayernTakesItsAnlage14RatesTimesItsAreasAnd18Comma6) {
  W::Eingaben e = Oberbayern();
  e.mengen[kWeichweizen] = 5;   // 5 ha × 598 = 2 990
  e.mengen[kZuchtsauen] = 20;   // 20 × 371 = 7 420
  e.mengen[kLegehennen] = 1000; // 10 hundreds × 754 = 7 540
  e.klassifizierung = &kKlassifizierung;
  // The two areas differ on purpose: Reingewinn and Pachtpreis must take the 5 ha owned,
  // Besatzkapital the 4 ha, and a mix-up would show in the results.
  e.eigentumsflaecheLandwirtschaft = 5;
  e.besatzkapitalflaecheLandwirtschaft = 4;
  W::Ergebnisse r = W::Berechne(e);
  // Sum 17 950 € / 1 200 = 14,96 EGE: Kleinbetrieb; pigs and hens 14 960 of 17 950 (83 %): Veredelung.
  ASSERT_EQ(r.deckungsbeitraege.size(), 3u);
  // Only positions with a quantity get an entry, so the hens are the third. Their 1 000 head
  // became 10 because the rate is per hundred.
  EXPECT_DOUBLE_EQ(*r.deckungsbeitraege[2].menge, 10.0);
  EXPECT_EQ(r.deckungsbeitraege[2].satz, 754);
  EXPECT_DOUBLE_EQ(*r.summeDeckungsbeitraege, 17950.0);
  EXPECT_DOUBLE_EQ(*r.durchschnittlicherDeckungsbeitrag, 3590.0);  // 17 950 / 5 ha
  EXPECT_NEAR(*r.ege, 14.958333, 1e-6);
  EXPECT_EQ(r.betriebsgroesse, 0);
  EXPECT_EQ(r.betriebsform, 3);
  // Betriebsform 3 and size 0 lead to row 3 × 3 + 0 = 9 of the region.
  EXPECT_EQ(r.anlage14.m_Reingewinn, -942.0);
  EXPECT_EQ(r.anlage14.m_Pachtpreis, 330.0);
  EXPECT_EQ(r.anlage14.m_Besatzkapital, 334.0);
  const W::NutzungErgebnis& lw = r.nutzungen[W::Landwirtschaft];
  // A negative Reingewinn stays negative, here and in the sum of the Wirtschaftswerte; only the
  // Mindestwert stops at 0.
  EXPECT_DOUBLE_EQ(*lw.reingewinn, -942.0 * 5 * 18.6);       // -87 606
  EXPECT_DOUBLE_EQ(*lw.pachtpreis, 330.0 * 5 * 18.6);        // 30 690
  EXPECT_DOUBLE_EQ(*lw.besatzkapital, 334.0 * 4 * 18.6);     // 24 849,60
  EXPECT_DOUBLE_EQ(*lw.mindestwert, 30690.0 + 24849.6);      // 55 539,60
  EXPECT_DOUBLE_EQ(*r.summeWirtschaftswerte, -87606.0);
  EXPECT_DOUBLE_EQ(*r.mindestwertPachtpreisBesatzkapital, 55539.6);
}

TEST(Wirtschaftsteil2009, TheBetriebsgroesseFollowsTheEgeOfTheMarginSum) {
  // § 163 Abs. 3 Satz 4: below 40 EGE Klein, 40 to 100 Mittel, above 100 Groß.
  struct Fall {
    // Margin sums on both sides of each limit: 48 000 / 1 200 is exactly 40 EGE and already
    // Mittel, 120 000 / 1 200 is exactly 100 and still Mittel, one cent more is Groß.
    double summe;
    int groesse;
  } faelle[] = {{0, 0}, {47999.99, 0}, {48000, 1}, {120000, 1}, {120000.01, 2}};
  for (const Fall& f : faelle)
    EXPECT_EQ(W::Betriebsgroesse(kStichtag, f.summe / 1200.0), f.groesse) << f.summe;
  // Without an EGE or without a date there is no size, rather than the smallest one.
  EXPECT_FALSE(W::Betriebsgroesse(kStichtag, std::nullopt));
  EXPECT_FALSE(W::Betriebsgroesse(PtDate(), 10.0));
}

TEST(Wirtschaftsteil2009, TheForestIsValuedByBaumartErtragsklasseAndAltersklasse) {
  W::Eingaben e = Oberbayern();
  // The indexes are Baumart, Ertragsklasse and Altersklasse. Reingewinn depends on the first two,
  // Besatzkapital on the Altersklasse as well.
  e.flaecheBaumart[2][1][0] = 2;  // Fichte "II.": 75 × 2 × 18,6 = 2 790
  e.flaecheBaumart[3][1][1] = 3;  // Kiefer "II." "1 - 20": 0,0 × 3 = 0
  e.flaecheBaumart[3][1][2] = 3;  // "21 - 40": 0,1 × 3 × 18,6 = 5,58
  // An input of its own, not the sum of the areas above (8 ha); the Pachtpreis is taken on these 5
  // ha.
  e.flaecheForst = 5;             // Grund und Boden 5,40 × 5 × 18,6 = 502,20
  e.verbindlichkeiten[W::Forst] = 100;
  W::Ergebnisse r = W::Berechne(e);
  const W::NutzungErgebnis& forst = r.nutzungen[W::Forst];
  // The 6 ha of Kiefer add nothing in this Ertragsklasse, so the Fichte's 2 790 is the whole
  // Reingewinn.
  EXPECT_DOUBLE_EQ(*forst.reingewinn, 2790.0);
  EXPECT_NEAR(*forst.besatzkapital, 5.58, 1e-9);
  EXPECT_NEAR(*forst.pachtpreis, 502.2, 1e-9);
  // The debts of a use come off its Mindestwert, 507,78 - 100 = 407,78, and leave the Reingewinn
  // as it is.
  EXPECT_NEAR(*forst.mindestwert, 502.2 + 5.58 - 100, 1e-9);
  // Without arable land the farm needs no Betriebsform: its landwirtschaftliche Nutzung is 0, and it is valued.
  EXPECT_FALSE(r.betriebsform);
  EXPECT_EQ(r.nutzungen[W::Landwirtschaft].reingewinn, 0.0);
  EXPECT_DOUBLE_EQ(*r.summeWirtschaftswerte, 2790.0);
}

TEST(Wirtschaftsteil2009, AMindestwertWithDebtsAbovePachtpreisAndBesatzkapitalIsZero) {
  W::Eingaben e = Oberbayern();
  e.eigentumWeinbau[1] = 2.5;  // Fassweinerzeugung: Pachtpreis 589 × 2,5 × 18,6 = 27 388,50
  e.besatzWeinbau[1] = 2;      // Besatzkapital 588 × 2 × 18,6 = 21 873,60
  e.verbindlichkeiten[W::Weinbau] = 60000;
  e.sonstigeWirtschaftsgueter = {1, 10, 3};  // Abbauland 270 / 136, Geringstland 5,40 / 5,40, Unland 0
  e.reingewinnNebenbetrieb[0] = 2500;        // Brennerei: 2 500 × 18,6 = 46 500
  e.besatzkapitalNebenbetrieb[0] = 10000;    // 186 000
  e.reingewinnSonstige[3] = 1000;            // Imkerei: 18 600
  e.eigentumSonstige[3] = 0.5;               // 0,5 × 171 × 18,6 = 1 590,30
  W::Ergebnisse r = W::Berechne(e);
  const W::NutzungErgebnis& wein = r.nutzungen[W::Weinbau];
  EXPECT_DOUBLE_EQ(*wein.reingewinn, -759.0 * 2.5 * 18.6);
  EXPECT_DOUBLE_EQ(*wein.pachtpreis + *wein.besatzkapital, 27388.5 + 21873.6);
  // 49 262,10 less 60 000 would be -10 737,90.
  EXPECT_EQ(wein.mindestwert, 0.0);
  // The results come in pairs, the Wirtschaftswert and then the Mindestwert: Abbauland at 0 and 1,
  // Geringstland at 2 and 3.
  EXPECT_DOUBLE_EQ(*r.abbauGeringstland[0], 270.0 * 18.6);
  EXPECT_DOUBLE_EQ(*r.abbauGeringstland[1], 136.0 * 18.6);
  EXPECT_DOUBLE_EQ(*r.abbauGeringstland[2], 5.4 * 10 * 18.6);
  EXPECT_DOUBLE_EQ(*r.abbauGeringstland[3], 5.4 * 10 * 18.6);
  EXPECT_DOUBLE_EQ(*r.nutzungen[W::Nebenbetrieb].mindestwert, 186000.0);
  EXPECT_DOUBLE_EQ(*r.nutzungen[W::SonstigeNutzung].reingewinn, 18600.0);
  EXPECT_NEAR(*r.nutzungen[W::SonstigeNutzung].mindestwert, 1590.3, 1e-9);
  // The total adds each use's Mindestwert: the Weinbau counts 0, not its negative balance.
  EXPECT_NEAR(*r.mindestwertPachtpreisBesatzkapital, 186000 + 1590.3 + (136 + 54) * 18.6, 1e-6);
  // These debts belong to the whole farm and come off the total, which stops at 0 as well.
  e.verbindlichkeitenMindestwert = 1e9;
  EXPECT_EQ(W::Berechne(e).mindestwertPachtpreis, 0.0);
}

TEST(Wirtschaftsteil2009, AMarginOrBetriebsformNotKnownMakesEveryValueOnItNotKnown) {
  // Hessen, Darmstadt: the margin of Weichweizen is not published here.
  W::Eingaben hessen = Oberbayern();
  hessen.bundesland = 7;
  hessen.mengen[kWeichweizen] = 10;
  hessen.eigentumsflaecheLandwirtschaft = 10;
  hessen.klassifizierung = &kKlassifizierung;
  // Needs neither margin nor Betriebsform, so it shows that the gap stays within the values built
  // on them.
  hessen.flaecheBaumart[0][0][0] = 1;  // Buche I.: 78 × 18,6
  W::Ergebnisse r = W::Berechne(hessen);
  ErwarteNichtBekannt(r, "Hessen");
  ASSERT_EQ(r.deckungsbeitraege.size(), 1u);
  // The position keeps its entry with an empty rate, which shows where the sum broke off.
  EXPECT_FALSE(r.deckungsbeitraege[0].satz);
  EXPECT_DOUBLE_EQ(*r.nutzungen[W::Forst].reingewinn, 78.0 * 18.6);  // the forest is still valued

  // Oberbayern with arable land while the classification is missing: the margins are known, the Betriebsform not.
  W::Eingaben ohne = Oberbayern();
  ohne.mengen[kWeichweizen] = 10;
  ohne.eigentumsflaecheLandwirtschaft = 10;
  r = W::Berechne(ohne);
  // 10 ha × 598. At 4,98 EGE the size is known too, as it needs only the sum and not the
  // classification.
  EXPECT_DOUBLE_EQ(*r.summeDeckungsbeitraege, 5980.0);
  EXPECT_EQ(r.betriebsgroesse, 0);
  EXPECT_FALSE(r.betriebsform);
  EXPECT_FALSE(r.nutzungen[W::Landwirtschaft].reingewinn);
  EXPECT_FALSE(r.summeWirtschaftswerte);

  // Land 0, a Regierungsbezirk the Land lacks, corrupt indexes: no row is read, nothing is valued from one.
  for (auto [land, bezirk] : {std::pair{0, 0}, {2, 7}, {2, -1}, {17, 0}, {-3, 0}}) {
    W::Eingaben e = Oberbayern();
    e.bundesland = land;
    e.regierungsbezirk = bezirk;
    // Quantity, area and classification are all given, so only the region can be the cause of the
    // missing values.
    e.mengen[kWeichweizen] = 10;
    e.eigentumsflaecheLandwirtschaft = 10;
    e.klassifizierung = &kKlassifizierung;
    ErwarteNichtBekannt(W::Berechne(e), "Land ohne Zeile");
  }
}

TEST(Wirtschaftsteil2009, Before2009AndWithoutAStichtagNothingIsValued) {
  // The last day before the new law, and the empty date, which must not fall back to the newest
  // version here.
  for (PtDate stichtag : {PtDate(2008, 12, 31), PtDate()}) {
    W::Eingaben e = Oberbayern();
    e.stichtag = stichtag;
    // From 2009 this area gives 2 790, so a missing value comes from the date and not from an
    // empty input.
    e.flaecheBaumart[2][1][0] = 2;
    W::Ergebnisse r = W::Berechne(e);
    EXPECT_FALSE(r.bewertet);
    EXPECT_FALSE(r.nutzungen[W::Forst].reingewinn);
    EXPECT_FALSE(r.summeWirtschaftswerte);
    EXPECT_FALSE(r.mindestwertPachtpreisBesatzkapital);
    // Its area is 0, yet the result is missing and not 0.
    EXPECT_FALSE(r.abbauGeringstland[0]);
  }
}
