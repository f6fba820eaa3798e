/*
 * Checks how list reports break over pages, and how values, sums and heads come out as text. Most
 * tests declare a layout under a name, let the driver print a report class against it, and inspect
 * the returned job twice over: as a transcript of placements per page and as rendered text. The
 * layout comes first because its page height decides where the rows break. The position in the
 * list is read through static getters, without a report object, so it outlives a printout; several
 * tests therefore check that it is back at 0.
 */
#include "kvprint/RepTextRenderer.h"
#include "reports/tests/CTORMIKTestListeReport.h"
#include "reports/tests/CTORMIKTestTeileReport.h"
#include "reports/tests/ReportTestFall.h"

using ReportSeitenTest = ReportTestFall;

namespace {
// The 500.4 shows that rounding happens only in print: its row reads "500", and the total of
// 3600.4 reads "3.600".
const std::vector<double> kAchtWerte{100, 200, 300, 400, 500.4, 600, 700, 800};

std::string SummeAuf(const RepSeite& seite) {
  // "-" means the page has no list at all, while "" means a list whose sum line stayed empty. The
  // last placement is read because the sum stands under the last row.
  auto listen = seite.Finde("Liste");
  return listen.empty() ? std::string("-") : listen.back()->Text("Summenzeile/Summe");
}
}  // namespace

// Spacers 2 lines, the list's title and sum 3 lines: a page of 9 lines holds four rows.
TEST_F(ReportSeitenTest, RowThatDoesNotFitPrintsFirstOnNextPageAndCountsOnce) {
  DeclareListe("*TESTLISTE", 9);
  const DruckAuftrag& a =
      m_treiber.Drucke<CTORMIKTestListeReport>("*TESTLISTE", m_info, &Stamm(), NeueSt12(kAchtWerte));

  ASSERT_TRUE(a.ok) << a.text;
  // Must stop the test on failure, since both pages are bound by index right below.
  ASSERT_EQ(a.transkript.seiten.size(), 2u);
  const RepSeite& s1 = a.transkript.seiten[0];
  const RepSeite& s2 = a.transkript.seiten[1];
  EXPECT_EQ(Zeilen(s1), (std::vector<std::string>{"Posten 1", "Posten 2", "Posten 3", "Posten 4"}));
  EXPECT_EQ(Zeilen(s2), (std::vector<std::string>{"Posten 5", "Posten 6", "Posten 7", "Posten 8"}));
  EXPECT_FALSE(s1.komplett);
  EXPECT_TRUE(s2.komplett);
  // The row that did not fit was emptied, not half printed.
  EXPECT_EQ(s1.aufrufe, (std::vector<std::string>{"Arrange Abstand_Kopf 0", "Arrange Abstand_Fuss 2", "Arrange Liste 1",
                                                  "passt nicht Liste/Listzeile", "ClearObj Liste/Listzeile"}));
  EXPECT_EQ(s2.Finde("Liste/Listzeile")[0]->Text("Spalte 2"), "500");
  // The title heads every page; the sum stands once, under the last row, with every row once.
  for (const RepSeite* s : {&s1, &s2}) EXPECT_EQ(s->Finde("Liste")[0]->Text("Titelzeile"), "Wirtschaftsgüter des Betriebs\nSchreinerei Muster");
  EXPECT_EQ(SummeAuf(s1), "");
  EXPECT_EQ(SummeAuf(s2), "3.600");
  // A finished printout leaves the static row position at 0, so the next one starts with the first
  // row.
  EXPECT_EQ(CTORMIKTestListeReport::GetZeile(), 0);
}

// A page of 9 lines holds four rows: 0 and 1 rows, a full page, a full page and one row more.
TEST_F(ReportSeitenTest, RowLoopPrintsTheSumOnceOnTheLastPageAndCountsEveryRowOnce) {
  // The two page vectors run in parallel, one entry per expected page.
  struct Fall {
    std::vector<double> werte;
    std::vector<size_t> zeilenJeSeite;
    std::vector<const char*> summen;
  };
  // No rows still give one page with the sum "0". Four rows fill the page and keep their sum
  // there, because the list's three fixed lines already include it. With five, page one holds 4
  // rows and an empty sum, page two holds 1 row and 1+2+3+4+5 = 15.
  for (const Fall& f : {Fall{{}, {0}, {"0"}}, Fall{{7}, {1}, {"7"}}, Fall{{1, 2, 3, 4}, {4}, {"10"}},
                        Fall{{1, 2, 3, 4, 5}, {4, 1}, {"", "15"}}}) {
    DeclareListe("*TESTLISTE", 9);
    const DruckAuftrag& a =
        m_treiber.Drucke<CTORMIKTestListeReport>("*TESTLISTE", m_info, &Stamm(), NeueSt12(f.werte));
    ASSERT_TRUE(a.ok) << a.text;
    const auto& seiten = a.transkript.seiten;
    ASSERT_EQ(seiten.size(), f.zeilenJeSeite.size()) << a.text;
    for (size_t i = 0; i < seiten.size(); ++i) {
      EXPECT_EQ(Zeilen(seiten[i]).size(), f.zeilenJeSeite[i]) << a.text;
      EXPECT_EQ(SummeAuf(seiten[i]), f.summen[i]) << a.text;
      EXPECT_LE(seiten[i].Belegt(), 9);
    }
    EXPECT_EQ(CTORMIKTestListeReport::GetZeile(), 0);
  }
}

// In an open layout the sum takes a line of its own: when the last row fills the page, the title and the sum
// come on the next page, without the rows again.
TEST_F(ReportSeitenTest, SumThatDoesNotFitAfterTheLastRowComesAloneOnTheNextPage) {
  // Two spacers, two title lines and three rows use up all 7 lines, so the sum would need an
  // eighth.
  RepLayouts::Declare("*TESTLISTE", {7, true, {}});
  const DruckAuftrag& a =
      m_treiber.Drucke<CTORMIKTestListeReport>("*TESTLISTE", m_info, &Stamm(), NeueSt12({1, 2, 3}));
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.seiten.size(), 2u) << a.text;
  EXPECT_EQ(Zeilen(a.transkript.seiten[0]).size(), 3u);
  EXPECT_EQ(Zeilen(a.transkript.seiten[1]).size(), 0u);
  // The sum directly after the title proves that no row was printed again in between.
  EXPECT_NE(a.seiten[1].find("Wirtschaftsgüter des Betriebs\nSchreinerei Muster\nSumme  6\n"), std::string::npos) << a.seiten[1];
  EXPECT_EQ(a.seiten[0].find("Summe"), std::string::npos) << a.seiten[0];
  EXPECT_EQ(CTORMIKTestListeReport::GetZeile(), 0);
}

TEST_F(ReportSeitenTest, PrintoutEndedEarlyDoesNotMakeTheNextStartInTheMiddle) {
  DeclareListe("*TESTLISTE", 9);
  // Eight rows need two pages, so a limit of one page ends the job after the fourth row.
  m_treiber.SetSeitenLimit(1);
  const DruckAuftrag& abgebrochen =
      m_treiber.Drucke<CTORMIKTestListeReport>("*TESTLISTE", m_info, &Stamm(), NeueSt12(kAchtWerte));
  EXPECT_FALSE(abgebrochen.ok);
  // The position stays on the zero-based index of the row still to print, here "Posten 5".
  EXPECT_EQ(CTORMIKTestListeReport::GetZeile(), 4);

  m_treiber.SetSeitenLimit(ToReport::StandardSeitenLimit);
  const DruckAuftrag& a = m_treiber.Drucke<CTORMIKTestListeReport>("*TESTLISTE", m_info, &Stamm(), NeueSt12({7, 8}));
  ASSERT_TRUE(a.ok);
  // With the old position of 4 still in force, a list of two rows would have none left to print.
  EXPECT_EQ(Zeilen(a.transkript.seiten[0]), (std::vector<std::string>{"Posten 1", "Posten 2"}));
  EXPECT_EQ(SummeAuf(a.transkript.seiten[0]), "15");
}

TEST_F(ReportSeitenTest, PartsStartOnTheirOwnPageAndALongPartContinues) {
  RepLayouts::Declare("*TEILE", {6, true, {{"Body", 1, {{"Abschnitt", 1, {}}}}}});
  // The 7 is the line count of part 2. At three lines a page it splits into 3, 3 and 1, which with
  // one page each for parts 1 and 3 makes five pages.
  const DruckAuftrag& a =
      m_treiber.Drucke<CTORMIKTestTeileReport>("*TEILE", m_info, &Stamm(), NeueSt12({}), 7);

  ASSERT_TRUE(a.ok) << a.text;
  // Open spacers take a line each: a page holds the section title and three lines.
  std::vector<std::vector<std::string>> erwartet{
      {"Teil 1"}, {"Teil 2", "Zeile 1 von 7", "Zeile 2 von 7", "Zeile 3 von 7"},
      {"Teil 2", "Zeile 4 von 7", "Zeile 5 von 7", "Zeile 6 von 7"}, {"Teil 2", "Zeile 7 von 7"}, {"Teil 3"}};
  ASSERT_EQ(a.transkript.seiten.size(), erwartet.size()) << a.text;
  for (size_t i = 0; i < erwartet.size(); ++i) {
    const RepSeite& s = a.transkript.seiten[i];
    std::vector<std::string> texte{s.Finde("Body/Abschnitt").at(0)->Text("Titel")};
    for (const RepPlatzierung* z : s.Finde("Body/Abschnitt/Listzeile")) texte.push_back(z->Text("Text"));
    EXPECT_EQ(texte, erwartet[i]) << "page " << i + 1;
    // Only the first part sets the title; later pages hold no text of the body itself.
    auto body = s.Finde("Body");
    // A missing body placement and one without a title count the same here.
    EXPECT_EQ(body.empty() ? "" : body[0]->Text("Titelzeile"), i == 0 ? "Anlage in drei Teilen" : "") << "page " << i + 1;
  }
  EXPECT_EQ(CTORMIKTestTeileReport::GetTeil(), 0);
}

TEST_F(ReportSeitenTest, PagesRenderAsTextThatAPersonCanRead) {
  DeclareListe("*TESTLISTE", 9);
  Stamm().m_Kopfzusatz = "Kanzlei Beispiel";
  // The head prints this date, not the 01.04.2010 of the master data; the foot takes the Stichtag.
  m_info.SetDatum({2011, 4, 3});
  // Halves round up: 1234.5 prints as "1.235" and the sum 1244.5 as "1.245".
  const DruckAuftrag& a =
      m_treiber.Drucke<CTORMIKTestListeReport>("*TESTLISTE", m_info, &Stamm(), NeueSt12({1234.5, 10}));

  ASSERT_EQ(a.seiten.size(), 1u);
  EXPECT_EQ(a.seiten[0],
            "Kanzlei Beispiel\n"
            "Anlage Betriebsvermögen\n"
            "Muster, Max\n"
            "Erbe, Erna\n"
            "Hauptstraße 1\n"
            "70173\n"
            "Stuttgart\n"
            "AZ: 12/345\n"
            "FA: Stuttgart I\n"
            "03.04.2011\n"
            "Seite 1\n"
            "\n"
            "Wirtschaftsgüter des Betriebs\n"
            "Schreinerei Muster\n"
            "Posten 1  1.235\n"
            "Posten 2  10\n"
            "Summe  1.245\n"
            "\n"
            "Erbschaft- und Schenkungsteuer zum 15.03.2010\n");
}

TEST_F(ReportSeitenTest, ValueTheRecordMarksNotKnownPrintsNichtBekanntAndSoDoesTheSum) {
  DeclareListe("*TESTLISTE", 20);
  ORMIKSt12* st12 = NeueSt12({100, 0, 50});
  ERBVermoegensgegenstand* item = st12->m_setVermoegensgegenstand.At(1);
  // The mark is set by the field's address and is separate from the amount, which stays 0. One
  // marked item is enough to replace the sum of 150.
  item->SetNichtBekannt(&item->m_Wert, true);
  const DruckAuftrag& a = m_treiber.Drucke<CTORMIKTestListeReport>("*TESTLISTE", m_info, &Stamm(), st12);
  ASSERT_TRUE(a.ok);
  EXPECT_NE(a.seiten[0].find("Posten 1  100\nPosten 2  nicht bekannt\nPosten 3  50\nSumme  nicht bekannt\n"), std::string::npos)
      << a.seiten[0];
}

TEST_F(ReportSeitenTest, HostTextOrItsNumberWhereTheHostHasNone) {
  EXPECT_EQ(CTORMIKReport::HostText(32600), "Erbschaft- und Schenkungsteuer");
  // The fallback is the number's own digits, not an empty text.
  EXPECT_EQ(CTORMIKReport::HostText(31917), "31917");
}
