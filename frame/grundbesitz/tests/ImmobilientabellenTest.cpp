/*
 * Checks the tables of building types and outdoor installations that the dialogs show. Sample rows
 * are compared with literal texts, and then whole tables with the rates, classes and useful lives
 * in records/recht. Both sides are addressed by the same row index, so a row inserted or moved in
 * only one of them makes these tests fail. Indices outside the tables are covered too.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/grundbesitz/Aussenanlagenliste.h"
#include "frame/grundbesitz/Gebaeudearten2009.h"
#include "frame/grundbesitz/Gebaeudearten2016.h"
#include "records/recht/Anlage22.h"
#include "records/recht/Anlage24.h"
#include "records/recht/Aussenanlagen.h"

// The tables are constants of the compiler, ready before any code of the module runs.
static_assert(Gebaeudearten2009[5].m_Gesamtnutzungsdauer[2] == ' ');
// The counts include row 0, so the last valid indices are 46, 34 and 29.
static_assert(Gebaeudearten2016Zeilen == 47 && Gebaeudearten2009Zeilen == 35 && AussenanlagenlisteZeilen == 30);

// The rates are stored as texts. Converting them to std::string compares their characters rather
// than pointers.
TEST(Immobilientabellen, Aussenanlagenliste) {
  struct Row {
    int index;
    const char *name, *rhk2009, *rhk2016;
  } rows[] = {
      {0, "", "", ""},
      {5, "Einfriedungsmauer aus Ziegelstein, 24 cm dick (bis 2m hoch)", "145", "150"},
      {8, "Einfriedungsmauer aus Ziegelstein, 36,5 cm dick (bis 2m hoch)", "205", "215"},
      {29, "Schwimmbecken mit mehr als 50 m² Fläche (gehoben)", "810", "850"},
  };
  for (const Row& r : rows) {
    const AussenanlagenZeile& z = Aussenanlagenliste[r.index];
    EXPECT_EQ(std::string(z.m_Bezeichnung), r.name) << r.index;
    EXPECT_EQ(std::string(z.m_Regelherstellungskosten2009), r.rhk2009) << r.index;
    EXPECT_EQ(std::string(z.m_Regelherstellungskosten2016), r.rhk2016) << r.index;
  }
}

// The list's texts are the rates the valuation computes with (records/recht), row by row.
TEST(Immobilientabellen, AussenanlagenlisteShowsTheRatesOfTheValuation) {
  // The loop below walks both tables with one index, which needs equal row counts.
  static_assert(AussenanlagenlisteZeilen == AussenanlagenZeilen);
  // Row 0 and the first index past the end have no rate: the optional is empty.
  EXPECT_FALSE(Aussenanlagensatz(0));
  EXPECT_FALSE(Aussenanlagensatz(AussenanlagenZeilen));
  for (uint32_t i = 1; i < AussenanlagenZeilen; ++i) {
    std::optional<AussenanlagenSatz> satz = Aussenanlagensatz(i);
    // Ends the test before an empty optional would be dereferenced below.
    ASSERT_TRUE(satz) << i;
    // The cast gives whole numbers such as "145"; std::to_string on a double would append decimals
    // and never match.
    EXPECT_EQ(std::to_string(static_cast<int>(satz->m_Rhk2009)), Aussenanlagenliste[i].m_Regelherstellungskosten2009);
    EXPECT_EQ(std::to_string(static_cast<int>(satz->m_Rhk2016)), Aussenanlagenliste[i].m_Regelherstellungskosten2016);
    // The useful life is told from the name: 30 years for rows beginning with "Schwimmbecken", 40
    // for the others.
    bool becken = std::string(Aussenanlagenliste[i].m_Bezeichnung).starts_with("Schwimmbecken");
    EXPECT_EQ(AussenanlagenNutzungsdauer(i), becken ? 30 : 40) << i;
  }
}

// Row 0 has no name but still shows 70 years. The blank at the end of row 8's name is part of the
// stored text and must match.
TEST(Immobilientabellen, Gebaeudearten2016) {
  struct Row {
    int index;
    const char *name, *dauer, *klasse;
  } rows[] = {
      {0, "", "70", ""},
      {5, "Mietwohngrundstück", "70", ""},
      {8, "Banken und ähnliche Geschäftshäuser (mit Wohnanteil) ", "60", "5.2"},
      {46, "ehemalige landwirtschaftliche Mehrzweckhallen, u.Ä.", "30", "18.2"},
  };
  for (const Row& r : rows) {
    const Gebaeudeart2016Zeile& z = Gebaeudearten2016[r.index];
    EXPECT_EQ(std::string(z.m_Gebaeudeart), r.name) << r.index;
    EXPECT_EQ(std::string(z.m_Gesamtnutzungsdauer), r.dauer) << r.index;
    EXPECT_EQ(std::string(z.m_Gebaeudeklasse), r.klasse) << r.index;
  }
}

// Row 5 holds "70 " with a trailing blank, so a comparison with "70" would fail.
TEST(Immobilientabellen, Gebaeudearten2009) {
  struct Row {
    int index;
    const char *name, *dauer;
  } rows[] = {
      {0, "", "80"},
      {5, "Hochschule (Universität)", "70 "},
      {8, "Verwaltungsgebäude", "60"},
      {34, "Carport", "50"},
  };
  for (const Row& r : rows) {
    const Gebaeudeart2009Zeile& z = Gebaeudearten2009[r.index];
    EXPECT_EQ(std::string(z.m_Gebaeudeart), r.name) << r.index;
    EXPECT_EQ(std::string(z.m_Gesamtnutzungsdauer), r.dauer) << r.index;
  }
}

// The first index past each table (35, 47, 30) and the largest unsigned value fall back to row 0,
// recognisable by its empty name or its 80 or 70 years. Valid indices, including the last
// installation row 29, still reach their own row.
TEST(Immobilientabellen, AStoredIndexBeyondTheLastRowReadsAsRowZero) {
  EXPECT_STREQ(Gebaeudeart2009(35).m_Gebaeudeart, "");
  EXPECT_STREQ(Gebaeudeart2009(35).m_Gesamtnutzungsdauer, "80");
  EXPECT_STREQ(Gebaeudeart2016(47).m_Gesamtnutzungsdauer, "70");
  EXPECT_STREQ(Gebaeudeart2016(0xFFFFFFFFu).m_Gebaeudeklasse, "");
  EXPECT_STREQ(AussenanlagenZeileZu(30).m_Bezeichnung, "");
  EXPECT_STREQ(Gebaeudeart2016(32).m_Gebaeudeart, "Carports");
  EXPECT_STREQ(AussenanlagenZeileZu(29).m_Regelherstellungskosten2016, "850");
}

// The class numbers that the 2016 building types show are those by which the data library reads Anlage 24.
TEST(Immobilientabellen, Gebaeudeklassen2016AsAnlage24ReadsThem) {
  // Starts at row 0, unlike the useful lives below: the empty class text must agree on both sides
  // as well.
  for (uint32_t row = 0; row < Gebaeudearten2016Zeilen; ++row)
    EXPECT_STREQ(Gebaeudearten2016[row].m_Gebaeudeklasse, Anlage24Gebaeudeklasse2016(row)) << row;
}

// The useful lives the building types show are those of Anlage 22 (2009: rows 1 to 32; rows 33 and 34 by Anlage 24
// Teil II Nr. 4, 50 years; 2016: Anlage 22 of BGBl. I 2015 S. 1846). Row 0 has no law source: a building without a
// type has no known useful life.
TEST(Immobilientabellen, UsefulLivesAreThoseOfAnlage22) {
  // Row 0 is left out because the table shows 80 years there while the law function has no value.
  // std::stoi stops at the trailing blank, so "70 " reads as 70.
  for (uint32_t row = 1; row < Gebaeudearten2009Zeilen; ++row) {
    ASSERT_TRUE(Gesamtnutzungsdauer2009(row)) << row;
    EXPECT_EQ(std::stoi(Gebaeudearten2009[row].m_Gesamtnutzungsdauer), *Gesamtnutzungsdauer2009(row)) << row;
  }
  for (uint32_t row = 1; row < Gebaeudearten2016Zeilen; ++row) {
    ASSERT_TRUE(Gesamtnutzungsdauer2016(row)) << row;
    EXPECT_EQ(std::stoi(Gebaeudearten2016[row].m_Gesamtnutzungsdauer), *Gesamtnutzungsdauer2016(row)) << row;
  }
  EXPECT_EQ(Gesamtnutzungsdauer2009(33), 50);
  EXPECT_EQ(Gesamtnutzungsdauer2009(34), 50);
  // The law functions return nothing for row 0 and for rows past the end, whereas the table
  // accessors fall back to row 0. A building without a type thus shows a number but has no value
  // to compute with.
  for (uint32_t row : {0u, 35u, 0xFFFFFFFFu}) EXPECT_FALSE(Gesamtnutzungsdauer2009(row)) << row;
  for (uint32_t row : {0u, 47u}) EXPECT_FALSE(Gesamtnutzungsdauer2016(row)) << row;
}
