// The table of the balance lines: every line of the data library once, with the items of the form.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "frame/betrieb/St12Bilanzzeilen.h"

TEST(St12Bilanzzeilen, EveryLineOnceWithItsItemsAndTheFourExceptions) {
  const auto& zeilen = St12Bilanzzeilen::Bilanz();
  // Bilanz() stops at the shorter side, so this fails when kBilanz has fewer entries than the
  // library.
  ASSERT_EQ(zeilen.size(), St12Bilanz::Zeilen().size());
  // The lines without an StB value, listed by their BewG item.
  const std::set<UINT> nurBewG{21040, 21045, 21050, 21055, 21060, 21065, 21160, 21165, 21170, 21282};
  const std::map<UINT, UINT> ausnahmen{{21175, 21176}, {21179, 21180}, {21283, 21285}, {21305, 21308}};
  // Strictly rising BewG items prove that none occurs twice and that the lines follow the layout.
  UINT vorher = 0;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const St12Bilanzzeilen::Zeile& z = zeilen[i];
    EXPECT_EQ(z.posten, &St12Bilanz::Zeilen()[i]);
    EXPECT_GT(z.itemBewG, vorher) << z.text;
    vorher = z.itemBewG;
    if (nurBewG.count(z.itemBewG)) {
      EXPECT_EQ(z.itemStB, 0u) << z.text;
      EXPECT_EQ(z.posten->stb, nullptr) << z.text;
      continue;
    }
    ASSERT_NE(z.posten->stb, nullptr) << z.text;
    auto a = ausnahmen.find(z.itemStB);
    // 21010 must give 21015 by the rule, 21283 must give 21285 as an exception.
    EXPECT_EQ(z.itemBewG, a != ausnahmen.end() ? a->second : z.itemStB + 5) << z.text;
  }
  // The fields stand where their items and labels do.
  struct Stichprobe {
    double ORMIKSt12::* bewg;
    UINT stb, item;
    const char* text;
  } proben[] = {
      {&ORMIKSt12::m_AusstehendeEinlagenBewG, 21000, 21005, "Ausstehende Einlagen (nur bei Kapitalgesellschaften)"},
      {&ORMIKSt12::m_GebaeudeFremderGrund, 0, 21065, "Gebäude auf fremdem Grund und Boden"},
      {&ORMIKSt12::m_AusleihungenBewG, 21179, 21180, "Ausleihungen"},
      {&ORMIKSt12::m_FluessigeMittelBewG, 21283, 21285, "Schecks, Kassenbestand und Guthaben bei Kreditinstituten"},
      {&ORMIKSt12::m_PensionsrueckstellungenBewG, 21305, 21308, "Rückstellungen für Pensionen und ähnliche Verpflichtungen"},
      {&ORMIKSt12::m_WertberichtigungspostenBewG, 21400, 21405, "Wertberichtigungsposten"},
  };
  for (const Stichprobe& p : proben) {
    // The checks inside the loop run only on a match; the count makes a field that is missing or
    // listed twice fail.
    int gefunden = 0;
    for (const St12Bilanzzeilen::Zeile& z : zeilen) {
      if (z.posten->bewg != p.bewg) continue;
      ++gefunden;
      EXPECT_EQ(z.itemStB, p.stb) << p.text;
      EXPECT_EQ(z.itemBewG, p.item) << p.text;
      EXPECT_STREQ(z.text, p.text);
    }
    EXPECT_EQ(gefunden, 1) << p.text;
  }
  const auto& hinzu = St12Bilanzzeilen::HinzuAbrechnungen();
  // Stops the test here on a wrong size, as front() and back() need a list that is not empty.
  ASSERT_EQ(hinzu.size(), 7u);
  EXPECT_EQ(hinzu.front().zeile->feld, &ORMIKSt12::m_VermoegensveraenderungenAV);
  EXPECT_EQ(hinzu.back().item, 21465u);
  // Only the first character counts: "- Entnahmen" expects -1, while "+ / -
  // Vermögensveränderungen" expects 1.
  for (const auto& h : hinzu) EXPECT_EQ(h.zeile->vorzeichen, h.text[0] == '-' ? -1.0 : 1.0) << h.text;
}
