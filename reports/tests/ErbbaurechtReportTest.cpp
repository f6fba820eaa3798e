// The Erbbaurecht printout as the print driver prints it: the end of the right and the claim to compensation.
#include <gtest/gtest.h>

#include "host/DruckLayouts.h"
#include "records/Grundstueckscodes.h"
#include "reports/CTORMIKBBWErbbaurechtReport.h"
#include "reports/tests/ReportTestFall.h"

namespace {

class ErbbaurechtReportTest : public ReportTestFall {
 protected:
  static constexpr const char* kLayout = DruckLayouts::BBWErbbaurecht;

  void SetUp() override {
    ReportTestFall::SetUp();
    DruckLayouts::DeclareBBWErbbaurecht();
  }

  const DruckAuftrag& Drucke(ORMIKErbbaurecht* e, const char* titel = "Königstraße 5") {
    return m_treiber.Drucke<CTORMIKBBWErbbaurechtReport>(kLayout, m_info, PtString(titel), &Stamm(), e);
  }

  // Collects the text of "Spalte 1" from the rows of the first page only, in the order Finde
  // returns them; at(0) throws if the printout has no page.
  static std::vector<std::string> Zeilen(const DruckAuftrag& a) {
    std::vector<std::string> zeilen;
    for (const RepPlatzierung* p : a.transkript.seiten.at(0).Finde("Liste/Listzeile")) zeilen.push_back(p->Text("Spalte 1"));
    return zeilen;
  }
};

}  // namespace

// The claim as the forms store it: 16 no claim, 1 a claim (partial with a share), 0 unanswered.
TEST_F(ErbbaurechtReportTest, TheClaimAsTheFormsStoreIt) {
  // One way of storing the claim, with the rows expected after the end date. The share is given as
  // a percentage or as a fraction, and 0 marks the form not used: 1 over 3 is 33.333... percent
  // and prints as "33,33 %", while 40 prints without decimals.
  struct Fall {
    uint32_t code;
    double prozent;
    int32_t zaehler, nenner;
    std::vector<std::string> zeilen;
  } faelle[] = {
      {JaNein::Nein, 0, 0, 0, {"Ein Anspruch auf Entschädigung besteht nicht."}},
      {JaNein::Ja, 40, 0, 0,
       {"Ein Anspruch auf Entschädigung besteht teilweise.", "Dem Erbbaurecht sind 40 % Anteil am Gebäudewert zuzurechnen."}},
      {JaNein::Ja, 0, 1, 3,
       {"Ein Anspruch auf Entschädigung besteht teilweise.",
        "Dem Erbbaurecht sind 33,33 % Anteil am Gebäudewert zuzurechnen."}},
      {JaNein::Ja, 0, 0, 0, {"Ein Anspruch auf Entschädigung besteht."}},
      {0, 0, 0, 0, {}},
  };
  for (const Fall& f : faelle) {
    ORMIKErbbaurecht e;
    e.m_Ende = {2080, 12, 31};
    e.m_Entschaedigung = f.code;
    e.m_AnteilProzent = f.prozent;
    e.m_AnteilZaehler = f.zaehler;
    e.m_AnteilNenner = f.nenner;
    const DruckAuftrag& a = Drucke(&e);
    ASSERT_TRUE(a.ok) << a.text;
    // The end date heads the expected rows in each case, so code 0 with its empty list still
    // expects exactly one row.
    std::vector<std::string> erwartet{"Das Erbbaurechts endet am: 31.12.2080"};
    erwartet.insert(erwartet.end(), f.zeilen.begin(), f.zeilen.end());
    EXPECT_EQ(Zeilen(a), erwartet) << f.code;
  }
}

TEST_F(ErbbaurechtReportTest, TitleBeginsWithTheHostTextAndTheHeaderTakesTheMasterData) {
  Stamm().m_Schenkung = 1;
  ORMIKErbbaurecht e;
  // The empty title shows that the line break after the fixed heading stays even when no text
  // follows it.
  for (const char* titel : {"Königstraße 5", ""}) {
    const DruckAuftrag& a = Drucke(&e, titel);
    EXPECT_EQ(a.transkript.seiten[0].Finde("Liste")[0]->Text("Titelzeile"),
              std::string("Erbschaft- und Schenkungsteuer - Angaben zum Erbbaurecht\n") + titel);
    const trListKopfFussInfo& k = a.transkript.kopfFuss;
    EXPECT_EQ(k.m_Zeile1.str(), "Zuw.: Muster, Max");
    EXPECT_EQ(k.m_Zeile2.str(), "Erw.: Erbe, Erna");
    EXPECT_EQ(k.m_Rechts[1].str(), "FA: Stuttgart I");
  }
  // With m_Schenkung back at 0 the acquirer line must be empty, without a bare "Erw.: " prefix.
  Stamm().m_Schenkung = 0;
  EXPECT_EQ(Drucke(&e).transkript.kopfFuss.m_Zeile2.str(), "");
}

TEST_F(ErbbaurechtReportTest, WithoutErbbaurechtDataOnlyTheLabelOfTheEnd) {
  // A null record must still give a successful print: the label keeps its trailing blank, and
  // neither a date nor a claim row follows.
  const DruckAuftrag& a = Drucke(nullptr);
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(Zeilen(a), (std::vector<std::string>{"Das Erbbaurechts endet am: "}));
}
