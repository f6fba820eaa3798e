/*
 * Checks the Regelherstellungskosten of Anlage 24 at two levels. The first tests ask the tables
 * directly: which version a Stichtag chooses, what single cells hold and which class a building
 * type has. The later ones fill the fixture's building, run the calculation for a Stichtag and
 * read the rates, the weighted result and the "nicht bekannt" marks back from its fields. Several
 * of them change the same building step by step, so a later expectation depends on the inputs set
 * before it, and the steps can't be reordered.
 */
#include <gtest/gtest.h>

#include <array>

#include "records/recht/Anlage24.h"
#include "records/tests/ImmobilienFixture.h"

namespace {
// EXPECT_NE reports a failure but does not stop, and the pointer is dereferenced right after it.
// Callers therefore pass a Stichtag that has a version: any from 2009 on, or the empty one.
const Anlage24Fassung& Am(const PtDate& stichtag) {
  const Anlage24Fassung* f = Anlage24FassungAm(stichtag);
  EXPECT_NE(f, nullptr) << stichtag.ToString();
  return *f;
}
using S = Ausstattungsstandard;
}  // namespace

// Which version holds: RHK 2007 from 2009, RHK 2010 after 31.12.2011 (§ 205 Abs. 4), NHK 2010 after 31.12.2015
// (§ 265 Abs. 10); none before 2009; the empty Stichtag is the newest law.
TEST(Anlage24, TheStichtagChoosesTheVersion) {
  auto fassungen = Anlage24Fassungen();
  // ASSERT rather than EXPECT, because the cases below take the addresses of elements 0 to 2 and
  // must not run on a shorter list.
  ASSERT_EQ(fassungen.size(), 3u);
  struct Case {
    PtDate stichtag;
    const Anlage24Fassung* fassung;
  } cases[] = {
      {PtDate(2008, 12, 31), nullptr},        {PtDate(2009, 1, 1), &fassungen[0]},  {PtDate(2011, 12, 31), &fassungen[0]},
      {PtDate(2012, 1, 1), &fassungen[1]},    {PtDate(2015, 12, 31), &fassungen[1]}, {PtDate(2016, 1, 1), &fassungen[2]},
      {PtDate(), &fassungen[2]},
  };
  for (const Case& c : cases) EXPECT_EQ(Anlage24FassungAm(c.stichtag), c.fassung) << c.stichtag.ToString();
  // Sweeps the middle of each year to show there is no gap between the boundary days above. The
  // pointer difference gives the index of the version, and -1 stands for none: 2008 gives -1, 2011
  // gives 0, 2012 gives 1, 2016 gives 2.
  for (int jahr = 2000; jahr <= 2030; ++jahr) {
    const Anlage24Fassung* f = Anlage24FassungAm(PtDate(static_cast<uint16_t>(jahr), 7, 1));
    int erwartet = jahr < 2009 ? -1 : jahr < 2012 ? 0 : jahr < 2016 ? 1 : 2;
    EXPECT_EQ(f ? f - fassungen.data() : -1, erwartet) << jahr;
  }
  EXPECT_EQ(fassungen[0].m_Ab, PtDate(2009, 1, 1));
  EXPECT_NE(std::string(fassungen[1].m_Quelle).find("BGBl. I 2011 S. 2592"), std::string::npos);
  EXPECT_NE(std::string(fassungen[2].m_Quelle).find("§ 265 Abs. 10"), std::string::npos);
}

// Cells read off the law texts (bewg-2012.md and bewg-2021.md, Anlage 24 Teil II; anlage24-2009.md).
TEST(Anlage24, CellsAsTheLawPrintsThem) {
  // One date well inside each version, so that a cell expected below depends on the table and not
  // on a boundary day.
  const Anlage24Fassung& f2010 = Am(PtDate(2010, 6, 30));
  const Anlage24Fassung& f2012 = Am(PtDate(2013, 3, 1));
  const Anlage24Fassung& f2016 = Am(PtDate(2020, 3, 1));
  // The expected nullopt has several causes: a cell not known for RHK 2007 (1.22 gehoben in 1975),
  // a class with Baujahr groups asked for year 0 (1.11), a class that does not exist (9.99), and
  // the version of 2016, which is not read by Baujahr. Year 0 does find a value for the garages
  // 4.11 and 4.12, whose rates do not need a year here. The pairs 1945 and 1946 test the edge of a
  // Baujahr group: 1.11 einfach goes from 640 to 690.
  struct Zelle {
    const Anlage24Fassung* fassung;
    const char* klasse;
    int baujahr;
    S standard;
    std::optional<double> wert;
  } baujahrzellen[] = {
      {&f2010, "1.11", 1930, S::Einfach, 580},  {&f2010, "1.21", 2005, S::Gehoben, 1180},
      {&f2010, "1.22", 1975, S::Mittel, 770},   {&f2010, "1.22", 1975, S::Gehoben, std::nullopt},
      {&f2010, "1.22", 1990, S::Einfach, std::nullopt}, {&f2010, "1.23", 1990, S::Mittel, std::nullopt},
      {&f2010, "3.11", 1990, S::Mittel, std::nullopt},  {&f2010, "4.11", 1990, S::Mittel, 290},
      // The garage rows the law folder lacks for RHK 2007, as the printouts from 2009 state them.
      {&f2010, "4.12", 0, S::Mittel, 170},      {&f2010, "3.353", 1945, S::Gehoben, 540},
      {&f2010, "3.353", 1946, S::Mittel, 700},  {&f2010, "3.353", 1975, S::Einfach, 610},
      {&f2010, "3.353", 2000, S::Gehoben, 890},
      {&f2012, "1.11", 1945, S::Einfach, 640},  {&f2012, "1.11", 1946, S::Einfach, 690},
      {&f2012, "1.23", 1975, S::Gehoben, 1250}, {&f2012, "3.212", 1940, S::Mittel, 1400},
      {&f2012, "3.353", 1990, S::Mittel, 950},  {&f2012, "3.43", 2001, S::Gehoben, 330},
      {&f2012, "4.11", 0, S::Mittel, 320},      {&f2012, "4.12", 1800, S::Gehoben, 190},
      {&f2012, "1.11", 0, S::Mittel, std::nullopt},     {&f2012, "9.99", 1990, S::Mittel, std::nullopt},
      {&f2016, "1.11", 1990, S::Mittel, std::nullopt},
  };
  for (const Zelle& z : baujahrzellen)
    EXPECT_EQ(Anlage24Rhk(*z.fassung, z.klasse, z.baujahr, z.standard), z.wert) << z.klasse << " " << z.baujahr;

  // The 2016 version is read by Standardstufe 1 to 5, so 0 and 6 must give nullopt instead of
  // reading beside the row. Class 14.1 shows that neighbouring Stufen may share a rate: 245 for 1
  // and 3, then 485 and 780.
  struct Stufe {
    const char* klasse;
    int stufe;
    std::optional<double> wert;
  } stufen[] = {
      {"1.01", 1, 655},   {"1.011", 5, 1323}, {"3.33", 3, 880},  {"4.2", 4, 915},   {"5.2", 5, 1720},
      {"14.1", 1, 245},   {"14.1", 3, 245},   {"14.1", 4, 485},  {"14.1", 5, 780},  {"14.5", 5, 190},
      {"18.2", 2, 245},   {"18.2", 5, 350},   {"17.4", 2, 1150}, {"1.01", 0, std::nullopt}, {"1.01", 6, std::nullopt},
  };
  for (const Stufe& s : stufen) EXPECT_EQ(Anlage24Rhk(f2016, s.klasse, s.stufe), s.wert) << s.klasse << " " << s.stufe;
  EXPECT_EQ(Anlage24Rhk(f2012, "1.01", 1), std::nullopt) << "a version by Baujahr groups has no Standardstufen";
}

// The same pair of type and detail means different things in the two forms, so both mappings are
// checked side by side. Type 3 with detail 5 is 2.11 in the older form and 2.12 in the 2016 form;
// type 6 with detail 4 has a class only in the older one.
TEST(Anlage24, ClassesOfTheBuildingTypes) {
  struct Case {
    uint32_t art, detail;
    const char *klasse2009, *klasse2016;
  } cases[] = {
      {1, 0, "", ""},         {1, 1, "1.11", "1.01"},   {1, 6, "1.23", "1.13"},  {1, 7, "", "1.21"},
      {1, 12, "", "1.33"},    {2, 1, "", "1.011"},      {2, 12, "", "1.331"},    {3, 0, "2.11", ""},
      {3, 5, "2.11", "2.12"}, {4, 10, "3.11", "3.31"},  {5, 0, "3.12", ""},      {6, 2, "3.13", "4.2"},
      {6, 4, "3.13", ""},     {8, 0, "", "5.2"},        {8, 3, "3.213", "5.2"},  {22, 0, "3.353", "12.2"},
      {34, 0, "4.12", "15.2"}, {46, 0, "", "18.2"},     {47, 1, "", ""},         {999999, 1, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Anlage24Klasse2009(c.art, c.detail), c.klasse2009) << c.art << "/" << c.detail;
    EXPECT_EQ(Anlage24Klasse2016(c.art, c.detail), c.klasse2016) << c.art << "/" << c.detail;
  }
  // Every class a type names is a row of its version.
  for (uint32_t art = 0; art < 47; ++art)
    for (uint32_t detail = 0; detail <= 12; ++detail) {
      // Pairs without a class are skipped. For the others EXPECT_TRUE tests that the optional
      // holds a value, not which one, so a class name missing from its table shows up here.
      std::string k2016 = Anlage24Klasse2016(art, detail);
      if (!k2016.empty()) {
        EXPECT_TRUE(Anlage24Rhk(Am(PtDate()), k2016, 3)) << k2016;
      }
      std::string k2009 = Anlage24Klasse2009(art, detail);
      if (!k2009.empty()) {
        // Asked in the version of 2012, not that of 2009: there the cell of 1.23 for 1990 mittel
        // is not known, as the cell test above expects, and an existing class would look missing.
        EXPECT_TRUE(Anlage24Rhk(Am(PtDate(2012, 1, 1)), k2009, 1990, S::Mittel)) << k2009;
      }
    }
}

using Regelherstellungskosten = ImmobilienFixture;

// An Einfamilienhaus with cellar and finished attic (1.11) completed in 1975, under the RHK 2010.
TEST_F(Regelherstellungskosten, FromTheClassTheYearAndTheAreasByAusstattung) {
  haus->m_Gebaeudeart = 1;
  haus->m_GebaeudeartDetail = 1;
  haus->m_Bezugsfertigkeit = PtDate(1975, 5, 1);
  haus->m_Flaeche1 = 100;  // gehoben
  haus->m_Flaeche2 = 50;   // mittel
  haus->ErmittleRegelherstellungskosten(PtDate(2013, 1, 1));
  EXPECT_EQ(haus->m_RegelherstellungskostenFlaeche1, 990);
  EXPECT_EQ(haus->m_RegelherstellungskostenFlaeche2, 840);
  // The third rate is filled although no area uses it; the sum of 150 below shows that it carries
  // no weight.
  EXPECT_EQ(haus->m_RegelherstellungskostenFlaeche3, 780);
  EXPECT_EQ(haus->m_SummeFlaechen, 150);
  EXPECT_EQ(haus->GewichteteRegelherstellungskosten(), 100 * 990.0 + 50 * 840.0);  // 141 000
  EXPECT_EQ(haus->m_Regelherstellungskosten, 940);                               // 141 000 / 150 m²
  EXPECT_FALSE(haus->IsNichtBekannt(&haus->m_Regelherstellungskosten));
  EXPECT_EQ(haus->m_RegelherstellungskostenGarage, 320);  // Kleingarage 4.11

  // Under the RHK 2007 the same building's gehoben cell is 900, mittel 770.
  haus->ErmittleRegelherstellungskosten(PtDate(2011, 12, 31));
  EXPECT_EQ(haus->m_RegelherstellungskostenFlaeche1, 900);
  // (90 000 + 38 500) / 150 = 856.67. The building is unchanged, so the difference from 940 comes
  // from the Stichtag alone.
  EXPECT_EQ(haus->m_Regelherstellungskosten, (100 * 900.0 + 50 * 770.0) / 150);
  EXPECT_EQ(haus->m_RegelherstellungskostenGarage, 290) << "the rate of the printouts, not in anlage24-2009.md";

  // 1.22 (ohne Keller, DG nicht ausgebaut) lacks its gehoben cell of 1970 - 1984 in what is known of RHK 2007.
  haus->m_GebaeudeartDetail = 5;
  haus->ErmittleRegelherstellungskosten(PtDate(2010, 1, 1));
  EXPECT_EQ(haus->m_RegelherstellungskostenFlaeche2, 770);
  // The mark belongs to the field whose address is passed. It is what tells an unknown rate from a
  // real 0, since the field itself reads 0.
  EXPECT_TRUE(haus->IsNichtBekannt(&haus->m_RegelherstellungskostenFlaeche1));
  EXPECT_EQ(haus->m_RegelherstellungskostenFlaeche1, 0);
  // One unknown cell with an area makes the whole weighted sum unknown. Counting it as 0 would
  // give 50 × 770 / 150, a rate that is too low but looks valid.
  EXPECT_EQ(haus->GewichteteRegelherstellungskosten(), std::nullopt);
  EXPECT_TRUE(haus->IsNichtBekannt(&haus->m_Regelherstellungskosten));
  haus->m_Flaeche1 = 0;  // only the known cell is weighted
  haus->ErmittleRegelherstellungskosten(PtDate(2010, 1, 1));
  // 50 × 770 / 50; the gehoben cell is still unknown but has no area any more.
  EXPECT_EQ(haus->m_Regelherstellungskosten, 770);

  // The typed rate replaces the calculated one and also leaves the result marked as known.
  haus->m_RegelherstellungskostenEingabe = 1234.5;  // a typed rate comes first
  haus->ErmittleRegelherstellungskosten(PtDate(2010, 1, 1));
  EXPECT_EQ(haus->m_Regelherstellungskosten, 1234.5);
  EXPECT_FALSE(haus->IsNichtBekannt(&haus->m_Regelherstellungskosten));
}

TEST_F(Regelherstellungskosten, WithoutAreasTheAusstattungOfTheFirstRentRowChoosesTheCell) {
  haus->m_Gebaeudeart = 8;  // Verwaltungsgebäude, zwei- bis fünfgeschossig (3.212), completed 2003
  haus->m_GebaeudeartDetail = 2;
  haus->m_Bezugsfertigkeit = PtDate(2003, 1, 1);
  haus->ErmittleRegelherstellungskosten(PtDate(2014, 1, 1));
  // Without areas there is nothing to weigh, so the calculation needs another hint for the column
  // and must not pick one by itself.
  EXPECT_TRUE(haus->IsNichtBekannt(&haus->m_Regelherstellungskosten)) << "no rent row, no Ausstattung";
  ORMIKRaum* zeile = Miete(0, 0, 0);
  // The word in the rent row selects the column: 1 gehoben, 16 mittel, 256 einfach. The row is
  // changed in place, so each pass has to replace the result of the one before.
  for (auto [ausstattung, wert] : {std::pair{1u, 2290.0}, std::pair{16u, 1900.0}, std::pair{256u, 1600.0}}) {
    zeile->m_ArtDerAusstattung = ausstattung;
    haus->ErmittleRegelherstellungskosten(PtDate(2014, 1, 1));
    EXPECT_EQ(haus->m_Regelherstellungskosten, wert) << ausstattung;
  }
  // Type 8 has no class in the older form without its detail, although the rent row still names an
  // Ausstattung.
  haus->m_GebaeudeartDetail = 0;  // the sub-type is needed
  haus->ErmittleRegelherstellungskosten(PtDate(2014, 1, 1));
  EXPECT_TRUE(haus->IsNichtBekannt(&haus->m_Regelherstellungskosten));
  haus->m_Gebaeudeart = 2;  // a Mietwohngrundstück has no class
  haus->ErmittleRegelherstellungskosten(PtDate(2014, 1, 1));
  EXPECT_TRUE(haus->IsNichtBekannt(&haus->m_RegelherstellungskostenFlaeche2));
}

TEST_F(Regelherstellungskosten, InputsThatDoNotFitTheVersionInForceAreNotKnown) {
  haus->m_Gebaeudeart = 3;  // Wohnungseigentum of the forms from 2009
  haus->m_Bezugsfertigkeit = PtDate(1990, 1, 1);
  haus->m_Flaeche2 = 80;
  // 2016 and the empty Stichtag both lead to the newest version, which has no Baujahr groups for
  // this form; the last day of 2008 has no version at all.
  for (PtDate stichtag : {PtDate(2016, 1, 1), PtDate(), PtDate(2008, 12, 31)}) {
    haus->ErmittleRegelherstellungskosten(stichtag);
    EXPECT_TRUE(haus->IsNichtBekannt(&haus->m_RegelherstellungskostenFlaeche2)) << stichtag.ToString();
    EXPECT_TRUE(haus->IsNichtBekannt(&haus->m_Regelherstellungskosten)) << stichtag.ToString();
  }
  // The same inputs on the last day of the 2012 version give a rate, so the marks above came from
  // the Stichtag: 80 × 970 / 80 = 970.
  haus->ErmittleRegelherstellungskosten(PtDate(2015, 12, 31));
  EXPECT_EQ(haus->m_Regelherstellungskosten, 970);  // 2.11, 1985 - 1999, mittel

  haus->m_Gebaeudeart = 6;  // Wohnungseigentum of the 2016 form, 7 to 20 WE
  haus->m_GebaeudeartDetail = 2;
  // The reverse case: the calculation of the 2016 form with a Stichtag one day too early. The
  // garage is marked too, although its rate does not depend on the building's class.
  haus->ErmittleRegelherstellungskosten2016(PtDate(2015, 12, 31));
  EXPECT_TRUE(haus->IsNichtBekannt(&haus->m_RegelherstellungskostenAusstattung3));
  EXPECT_TRUE(haus->IsNichtBekannt(&haus->m_RegelherstellungskostenGarage));
  haus->ErmittleRegelherstellungskosten2016();  // no Stichtag: the newest law
  EXPECT_EQ(haus->m_RegelherstellungskostenAusstattung3, 765);
}

TEST_F(Regelherstellungskosten, The2016FormByStandardstufenAndItsGarages) {
  haus->m_Gebaeudeart = 2;  // freistehendes Zweifamilienhaus, Keller mit EG und OG, DG ausgebaut: 1.111
  haus->m_GebaeudeartDetail = 4;
  haus->m_Flaeche0 = 10;  // Standardstufe 1
  haus->m_Flaeche2 = 90;  // Standardstufe 3
  // Replaces the rate of the Hochgarage alone; the other three garage rates below still come from
  // the table.
  haus->m_RhkEingabe3 = 500;
  haus->ErmittleRegelherstellungskosten2016(PtDate(2017, 4, 1));
  const double stufen[] = {688, 761, 877, 1055, 1323};
  // The two groups of fields are numbered one apart: Ausstattung1 and Flaeche0 both belong to
  // Standardstufe 1, Ausstattung5 and Flaeche4 to Stufe 5. The arrays line them up so that one
  // index serves both.
  const double* ausstattung[] = {&haus->m_RegelherstellungskostenAusstattung1, &haus->m_RegelherstellungskostenAusstattung2,
                                 &haus->m_RegelherstellungskostenAusstattung3, &haus->m_RegelherstellungskostenAusstattung4,
                                 &haus->m_RegelherstellungskostenAusstattung5};
  const double* flaeche[] = {&haus->m_RegelherstellungskostenFlaeche0, &haus->m_RegelherstellungskostenFlaeche1,
                             &haus->m_RegelherstellungskostenFlaeche2, &haus->m_RegelherstellungskostenFlaeche3,
                             &haus->m_RegelherstellungskostenFlaeche4};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(*ausstattung[i], stufen[i]) << i;
    EXPECT_EQ(*flaeche[i], stufen[i]) << i;
  }
  EXPECT_EQ(haus->m_SummeFlaechen, 100);
  EXPECT_EQ(haus->GewichteteRegelherstellungskosten2016(), 10 * 688.0 + 90 * 877.0);
  // (6 880 + 78 930) / 100 = 858.10; the Stufen without an area have rates but no weight.
  EXPECT_EQ(haus->m_Regelherstellungskosten, (10 * 688.0 + 90 * 877.0) / 100);
  EXPECT_EQ(haus->m_RegelherstellungskostenGarage, 245);
  EXPECT_EQ(haus->m_RegelherstellungskostenHochgarage, 500) << "typed";
  EXPECT_EQ(haus->m_RegelherstellungskostenTiefgarage, 560);
  EXPECT_EQ(haus->m_RegelherstellungskostenNfzgarage, 530);

  // With a sum of 0 there is nothing to divide by, so the rate has to be marked as not known
  // although the class has all five cells.
  haus->m_Flaeche0 = haus->m_Flaeche2 = 0;
  haus->ErmittleRegelherstellungskosten2016(PtDate(2017, 4, 1));
  EXPECT_TRUE(haus->IsNichtBekannt(&haus->m_Regelherstellungskosten)) << "no area, no Standardstufe";
}

TEST_F(Regelherstellungskosten, TiefgaragenByTheirYearAndTheAreas) {
  haus->m_AnzahlTiefgaragen = 2;
  haus->m_BaujahrTiefgarage = 1990;
  // No area is set here, and the Tiefgarage takes the mittel cell of its own year; the year of the
  // building plays no part.
  haus->ErmittleRegelherstellungskosten(PtDate(2012, 1, 1));
  EXPECT_EQ(haus->m_RegelherstellungskostenTiefgarage, 950);  // 3.353, 1985 - 1999, mittel
  haus->m_BaujahrTiefgarage = 1975;
  haus->m_Flaeche1 = 10;
  haus->m_Flaeche3 = 10;
  haus->ErmittleRegelherstellungskosten(PtDate(2012, 1, 1));
  // With areas the garage's cells are weighted like those of the building: gehoben 890 and einfach
  // 680 give 15 700 / 20 = 785.
  EXPECT_EQ(haus->m_RegelherstellungskostenTiefgarage, (10 * 890 + 10 * 680) / 20);
  haus->m_BaujahrTiefgarage = 0;
  haus->ErmittleRegelherstellungskosten(PtDate(2012, 1, 1));
  EXPECT_TRUE(haus->IsNichtBekannt(&haus->m_RegelherstellungskostenTiefgarage)) << "Tiefgaragen without a year";
  // Year 0 is a gap only while there are Tiefgaragen; with none the mark set by the previous run
  // must go away again.
  haus->m_AnzahlTiefgaragen = 0;
  haus->ErmittleRegelherstellungskosten(PtDate(2012, 1, 1));
  EXPECT_FALSE(haus->IsNichtBekannt(&haus->m_RegelherstellungskostenTiefgarage));
  // The typed rate holds although the count and the year are both 0.
  haus->m_RegelherstellungskostenTiefgarageEingabe = 12000;
  haus->ErmittleRegelherstellungskosten(PtDate(2010, 1, 1));
  EXPECT_EQ(haus->m_RegelherstellungskostenTiefgarage, 12000);
}

// From 2016 the Ausstattungsbogen's nine rows weigh the cells by the Wägungsanteile of Anlage 24 Teil III: a
// freistehendes Einfamilienhaus (1.01) with Außenwände gehoben (Stufe 4, 23 %), Dach einfach (Stufe 2, 15 %) and
// the other rows Basis (Stufe 3, 62 %): (23 × 1 005 + 15 × 725 + 62 × 835) / 100 = 857.60 €/m². A row without its
// Stufe leaves the rate not known; a non-residential building keeps the areas it has.
TEST_F(Regelherstellungskosten, From2016TheAusstattungsbogenWeighsTheStandardstufenByTheirWaegungsanteile) {
  haus->m_Gebaeudeart = 1;
  haus->m_GebaeudeartDetail = 1;
  for (uint32_t& wort : haus->m_ArtDerAusstattung) wort = 16;  // Mittel: Stufe 3
  haus->m_ArtDerAusstattung[0] = 1;                              // Gut: Stufe 4
  haus->m_ArtDerAusstattung[1] = 256;                            // Einfach: Stufe 2
  haus->ErmittleRegelherstellungskosten2016(PtDate(2018, 6, 15));
  // The shares are written into the area fields as percentages, with the index one below the
  // Stufe: 15 for Stufe 2, 62 for Stufe 3, 23 for Stufe 4, together 100. The extra parentheses
  // keep the macro from splitting its argument at the commas inside the braces.
  EXPECT_EQ((std::array<int32_t, 5>{haus->m_Flaeche0, haus->m_Flaeche1, haus->m_Flaeche2, haus->m_Flaeche3,
                                    haus->m_Flaeche4}),
            (std::array<int32_t, 5>{0, 15, 62, 23, 0}));
  // Compared with a tolerance because 857.60 has no exact binary form.
  EXPECT_NEAR(haus->m_Regelherstellungskosten, 857.60, 1e-9);
  EXPECT_FALSE(haus->IsNichtBekannt(&haus->m_Regelherstellungskosten));

  // The run above left its percentages in the area fields. They are cleared so that they can't
  // pass for areas when the ninth row, now without a Stufe, keeps the Bogen from weighing.
  haus->m_Flaeche1 = haus->m_Flaeche2 = haus->m_Flaeche3 = 0;
  haus->m_ArtDerAusstattung[8] = 0;
  haus->ErmittleRegelherstellungskosten2016(PtDate(2018, 6, 15));
  EXPECT_TRUE(haus->IsNichtBekannt(&haus->m_Regelherstellungskosten));

  haus->m_Gebaeudeart = 10;  // Bürogebäude: Teil III of the law folder gives no Wägungsanteile for it
  haus->m_Flaeche2 = 100;
  haus->ErmittleRegelherstellungskosten2016(PtDate(2018, 6, 15));
  // The Ausstattungsbogen still has eight rows filled, but for this type it must not overwrite the
  // typed area; the sum of 100 shows that no other area field was filled either.
  EXPECT_EQ(haus->m_Flaeche2, 100);
  EXPECT_EQ(haus->m_SummeFlaechen, 100);
}
