// The form LAFO09 printed from the print registry, as `ormik print-forms` prints it: eight pages per record, each
// area split into hectares, ar and m².
#include <gtest/gtest.h>

#include <map>

#include "esbbw202009/src/LaFo09ItemIds.h"
#include "esbbw202009/tests/LaFo09Fixture.h"
#include "host/DruckTreiber.h"
#include "kvtax/FormularPrintInfo.h"

using namespace LaFo09ItemIds;

namespace {
// A test changes the records in memory, prints them through the registry and reads the resulting
// page texts back as a map from item id to text. Pages lie one after another, eight to a record,
// so page p of record r, both counted from 0, is at index r * 8 + p.
class LaFo09DruckTest : public LaFo09Fixture {
 protected:
  const DruckAuftrag& Drucke() {
    const FormularPrintInfo* eintrag = nullptr;
    // The entry is found by the class name of its document, so the test does not depend on its
    // place in the registry.
    for (const FormularPrintInfo* e : GetModul().GetFormularHandler().Entries())
      if (std::string(e->m_pDokument->m_lpszClassName) == "ORMIKBBW202009Document") eintrag = e;
    EXPECT_NE(eintrag, nullptr);
    return m_treiber.DruckeFormular(*eintrag);
  }

  // The printed items of a page by id.
  static std::map<UINT, std::string> Items(const std::string& seite) {
    std::map<UINT, std::string> out;
    size_t pos = 0;
    while ((pos = seite.find("\n  ", pos)) != std::string::npos) {
      // An item line is a line break, two blanks, the id, two blanks and the text. Skipping three
      // characters lands on the id: "  10100  Dorf" becomes 10100 and "Dorf". On the last line
      // `ende` may be npos, and substr then takes the rest of the page.
      pos += 3;
      size_t ende = seite.find('\n', pos);
      std::string zeile = seite.substr(pos, ende - pos);
      size_t trenner = zeile.find("  ");
      out[static_cast<UINT>(std::stoul(zeile.substr(0, trenner)))] = zeile.substr(trenner + 2);
    }
    return out;
  }
  // The split in the three items from `ha` as "ha/ar/m²", an item not printed counting 0; "" when none printed.
  static std::string Teilung(const std::map<UINT, std::string>& items, UINT ha) {
    std::string out;
    bool gedruckt = false;
    // Hectares, ar and m² have three consecutive ids. The flag keeps "nothing printed" apart from
    // real zeros: 0,05 ha gives "0/5/0", an area of 0 gives "".
    for (UINT id = ha; id < ha + 3; ++id) {
      auto it = items.find(id);
      gedruckt = gedruckt || it != items.end();
      out += (id == ha ? "" : "/") + (it == items.end() ? std::string("0") : it->second);
    }
    return gedruckt ? out : "";
  }

  DruckTreiber m_treiber;
};
}  // namespace

TEST_F(LaFo09DruckTest, AnAreaPrintsItsHectaresArAndSquareMetresRoundedOnce) {
  const struct {
    // 12,3456 ha are 123456 m², hence 12/34/56. Values such as 0,29 have no exact binary form, so
    // cutting off instead of rounding could lose a unit and give 28 ar. 0,99999 ha are 9999,9 m²,
    // rounded to 10000 before the split, which carries over into 1/0/0.
    double flaeche;
    const char* teilung;
  } kulturen[] = {{12.3456, "12/34/56"}, {0.05, "0/5/0"},   {0.29, "0/29/0"}, {1.15, "1/15/0"},
                  {2.01, "2/1/0"},       {0.99999, "1/0/0"}, {0, ""},         {-0.5, ""}};
  for (size_t k = 0; k < std::size(kulturen); ++k) Hof().m_FlaecheKultur[k] = kulturen[k].flaeche;
  // Page 4 splits into the item's own text, a negative area with its sign.
  const struct {
    int baumart, alter, klasse;
    double flaeche;
    const char* text;
  } wald[] = {{0, 1, 0, 0.5, "0/50/0"}, {0, 2, 0, -0.5, "-0/50/0"}, {0, 1, 1, 0, ""}, {1, 10, 2, 12.3456, "12/34/56"}};
  // The record's array is indexed by class before age, while the table and BaumartAltersklasse()
  // take age before class. Swapping the two would compare the wrong cells.
  for (const auto& w : wald) Hof().m_FlaecheBaumart[w.baumart][w.klasse][w.alter] = w.flaeche;

  const DruckAuftrag& a = Drucke();
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.seiten.size(), 16u) << "the sample's two records, eight pages each";
  EXPECT_EQ(a.seiten[0].substr(0, a.seiten[0].find('\n')), "LaFo BBW20: Musterhausen, Hauptweg 3, Seite 1");
  for (int s = 1; s <= 8; ++s)
    EXPECT_NE(a.seiten[static_cast<size_t>(s - 1)].find("[LAFO09_" + std::to_string(s) + "," + std::to_string(s) + "]"),
              std::string::npos);
  // Index 1 is page 2 of the first record and index 3 its page 4; the second record starts at
  // index 8.
  std::map<UINT, std::string> seite2 = Items(a.seiten[1]);
  for (size_t k = 0; k < std::size(kulturen); ++k) {
    EXPECT_EQ(Teilung(seite2, Split(Kultur(static_cast<int>(k)))), kulturen[k].teilung) << kulturen[k].flaeche;
    EXPECT_EQ(seite2.count(Kultur(static_cast<int>(k))), 0u) << "printed, the area shows only split";
  }
  EXPECT_EQ(Teilung(seite2, Split(15478)), "45/75/0") << "a total prints split too";
  std::map<UINT, std::string> seite4 = Items(a.seiten[3]);
  for (const auto& w : wald) {
    UINT id = BaumartAltersklasse(w.baumart, w.alter, w.klasse);
    // The presence check comes first because operator[] would add an empty item to the map; an
    // area of 0 prints no item, which counts as "".
    EXPECT_EQ(seite4.count(id) ? seite4[id] : "", w.text) << w.flaeche;
  }
  EXPECT_EQ(Teilung(Items(a.seiten[2]), 15710), "") << "no Nichtwirtschaftswald";
  EXPECT_EQ(Teilung(Items(a.seiten[2]), Split(BaumartFlaeche(2, 1))), "5/29/0");
  EXPECT_TRUE(GetDesk().OpenDocuments().empty());
}

TEST_F(LaFo09DruckTest, EveryRecordPrintsEightPages) {
  // A third record makes 3 * 8 = 24 pages. The records start at 0, 8 and 16, and item 10100 on the
  // first page of each shows whether the page was filled from its own record.
  AddHof("Dorf");
  const DruckAuftrag& a = Drucke();
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.seiten.size(), 24u);
  EXPECT_EQ(a.seiten[8].substr(0, a.seiten[8].find('\n')), "LaFo BBW20: Musterhausen, Seeweg 8, Seite 1");
  EXPECT_EQ(a.seiten[16].substr(0, a.seiten[16].find('\n')), "LaFo BBW20: Dorf, Seite 1");
  EXPECT_EQ(Items(a.seiten[16])[10100], "Dorf");
  EXPECT_EQ(Items(a.seiten[0])[10100], "Musterhausen");
}
