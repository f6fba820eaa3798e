// The printouts of the Anlage Anteilsbewertung as the print driver prints them: the three sections of the
// Stuttgarter Verfahren and when they are left out, sections over pages, the sales and both acquirer lists.
#include <string>
#include <vector>

#include "host/DruckLayouts.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKVerkauf.h"
#include "reports/CTORMIKSt12AnlagenReport.h"
#include "reports/CTORMIKSt18Anlage2Report.h"
#include "reports/CTORMIKSt18ErwerberReport.h"
#include "reports/CTORMIKSt18VerkaeufeReport.h"
#include "reports/tests/ReportTestFall.h"

namespace {
// Each test fills records in the case's base, declares a layout under a short name, prints a
// report by that name through m_treiber and compares the pages it gets back. The plain text in
// seiten serves for lines that must follow each other, the transkript for single columns and for
// what a page does not hold.
class St18ReportsTest : public ReportTestFall {
 protected:
  void SetUp() override {
    ReportTestFall::SetUp();
    // The business years and their income lines follow from this date, so another year here breaks
    // the tests that look for 2002 to 2004.
    Stamm().m_Stichtag = {2005, 6, 30};
  }

  // The worked case of the Stuttgarter Verfahren: gemeiner Wert 679, without influence 611.
  ORMIKSt18* Gesellschaft() {
    auto* s = NeuerDatensatz<ORMIKSt18>(GetFall().GetBase());
    s->m_Bezeichnung = "Muster Holz GmbH";
    // Nominal and paid-in capital are equal here, so both give the same percentages. A test that
    // must tell the two divisors apart has to change one of them and calculate again.
    s->m_Nennkapital = s->m_NennkapitalEingezahlt = 100000;
    // The assets come to 500,000 - 20,000 - 50,000 + 10,000 = 440,000, which is 440 % of the
    // capital of 100,000. The holdings less their debts, 40,000, come back later as a surcharge of
    // 40 %.
    s->m_WertBetriebsvermoegen = 500000;
    s->m_GeschaeftsFirmenwert = 20000;
    s->m_BeteiligungenKapG = 50000;
    s->m_SchuldenBeteiligungen = 10000;
    // The oldest year comes first, and the years weigh 1, 2 and 3: 60,000 + 180,000 + 360,000 =
    // 600,000, divided by 6 gives a yearly profit of 100,000, or 100 % of the capital.
    const double einkommen[] = {60000, 90000, 120000};
    for (int i = 0; i < 3; ++i) s->m_objWj[i].m_KStEinkommen = einkommen[i];
    // The results are worked out from the fields as they stand at this call, so a test that
    // changes an amount or the capital afterwards must call Berechnen again before it prints.
    s->Berechnen();
    return s;
  }

  // Declares the layout anew on each call, so the page height given holds for this print and a
  // second call with another height can follow in the same test.
  const DruckAuftrag& Anlage(ORMIKSt18* s, int seitenhoehe = 60) {
    DruckLayouts::DeclareSt18Anlage2("*ST18", seitenhoehe);
    return m_treiber.Drucke<CTORMIKSt18Anlage2Report>("*ST18", m_info, &Stamm(), s);
  }

  // Finds the part anywhere in the text. Line breaks inside the part therefore matter: they prove
  // that lines follow each other directly, with nothing printed between them.
  static bool Hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

  // Every line of the pages' bodies, in order, without the header and footer.
  static std::vector<std::string> Koerper(const DruckAuftrag& a) {
    std::vector<std::string> z;
    for (const RepSeite& seite : a.transkript.seiten)
      for (const RepPlatzierung* p : seite.Finde("Liste/Listzeile")) {
        // The columns are joined in a fixed order with a bar after each one, empty ones included,
        // so a text that moves to another column changes the result even when the words stay the
        // same.
        std::string zeile;
        for (const char* f : {"Spalte 1", "Spalte 1 kurz", "Spalte 1 lang", "Spalte 1a", "Spalte 2", "Spalte 3",
                              "Spalte 3 Line"})
          zeile += p->Text(f) + "|";
        z.push_back(zeile);
      }
    return z;
  }

  // Puts a new acquirer at the end of the set, so the order of the calls is the order the lists
  // are expected to print. The share is in percent (60.5 prints as 60,50), and ohneEinfluss 1
  // marks a share without influence. The amount and the mark may be left out where a list does not
  // show them.
  ORMIKErwerber* Erwerber(ORMIKErwerberSet& set, const char* name, const char* vorname, const char* strasse,
                          const char* ort, double prozent, double betrag = 0, int32_t ohneEinfluss = 0) {
    auto* e = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
    e->m_Name = name;
    e->m_Vorname = vorname;
    e->m_Strasse = strasse;
    e->m_Ort = ort;
    e->m_AnteilProzent = prozent;
    e->m_AnteilAmVermoegen = betrag;
    e->m_OhneEinfluss = ohneEinfluss;
    set.Append(e);
    return e;
  }
};
}  // namespace

TEST_F(St18ReportsTest, ThreeSectionsOnThreePagesWithTheTitleOnTheFirstOnly) {
  const DruckAuftrag& a = Anlage(Gesellschaft());
  // Both checks end the test at once, because the lines below read the pages by index and would
  // run past the end of a shorter printout.
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.seiten.size(), 3u) << a.text;
  EXPECT_TRUE(Hat(a.seiten[0], "Ermittlung des gemeinen Werts der Anteile an der Kapitalgesellschaft\nMuster Holz GmbH\n"
                               "Wertermittlung nach dem Stuttgarter Verfahren (R 96 ff. ErbStR)\nAllgemeines\n"));
  for (size_t i : {1u, 2u}) EXPECT_FALSE(Hat(a.seiten[i], "Ermittlung des gemeinen Werts")) << i;
  // 440,000 * 100 / 100,000 gives the 440,00 %.
  EXPECT_TRUE(Hat(a.seiten[0], "= Vermögen  440.000\n"
                               "Vermögenswert  Vermögen * 100  Nennkapital  440.000 * 100  100.000  440,00 %\n"));
  EXPECT_TRUE(Hat(a.seiten[0], "Holdinggesellschaften"));
  // Stichtag 2005: the Wirtschaftsjahre 2002 to 2004.
  EXPECT_TRUE(Hat(a.seiten[1], "\n2002  2003  2004\n"));
  EXPECT_TRUE(Hat(a.seiten[1], "2002: 60.000 * 1  60.000\n2003: 90.000 * 2  180.000\n2004: 120.000 * 3  360.000\n"));
  EXPECT_TRUE(Hat(a.seiten[1], "Ertragshundertsatz  Jahresertrag * 100  Nennkapital  100.000 * 100  100.000  100,00 %\n"));
  EXPECT_TRUE(Hat(a.seiten[2], "+ Ertragshundertsatz 100,00 * 5  500,00 %\n"));
  // 940 is the asset value of 440 plus five times the earnings rate of 100, and 68 % of it is
  // 639.20.
  EXPECT_TRUE(Hat(a.seiten[2], "Vorläufiger gemeiner Wert  68 % * 940,00  639,20 %\n"));
  // The Abschlag whose rate is not known: its own line says so, the value goes on without it.
  EXPECT_TRUE(Hat(a.seiten[2], "- Abschlag nicht bekannt  nicht bekannt\n"
                               "Vorläufiger gemeiner Wert für 100 DM/Euro Nennkapital  639,20 %\n"));
  EXPECT_TRUE(Hat(a.seiten[0], "- Abschlag nach R 103(3) ErbStR bei Organträgergesellschaften  nicht bekannt\n"));
  // 639.20 plus the surcharge of 40 for the holdings is 679.20, cut to 679. The 10 % come off the
  // unrounded 679.20, which leaves 611.28, cut to 611.
  EXPECT_TRUE(Hat(a.seiten[2], "Gemeiner Wert (abgerundet auf vollen Punkt, mindestens 0)  679,00 %\n"
                               "Gemeiner Wert für Anteile ohne Einfluss auf die Geschäftsführung (R 101 ErbStR)\n"
                               "Abschlag 10 %   679,20 %\n"
                               "Gemeiner Wert (abgerundet auf vollen Punkt, mindestens 0)  611,00 %\n"))
      << a.seiten[2];
  // The section counter belongs to the class and not to one report object, so it outlives the
  // print. It must be back at 0, or the next print would not begin with the first section.
  EXPECT_EQ(CTORMIKSt18Anlage2Report::GetAbschnitt(), 0);
}

// Each case sets one mark to 1 and states the number of pages, whether the holding lines appear
// and whether the lines for shares without influence appear.
TEST_F(St18ReportsTest, TheMarksOfTheMasterDataLeaveOutSectionsAndLines) {
  struct Fall {
    uint16_t angabe1, angabe3, einfluss;
    size_t seiten;
    bool holding, ohneEinfluss;
  } faelle[] = {
      {1, 0, 0, 1, true, true},   // one page with the holding lines and the closing lines
      {0, 1, 0, 1, false, true},  // without the holding lines
      {0, 0, 1, 3, true, false},  // the closing lines end after the rounded value
  };
  for (const Fall& f : faelle) {
    // A fresh record for each case keeps the marks of the case before out of this one.
    ORMIKSt18* s = Gesellschaft();
    // The marks are set after the calculation and it is not run again here, so they must take
    // effect in the printout alone.
    s->m_Angabe1 = f.angabe1;
    s->m_Angabe3 = f.angabe3;
    s->m_AngabeEinfluss = f.einfluss;
    const DruckAuftrag& a = Anlage(s);
    ASSERT_EQ(a.seiten.size(), f.seiten) << a.text;
    EXPECT_EQ(Hat(a.text, "Holdinggesellschaften"), f.holding) << a.text;
    // The marks leave lines out but do not change the result: whatever the number of pages, the
    // last one carries the 679.
    EXPECT_TRUE(Hat(a.seiten.back(), "Gemeiner Wert (abgerundet auf vollen Punkt, mindestens 0)  679,00 %\n"));
    EXPECT_EQ(Hat(a.text, "Abschlag 10 % "), f.ohneEinfluss) << a.text;
    // Only the one-page cases are held to this; the case with three pages passes whatever its text
    // says about the earnings rate.
    EXPECT_FALSE(f.seiten == 1 && Hat(a.text, "Ertragshundertsatz")) << a.text;
  }
}

// The formulas show the capital the calculation divided by; a Ja/Nein word that is neither Ja nor Nein prints the
// text of an unanswered question.
TEST_F(St18ReportsTest, FormulasDivideByThePaidInCapitalAfterJaAndAStrayWordReadsUnanswered) {
  ORMIKSt18* s = Gesellschaft();
  // With 1 as Ja the divisor becomes the paid-in 50,000 instead of the nominal 100,000, so each
  // percentage of the capital doubles: 440 to 880, 100 to 200 and the surcharge from 40 to 80.
  s->m_NennkapitalEingezahlt = 50000;
  s->m_NennkapitalJaNein = 1;
  s->m_AusstattungJaNein = 17;
  // Gesellschaft has already calculated with 100,000, so without this call the results would still
  // belong to the old capital.
  s->Berechnen();
  const DruckAuftrag& a = Anlage(s);
  EXPECT_TRUE(Hat(a.seiten[0], "Vermögenswert  Vermögen * 100  Nennkapital  440.000 * 100  50.000  880,00 %\n"));
  EXPECT_TRUE(Hat(a.seiten[1], "100.000 * 100  50.000  200,00 %\n"));
  EXPECT_TRUE(Hat(a.seiten[2], "Zuschlag  Zwischenwert * 100  Nennkapital  40.000 * 100  50.000  80,00 %\n"));
  // Ja on the capital, and a stray word on the Ausstattung reads unanswered: its text says not known.
  EXPECT_TRUE(Hat(a.seiten[0], "eigene Anteile  0\nMaßgeblich ist das eingezahlte Nennkapital\n"
                               "Unterschiedliche Ausstattung der Anteile: nicht bekannt\n"))
      << a.seiten[0];
}

// A section taller than the page goes on with the line that did not fit: each line once, the next section still on
// a page of its own.
TEST_F(St18ReportsTest, ASectionOverPagesGoesOnWithTheLineThatDidNotFit) {
  ORMIKSt18* s = Gesellschaft();
  const DruckAuftrag& ganz = Anlage(s);
  // The rows of the tall print are copied out as the yardstick before the same layout name is
  // declared again with 14 lines.
  const std::vector<std::string> alle = Koerper(ganz);
  const DruckAuftrag& klein = Anlage(s, 14);
  ASSERT_TRUE(klein.ok) << klein.text;
  // Three sections on more than six pages mean that at least one of them runs over three pages or
  // more, so continuing is tested beyond a single break.
  EXPECT_GT(klein.seiten.size(), 6u);
  // Comparing the whole lists catches a row that is lost at a page break, printed twice or out of
  // order.
  EXPECT_EQ(Koerper(klein), alle) << klein.text;
  for (const RepSeite& seite : klein.transkript.seiten) EXPECT_LE(seite.Belegt(), 14);
  // The page that continues a part shows its titles again; each section starts on a new page.
  int ertragshundertsatz = 0;
  for (const std::string& seite : klein.seiten) {
    // The leading line break demands the section title as a line of its own. It may come once
    // only, even though the titles of a part are repeated on the pages that continue it.
    if (Hat(seite, "\nErtragshundertsatz\nBetriebsergebnisse")) ++ertragshundertsatz;
  }
  EXPECT_EQ(ertragshundertsatz, 1);
  size_t p = 0;
  while (p < klein.seiten.size() && !Hat(klein.seiten[p], "Ertragshundertsatz\nBetriebsergebnisse")) ++p;
  ASSERT_LT(p, klein.seiten.size());
  // The last line of the asset section must not share the page on which the earnings section
  // begins, even if there was room left.
  EXPECT_FALSE(Hat(klein.seiten[p], "= Vermögen")) << klein.seiten[p];
  EXPECT_TRUE(Hat(klein.seiten[p + 1], "Zuzüglich") || Hat(klein.seiten[p + 1], "Betriebsergebnisse der letzten"))
      << klein.seiten[p + 1];
  EXPECT_EQ(CTORMIKSt18Anlage2Report::GetAbschnitt(), 0);
  EXPECT_EQ(CTORMIKSt18Anlage2Report::GetSchritt(), 0);
  // A second print of the same record must give the same pages, which fails if a section or step
  // is left over from the first.
  EXPECT_EQ(Anlage(s, 14).seiten, klein.seiten);
}

TEST_F(St18ReportsTest, NullRecordsPrintHeadAndFootOnly) {
  DruckLayouts::DeclareSt18Anlage2("*ST18");
  DruckLayouts::DeclareSt18Verkaeufe("*V");
  DruckLayouts::DeclareSt18Erwerber("*E");
  DruckLayouts::DeclareSt12Anlagen("*A");
  // The list holds the addresses of four results at once, so a result of the driver must stay in
  // place while later reports are printed.
  for (const DruckAuftrag* a : {&m_treiber.Drucke<CTORMIKSt18Anlage2Report>("*ST18", m_info, &Stamm(), nullptr),
                                &m_treiber.Drucke<CTORMIKSt18VerkaeufeReport>("*V", m_info, &Stamm(), nullptr),
                                &m_treiber.Drucke<CTORMIKSt18ErwerberReport>("*E", m_info, &Stamm(), nullptr),
                                &m_treiber.Drucke<CTORMIKSt12AnlagenReport>("*A", m_info, &Stamm(), nullptr)}) {
    ASSERT_TRUE(a->ok) << a->text;
    ASSERT_EQ(a->transkript.seiten.size(), 1u) << a->text;
    // Without a record not even an empty list frame is placed, while the page itself and its
    // header still come out.
    EXPECT_TRUE(a->transkript.seiten[0].Finde("Liste").empty()) << a->text;
    EXPECT_FALSE(a->transkript.seiten[0].kopf.empty());
  }
}

TEST_F(St18ReportsTest, TheSalesWithDateAmountsAndValueAndNoSum) {
  DruckLayouts::DeclareSt18Verkaeufe("*V");
  ORMIKSt18* s = Gesellschaft();
  // The first print runs before any sale is added: the title is followed by an empty line and the
  // footer, with no row in between.
  const DruckAuftrag& leer = m_treiber.Drucke<CTORMIKSt18VerkaeufeReport>("*V", m_info, &Stamm(), s);
  EXPECT_TRUE(Hat(leer.seiten[0], "\nAnlage Anteilsbewertung - Muster Holz GmbH\n\nErbschaft")) << leer.seiten[0];
  EXPECT_TRUE(leer.transkript.seiten[0].Finde("Liste/Listzeile").empty());

  for (auto [datum, nennwert, preis] : {std::tuple{PtDate(2004, 6, 30), 5000.0, 6000.4},
                                        std::tuple{PtDate(2005, 1, 3), 3000.0, 3931.0}}) {
    auto* v = NeuerDatensatz<ORMIKVerkauf>(GetFall().GetBase());
    v->m_Zeitpunkt = datum;
    v->m_Nennwert = nennwert;
    v->m_Kaufpreis = preis;
    // The value per 100 of nominal comes from this call, so it follows the two amounts: 6,000.40 *
    // 100 / 5,000 = 120.008 prints as 120,01, and 3,931 * 100 / 3,000 as 131,03.
    v->Berechnen();
    s->m_setVerkaeufe.Append(v);
  }
  const DruckAuftrag& a = m_treiber.Drucke<CTORMIKSt18VerkaeufeReport>("*V", m_info, &Stamm(), s);
  // The price of 6,000.40 prints as 6.000, but the value beside it is worked out from the
  // unrounded price. The empty line straight after the last sale shows that no sum follows.
  EXPECT_TRUE(Hat(a.seiten[0], "Anlage Anteilsbewertung - Muster Holz GmbH\n30.06.2004  5.000  6.000  120,01\n"
                               "03.01.2005  3.000  3.931  131,03\n\nErbschaft"))
      << a.seiten[0];
}

TEST_F(St18ReportsTest, TheAcquirerListsDifferInTheirColumnsAndSums) {
  DruckLayouts::DeclareSt18Erwerber("*E");
  DruckLayouts::DeclareSt12Anlagen("*A");
  ORMIKSt18* s = Gesellschaft();
  Erwerber(s->m_setErwerber, "Erbe", "Eva", "Hauptstraße 1", "12345 Musterstadt", 60.5, 101850.4, 0);
  Erwerber(s->m_setErwerber, "Muster", "", "", "", 40.25, 67900, 1);
  const DruckAuftrag& a = m_treiber.Drucke<CTORMIKSt18ErwerberReport>("*E", m_info, &Stamm(), s);
  const auto zeilen = a.transkript.seiten[0].Finde("Liste/Listzeile");
  ASSERT_EQ(zeilen.size(), 2u) << a.text;
  // No first name in this list; exactly one of the two marks.
  EXPECT_EQ(zeilen[0]->Text("Spalte 1"), "Erbe\nHauptstraße 1\n12345 Musterstadt");
  // Empty street and town leave no blank lines behind the name.
  EXPECT_EQ(zeilen[1]->Text("Spalte 1"), "Muster");
  // Column 2b holds the cross for the acquirer with influence, 2a for the one without.
  EXPECT_EQ(zeilen[0]->Text("Spalte 2a") + "|" + zeilen[0]->Text("Spalte 2b"), "|X");
  EXPECT_EQ(zeilen[1]->Text("Spalte 2a") + "|" + zeilen[1]->Text("Spalte 2b"), "X|");
  EXPECT_EQ(zeilen[0]->Text("Spalte 3") + "|" + zeilen[0]->Text("Spalte 4"), "60,50|101.850");
  const auto liste = a.transkript.seiten[0].Finde("Liste");
  ASSERT_FALSE(liste.empty());
  // The sums are not forced to 100 %: 60.5 + 40.25 gives 100,75, and 101,850.40 + 67,900 gives
  // 169,750.40, printed without decimals.
  EXPECT_EQ(liste.back()->Text("Summe Sp 3") + "|" + liste.back()->Text("Summe Sp 4"), "100,75|169.750");

  // The second list reads its acquirers from another kind of record, prints the first name after
  // the surname and shows 50 + 30 as 80,00 %.
  auto* st12 = NeueSt12({});
  Erwerber(st12->m_setErwerber, "Erbe", "Eva", "Hauptstraße 1", "12345 Musterstadt", 50);
  Erwerber(st12->m_setErwerber, "Muster", "", "", "", 30);
  const DruckAuftrag& b = m_treiber.Drucke<CTORMIKSt12AnlagenReport>("*A", m_info, &Stamm(), st12);
  // A total other than 100 prints as it is.
  EXPECT_TRUE(Hat(b.seiten[0], "Anlage Betriebsvermögen - Schreinerei Muster\nErbe, Eva  50,00 %\nHauptstraße 1\n"
                               "12345 Musterstadt\nMuster  30,00 %\n80,00 %\n"))
      << b.seiten[0];
}

// A list longer than a page: each acquirer once, counted once, the sum on every page.
TEST_F(St18ReportsTest, AnAcquirerListOverPagesPrintsAndCountsEachRowOnce) {
  // Eight lines to a page are too few for twelve acquirers, so the list has to break more than
  // once.
  DruckLayouts::DeclareSt18Erwerber("*E", 8);
  ORMIKSt18* s = Gesellschaft();
  for (int i = 0; i < 12; ++i)
    Erwerber(s->m_setErwerber, ("E" + std::to_string(i)).c_str(), "", "", "", 1.25, 1000);
  const DruckAuftrag& a = m_treiber.Drucke<CTORMIKSt18ErwerberReport>("*E", m_info, &Stamm(), s);
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_GT(a.seiten.size(), 2u);
  std::vector<std::string> namen;
  for (const RepSeite& seite : a.transkript.seiten)
    for (const RepPlatzierung* p : seite.Finde("Liste/Listzeile")) namen.push_back(p->Text("Spalte 1"));
  // The count has to be right before the loop below reads twelve names by index.
  ASSERT_EQ(namen.size(), 12u) << a.text;
  for (int i = 0; i < 12; ++i) EXPECT_EQ(namen[static_cast<size_t>(i)], "E" + std::to_string(i));
  const auto letzte = a.transkript.seiten.back().Finde("Liste");
  ASSERT_FALSE(letzte.empty());
  // The last page carries the sum of the whole list, not of its own rows: 12 * 1.25 = 15 and 12 *
  // 1,000 = 12,000. A row tried at the foot of a page and printed on the next must not be added
  // twice.
  EXPECT_EQ(letzte.back()->Text("Summe Sp 3") + "|" + letzte.back()->Text("Summe Sp 4"), "15,00|12.000");
  // The row counter also outlives the print and must be back at 0 for the next list.
  EXPECT_EQ(CTORMIKSt18ErwerberReport::GetZeile(), 0);
}
