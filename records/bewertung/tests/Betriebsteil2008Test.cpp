// The Betriebsteil until 2008 alone on its inputs: worked cases of § 142 BewG (bewg-2012.md), each by hand.
#include <gtest/gtest.h>

#include <string>

#include "records/LandUndForstBis2008Listen.h"
#include "records/bewertung/Betriebsteil2008.h"
#include "records/recht/Betriebswert2008.h"

namespace {
using B = Betriebsteil2008;
const Betriebswert2008Saetze& Saetze() { return *Betriebswert2008FassungAm(PtDate(2008, 3, 15))->m_Saetze; }

B::Nutzung Zeile(int32_t code) {
  B::Nutzung n;
  n.nutzungsart = code;
  n.flaecheSelbst = n.emzSelbst = n.flaecheIntensiv = n.emzIntensiv = 0.0;
  for (B::Pacht* p : {&n.verpachtet, &n.zupacht}) {
    p->menge = 0.0;
    p->anteil.fill(0.0);
    p->standardanteil.fill(std::nullopt);  // as the data library leaves a share nobody typed
  }
  return n;
}

B::Eingaben Leer() {
  B::Eingaben e;
  e.saetze = &Saetze();
  e.einzelertragswertBetriebsteil = e.forstManuell = e.geringstland = e.abbauland = 0.0;
  e.weihnachtsbaumEigentum = e.weihnachtsbaumZupacht = e.mutterschafe = e.gemeinschaftlicheTierhaltung = 0.0;
  e.forst.fill(0.0);
  e.einzelertragswerte.fill(0.0);
  e.nebenbetriebe.fill(0.0);
  return e;
}

// The record's 17 rows: 0, 1, 2, the first Weinbau block 3, 4, 5, the second 3, 4, 5, then 6 to 13.
std::vector<B::Nutzung> Siebzehn() {
  std::vector<B::Nutzung> z;
  for (int32_t code : {0, 1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) z.push_back(Zeile(code));
  return z;
}
}  // namespace

// One row at a time, at the rate of its use (§ 142 Abs. 2 Nr. 1 and 4).
TEST(Betriebsteil2008, UseRowsOwnAreasAndTheirRounding) {
  struct Fall {
    const char* was;
    int32_t code;
    double flaeche, emz;
    double summe;
  } faelle[] = {
      {"Hopfen, 2 ha: 2 × 57 × 100", Nutzungsart::Hopfen, 2, 0, 11400},
      {"code 0, EMZ 10 000: 10 000 × 0,35", Nutzungsart::Landwirtschaft, 0, 10000, 3500},
      {"code 0 values the EMZ, not the area", Nutzungsart::Landwirtschaft, 5, 0, 0},
      {"Hopfen, 0,0123 ha: 70,11 down to 70", Nutzungsart::Hopfen, 0.0123, 0, 70},
      {"Gemüse unter Glas, 0,1 ha: 0,1 × 511 × 100", Nutzungsart::GemueseUnterGlas, 0.1, 0, 5110},
      {"Blumen beheizbar, 0,01 ha: 1 841", Nutzungsart::BlumenBeheizbar, 0.01, 0, 1841},
      {"Obstbau, 1 ha: 2 000", Nutzungsart::Obstbau, 1, 0, 2000},
  };
  for (const Fall& f : faelle) {
    B::Nutzung n = Zeile(f.code);
    n.flaecheSelbst = f.flaeche;
    n.emzSelbst = f.emz;
    B::NutzungErgebnis r = B::BerechneNutzung(n, SatzDerNutzung(Saetze(), f.code, 0), 0.35);
    ASSERT_TRUE(r.summe) << f.was;
    EXPECT_DOUBLE_EQ(*r.summe, f.summe) << f.was;
  }
}

// Spargel with 0,5 ha intensively used and an EMZ of 2 000: 0,5 × 76 × 100 = 3 800 less 2 000 × 0,35 = 700 adds
// 3 100. The EMZ deduction is rounded up: 0,01 ha × 7 600 = 76 less 101 × 0,35 = 35,35, counted as 36: 40.
TEST(Betriebsteil2008, TheIntensiveUseAddsItsSurplusOverTheEMZ) {
  struct Fall {
    double flaeche, emz, ertragswert, abzug, summe;
  } faelle[] = {{0.5, 2000, 3800, 700, 3100}, {0.01, 101, 76, 35.35, 40}};
  for (const Fall& f : faelle) {
    B::Nutzung n = Zeile(Nutzungsart::Spargel);
    n.flaecheIntensiv = f.flaeche;
    n.emzIntensiv = f.emz;
    B::NutzungErgebnis r = B::BerechneNutzung(n, 76.0, 0.35);
    EXPECT_DOUBLE_EQ(*r.intensivErtragswert, f.ertragswert) << f.flaeche;
    EXPECT_DOUBLE_EQ(*r.intensivAbzug, f.abzug) << f.flaeche;
    EXPECT_DOUBLE_EQ(*r.intensivMehrwert, f.ertragswert - f.abzug) << f.flaeche;
    EXPECT_DOUBLE_EQ(*r.summe, f.summe) << f.flaeche;
  }
}

// A leased area counts by the shares of its marked Wirtschaftsgüter: the share typed for the block, else the
// standard share, which is not known where nobody typed one.
TEST(Betriebsteil2008, LeasedAreasByTheSharesOfTheirMarkedWirtschaftsgueter) {
  // Hopfen, 1 ha leased out, Grund und Boden marked with 30 %: 1 × 30 × 57 = 1 710; the areas in full 5 700 are
  // shown, not counted.
  B::Nutzung n = Zeile(Nutzungsart::Hopfen);
  n.verpachtet.menge = 1.0;
  n.verpachtet.markiert[0] = true;
  n.verpachtet.anteil[0] = 30.0;
  B::NutzungErgebnis r = B::BerechneNutzung(n, 57.0, 0.35);
  EXPECT_DOUBLE_EQ(*r.verpachtet.ertragswert, 5700);
  EXPECT_DOUBLE_EQ(*r.verpachtet.anteil[0], 30);
  EXPECT_FALSE(r.verpachtet.standardanteil[0]);
  EXPECT_DOUBLE_EQ(*r.verpachtet.anteilWert[0], 1710);
  EXPECT_DOUBLE_EQ(*r.verpachtet.anteilSumme, 30);
  EXPECT_DOUBLE_EQ(*r.summe, 1710);

  // Without a typed share the standard share is needed, and there is none.
  n.verpachtet.anteil[0] = 0.0;
  r = B::BerechneNutzung(n, 57.0, 0.35);
  EXPECT_TRUE(r.verpachtet.standardanteil[0]);
  EXPECT_FALSE(r.verpachtet.anteil[0]);
  EXPECT_FALSE(r.verpachtet.anteilAmErtragswert);
  EXPECT_FALSE(r.summe) << "nothing is invented";
  // A standard share typed by the person counts.
  n.verpachtet.standardanteil[0] = 40.0;
  EXPECT_DOUBLE_EQ(*B::BerechneNutzung(n, 57.0, 0.35).summe, 2280);
  // Unmarked Wirtschaftsgüter and marked ones of an area of 0 need no share.
  n.verpachtet.standardanteil[0] = std::nullopt;
  n.verpachtet.markiert = {false, false, false, false};
  EXPECT_DOUBLE_EQ(*B::BerechneNutzung(n, 57.0, 0.35).summe, 0);
  n.verpachtet.markiert[0] = true;
  n.verpachtet.menge = 0.0;
  EXPECT_DOUBLE_EQ(*B::BerechneNutzung(n, 57.0, 0.35).summe, 0);

  // Code 0 leased in: EMZ 4 000 with Grund und Boden 25 % and Wirtschaftsgebäude 15 %: 4 000 × (40 × 0,35 / 100)
  // = 560; the leased-in areas take their own shares.
  B::Nutzung l = Zeile(Nutzungsart::Landwirtschaft);
  l.zupacht.menge = 4000.0;
  l.zupacht.markiert = {true, true, false, false};
  l.zupacht.anteil = {25.0, 15.0, 99.0, 99.0};
  r = B::BerechneNutzung(l, 0.35, 0.35);
  EXPECT_DOUBLE_EQ(*r.zupacht.anteilWert[0], 350);
  EXPECT_DOUBLE_EQ(*r.zupacht.anteilWert[1], 210);
  EXPECT_DOUBLE_EQ(*r.zupacht.anteilWert[2], 0) << "unmarked";
  EXPECT_DOUBLE_EQ(*r.summe, 560);
  EXPECT_DOUBLE_EQ(*r.intensivMehrwert, 0) << "code 0 has no intensive use";
}

// The Weinbau rates by Weinbaugebiet (§ 142 Abs. 2 Nr. 3): the first block by m_Weinbaugebiet, the rows after its
// Flaschenwein row by m_Weinbaugebiet2; an index outside the list takes the base rate, a code outside the table
// counts nothing.
TEST(Betriebsteil2008, WeinbauByTheRegionOfItsBlockAndIndexesOutsideTheirTables) {
  struct Fall {
    int32_t gebiet, gebiet2;
    double trauben, flaschen, trauben2, flaschen2;
  } faelle[] = {
      {3, 8, 36, 82, 18, 36},   // Franken, then Pfalz
      {8, 2, 18, 36, 18, 82},   // Pfalz, then Baden: Baden has the higher rate for Flaschenwein only
      {13, 1, 36, 82, 36, 82},  // Württemberg, Ahr
      {14, -1, 18, 36, 18, 36},  // outside the list: row 0, "-"
      {9, 0, 18, 82, 18, 36},   // Rheingau
  };
  for (const Fall& f : faelle) {
    B::Eingaben e = Leer();
    e.nutzungen = Siebzehn();
    for (B::Nutzung& n : e.nutzungen) n.flaecheSelbst = 1.0;
    e.nutzungen.push_back(Zeile(99));
    e.nutzungen.back().flaecheSelbst = 1.0;
    e.weinbaugebiet = f.gebiet;
    e.weinbaugebiet2 = f.gebiet2;
    B::Ergebnisse r = B::Berechne(e);
    std::string wo = std::to_string(f.gebiet) + "/" + std::to_string(f.gebiet2);
    ASSERT_EQ(r.nutzungen.size(), 18u);
    EXPECT_DOUBLE_EQ(*r.nutzungen[3].satz, f.trauben) << wo;
    EXPECT_DOUBLE_EQ(*r.nutzungen[4].satz, f.trauben) << wo << ": Fasswein as Trauben";
    EXPECT_DOUBLE_EQ(*r.nutzungen[5].satz, f.flaschen) << wo;
    EXPECT_DOUBLE_EQ(*r.nutzungen[6].satz, f.trauben2) << wo;
    EXPECT_DOUBLE_EQ(*r.nutzungen[8].satz, f.flaschen2) << wo;
    EXPECT_DOUBLE_EQ(*r.weinbaulich, 100 * (2 * f.trauben + f.flaschen + 2 * f.trauben2 + f.flaschen2)) << wo;
    EXPECT_FALSE(r.nutzungen[17].satz) << wo;
    EXPECT_DOUBLE_EQ(*r.nutzungen[17].summe, 0) << wo;
    // 1 ha of each use: code 0 values its EMZ (none), Hopfen 5 700, Spargel 7 600; the garden rates add to 5 005.
    EXPECT_DOUBLE_EQ(*r.landwirtschaftlich, 13300) << wo;
    EXPECT_DOUBLE_EQ(*r.gaertnerisch, 100 * (56 + 511 + 184 + 1841 + 920 + 164 + 1329 + 20)) << wo;
    EXPECT_DOUBLE_EQ(*r.wert, *r.landwirtschaftlich + *r.weinbaulich + *r.gaertnerisch) << wo;
  }
}

// Forest (§ 142 Abs. 2 Nr. 2), the other uses and sections, unrounded; a forest value of its own replaces the sum.
TEST(Betriebsteil2008, ForestOtherUsesNebenbetriebeAndTheEinzelertragswert) {
  B::Eingaben e = Leer();
  e.forst[3] = 10.0;   // Fichte über 100 Jahre: 10 × 20 × 100 = 20 000
  e.forst[6] = 0.5;    // übrige Flächen: 0,5 × 0,26 × 100 = 13
  e.geringstland = 2.0;  // 52
  e.abbauland = 1.0;     // 500
  e.weihnachtsbaumEigentum = 0.1;  // 1 330
  e.weihnachtsbaumZupacht = 0.2;   // 2 660
  e.mutterschafe = 300.0;          // 3 000
  e.einzelertragswerte[0] = 1000.5;
  e.nebenbetriebe = {100, 200, 0, 0, 0, 0.25};
  e.gemeinschaftlicheTierhaltung = 700.0;
  B::Ergebnisse r = B::Berechne(e);
  EXPECT_DOUBLE_EQ(*r.forst[3].wert, 20000);
  EXPECT_DOUBLE_EQ(r.forst[3].satz, 20);
  EXPECT_DOUBLE_EQ(*r.forst[6].wert, 13);
  EXPECT_DOUBLE_EQ(*r.forstwirtschaftlich, 20013);
  EXPECT_DOUBLE_EQ(*r.geringstland.wert, 52);
  EXPECT_DOUBLE_EQ(*r.abbauland.wert, 500);
  EXPECT_DOUBLE_EQ(*r.summeSonstige, 1330 + 2660 + 3000 + 1000.5);
  EXPECT_DOUBLE_EQ(*r.summeSonstigeMitGeringstAbbauland, 1330 + 2660 + 3000 + 1000.5 + 52 + 500);
  EXPECT_DOUBLE_EQ(*r.summeNebenbetriebe, 300.25);
  EXPECT_DOUBLE_EQ(*r.wert, 20013 + 8542.5 + 300.25 + 700);

  e.forstManuell = 15000.0;
  r = B::Berechne(e);
  EXPECT_DOUBLE_EQ(*r.forstBerechnet, 20013);
  EXPECT_DOUBLE_EQ(*r.forstwirtschaftlich, 15000);

  // § 142 Abs. 3: the Einzelertragswert of the whole Betriebsteil is its value.
  e.einzelertragswert = true;
  e.einzelertragswertBetriebsteil = 50000.0;
  EXPECT_DOUBLE_EQ(*B::Berechne(e).wert, 50000);
}

// A row that is not known makes its group and the Betriebsteil not known; without a law nothing is known, with the
// reason.
TEST(Betriebsteil2008, NotKnownFollowsFromARowAndWithoutALaw) {
  B::Eingaben e = Leer();
  e.nutzungen = Siebzehn();
  e.nutzungen[1].verpachtet.menge = 1.0;
  e.nutzungen[1].verpachtet.markiert[2] = true;
  B::Ergebnisse r = B::Berechne(e);
  EXPECT_FALSE(r.nutzungen[1].summe);
  EXPECT_TRUE(r.nutzungen[1].verpachtet.standardanteil[2]);
  EXPECT_FALSE(r.landwirtschaftlich);
  EXPECT_TRUE(r.weinbaulich);
  EXPECT_FALSE(r.wert);
  EXPECT_EQ(r.grund, nullptr);

  e.saetze = nullptr;
  e.ohneRecht = "kein Recht";
  r = B::Berechne(e);
  EXPECT_STREQ(r.grund, "kein Recht");
  EXPECT_FALSE(r.wert);
  EXPECT_TRUE(r.nutzungen.empty());
}
