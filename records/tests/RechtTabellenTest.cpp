// The law tables of the valuation from 2009 in records/recht/: computed tables against every cell of the law text,
// transcribed tables cell by cell, and which version a Stichtag reads.
#include <gtest/gtest.h>

#include <string>

#include "records/recht/Anlage21.h"
#include "records/recht/Anlage21Daten.h"
#include "records/recht/Anlage22.h"
#include "records/recht/Bewertung2008.h"
#include "records/recht/Betriebswert2008.h"
#include "records/recht/Anlage23.h"
#include "records/recht/Anlage25.h"
#include "records/recht/Anlage23Daten.h"
#include "records/recht/Anlage26.h"
#include "records/recht/Anlage26Daten.h"
#include "records/recht/Baupreisindex.h"
#include "records/recht/Liegenschaftszins.h"
#include "records/recht/LiegenschaftszinsDaten.h"

namespace {
// The Zinssätze of the columns of Anlagen 21 and 26: 3 % to 8 % in steps of 0.5.
double Zinssatz(size_t spalte) { return 3.0 + 0.5 * static_cast<double>(spalte); }
}  // namespace

// The law's formula gives every one of the 1 100 cells of Anlage 21 (bewg-2012.md) to 2 decimals.
TEST(Anlage21, EveryCellOfTheLawTextIsTheFormula) {
  ASSERT_EQ(std::size(Anlage21Text), 100u);
  for (const RechtsZeile<11>& z : Anlage21Text) {
    int jahre = std::stoi(z.m_Schluessel);
    ASSERT_EQ(z.m_Anzahl, 11u) << jahre;
    for (size_t s = 0; s < z.m_Anzahl; ++s)
      EXPECT_NEAR(*Vervielfaeltiger(Zinssatz(s), jahre), *z.m_Wert[s], 1e-9) << jahre << " years at " << Zinssatz(s);
  }
  EXPECT_DOUBLE_EQ(*Vervielfaeltiger(5.0, 50), 18.26);
  EXPECT_DOUBLE_EQ(*Vervielfaeltiger(5.0, 24), 13.80);
  EXPECT_DOUBLE_EQ(*Vervielfaeltiger(5.0, 0), 0.0);
  EXPECT_FALSE(Vervielfaeltiger(0.0, 10)) << "no interest divides by zero";
  EXPECT_FALSE(Vervielfaeltiger(5.0, -1));
}

// The same for the Abzinsungsfaktoren of Anlage 26, to 4 decimals.
TEST(Anlage26, EveryCellOfTheLawTextIsTheFormula) {
  ASSERT_EQ(std::size(Anlage26Text), 100u);
  for (const RechtsZeile<11>& z : Anlage26Text) {
    int jahre = std::stoi(z.m_Schluessel);
    ASSERT_EQ(z.m_Anzahl, 11u) << jahre;
    for (size_t s = 0; s < z.m_Anzahl; ++s)
      EXPECT_NEAR(*Abzinsungsfaktor(Zinssatz(s), jahre), *z.m_Wert[s], 1e-9) << jahre << " years at " << Zinssatz(s);
  }
  EXPECT_DOUBLE_EQ(*Abzinsungsfaktor(5.0, 50), 0.0872);
  EXPECT_DOUBLE_EQ(*Abzinsungsfaktor(5.0, 0), 1.0);
  EXPECT_FALSE(Abzinsungsfaktor(-1.0, 10));
}

// Cells read off Anlage 23 (bewg-2012.md, BGBl. I 2008 S. 3070); the gemischt genutzte Grundstück over 50 % and the
// Geschäftsgrundstück share the last cell of a row. bewg-2021.md carries the same figures.
TEST(Anlage23, CellsByRemainingLifeAndKind) {
  const Anlage23Fassung* f = Anlage23FassungAm(PtDate(2010, 1, 1));
  ASSERT_NE(f, nullptr);
  struct Case {
    int rnd;
    uint32_t art;
    double gewerblich;
    std::optional<double> satz;
  } cases[] = {
      {60, 2, 0, 21.0},  {75, 4, 50, 21.0}, {60, 4, 50.01, 18.0}, {60, 5, 0, 18.0},  {59, 2, 0, 23.0},
      {40, 4, 20, 22.0}, {39, 5, 0, 22.0},  {20, 2, 0, 27.0},     {19, 4, 80, 23.0}, {0, 2, 0, 29.0},
      {30, 1, 0, std::nullopt}, {30, 3, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<double> satz = Bewirtschaftungskosten(*f, c.rnd, c.art, c.gewerblich);
    EXPECT_EQ(satz, c.satz) << c.rnd << " years, kind " << c.art;
  }
  ASSERT_EQ(std::size(Anlage23Text), std::size(Anlage23Text2021));
  for (size_t i = 0; i < std::size(Anlage23Text); ++i) {
    EXPECT_STREQ(Anlage23Text[i].m_Schluessel, Anlage23Text2021[i].m_Schluessel);
    EXPECT_EQ(Anlage23Text[i].m_Wert, Anlage23Text2021[i].m_Wert) << "row " << i;
  }
}

// § 188 Abs. 2 and § 193 Abs. 4 by Grundstücksart; "bis zu 50 Prozent" is the lower rate, so exactly 50 % gives it.
// A kind the law gives no rate has none; a typed rate replaces the first.
TEST(Liegenschaftszins, TheLawsRatesByKindAndCommercialShare) {
  struct Case {
    uint32_t art;
    double gewerblich;
    double eingabe;
    double zins, zins2;
  } cases[] = {
      {1, 0, 0, 0, 3.0},     {2, 0, 0, 5.0, 5.0},    {3, 0, 0, 0, 5.0},     {4, 50, 0, 5.5, 5.5},
      {4, 50.01, 0, 6.0, 6.0}, {5, 0, 0, 6.5, 6.5},  {7, 0, 0, 0, 5.5},     {8, 0, 0, 0, 3.0},
      {9, 0, 0, 0, 3.0},     {20, 0, 0, 0, 3.0},     {32, 0, 0, 0, 6.5},    {0, 0, 0, 0, 0},
      {1, 0, 7.25, 7.25, 3.0}, {2, 0, 4.5, 4.5, 5.0},
  };
  for (const Case& c : cases) {
    Liegenschaftszinssaetze r = LiegenschaftszinssaetzeAm(PtDate(2010, 3, 15), c.art, c.gewerblich, c.eingabe);
    EXPECT_DOUBLE_EQ(r.m_Zins, c.zins) << c.art << " " << c.gewerblich;
    EXPECT_DOUBLE_EQ(r.m_Zins2, c.zins2) << c.art << " " << c.gewerblich;
  }
  Liegenschaftszinssaetze vor2009 = LiegenschaftszinssaetzeAm(PtDate(2008, 12, 31), 2, 0, 0);
  EXPECT_DOUBLE_EQ(vor2009.m_Zins, 0) << "the law until 2008 has no Liegenschaftszins";
  for (size_t i = 0; i < std::size(Liegenschaftszins188); ++i)
    EXPECT_EQ(Liegenschaftszins188[i].m_Wert, Liegenschaftszins188Text2021[i].m_Wert) << "§ 188 Nr. " << i + 1;
  for (size_t i = 0; i < std::size(Liegenschaftszins193); ++i)
    EXPECT_EQ(Liegenschaftszins193[i].m_Wert, Liegenschaftszins193Text2021[i].m_Wert) << "§ 193 Nr. " << i + 1;
}

// The day before and the day from which a version holds, its source, and a sweep over the years 1996 to 2025:
// every table gives its version from 2009 and says before that it is not in force.
TEST(RechtTabellen, VersionsByStichtagAndTheirSources) {
  struct Tabelle {
    const char* name;
    const void* (*am)(const PtDate&);
    const char* (*quelle)(const PtDate&);
    const char* fundstelle;
  } tabellen[] = {
      {"Anlage 21", [](const PtDate& d) -> const void* { return Anlage21FassungAm(d); },
       [](const PtDate& d) { return Anlage21FassungAm(d)->m_Quelle; }, "BGBl. I 2008 S. 3066"},
      {"Anlage 23", [](const PtDate& d) -> const void* { return Anlage23FassungAm(d); },
       [](const PtDate& d) { return Anlage23FassungAm(d)->m_Quelle; }, "BGBl. I 2008 S. 3070"},
      {"Anlage 26", [](const PtDate& d) -> const void* { return Anlage26FassungAm(d); },
       [](const PtDate& d) { return Anlage26FassungAm(d)->m_Quelle; }, "BGBl. I 2008 S. 3078"},
      {"Anlage 25", [](const PtDate& d) -> const void* { return Anlage25FassungAm(d); },
       [](const PtDate& d) { return Anlage25FassungAm(d)->m_Quelle; }, "BGBl. I 2008 S. 3077"},
      {"Liegenschaftszins", [](const PtDate& d) -> const void* { return LiegenschaftszinsFassungAm(d); },
       [](const PtDate& d) { return LiegenschaftszinsFassungAm(d)->m_Quelle; }, "§ 188 Abs. 2"},
  };
  for (const Tabelle& t : tabellen) {
    EXPECT_EQ(t.am(PtDate(2008, 12, 31)), nullptr) << t.name;
    ASSERT_NE(t.am(PtDate(2009, 1, 1)), nullptr) << t.name;
    EXPECT_NE(t.am(PtDate()), nullptr) << t.name << ": the empty Stichtag is the newest law";
    EXPECT_NE(std::string(t.quelle(PtDate(2009, 1, 1))).find(t.fundstelle), std::string::npos) << t.name;
    for (int jahr = 1996; jahr <= 2025; ++jahr)
      EXPECT_EQ(t.am(PtDate(static_cast<uint16_t>(jahr), 6, 30)) != nullptr, jahr >= 2009) << t.name << " " << jahr;
  }
}

// Anlage 22: cells of both versions with their source, and the version by Stichtag (2016 from 1.1.2016).
TEST(Anlage22, TwoVersionsByStichtag) {
  auto fassungen = Anlage22Fassungen();
  ASSERT_EQ(fassungen.size(), 2u);
  EXPECT_EQ(Anlage22FassungAm(PtDate(2008, 12, 31)), nullptr);
  EXPECT_EQ(Anlage22FassungAm(PtDate(2009, 1, 1)), &fassungen[0]);
  EXPECT_EQ(Anlage22FassungAm(PtDate(2015, 12, 31)), &fassungen[0]);
  EXPECT_EQ(Anlage22FassungAm(PtDate(2016, 1, 1)), &fassungen[1]);
  EXPECT_EQ(Anlage22FassungAm(PtDate()), &fassungen[1]);
  EXPECT_NE(std::string(fassungen[0].m_Quelle).find("BGBl. I 2008 S. 3069"), std::string::npos);
  EXPECT_NE(std::string(fassungen[1].m_Quelle).find("BGBl. I 2015 S. 1846"), std::string::npos);
  struct Case {
    const Anlage22Fassung& f;
    const char* zeile;
    double jahre;
  } cases[] = {
      {fassungen[0], "Einfamilien- und Zweifamilienhäuser", 80}, {fassungen[0], "Verwaltungsgebäude", 60},
      {fassungen[0], "Reitsporthallen", 40},                     {fassungen[1], "Ein- und Zweifamilienhäuser", 70},
      {fassungen[1], "Einzelgaragen/Mehrfachgaragen", 60},       {fassungen[1], "Verbrauchermärkte, Autohäuser", 30},
  };
  for (const Case& c : cases) {
    const RechtsZeile<1>* z = ZeileZu(c.f.m_Zeilen, c.zeile);
    ASSERT_NE(z, nullptr) << c.zeile;
    EXPECT_EQ(z->m_Wert[0], c.jahre) << c.zeile;
  }
  for (int jahr = 1996; jahr <= 2025; ++jahr) {
    const Anlage22Fassung* f = Anlage22FassungAm(PtDate(static_cast<uint16_t>(jahr), 6, 30));
    EXPECT_EQ(f ? f - fassungen.data() : -1, jahr < 2009 ? -1 : jahr < 2016 ? 0 : 1) << jahr;
  }
}

// The law until 2008 in its versions: until 2001 (rounding to full 1 000), from 2002 and from 2007 (full 500 euros,
// the text of bewg-2012.md); not in force from 2009 nor for the empty Stichtag, the newest law.
TEST(Bewertung2008, VersionsUntil2008) {
  auto fassungen = Bewertung2008Fassungen();
  ASSERT_EQ(fassungen.size(), 3u);
  struct Case {
    PtDate stichtag;
    int fassung;
  } cases[] = {{PtDate(1996, 1, 1), 0}, {PtDate(2001, 12, 31), 0}, {PtDate(2002, 1, 1), 1}, {PtDate(2006, 12, 31), 1},
               {PtDate(2007, 1, 1), 2}, {PtDate(2008, 12, 31), 2}, {PtDate(2009, 1, 1), -1}, {PtDate(), -1}};
  for (const Case& c : cases) {
    const Bewertung2008Fassung* f = Bewertung2008FassungAm(c.stichtag);
    EXPECT_EQ(f ? f - fassungen.data() : -1, c.fassung) << c.stichtag.ToString();
  }
  EXPECT_DOUBLE_EQ(fassungen[0].m_Abrundung, 1000);
  EXPECT_DOUBLE_EQ(fassungen[1].m_Abrundung, 500);
  EXPECT_DOUBLE_EQ(fassungen[2].m_Abrundung, 500);
  EXPECT_TRUE(fassungen[2].m_Geprueft);
  EXPECT_FALSE(fassungen[0].m_Geprueft);
  for (int jahr = 1996; jahr <= 2025; ++jahr)
    EXPECT_EQ(Bewertung2008FassungAm(PtDate(static_cast<uint16_t>(jahr), 6, 30)) != nullptr, jahr < 2009) << jahr;
}

// § 142 Abs. 2 as the law text of 2007 gives it (the header transcribed from it is checked against the text by
// Recht.TranscribedTablesAreCurrent), in the versions of §§ 138 to 150; 31.12.2006 and 1.1.2007 value alike.
TEST(Betriebswert2008, RatesOfParagraph142ByVersion) {
  auto fassungen = Betriebswert2008Fassungen();
  ASSERT_EQ(fassungen.size(), Bewertung2008Fassungen().size());
  for (size_t i = 0; i < fassungen.size(); ++i) {
    EXPECT_EQ(fassungen[i].m_Ab, Bewertung2008Fassungen()[i].m_Ab) << i;
    EXPECT_EQ(fassungen[i].m_Geprueft, Bewertung2008Fassungen()[i].m_Geprueft) << i;
    EXPECT_NE(std::string(fassungen[i].m_Quelle).find("§ 142 Abs. 2 BewG"), std::string::npos) << i;
  }
  const Betriebswert2008Fassung* f2006 = Betriebswert2008FassungAm(PtDate(2006, 12, 31));
  const Betriebswert2008Fassung* f2007 = Betriebswert2008FassungAm(PtDate(2007, 1, 1));
  ASSERT_TRUE(f2006 && f2007);
  EXPECT_FALSE(f2006->m_Geprueft);
  EXPECT_TRUE(f2007->m_Geprueft);
  EXPECT_EQ(f2006->m_Saetze, f2007->m_Saetze);
  EXPECT_EQ(Betriebswert2008FassungAm(PtDate()), nullptr) << "no law for an empty Stichtag";
  EXPECT_EQ(Betriebswert2008FassungAm(PtDate(2009, 1, 1)), nullptr);

  const Betriebswert2008Saetze& s = *f2007->m_Saetze;
  EXPECT_DOUBLE_EQ(s.m_JeErtragsmesszahl, 0.35);
  EXPECT_DOUBLE_EQ(s.m_Hopfen, 57);
  EXPECT_DOUBLE_EQ(s.m_Spargel, 76);
  const double forst[] = {s.m_ForstBis10ha,   s.m_Fichte60bis80,  s.m_Fichte80bis100,
                          s.m_FichteUeber100, s.m_BucheUeber100, s.m_EicheUeber140};
  const double forstGesetz[] = {0.26, 7.5, 15, 20, 5, 10};
  for (size_t i = 0; i < std::size(forst); ++i) EXPECT_DOUBLE_EQ(forst[i], forstGesetz[i]) << i;
  const double garten[] = {56, 511, 184, 1841, 920, 164, 1329, 20};  // by use code 6 to 13
  for (int32_t code = 6; code <= 13; ++code) EXPECT_DOUBLE_EQ(*SatzDerNutzung(s, code, 0), garten[code - 6]) << code;
  EXPECT_DOUBLE_EQ(s.m_Wanderschaeferei, 10);
  EXPECT_DOUBLE_EQ(s.m_Weihnachtsbaum, 133);
  EXPECT_DOUBLE_EQ(s.m_Geringstland, 0.26);
  EXPECT_FALSE(RechtBis2008::AbbaulandJeAr.m_Geprueft);

  // The Weinbaugebiete of the higher rates, as the law names them, by the rows of the form's list.
  struct Fall {
    int32_t gebiet;
    double trauben, flaschen;
  } faelle[] = {{0, 18, 36},  {1, 36, 82},  {2, 18, 82},  {3, 36, 82},  {4, 18, 36},  {5, 18, 36},
                {6, 18, 36},  {7, 18, 36},  {8, 18, 36},  {9, 18, 82},  {10, 18, 36}, {11, 18, 36},
                {12, 18, 36}, {13, 36, 82}, {14, 18, 36}, {-3, 18, 36}};
  for (const Fall& f : faelle) {
    EXPECT_DOUBLE_EQ(*SatzDerNutzung(s, 3, f.gebiet), f.trauben) << f.gebiet;
    EXPECT_DOUBLE_EQ(*SatzDerNutzung(s, 4, f.gebiet), f.trauben) << f.gebiet;
    EXPECT_DOUBLE_EQ(*SatzDerNutzung(s, 5, f.gebiet), f.flaschen) << f.gebiet;
  }
  EXPECT_FALSE(SatzDerNutzung(s, 14, 0));
  EXPECT_FALSE(SatzDerNutzung(s, -1, 0));
}

// Anlage 25: cells of both versions read off the law texts, "bis" its amount in rows and columns, the kinds of
// § 181 Abs. 1 Nr. 3 to 6 by vorläufiger Sachwert alone, and none for a Mietwohngrundstück.
TEST(Anlage25, WertzahlenByVersionSachwertAndBodenrichtwert) {
  auto fassungen = Anlage25Fassungen();
  ASSERT_EQ(fassungen.size(), 2u);
  EXPECT_EQ(Anlage25FassungAm(PtDate(2008, 12, 31)), nullptr);
  EXPECT_EQ(Anlage25FassungAm(PtDate(2015, 12, 31)), &fassungen[0]);
  EXPECT_EQ(Anlage25FassungAm(PtDate(2016, 1, 1)), &fassungen[1]);
  struct Case {
    int fassung;
    uint32_t art;
    double sachwert, bodenrichtwert;
    std::optional<double> wertzahl;
  } cases[] = {
      {0, 1, 50000, 15, 1.0},    {0, 1, 50001, 15, 0.9},   {0, 1, 100000, 15.01, 1.0}, {0, 3, 600000, 150, 0.6},
      {0, 1, 250000, 180, 0.9},  {0, 8, 450000, 600, 1.0}, {0, 1, 10e6, 1000, 0.9},    {1, 1, 50000, 50, 1.2},
      {1, 1, 450000, 30, 0.6},   {1, 16, 600000, 120, 0.7}, {1, 1, 150000, 201, 1.1},  {1, 19, 600000, 501, 1.0},
      {0, 5, 500000, 0, 0.9},    {0, 32, 3e6, 0, 0.8},     {0, 4, 3.5e6, 0, 0.7},      {1, 7, 700000, 0, 0.85},
      {1, 5, 5e6, 0, 0.60},      {0, 2, 100000, 100, std::nullopt}, {0, 1, -1, 100, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Wertzahl(fassungen[static_cast<size_t>(c.fassung)], c.art, c.sachwert, c.bodenrichtwert), c.wertzahl)
        << c.fassung << " " << c.art << " " << c.sachwert << " " << c.bodenrichtwert;
  EXPECT_NE(std::string(fassungen[1].m_Quelle).find("BGBl. I 2015 S. 1863"), std::string::npos);
}

// The index of the Stichtag's calendar year as a factor, residential or not; a year not listed (before 2016, from
// 2027) and the empty Stichtag have none. The building types of 2016 are residential up to row 7 (class 5.1).
TEST(Baupreisindex, ByTheYearOfTheStichtag) {
  struct Case {
    PtDate stichtag;
    std::optional<double> wohnen, nichtwohnen;
  } cases[] = {
      {PtDate(2015, 12, 31), std::nullopt, std::nullopt}, {PtDate(2016, 1, 1), 1.111, 1.114},
      {PtDate(2018, 6, 15), 1.168, 1.174},                {PtDate(2026, 12, 31), 1.891, 1.929},
      {PtDate(2027, 1, 1), std::nullopt, std::nullopt},   {PtDate(), std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<double> w = Baupreisindex(c.stichtag, true), n = Baupreisindex(c.stichtag, false);
    ASSERT_EQ(w.has_value(), c.wohnen.has_value()) << c.stichtag.ToString();
    ASSERT_EQ(n.has_value(), c.nichtwohnen.has_value()) << c.stichtag.ToString();
    EXPECT_NEAR(w.value_or(0), c.wohnen.value_or(0), 1e-12) << c.stichtag.ToString();
    EXPECT_NEAR(n.value_or(0), c.nichtwohnen.value_or(0), 1e-12) << c.stichtag.ToString();
  }
  for (const RechtsZeile<2>& z : Baupreisindizes()) EXPECT_NE(std::string(z.m_Text).find("BMF"), std::string::npos);
  EXPECT_EQ(IstWohngebaeude2016(0), std::nullopt);
  EXPECT_EQ(IstWohngebaeude2016(1), true);
  EXPECT_EQ(IstWohngebaeude2016(7), true);
  EXPECT_EQ(IstWohngebaeude2016(8), false);
  EXPECT_EQ(IstWohngebaeude2016(32), false);
  EXPECT_EQ(IstWohngebaeude2016(47), std::nullopt);
}
