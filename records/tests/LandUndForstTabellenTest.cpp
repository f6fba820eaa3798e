// The law tables of the agricultural valuation from 2009 in records/recht/: Anlagen 14 to 18 against the law text
// and the figures the printouts print, the Standarddeckungsbeiträge known to the project, the numbers of §§ 163 and
// 164, the sets by Land with their index checks, and which version a Stichtag reads.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "records/recht/Anlage14.h"
#include "records/recht/Anlage14Daten.h"
#include "records/recht/Anlage15.h"
#include "records/recht/Anlage15a.h"
#include "records/recht/Anlage16.h"
#include "records/recht/Anlage17.h"
#include "records/recht/Anlage18.h"
#include "records/recht/Betriebslage.h"
#include "records/recht/LandTabellensatz.h"
#include "records/recht/LandUndForst2009.h"
#include "records/recht/Standarddeckungsbeitraege.h"

namespace {
// A day well inside the version of 2009, used wherever the date itself is not under test. Many
// tests dereference the version found for it without a check, so it has to stay on a day that has
// one.
const PtDate kStichtag(2010, 3, 15);

// Both arguments have to be non-null, since a std::string is built from one and searched with the
// other. The search is exact, including case and umlauts.
bool Enthaelt(const char* text, const char* teil) { return std::string(text).find(teil) != std::string::npos; }

// Expected rates are plain numbers, because every expected row is fully known. The lookups return
// optional values instead.
struct Saetze {
  double reingewinn, pachtpreis, besatzkapital;
};

// An empty optional equals no number, so an unknown rate fails here even where 0 is expected. The
// caller passes the place in wo, because a failure is reported at these lines and not in the loop
// that called.
void ErwarteSaetze(const HektarSaetze& ist, const Saetze& soll, const std::string& wo) {
  EXPECT_EQ(ist.m_Reingewinn, soll.reingewinn) << wo;
  EXPECT_EQ(ist.m_Pachtpreis, soll.pachtpreis) << wo;
  EXPECT_EQ(ist.m_Besatzkapital, soll.besatzkapital) << wo;
}

// Asks whether the rates are present, not whether they are zero: a known 0 makes the set
// non-empty, and so does a single known rate.
bool Leer(const HektarSaetze& s) { return !s.m_Reingewinn && !s.m_Pachtpreis && !s.m_Besatzkapital; }

// The position is the index used as m_Betriebsform. The names are also compared character by
// character with the row texts of the table, so their spelling must match the table's.
const char* const kBetriebsformen[] = {"Ackerbau",      "Milchvieh",           "Sonstiger Futterbau",
                                       "Veredlung",     "Pflanzenbau-Verbund", "Vieh-Verbund",
                                       "Pflanzen- und Viehverbund"};
// The position is the index used as m_Betriebsgroesse, and the whole text is what the table rows
// carry.
const char* const kGroessen[] = {"Kleinbetriebe 0 bis unter 40 EGE", "Mittelbetriebe 40 bis 100 EGE",
                                 "Großbetriebe über 100 EGE"};
}  // namespace

// Cells by Land, Regierungsbezirk, Betriebsform and Betriebsgröße as the law prints them (a dash for the minus, a
// no-break space between the thousands: "–1 001").
TEST(Anlage14, CellsByLandRegionFormAndSize) {
  // A Betriebslage is written as Land, Regierungsbezirk, Betriebsform, Betriebsgröße. The Land
  // counts from 1, the other three from 0, so {2, 6, 6, 2} is the last region, form and size of
  // Land 2.
  struct Case {
    Betriebslage lage;
    Saetze saetze;
  } cases[] = {
      {{2, 0, 3, 0}, {-942, 330, 334}},    // Oberbayern, Veredelung, Kleinbetrieb
      {{15, 0, 0, 0}, {-428, 240, 129}},   // Schleswig-Holstein, Ackerbau, Kleinbetrieb
      {{2, 6, 6, 2}, {67, 296, 149}},      // Schwaben, Pflanzenbau-Vieh-Verbund, Großbetrieb
      {{9, 0, 3, 0}, {-1001, 312, 315}},   // Braunschweig, Veredelung, Kleinbetrieb
      {{5, 0, 0, 0}, {-566, 88, 97}},      // Brandenburg
      {{16, 0, 0, 0}, {-469, 106, 117}},   // Thüringen
      {{4, 0, 0, 0}, {-487, 213, 113}},    // Bremen: the Stadtstaaten
  };
  for (const Case& c : cases)
    ErwarteSaetze(Anlage14Saetze(kStichtag, c.lage), c.saetze,
                  "Land " + std::to_string(c.lage.m_Bundesland) + " row " + std::to_string(c.lage.m_Regierungsbezirk));
}

// Oberbayern in full, as the valuation printout's table gives it, each Betriebsform Klein / Mittel / Groß.
TEST(Anlage14, OberbayernInFull) {
  // Indexed by form and then size. Entry [3][0], -942 / 330 / 334, is the same cell as the first
  // case of the test above.
  const Saetze oberbayern[7][3] = {
      {{-476, 220, 116}, {-21, 268, 81}, {109, 312, 68}},     {{-556, 166, 248}, {-96, 205, 243}, {144, 239, 206}},
      {{-493, 132, 174}, {-132, 174, 154}, {79, 266, 164}},   {{-942, 330, 334}, {-127, 379, 350}, {219, 380, 305}},
      {{-610, 194, 155}, {-176, 240, 144}, {73, 292, 140}},   {{-819, 217, 191}, {-251, 265, 223}, {66, 349, 238}},
      {{-660, 200, 166}, {-140, 238, 167}, {66, 293, 147}},
  };
  for (int f = 0; f < 7; ++f)
    for (int g = 0; g < 3; ++g)
      ErwarteSaetze(Anlage14Saetze(kStichtag, {2, 0, f, g}), oberbayern[f][g],
                    std::string(kBetriebsformen[f]) + " " + kGroessen[g]);
}

// Every set has the rows of its Land's Regierungsbezirk list; each region finds its 21 rows of the law in the order
// Betriebsform by Betriebsgröße, and every region of the law belongs to one set. Sets 3, 4 and 6 are one. The shapes
// of the table hold for every cell: a Kleinbetrieb loses, a Großbetrieb gains, and the Pachtpreise of the eastern
// Länder are below those of every other at the same place.
TEST(Anlage14, SetsByLandAndTheirRegions) {
  // Number of regions by Land, with slot 0 unused because the Länder count from 1. The entries add
  // up to 38, and since Länder 3, 4 and 6 share one region, 36 different ones remain.
  const size_t zeilen[17] = {0, 4, 7, 1, 1, 1, 1, 3, 1, 4, 5, 1, 1, 3, 3, 1, 1};
  const Anlage14Fassung& f = *Anlage14FassungAm(kStichtag);
  // A set, so that the region shared by three Länder is counted once.
  std::set<std::string> regionen;
  for (int land = 1; land <= 16; ++land) {
    const LandTabellensatz* satz = LandTabellensatzFuer(kStichtag, land);
    ASSERT_NE(satz, nullptr) << land;
    // This has to stop the test on a mismatch, because the loop further down uses the expected
    // count to form region indexes.
    ASSERT_EQ(satz->m_Regierungsbezirke.size(), zeilen[land]) << land;
    // The margin tables run parallel to the list of regions: one region index reads all of them,
    // so a region added to one list needs a row in each of the others.
    EXPECT_EQ(satz->m_StandarddeckungsbeitraegeKulturen.size(), zeilen[land]) << land;
    EXPECT_EQ(satz->m_StandarddeckungsbeitraegeGruenland.size(), zeilen[land]) << land;
    EXPECT_EQ(satz->m_StandarddeckungsbeitraegeTiere.size(), zeilen[land]) << land;
    for (const char* region : satz->m_Regierungsbezirke) {
      regionen.insert(region);
      Anlage14Zeile z = Anlage14Region(f, region);
      ASSERT_EQ(z.m_Zeilen.size(), 21u) << region;
      for (size_t i = 0; i < 21; ++i) {
        std::string text = z.m_Zeilen[i].m_Text;
        // Row i belongs to form i / 3 and size i % 3. Only the first row of three names the form:
        // row 6 reads "Sonstiger Futterbau Kleinbetriebe 0 bis unter 40 EGE", row 7 just
        // "Mittelbetriebe 40 bis 100 EGE".
        std::string soll = i % 3 == 0 ? std::string(kBetriebsformen[i / 3]) + " " + kGroessen[0] : kGroessen[i % 3];
        EXPECT_EQ(text, soll) << region << " row " << i;
      }
    }
  }
  // Together with the 21 rows found for each region, these two counts account for the whole table:
  // 36 * 21 = 756 rows, with none left over.
  EXPECT_EQ(regionen.size(), 36u);
  EXPECT_EQ(std::size(Anlage14Text), 36u * 21u) << "every row of the law belongs to a region of a set";
  // Pointers are compared, so the three Länder have to share one object and not hold equal copies.
  // Land 5 also has a single region but keeps a set of its own.
  EXPECT_EQ(LandTabellensatzFuer(kStichtag, 3), LandTabellensatzFuer(kStichtag, 4));
  EXPECT_EQ(LandTabellensatzFuer(kStichtag, 3), LandTabellensatzFuer(kStichtag, 6));
  EXPECT_NE(LandTabellensatzFuer(kStichtag, 3), LandTabellensatzFuer(kStichtag, 5));

  const std::set<int> niedrig = {5, 8, 13, 14, 16};
  for (int form = 0; form < 7; ++form)
    for (int g = 0; g < 3; ++g) {
      // Comparing the highest price of one group with the lowest of the other covers every pair at
      // once. The start values lie outside the range of the prices, so the first price read
      // replaces them.
      double hoechsterNiedriger = 0, niedrigsterAnderer = 1e9;
      for (int land = 1; land <= 16; ++land)
        for (int r = 0; r < static_cast<int>(zeilen[land]); ++r) {
          HektarSaetze s = Anlage14Saetze(kStichtag, {land, r, form, g});
          // All three values must be present before they are dereferenced below, so this check
          // ends the test instead of letting it go on.
          ASSERT_TRUE(s.m_Reingewinn && s.m_Pachtpreis && s.m_Besatzkapital) << land << " " << r;
          if (g == 0) {
            EXPECT_LT(*s.m_Reingewinn, 0) << land << " " << r << " " << form;
          }
          if (g == 2) {
            EXPECT_GT(*s.m_Reingewinn, 0) << land << " " << r << " " << form;
          }
          EXPECT_GT(*s.m_Besatzkapital, 0);
          // The reference picks the extreme that this Land contributes to, and the next line
          // repeats the condition to choose maximum or minimum. The two conditions must stay the
          // same, or a price would move the wrong bound.
          double& grenze = niedrig.count(land) ? hoechsterNiedriger : niedrigsterAnderer;
          grenze = niedrig.count(land) ? std::max(grenze, *s.m_Pachtpreis) : std::min(grenze, *s.m_Pachtpreis);
        }
      // Checked once for each form and size, after all Länder have been read, because the two
      // extremes are complete only then.
      EXPECT_LT(hoechsterNiedriger, niedrigsterAnderer) << kBetriebsformen[form] << " " << kGroessen[g];
    }
}

// Anlage 15 and 15a cell by cell against the forest tables of the valuation printout; the law's rows in the order
// the lookups read them. Anlage 15 holds from 2009 with its 2008 text and says so in its source.
TEST(Anlage15, ForestTablesCellByCell) {
  const int reingewinn[4][3] = {{78, 51, 25}, {90, 58, 17}, {105, 75, 49}, {26, 11, 11}};
  // Indexed by species, yield class and age class. The first two indexes are those of the table
  // above, the ten columns are the age classes in ascending order.
  const double besatz[4][3][10] = {
      {{32.3, 32.3, 39.7, 61.9, 99.7, 147.6, 179.0, 167.3, 167.3, 167.3},
       {19.3, 19.3, 22.2, 34.6, 54.8, 83.3, 104.2, 99.6, 99.6, 99.6},
       {6.7, 6.7, 7.0, 12.2, 21.3, 33.7, 45.1, 44.6, 44.6, 44.6}},
      {{38.3, 38.5, 45.9, 60.9, 80.2, 102.5, 129.3, 155.4, 177.7, 200.4},
       {22.8, 22.8, 25.6, 33.8, 45.5, 58.9, 76.3, 93.8, 107.3, 120.9},
       {5.4, 5.4, 5.5, 8.0, 12.0, 17.2, 23.0, 29.9, 37.5, 44.2}},
      {{45.2, 61.5, 112.5, 158.6, 186.2, 186.2, 186.2, 186.2, 186.2, 186.2},
       {30.7, 35.9, 68.3, 102.6, 123.8, 133.6, 133.6, 133.6, 133.6, 133.6},
       {18.4, 18.9, 34.9, 59.2, 77.7, 88.4, 88.4, 88.4, 88.4, 88.4}},
      {{7.1, 7.7, 15.2, 23.1, 29.1, 34.4, 37.6, 37.6, 37.6, 37.6},
       {0.0, 0.1, 2.4, 6.1, 9.0, 11.3, 12.7, 12.7, 12.7, 12.7},
       {0.0, 0.0, 1.1, 5.2, 8.8, 11.2, 12.7, 12.7, 12.7, 12.7}},
  };
  // The order is the species index of the lookups, and the rows of both tables follow it too.
  const char* const baumarten[] = {"Buche", "Eiche", "Fichte", "Kiefer"};
  // The two tables word the same three classes differently, so each needs its own list of labels.
  const char* const klassen15[] = {"I. Ertragsklasse und besser", "II. Ertragsklasse",
                                   "III. Ertragsklasse und schlechter"};
  const char* const klassen15a[] = {"I. EKL. und besser", "II. EKL.", "III. EKL. und schlechter"};
  const Anlage15Fassung& f15 = *Anlage15FassungAm(kStichtag);
  const Anlage15aFassung& f15a = *Anlage15aFassungAm(kStichtag);
  // Four species by three classes make 12 rows. Anlage 15 has one more at the end for the
  // remaining area, while Anlage 15a has none.
  ASSERT_EQ(f15.m_Zeilen.size(), 13u);
  ASSERT_EQ(f15a.m_Zeilen.size(), 12u);
  for (int b = 0; b < 4; ++b)
    for (int k = 0; k < 3; ++k) {
      // Three rows follow each other for each species, so Fichte (2) in class II (1) is row 2 * 3
      // + 1 = 7.
      const RechtsZeile<2>& z15 = f15.m_Zeilen[b * 3 + k];
      EXPECT_TRUE(Enthaelt(z15.m_Schluessel, klassen15[k]) || Enthaelt(z15.m_Text, klassen15[k])) << b << k;
      // The species is looked for only in the first of its three rows. Anlage 15a below carries it
      // as the key of every row, which is why that check runs for each class.
      if (k == 0) {
        EXPECT_TRUE(Enthaelt(z15.m_Schluessel, baumarten[b]) || Enthaelt(z15.m_Text, baumarten[b])) << b;
      }
      const ForstTabellenZeile& z15a = f15a.m_Zeilen[b * 3 + k];
      EXPECT_STREQ(z15a.m_Schluessel, baumarten[b]);
      EXPECT_STREQ(z15a.m_Text, klassen15a[k]);
      EXPECT_EQ(Anlage15Reingewinn(kStichtag, b, k), reingewinn[b][k]) << baumarten[b] << " " << k;
      for (int a = 0; a < 10; ++a)
        EXPECT_EQ(Anlage15aBesatzkapital(kStichtag, b, k, a), besatz[b][k][a]) << baumarten[b] << " " << k << " " << a;
    }
  EXPECT_EQ(Anlage15aBesatzkapital(kStichtag, 3, 1, 0), 0.0) << "Kiefer, II., 1 - 20: a known 0, not unknown";
  EXPECT_EQ(Anlage15Reingewinn(kStichtag, 0, 0), 78.0) << "Buche, I. und besser";
  // The lease price depends on the species alone, so this lookup takes no class.
  for (int b = 0; b < 4; ++b) EXPECT_EQ(Anlage15Pachtpreis(kStichtag, b), 5.4) << "one cell for the three classes";
  EXPECT_TRUE(Enthaelt(f15.m_Zeilen[12].m_Schluessel, "übrige Fläche"));
  EXPECT_EQ(Anlage15ReingewinnUebrigeFlaeche(kStichtag), 11.0);
  EXPECT_EQ(Anlage15PachtpreisUebrigeFlaeche(kStichtag), 5.4);
  EXPECT_TRUE(Enthaelt(f15.m_Quelle, "BGBl. I 2008 S. 3060") && Enthaelt(f15.m_Quelle, "nach 2008 geändert"));
  EXPECT_TRUE(Enthaelt(f15a.m_Quelle, "BGBl. I 2008 S. 3061"));
  // Each triple puts one index just outside its range: species 0 to 3, class 0 to 2, age class 0
  // to 9. The first is written as a std::array because the list takes its element type from it.
  for (auto [b, k, a] : {std::array{4, 0, 0}, {-1, 0, 0}, {0, 3, 0}, {0, -1, 0}, {0, 0, 10}, {0, 0, -1}})
    EXPECT_FALSE(Anlage15aBesatzkapital(kStichtag, b, k, a)) << b << " " << k << " " << a;
  EXPECT_FALSE(Anlage15Reingewinn(kStichtag, 4, 0));
  EXPECT_FALSE(Anlage15Reingewinn(kStichtag, 0, 3));
  EXPECT_FALSE(Anlage15Pachtpreis(kStichtag, 4));
}

// Anlagen 16 to 18 in the orders of the record's area fields, against the rates the printouts print, each row read
// by its label in the law (Anlage 17 lists Baumschulen before Obstbau, Anlage 18 Spargel before Tabak).
TEST(Anlagen16bis18, RatesOfEveryUseWithTheirSource) {
  // The lookups of all three Anlagen have the same signature, so one table of cases can hold them
  // as function pointers.
  struct Case {
    HektarSaetze (*saetze)(const PtDate&, int);
    // This is the index in the record's order, which can differ from the row of the law. The row
    // is therefore found by its values and then checked by its label.
    int nutzung;
    const char* bezeichnung;
    Saetze soll;
  } cases[] = {
      {Anlage16Saetze, 0, "Flaschenweinerzeuger", {-193, 970, 1522}},
      {Anlage16Saetze, 1, "Fassweinerzeuger", {-759, 589, 588}},
      {Anlage16Saetze, 2, "Traubenerzeuger", {-1252, 859, 509}},
      {Anlage17Saetze, 0, "Gemüsebau Freilandflächen", {-1365, 657, 484}},
      {Anlage17Saetze, 1, "Flächen unter Glas", {6098, 2414, 2750}},
      {Anlage17Saetze, 2, "Zierpflanzenbau Freilandflächen", {-108, 1044, 1393}},
      {Anlage17Saetze, 3, "Flächen unter Glas", {-6640, 5516, 6895}},
      {Anlage17Saetze, 4, "Obstbau", {-379, 325, 426}},
      {Anlage17Saetze, 5, "Baumschulen", {894, 223, 2359}},
      {Anlage18Saetze, 0, "Hopfen", {-414, 492, 348}},
      {Anlage18Saetze, 1, "Tabak", {-820, 492, 129}},
      {Anlage18Saetze, 2, "Spargel", {-1365, 657, 612}},
  };
  // Finds a row by its three values, or returns null. All three are needed: Hopfen and Tabak share
  // the lease price 492, and "Flächen unter Glas" labels two rows of Anlage 17, so neither one
  // price nor the label would be enough. The pointer leads into the table itself.
  auto zeileMit = [](std::span<const RechtsZeile<3>> zeilen, const Saetze& s) -> const RechtsZeile<3>* {
    for (const RechtsZeile<3>& z : zeilen)
      if (z.m_Wert[0] == s.reingewinn && z.m_Wert[1] == s.pachtpreis && z.m_Wert[2] == s.besatzkapital) return &z;
    return nullptr;
  };
  for (const Case& c : cases) {
    ErwarteSaetze(c.saetze(kStichtag, c.nutzung), c.soll, c.bezeichnung);
    // The function pointer decides which table is searched. Whatever is neither Anlage 16 nor 17
    // is taken as 18, so a lookup for another Anlage needs its own branch here.
    std::span<const RechtsZeile<3>> zeilen = c.saetze == Anlage16Saetze   ? Anlage16FassungAm(kStichtag)->m_Zeilen
                                             : c.saetze == Anlage17Saetze ? Anlage17FassungAm(kStichtag)->m_Zeilen
                                                                          : Anlage18FassungAm(kStichtag)->m_Zeilen;
    const RechtsZeile<3>* z = zeileMit(zeilen, c.soll);
    ASSERT_NE(z, nullptr) << c.bezeichnung;
    // Part of the label may stand in the key and part in the text, so both are joined before the
    // search. The temporary string lives until the end of the call, which keeps its c_str() valid.
    EXPECT_TRUE(Enthaelt((std::string(z->m_Schluessel) + " " + z->m_Text).c_str(), c.bezeichnung)) << c.bezeichnung;
  }
  // The first index past the end for Anlage 16 (three uses) and Anlage 17 (six uses), and a
  // negative one for Anlage 18. Each has to give no rates at all and not zeros.
  EXPECT_TRUE(Leer(Anlage16Saetze(kStichtag, 3)));
  EXPECT_TRUE(Leer(Anlage17Saetze(kStichtag, 6)));
  EXPECT_TRUE(Leer(Anlage18Saetze(kStichtag, -1)));
  for (const char* quelle : {Anlage16FassungAm(kStichtag)->m_Quelle, Anlage17FassungAm(kStichtag)->m_Quelle,
                             Anlage18FassungAm(kStichtag)->m_Quelle})
    EXPECT_TRUE(Enthaelt(quelle, "BGBl. I 2008 S. 3062")) << quelle;
}

// The margins known to the project: Oberbayern's row, the columns alike in every row, crop 28 as crop 20 where that
// is known. Every other cell is not known, never 0 and never another row's value; the source says they are not
// checked against a law text.
TEST(Standarddeckungsbeitraege, KnownCellsAndNotKnownOnes) {
  // Oberbayern's margins by crop index. Entries 20 and 28 are both 584, because crop 28 follows
  // crop 20.
  const int kulturen[29] = {598, 619, 402, 516, 491, 703, 464, 326, 2327, 2416, 660, 296, 886, 422, 878,
                            500, 50,  190, 6448, 4003, 584, 488, 320, 555, 587, 628, 632, 628, 584};
  const int gruenland[2] = {421, 99};
  const int tiere[20] = {186, 636, 479, 287, 582, 137, 397, 137, 1270, 266,
                         44,  22,  39,  67,  371, 67,  133, 754, 703,  133};
  const Betriebslage oberbayern{2, 0, 0, 0};
  for (int i = 0; i < 29; ++i) EXPECT_EQ(StandarddeckungsbeitragKultur(kStichtag, oberbayern, i), kulturen[i]) << i;
  for (int i = 0; i < 2; ++i) EXPECT_EQ(StandarddeckungsbeitragGruenland(kStichtag, oberbayern, i), gruenland[i]);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(StandarddeckungsbeitragTier(kStichtag, oberbayern, i), tiere[i]) << i;

  // The crops whose margin is known in every region. Crop 28 is not among them: it follows crop
  // 20, which is unknown outside Oberbayern.
  const std::set<int> kulturenJederZeile = {14, 15, 16, 18, 19, 23, 25, 26, 27};
  const std::set<int> tiereJederZeile = {0, 9, 10, 11, 12, 16, 18, 19};
  for (int land = 1; land <= 16; ++land) {
    const LandTabellensatz& satz = *LandTabellensatzFuer(kStichtag, land);
    for (int r = 0; r < static_cast<int>(satz.m_Regierungsbezirke.size()); ++r) {
      Betriebslage lage{land, r, 0, 0};
      // Stands before the skip below, so that Oberbayern is checked as well.
      EXPECT_EQ(StandarddeckungsbeitragSpargel(kStichtag, lage), 11111) << land;
      // Oberbayern's cells are all known and were compared above. The checks that follow expect
      // gaps and would fail on it, for instance at crop 0.
      if (land == 2 && r == 0) continue;
      // Only the presence of a value is compared here, since that is what separates known from
      // unknown cells. The number itself is checked for crop 18 alone.
      for (int i = 0; i < 29; ++i)
        EXPECT_EQ(StandarddeckungsbeitragKultur(kStichtag, lage, i).has_value(), kulturenJederZeile.count(i) == 1)
            << land << " " << r << " crop " << i;
      EXPECT_EQ(StandarddeckungsbeitragKultur(kStichtag, lage, 18), 6448) << "Tabak in " << land;
      EXPECT_FALSE(StandarddeckungsbeitragGruenland(kStichtag, lage, 0));
      EXPECT_EQ(StandarddeckungsbeitragGruenland(kStichtag, lage, 1), 99);
      for (int i = 0; i < 20; ++i) {
        // An animal known everywhere has the same margin as in Oberbayern, so the table above
        // supplies the number. For the others an empty optional is expected, and two empty ones
        // compare equal.
        std::optional<int> soll = tiereJederZeile.count(i) ? std::optional<int>(tiere[i]) : std::nullopt;
        EXPECT_EQ(StandarddeckungsbeitragTier(kStichtag, lage, i), soll) << land << " " << r << " animal " << i;
      }
    }
  }
  // The first two calls name valid cells without a known value, the four after them an index past
  // the table. Both give an empty result, so a caller cannot tell the two apart.
  EXPECT_FALSE(StandarddeckungsbeitragKultur(kStichtag, {7, 0, 0, 0}, 0)) << "Weichweizen in Hessen is not known";
  EXPECT_FALSE(StandarddeckungsbeitragKultur(kStichtag, {2, 1, 0, 0}, 28)) << "Niederbayern has no Raps to follow";
  EXPECT_FALSE(StandarddeckungsbeitragKultur(kStichtag, oberbayern, 29));
  EXPECT_FALSE(StandarddeckungsbeitragKultur(kStichtag, oberbayern, -1));
  EXPECT_FALSE(StandarddeckungsbeitragGruenland(kStichtag, oberbayern, 2));
  EXPECT_FALSE(StandarddeckungsbeitragTier(kStichtag, oberbayern, 20));
  const StandarddeckungsbeitraegeFassung& f = *StandarddeckungsbeitraegeFassungAm(kStichtag);
  EXPECT_FALSE(f.m_Geprueft);
  EXPECT_TRUE(Enthaelt(f.m_Quelle, "§ 163 Abs. 3") && Enthaelt(f.m_Quelle, "Bundessteuerblatt"));
}

// Any index outside the set of its Land reads as Land 0: no margin and no Anlage 14 rates.
TEST(Betriebslage, AnyIndexOutOfRangeGivesNothing) {
  // Each place breaks one index only, mostly by a single step: Land 2 has regions 0 to 6, Land 1
  // has 0 to 3, Land 15 just 0. Forms run from 0 to 6 and sizes from 0 to 2.
  const Betriebslage lagen[] = {
      {17, 0, 0, 0}, {0, 0, 0, 0},  {-1, 0, 0, 0}, {2, -1, 0, 0}, {2, 7, 0, 0}, {1, 4, 0, 0},
      {15, 1, 0, 0}, {2, 0, 7, 0},  {2, 0, -1, 0}, {2, 0, 0, 3},  {2, 0, 0, -1},
  };
  for (const Betriebslage& l : lagen) {
    std::string wo = std::to_string(l.m_Bundesland) + "/" + std::to_string(l.m_Regierungsbezirk) + "/" +
                     std::to_string(l.m_Betriebsform) + "/" + std::to_string(l.m_Betriebsgroesse);
    EXPECT_TRUE(Leer(Anlage14Saetze(kStichtag, l))) << wo;
    // Crop 14, grassland 1, animal 0 and Spargel are known in every region, so an empty result can
    // come only from the place. The margins do not vary by form or size, yet a wrong form or size
    // has to empty them too.
    EXPECT_FALSE(StandarddeckungsbeitragKultur(kStichtag, l, 14)) << wo;
    EXPECT_FALSE(StandarddeckungsbeitragGruenland(kStichtag, l, 1)) << wo;
    EXPECT_FALSE(StandarddeckungsbeitragTier(kStichtag, l, 0)) << wo;
    EXPECT_FALSE(StandarddeckungsbeitragSpargel(kStichtag, l)) << wo;
  }
  EXPECT_EQ(LandTabellensatzFuer(kStichtag, 0), nullptr);
  EXPECT_EQ(LandTabellensatzFuer(kStichtag, 17), nullptr);
  EXPECT_FALSE(Leer(Anlage14Saetze(kStichtag, {2, 6, 6, 2}))) << "the last place of a set is inside";
}

// The numbers of §§ 163 and 164 with their sources: read off the law text where it gives them, else marked.
TEST(LandUndForst2009, NumbersWithTheirSources) {
  using namespace LandUndForst2009;
  struct Case {
    // A reference, so the cases read the constants themselves and not copies of them.
    const Rechtswert& wert;
    double soll;
    const char* quelle;
    bool geprueft;
  } cases[] = {
      {Kapitalisierungsfaktor, 18.6, "§ 163 Abs. 11", true}, {Kapitalisierungszinssatz, 5.5, "§ 164 Abs. 3", true},
      {EgeTeiler, 1200, "§ 163 Abs. 3 Satz 4", true},         {EgeKleinbetriebBisUnter, 40, "Nr. 1", true},
      {EgeGrossbetriebUeber, 100, "Nr. 3", true},              {ReingewinnGeringstland, 5.4, "§ 163 Abs. 9", true},
      {ReingewinnUnland, 0, "§ 163 Abs. 10", true},            {ReingewinnAbbauland, 270, "§ 163 Abs. 8", false},
      {PachtpreisAbbauland, 136, "§ 164 Abs. 2", false},       {PachtpreisGeringstland, 5.4, "§ 164 Abs. 2", false},
      {PachtpreisSonstigeNutzungen, 171, "§ 164 Abs. 2", false},
  };
  for (const Case& c : cases) {
    // Compared as an optional, so the 0 for ReingewinnUnland has to be a known value: a missing
    // one would not pass as 0.
    EXPECT_EQ(WertAm(c.wert, kStichtag), c.soll) << c.quelle;
    EXPECT_TRUE(Enthaelt(c.wert.m_Quelle, c.quelle)) << c.wert.m_Quelle;
    EXPECT_EQ(c.wert.m_Geprueft, c.geprueft) << c.wert.m_Quelle;
    // The flag and the wording of the source have to agree in both directions. Setting m_Geprueft
    // on a number therefore also means taking the phrase out of its source text, and the other way
    // round.
    EXPECT_EQ(Enthaelt(c.wert.m_Quelle, "nicht am Text geprüft"), !c.geprueft) << c.wert.m_Quelle;
  }
}

// Every lookup by Stichtag: nothing on 31.12.2008 and for the empty Stichtag (no law for an empty date), the version
// of 2009 on 1.1.2009 and 15.03.2010.
TEST(LandUndForst2009, LookupsByStichtag) {
  const Betriebslage oberbayern{2, 0, 3, 0};
  // The flag says whether a value is expected from every lookup on that day. The first and third
  // day are neighbours, which pins the start to 1.1.2009.
  struct Tag {
    PtDate stichtag;
    bool wert;
  } tage[] = {{PtDate(2008, 12, 31), false}, {PtDate(), false}, {PtDate(2009, 1, 1), true}, {kStichtag, true}};
  for (const Tag& t : tage) {
    // An empty date gets words of its own, so that a failure message still names the case.
    std::string wo = t.stichtag.IsEmpty() ? "no Stichtag" : t.stichtag.ToString();
    // Rates by hectare come as three optionals and go through Leer, while single values and the
    // set of a Land are asked directly. All of them have to switch on the same day.
    EXPECT_EQ(!Leer(Anlage14Saetze(t.stichtag, oberbayern)), t.wert) << wo;
    EXPECT_EQ(StandarddeckungsbeitragKultur(t.stichtag, oberbayern, 0).has_value(), t.wert) << wo;
    EXPECT_EQ(StandarddeckungsbeitragSpargel(t.stichtag, oberbayern).has_value(), t.wert) << wo;
    EXPECT_EQ(LandTabellensatzFuer(t.stichtag, 2) != nullptr, t.wert) << wo;
    EXPECT_EQ(Anlage15Reingewinn(t.stichtag, 0, 0).has_value(), t.wert) << wo;
    EXPECT_EQ(Anlage15PachtpreisUebrigeFlaeche(t.stichtag).has_value(), t.wert) << wo;
    EXPECT_EQ(Anlage15aBesatzkapital(t.stichtag, 0, 0, 0).has_value(), t.wert) << wo;
    EXPECT_EQ(!Leer(Anlage16Saetze(t.stichtag, 0)), t.wert) << wo;
    EXPECT_EQ(!Leer(Anlage17Saetze(t.stichtag, 0)), t.wert) << wo;
    EXPECT_EQ(!Leer(Anlage18Saetze(t.stichtag, 0)), t.wert) << wo;
    EXPECT_EQ(WertAm(LandUndForst2009::Kapitalisierungsfaktor, t.stichtag).has_value(), t.wert) << wo;
  }
  // Compares addresses, so from 2009 to 2025 every year has to read the very first entry of each
  // list and no earlier year may. A version that starts within these years, or one put in front of
  // the first entry, makes this loop fail and needs its expectation changed.
  for (int jahr = 1996; jahr <= 2025; ++jahr) {
    PtDate d(static_cast<uint16_t>(jahr), 6, 30);
    bool ab2009 = jahr >= 2009;
    EXPECT_EQ(Anlage14FassungAm(d) == &Anlage14Fassungen()[0], ab2009) << jahr;
    EXPECT_EQ(Anlage15FassungAm(d) == &Anlage15Fassungen()[0], ab2009) << jahr;
    EXPECT_EQ(Anlage15aFassungAm(d) == &Anlage15aFassungen()[0], ab2009) << jahr;
    EXPECT_EQ(Anlage16FassungAm(d) == &Anlage16Fassungen()[0], ab2009) << jahr;
    EXPECT_EQ(Anlage17FassungAm(d) == &Anlage17Fassungen()[0], ab2009) << jahr;
    EXPECT_EQ(Anlage18FassungAm(d) == &Anlage18Fassungen()[0], ab2009) << jahr;
    EXPECT_EQ(StandarddeckungsbeitraegeFassungAm(d) == &StandarddeckungsbeitraegeFassungen()[0], ab2009) << jahr;
  }
  EXPECT_TRUE(Enthaelt(Anlage14Fassungen()[0].m_Quelle, "BGBl. I 2008 S. 3043 - 3059"));
}
