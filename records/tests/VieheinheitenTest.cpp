// The livestock units of the agricultural return from 2009: the keys of Anlage 19 per animal, the bound of the area
// by the steps of § 169 Abs. 1, and where the law on the Stichtag is not known.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <utility>

#include "ptdb/PtBase.h"
#include "records/ORMIKBBW202009.h"
#include "records/recht/Anlage19.h"
#include "records/recht/Anlage19Daten.h"

namespace {
const PtDate k2012(2012, 1, 1);

// The law's key of the row whose text begins so.
double Schluessel(const char* text) {
  // The first row whose text starts with the given characters wins, so a text must be long enough
  // to tell its row from earlier ones. A text without a row records a failure but does not stop
  // the test.
  for (const auto& z : Anlage19Text)
    if (std::strncmp(z.m_Schluessel, text, std::strlen(text)) == 0) return *z.m_Wert[0];
  ADD_FAILURE() << text << " is no row of Anlage 19";
  return 0;
}
}  // namespace

TEST(Vieheinheiten, TheKeysAreTheLawsAndEveryInputOfTheFormStandsForARowOnce) {
  EXPECT_EQ(std::size(Anlage19Text), 41u);
  EXPECT_DOUBLE_EQ(Schluessel("Alpakas"), 0.08);
  EXPECT_DOUBLE_EQ(Schluessel("Legehennen aus zugekauften"), 0.0183);
  EXPECT_DOUBLE_EQ(Schluessel("Pferde 3 Jahre"), 1.1);
  EXPECT_DOUBLE_EQ(Schluessel("Zuchtbullen"), 1.2);
  EXPECT_DOUBLE_EQ(Schluessel("Mastkaninchen"), 0.0025);
  EXPECT_DOUBLE_EQ(Schluessel("Jungzuchtschweine bis"), 0.12);
  EXPECT_EQ(Anlage19Fassungen().front().m_Ab, k2012);
  // One set of flags serves both pages: std::exchange sets the row's flag and hands back its old
  // state, so a row used twice, on one page or across the two, fails at its second use.
  bool genommen[41] = {};
  for (int zeile : kAnlage19ZeileSeite8) EXPECT_FALSE(std::exchange(genommen[zeile], true)) << zeile;
  for (int zeile : kAnlage19ZeileSeite7) {
    // The area input has no row in the table, so its marker must not serve as an index.
    if (zeile == kFlaeche169) continue;
    EXPECT_FALSE(std::exchange(genommen[zeile], true)) << zeile;
  }
}

TEST(Vieheinheiten, TheAreaCarriesTheStepsOf169AtTheirBoundaries) {
  // For 20.5 hectares the first 20 give 200 and the half above them 3.5, as a hectare between 20
  // and 30 adds 7; past 100 a hectare adds 1.5.
  struct Fall {
    double hektar, grenze;
  } faelle[] = {{0, 0}, {-3, 0}, {20, 200}, {20.5, 203.5}, {30, 270}, {50, 390}, {100, 540}, {101, 541.5}};
  for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(*Vieheinheitengrenze169(PtDate(2009, 1, 1), f.hektar), f.grenze) << f.hektar;
  EXPECT_FALSE(Vieheinheitengrenze169(PtDate(2008, 12, 31), 10));
  EXPECT_FALSE(Vieheinheitengrenze169(PtDate(), 10));
}

TEST(Vieheinheiten, OneFarmsLivestockOn2012AndNichtBekanntBeforeAndWithoutAStichtag) {
  PtBase base;
  ORMIKBBW202009 r(&base);
  r.m_EingabeVieheinheitenSeite7[0] = 25;   // Hektar
  r.m_EingabeVieheinheitenSeite7[7] = 300;  // Mastschweine
  r.m_EingabeVieheinheitenSeite8[14] = 40;  // Kühe
  r.m_EingabeVieheinheitenSeite8[0] = 10;   // Alpakas
  r.BerechnenVieheinheiten(k2012);
  // 25 hectares give 200 + 5 × 7 = 235; the animals give 48 + 40 + 0.8 = 88.8.
  EXPECT_DOUBLE_EQ(r.m_ErgebnisVieheinheiten[0], 235);
  EXPECT_DOUBLE_EQ(r.m_ErgebnisVieheinheiten[7], 48);
  EXPECT_DOUBLE_EQ(r.m_ErgebnisSeite8[14], 40);
  EXPECT_DOUBLE_EQ(r.m_ErgebnisSeite8[0], 0.8);
  EXPECT_DOUBLE_EQ(r.m_ErgebnisSeite8[30], 88.8) << "the animals of both pages, not the area's bound";
  EXPECT_FALSE(r.IsNichtBekannt(&r.m_ErgebnisSeite8[30]));

  // The 2010 date lies before the first version of the keys but after the area steps begin, so
  // only the empty date leaves the area's bound not known as well.
  for (const PtDate& stichtag : {PtDate(2010, 3, 15), PtDate()}) {
    r.BerechnenVieheinheiten(stichtag);
    EXPECT_TRUE(r.IsNichtBekannt(&r.m_ErgebnisSeite8[30]));
    EXPECT_TRUE(r.IsNichtBekannt(&r.m_ErgebnisVieheinheiten[7]));
    EXPECT_EQ(r.m_ErgebnisSeite8[0], 0.0);
    EXPECT_EQ(r.IsNichtBekannt(&r.m_ErgebnisVieheinheiten[0]), stichtag.IsEmpty()) << "the steps hold from 2009";
  }
  r.BerechnenVieheinheiten(k2012);
  EXPECT_FALSE(r.IsNichtBekannt(&r.m_ErgebnisSeite8[30])) << "known again";
}
