// The acquirer list of the Feststellungserklärung as the print driver prints it for a property or an agricultural
// return of the law before 2009.
#include <gtest/gtest.h>

#include "host/DruckLayouts.h"
#include "records/ORMIKErwerber.h"
#include "reports/CTORMIKBBW1ErwerberReport.h"
#include "reports/tests/ReportTestFall.h"

namespace {

// Builds records in the case's database, prints them through the driver and reads the result back
// from the transcript, so the tests check placed texts and page breaks and not the report's inner
// state.
class BBW1ErwerberReportTest : public ReportTestFall {
 protected:
  static constexpr const char* kLayout = DruckLayouts::BBW1Erwerber;

  void SetUp() override {
    ReportTestFall::SetUp();
    // A page of 60 lines keeps the short lists on one page; a test of page breaks declares the
    // same layout again with a smaller height.
    Declare(60);
  }

  // The host's layout: spacers, the list with its title of two lines, and lines of three lines each.
  static void Declare(int seitenhoehe) { DruckLayouts::DeclareBBW1Erwerber(kLayout, seitenhoehe); }

  ORMIKBBW1* Feststellung(const char* finanzamt, const char* aktenzeichen) {
    auto* bbw1 = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
    bbw1->m_Finanzamt = finanzamt;
    bbw1->m_Aktenzeichen = aktenzeichen;
    return bbw1;
  }

  // Only the name is set, so a test fills in just the columns it checks and the others show how
  // empty fields print.
  ORMIKErwerber* Erwerber(ORMIKBBW1* bbw1, const char* name) {
    auto* e = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
    e->m_Name = name;
    bbw1->m_setErwerber.Append(e);
    return e;
  }

  // The address is fixed because the expected titles spell it out. The declaration may be null,
  // which stands for a property without one.
  ORMIKBBW2* Grundstueck(ORMIKBBW1* bbw1) {
    auto* b = NeuerDatensatz<ORMIKBBW2>(GetFall().GetBase());
    b->m_Plz = "70173";
    b->m_Ort = "Stuttgart";
    b->m_Strasse = "Königstraße";
    b->m_Hausnummer = "5";
    b->m_objBBW1 = bbw1;
    return b;
  }

  // Without an agricultural return the acquirers come from the property's declaration; with one
  // they come from that return's declaration.
  const DruckAuftrag& Drucke(ORMIKBBW2* bbw2, ORMIKBBW20* bbw20 = nullptr) {
    return m_treiber.Drucke<CTORMIKBBW1ErwerberReport>(kLayout, m_info, &Stamm(), bbw2, bbw20);
  }

  // The checked access with at() turns a page that was not printed into a failed test instead of a
  // read past the end.
  static std::vector<const RepPlatzierung*> Zeilen(const DruckAuftrag& a, size_t seite = 0) {
    return a.transkript.seiten.at(seite).Finde("Liste/Listzeile");
  }
};

}  // namespace

// The two acquirers cover both ways through the row: one with each column filled and a percentage,
// one with gaps and a fraction.
TEST_F(BBW1ErwerberReportTest, OneLinePerAcquirerWithAddressBirthShareAndMark) {
  ORMIKBBW1* bbw1 = Feststellung("Stuttgart II", "99/1");
  ORMIKErwerber* voll = Erwerber(bbw1, "Erbe");
  voll->m_Vorname = "Erna";
  voll->m_Strasse = "Hauptstraße 1";
  voll->m_Plz = "70173";
  voll->m_Ort = "Stuttgart";
  voll->m_Geburtsdatum = {1960, 2, 29};
  voll->m_AnteilProzent = 50;
  voll->m_Kennzeichen = 1;
  ORMIKErwerber* bruch = Erwerber(bbw1, "Zweiter");
  bruch->m_Plz = "10115";
  bruch->m_Ort = "Berlin";
  // The share is left as a fraction without a percentage and must print as 1/3, not be converted
  // to 33,33 %.
  bruch->m_AnteilZaehler = 1;
  bruch->m_AnteilNenner = 3;
  const DruckAuftrag& a = Drucke(Grundstueck(bbw1));

  ASSERT_TRUE(a.ok) << a.text;
  EXPECT_EQ(a.transkript.seiten[0].Finde("Liste")[0]->Text("Titelzeile"),
            "Feststellung des Grundbesitzwerts - 70173 Stuttgart, Königstraße 5");
  auto zeilen = Zeilen(a);
  // This has to stop the test on a wrong count, because the lines below index both rows.
  ASSERT_EQ(zeilen.size(), 2u);
  // Postal code and town stand two spaces apart, and the first name follows the name after a
  // comma.
  EXPECT_EQ(zeilen[0]->Text("Spalte 1"), "Erbe, Erna\nHauptstraße 1\n70173  Stuttgart");
  EXPECT_EQ(zeilen[0]->Text("Spalte 2"), "29.02.1960");
  EXPECT_EQ(zeilen[0]->Text("Spalte 3"), "50,00 %");
  EXPECT_EQ(zeilen[0]->Text("Spalte 4"), "Ja");
  // Postal code and town without a street: one line break; no date of birth and no mark leave their columns empty.
  EXPECT_EQ(zeilen[1]->Text("Spalte 1"), "Zweiter\n10115  Berlin");
  EXPECT_EQ(zeilen[1]->Text("Spalte 2"), "");
  EXPECT_EQ(zeilen[1]->Text("Spalte 3"), "1/3");
  EXPECT_EQ(zeilen[1]->Text("Spalte 4"), "");
  // The declaration's tax office and file number replace the master data's.
  EXPECT_EQ(a.transkript.kopfFuss.m_Rechts[1].str(), "FA: Stuttgart II");
  EXPECT_EQ(a.transkript.kopfFuss.m_Rechts[0].str(), "AZ: 99/1");
  ExpectBalanced();
}

// Both kinds run through the same empty tax office: it clears the header field and does not fall
// back to the master data's, while the file number 7/7 still prints.
TEST_F(BBW1ErwerberReportTest, HeaderOfAGiftAndOfAnInheritanceAndAnEmptyTaxOfficeOfTheDeclaration) {
  for (bool schenkung : {false, true}) {
    Stamm().m_Schenkung = schenkung ? 1 : 0;
    const DruckAuftrag& a = Drucke(Grundstueck(Feststellung("", "7/7")));
    const trListKopfFussInfo& k = a.transkript.kopfFuss;
    // A gift names both sides with a prefix on two lines; an inheritance prints the one name
    // without a prefix and leaves the second line empty.
    EXPECT_EQ(k.m_Zeile1.str(), schenkung ? "Zuw.: Muster, Max" : "Muster, Max");
    EXPECT_EQ(k.m_Zeile2.str(), schenkung ? "Erw.: Erbe, Erna" : "");
    EXPECT_EQ(k.m_Rechts[1].str(), "");
    EXPECT_EQ(k.m_Rechts[0].str(), "AZ: 7/7");
  }
}

TEST_F(BBW1ErwerberReportTest, WithoutDeclarationTheTitlePrintsAndNoLines) {
  const DruckAuftrag& a = Drucke(Grundstueck(nullptr));
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.transkript.seiten[0].Finde("Liste")[0]->Text("Titelzeile"),
            "Feststellung des Grundbesitzwerts - 70173 Stuttgart, Königstraße 5");
  EXPECT_TRUE(Zeilen(a).empty());
  EXPECT_EQ(a.transkript.kopfFuss.m_Rechts[1].str(), "FA: Stuttgart I");
}

// The agricultural return's declaration gives the acquirers and, where not empty, the tax office and file number.
TEST_F(BBW1ErwerberReportTest, AgriculturalReturnGivesItsAcquirersAndItsLocationFollows) {
  // The file number is left empty on purpose, so that the two header fields must come from
  // different declarations: Ulm from this one, 99/1 from the property's.
  ORMIKBBW1* landwirtschaft = Feststellung("Ulm", "");
  Erwerber(landwirtschaft, "Bauer");
  auto* bbw20 = NeuerDatensatz<ORMIKBBW20>(GetFall().GetBase());
  bbw20->m_Ort = "Ulm";
  bbw20->m_objBBW1 = landwirtschaft;
  ORMIKBBW1* grund = Feststellung("Stuttgart II", "99/1");
  Erwerber(grund, "Erbe");
  const DruckAuftrag& a = Drucke(Grundstueck(grund), bbw20);
  // The return's place follows the house number directly, without a space or comma, so "5" and
  // "Ulm" join to "5Ulm".
  EXPECT_EQ(a.transkript.seiten[0].Finde("Liste")[0]->Text("Titelzeile"),
            "Feststellung des Grundbesitzwerts - 70173 Stuttgart, Königstraße 5Ulm");
  auto zeilen = Zeilen(a);
  // The property's own acquirer Erbe must not appear: the lists are not merged, the return's
  // replaces it.
  ASSERT_EQ(zeilen.size(), 1u);
  EXPECT_EQ(zeilen[0]->Text("Spalte 1"), "Bauer");
  EXPECT_EQ(a.transkript.kopfFuss.m_Rechts[1].str(), "FA: Ulm");
  EXPECT_EQ(a.transkript.kopfFuss.m_Rechts[0].str(), "AZ: 99/1");
  ExpectBalanced();
}

// Spacers and title take 4 lines, each acquirer 3: a page of 13 holds three; the fourth comes first on page 2.
TEST_F(BBW1ErwerberReportTest, ALineThatDoesNotFitResumesAtThatAcquirer) {
  // Replaces the 60 lines declared in SetUp, and must come before the printing.
  Declare(13);
  ORMIKBBW1* bbw1 = Feststellung("", "");
  for (const char* name : {"Eins", "Zwei", "Drei", "Vier", "Fünf"}) Erwerber(bbw1, name);
  const DruckAuftrag& a = Drucke(Grundstueck(bbw1));
  ASSERT_TRUE(a.ok) << a.text;
  // Five acquirers need two pages: 4 + 3 * 3 = 13 lines fill the first, and the remaining two take
  // 4 + 2 * 3 = 10 on the second.
  ASSERT_EQ(a.transkript.seiten.size(), 2u) << a.text;
  std::vector<std::string> namen;
  // The page number before each name lets one comparison prove the order, the place of the break,
  // and that no acquirer is lost or printed twice.
  for (size_t s = 0; s < 2; ++s)
    for (const RepPlatzierung* z : Zeilen(a, s)) namen.push_back(std::to_string(s + 1) + " " + z->Text("Spalte 1"));
  EXPECT_EQ(namen, (std::vector<std::string>{"1 Eins", "1 Zwei", "1 Drei", "2 Vier", "2 Fünf"}));
  // The title belongs to the list and not to its first row, so it has to stand on the resumed page
  // too.
  EXPECT_EQ(a.transkript.seiten[1].Finde("Liste")[0]->Text("Titelzeile"),
            "Feststellung des Grundbesitzwerts - 70173 Stuttgart, Königstraße 5");
}
