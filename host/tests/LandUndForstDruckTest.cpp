// The sample case's agricultural printouts of the law from 2009 as the host's print command prints them: over the
// N-th return of the family, calculated before printing, refused for a Stichtag of the law until 2008.
#include <gtest/gtest.h>

#include "host/DruckTreiber.h"
#include "host/MusterFall.h"
#include "records/ORMIKBBW202009.h"
#include "reports/CTORMIKReport.h"
#include "testkit/ModulFixture.h"

namespace {
// Runs printouts by report name against the fixture's sample case. The tests compare the text of
// the resulting job, or the message that comes back in its place when a printout is refused.
class LandUndForstDruckTest : public ModulFixture {
 protected:
  // Gives null when the printout is refused, and fehler then holds the reason. The number counts
  // returns from 1, so 1 is At(0) of the set.
  const DruckAuftrag* Drucke(const std::string& report, long nummer, std::string& fehler) {
    // An unknown report name gives null here; the empty title then lets the call go on to
    // DruckeAusFall instead of dereferencing it.
    const DruckTreiber::Ausdruck* a = DruckTreiber::AusdruckNamens(report);
    return m_treiber.DruckeAusFall(report, GetFall(), CTKDXProtokollInfo(a ? a->titel : "", ""), nummer, fehler);
  }
  // Builds the expected line from the record's current value: label, two spaces, formatted value,
  // line break. This suits results that the calculation produces and the test does not fix as
  // digits.
  static std::string L(const char* text, const MapBase& r, const double& feld) {
    return std::string(text) + "  " + CTORMIKReport::WertOderNichtBekannt(r, feld).GetString() + "\n";
  }
  // A member rather than a local of Drucke, so the driver outlives the call whose job pointer the
  // test goes on reading.
  DruckTreiber m_treiber;
};

// A report added here must offer both farms, release ORMIKBBW202009 and hold from 01.01.2009,
// since two tests run over the whole list.
const char* const kAusdrucke[] = {"CTORMIKBBW202009BerechnungReport", "CTORMIKBBW202009AufteilungReport",
                                  "CTORMIKBBW202009VereinfachteBewertungReport"};

TEST_F(LandUndForstDruckTest, EachPrintoutPrintsTheReturnAskedForCalculatedAndReleasesIt) {
  ORMIKBBW202009& hof = *GetFall().m_setBBW202009.At(0);
  ORMIKBBW202009& klein = *GetFall().m_setBBW202009.At(1);
  for (const char* report : kAusdrucke) {
    EXPECT_EQ(DruckTreiber::Anzahl(report, GetFall()), 2) << report;
    EXPECT_TRUE(DruckTreiber::GibtFrei(report, "ORMIKBBW202009")) << report;
    for (long nummer : {1L, 2L}) {
      // Read anew before each print, so the increase checked below belongs to this print and not
      // to an earlier one.
      const unsigned long vorher = ORMIKBBW202009::Berechnungen();
      std::string fehler;
      const DruckAuftrag* a = Drucke(report, nummer, fehler);
      ASSERT_NE(a, nullptr) << report << fehler;
      ASSERT_TRUE(a->ok) << a->text;
      EXPECT_GT(ORMIKBBW202009::Berechnungen(), vorher) << "calculated before it prints";
      EXPECT_NE(a->text.find(nummer == 1 ? "12346 Musterhausen, Hauptweg 3\n" : "12346 Musterhausen, Seeweg 8\n"),
                std::string::npos)
          << a->text;
      // Both farms are checked after each print, so a pin left on either one shows up with the
      // report that left it.
      EXPECT_EQ(hof.GetPinCount(), 0) << report;
      EXPECT_EQ(klein.GetPinCount(), 0) << report;
    }
    std::string fehler;
    // The case has two returns, so 3 is the first number past the end.
    EXPECT_EQ(Drucke(report, 3, fehler), nullptr);
    EXPECT_EQ(fehler, "Der Fall hat keine Erklärung Land- und Forstwirtschaft ab 2009 Nummer 3 für den Ausdruck " +
                          std::string(report) + ".");
  }
  // The total also covers pins on records other than the two farms, and those a refused print
  // might have left.
  EXPECT_EQ(FormularDimensionMapBase::OutstandingPins(), 0);
}

// The second farm by the simplified method: 589 EUR/ha of Weinbau × 1,2 ha × 18,6 = 13 146, 223 EUR/ha of Baumschule
// × 0,8 ha × 18,6 = 3 318, 5,40 EUR/ha of forest × 3 ha × 18,6 = 301; the calculation printout carries them.
TEST_F(LandUndForstDruckTest, TheSecondFarmsSimplifiedValuationAndItsCalculation) {
  std::string fehler;
  const DruckAuftrag* a = Drucke("CTORMIKBBW202009VereinfachteBewertungReport", 2, fehler);
  ASSERT_NE(a, nullptr) << fehler;
  // Before rounding the products are 13 146,48, 3 318,24 and 301,32. The Unland line is expected
  // even though its value is 0.
  for (const char* zeile :
       {"Mindestwert weinbauliche Nutzung  13.146\n", "Mindestwert Gärtnerische Nutzung - Baumschule  3.318\n",
        "Mindestwert forstwirtschaftliche Nutzung  301\n", "Mindestwert Unland  0\n"})
    EXPECT_NE(a->text.find(zeile), std::string::npos) << zeile << a->text;
  const DruckAuftrag* b = Drucke("CTORMIKBBW202009BerechnungReport", 2, fehler);
  ASSERT_NE(b, nullptr) << fehler;
  for (const char* zeile : {"Mindestwert weinbauliche Nutzung  13.146\n", "Verbindlichkeiten  -1.000\n",
                            "Bewertung des Wirtschaftsteil vereinfachtes Bewertungsverfahren nach Abschnitt 30 Abs. 9 "
                            "AEBewLuF\n"})
    EXPECT_NE(b->text.find(zeile), std::string::npos) << zeile << b->text;
  // A farm valued by the simplified method must not also print the section with the
  // Wirtschaftswerte.
  EXPECT_EQ(b->text.find("Wirtschaftswerte gemäß § 163 BewG"), std::string::npos);
}

// The first farm's calculation carries the Wohnteil from the linked house; its split names the acquirer's half.
TEST_F(LandUndForstDruckTest, TheFirstFarmsCalculationCarriesItsWohnteilAndItsSplitTheAcquirersHalf) {
  ORMIKBBW202009& hof = *GetFall().m_setBBW202009.At(0);
  std::string fehler;
  const DruckAuftrag* a = Drucke("CTORMIKBBW202009BerechnungReport", 1, fehler);
  ASSERT_NE(a, nullptr) << fehler;
  // Read after the print, which calculates the return first. A value of zero would make the line
  // below say little about the linked house.
  ASSERT_GT(hof.m_WertWohnteil, 0.0);
  EXPECT_NE(a->text.find(L("Wert des Wohnteils abzüglich Verbindlichkeiten", hof, hof.m_WertWohnteil)),
            std::string::npos)
      << a->text;
  const DruckAuftrag* b = Drucke("CTORMIKBBW202009AufteilungReport", 1, fehler);
  ASSERT_NE(b, nullptr) << fehler;
  // The split shows in the debts: 6 000 of the Gesellschaft × 1/2 = 3 000 for the Gesellschafter,
  // both printed as deductions.
  for (const char* zeile : {"Grund und Boden der Gesellschaft  54,0400 ha\n",
                            "Verbindlichkeiten der Gesellschaft  -6.000\n",
                            "Verbindlichkeiten des Gesellschafters  -3.000\n"})
    EXPECT_NE(b->text.find(zeile), std::string::npos) << zeile << b->text;
}

// A Stichtag of the law until 2008: the printouts of the law from 2009 are refused and say from when they hold.
TEST_F(LandUndForstDruckTest, BeforeTheLawFrom2009ThePrintoutsAreRefused) {
  GetFall().m_Stamm.m_Stichtag = PtDate(2008, 3, 15);
  for (const char* report : kAusdrucke) {
    std::string fehler;
    EXPECT_EQ(Drucke(report, 1, fehler), nullptr);
    // The title comes from the driver's own entry, so each name in kAusdrucke must be known to it.
    EXPECT_EQ(fehler, "Der Ausdruck " + std::string(report) + ", \"" + DruckTreiber::AusdruckNamens(report)->titel +
                          "\", gilt nicht für den Stichtag 15.03.2008; er gilt für Stichtage ab dem 01.01.2009.");
    // The first day of the new law already counts: an empty message means that the printout holds
    // on that Stichtag.
    EXPECT_TRUE(DruckTreiber::Rechtsfehler(report, PtDate(2009, 1, 1)).empty());
  }
  EXPECT_EQ(FormularDimensionMapBase::OutstandingPins(), 0);
}
}  // namespace
