// The printout of the Anlage Betriebsvermögen as the print driver prints it: its lists and sub-lists, the rows that
// print and those left out, the period of the Hinzu- und Abrechnungen, values not known, and lists over pages.
#include <string>
#include <vector>

#include "host/DruckLayouts.h"
#include "records/ORMIKBBW2.h"
#include "frame/betrieb/St12Bilanzzeilen.h"
#include "records/ORMIKGrundstueck.h"
#include "reports/CTORMIKSt12Anlage2Report.h"
#include "reports/tests/ReportTestFall.h"

namespace {
const PtDate kAbschluss(2007, 12, 31), kStichtag(2008, 3, 15);

class St12Anlage2ReportTest : public ReportTestFall {
 protected:
  void SetUp() override {
    ReportTestFall::SetUp();
    Stamm().m_Stichtag = kStichtag;
  }

  // A business with entries on every page of its form, computed for the case's Stichtag.
  ORMIKSt12* Betrieb(const PtDate& abschluss) {
    auto* s = NeuerDatensatz<ORMIKSt12>(GetFall().GetBase());
    s->m_Bezeichnung = "Schreinerei Muster";
    s->m_Abschlusszeitpunkt = abschluss;
    s->m_FirmenwertStB = 10000;
    s->m_FirmenwertBewG = 25000;
    s->m_MaschinenStB = 40000;
    s->m_MaschinenBewG = 52000;
    s->m_FluessigeMittelStB = s->m_FluessigeMittelBewG = 30000;
    s->m_RohstoffeBewG = 8000;  // one value of two: both print
    s->m_SteuerrueckstellungenStB = s->m_SteuerrueckstellungenBewG = 6000;
    s->m_KapitalschuldenStB = s->m_KapitalschuldenBewG = 50000;
    s->m_GewinnVerlust = 36000;
    s->m_Entnahmen = 2000;
    s->Berechnen(Stamm().m_Stichtag);
    return s;
  }

  static void DeclareLayout(int seitenhoehe) { DruckLayouts::DeclareSt12Anlage2("*ST12", seitenhoehe); }

  // The rows of a page: label (bold marked "*"), value in the Steuerbilanz and under the valuation law.
  static std::vector<std::string> Zeilen(const RepSeite& seite) { return Spaltenzeilen(seite, "Liste/Subliste/Listzeile"); }
  static std::vector<std::string> Zeilen(const DruckAuftrag& a) { return Spaltenzeilen(a, "Liste/Subliste/Listzeile"); }
  // The list's closing line of each placement of the list that has one: "text | Sp 2 | Sp 3".
  static std::vector<std::string> Summen(const RepSeite& seite) {
    std::vector<std::string> z;
    for (const RepPlatzierung* p : seite.Finde("Liste")) {
      if (p->Text("Text Summe").empty()) continue;
      z.push_back(p->Text("Text Summe") + " | " + p->Text("Summe Sp 2") + " | " + p->Text("Summe Sp 3"));
    }
    return z;
  }

  const DruckAuftrag& Drucke(ORMIKSt12* st12) {
    return m_treiber.Drucke<CTORMIKSt12Anlage2Report>("*ST12", m_info, &Stamm(), st12);
  }
};
}  // namespace

TEST_F(St12Anlage2ReportTest, ThreeListsWhenTheBalanceDateIsNotTheStichtagTwoWhenItIs) {
  DeclareLayout(60);
  struct Fall {
    PtDate abschluss, stichtag;
    size_t seiten;
    const char* schluss;
  } faelle[] = {
      {kAbschluss, kStichtag, 3, "Zwischenwert für das Betriebsvermögen |  | 59.000"},
      {kStichtag, kStichtag, 2, "Wert des Betriebsvermögens |  | 59.000"},
      {PtDate(), PtDate(), 2, "Wert des Betriebsvermögens |  | 59.000"},
  };
  for (const Fall& f : faelle) {
    Stamm().m_Stichtag = f.stichtag;
    const DruckAuftrag& a = Drucke(Betrieb(f.abschluss));
    ASSERT_TRUE(a.ok) << a.text;
    ASSERT_EQ(a.transkript.seiten.size(), f.seiten) << a.text;
    EXPECT_EQ(Summen(a.transkript.seiten[0]),
              (std::vector<std::string>{"Summe der Besitzposten (Rohbetriebsvermögen) |  | 115.000"}));
    EXPECT_EQ(Summen(a.transkript.seiten[1]),
              (std::vector<std::string>{"Summe der Schuldposten  |  | 56.000", f.schluss})) << a.text;
    EXPECT_EQ(Zeilen(a.transkript.seiten[1]),
              (std::vector<std::string>{"*Steuerrückstellungen | 6.000 | 6.000", "*Kapitalschulden | 50.000 | 50.000",
                                        "Summe der Besitzposten |  | 115.000", "- Summe der Schuldposten |  | -56.000"}));
    EXPECT_EQ(CTORMIKSt12Anlage2Report::GetListe(), 0);
  }
}

TEST_F(St12Anlage2ReportTest, BesitzpostenWithTheirRowsAndSumsAsAPersonReadsThem) {
  DeclareLayout(60);
  ORMIKSt12* s = Betrieb(kAbschluss);
  s->m_LuFBetriebe = 12000;  // a line of the Sachanlagen: its sum prints
  s->Berechnen(kStichtag);
  const DruckAuftrag& a = Drucke(s);
  ASSERT_TRUE(a.ok) << a.text;
  EXPECT_EQ(a.seiten[0].substr(a.seiten[0].find("Anlage Betriebsvermögen - ")),
            "Anlage Betriebsvermögen - Schreinerei Muster\n"
            "Rohbetriebsvermögen und Schulden\n"
            "Besitzposten  Wert lt. Steuerbilanz  Wert lt. BewG\n"
            "Anlagevermögen\n"
            "Immaterielle Vermögensgegenstände\n"
            "Geschäfts- oder Firmenwert  10.000  25.000\n"
            "Summe  10.000  25.000\n"
            "Sachanlagen\n"
            "Inländische Betriebsgrundstücke\n"
            "Betriebe der Land- und Forstwirtschaft  12.000\n"
            "Summe  12.000\n"
            "Technische Anlagen und Maschinen\n"
            "Maschinen und maschinelle Anlagen  40.000  52.000\n"
            "Andere Anlagen, Betriebs- und Geschäftsausstattung\n"
            "Finanzanlagen\n"
            "Umlaufvermögen\n"
            "Vorräte\n"
            "Roh-, Hilfs- und Betriebsstoffe  0  8.000\n"
            "Summe  0  8.000\n"
            "Forderungen und sonstige Vermögensgegenstände\n"
            "Schecks, Kassenbestand und Guthaben bei Kreditinstituten  30.000  30.000\n"
            "Summe der Besitzposten (Rohbetriebsvermögen)  127.000\n"
            "\n"
            "Erbschaft- und Schenkungsteuer zum 15.03.2008\n");
  // The Sachanlagen label in plain type, the others in bold; a line with a value under the valuation law only fills
  // that column.
  EXPECT_EQ(Zeilen(a.transkript.seiten[0])[1], "Betriebe der Land- und Forstwirtschaft |  | 12.000");
  EXPECT_EQ(Zeilen(a.transkript.seiten[0])[0], "*Geschäfts- oder Firmenwert | 10.000 | 25.000");
}

TEST_F(St12Anlage2ReportTest, HinzuUndAbrechnungenWithThePeriodTheFormulaAndTheDisposalBySign) {
  DeclareLayout(60);
  for (double veraeusserung : {-500.0, 500.0}) {
    ORMIKSt12* s = Betrieb(kAbschluss);
    s->m_VeraeusserungAnlagevermoegen = veraeusserung;
    s->m_GewinnVerlust = 0;  // "Gewinn / Verlust" prints also when 0
    s->m_BesondereAufwendungen = 36000 + veraeusserung;
    s->Berechnen(kStichtag);
    const DruckAuftrag& a = Drucke(s);
    ASSERT_EQ(a.seiten.size(), 3u) << a.text;
    std::string verkauf = veraeusserung < 0 ? "+ Verlust aus der Veräußerung von Anlagevermögen  -500\n"
                                            : "- Gewinn aus der Veräußerung von Anlagevermögen  500\n";
    EXPECT_EQ(a.seiten[2].substr(a.seiten[2].find("Hinzu- und")),
              "Hinzu- und Abrechnungen für den Zeitraum 31.12.2007 - 15.03.2008\n"
              " \n"
              "Gewinn / Verlust  0\n"
              "+ Besondere Aufwendungen auf Betriebsgrundstücke  " +
                  std::string(veraeusserung < 0 ? "35.500" : "36.500") + "\n" + verkauf +
                  "Korrigierter Gewinn / Verlust  36.000\n"
                  " \n"
                  "Korrigierter Gewinn / Verlust, der anteilig auf den Zeitraum zwischen Abschluß-\n"
                  "und Besteuerungszeitpunkt entfällt\n"
                  "36.000  75 Tage  360 Tage  7.500\n"
                  "- Entnahmen (Anm.: nicht bei KapG)  2.000\n"
                  "Summe der Hinzu- und Abrechnungen  5.500\n"
                  "Wert des Betriebsvermögens\n"
                  " \n"
                  "Zwischenwert für das Betriebsvermögen  59.000\n"
                  "+ / - Summe der Hinzu-/ Abrechnungen  5.500\n"
                  "Wert des Betriebsvermögens  64.500\n"
                  "\n"
                  "Erbschaft- und Schenkungsteuer zum 15.03.2008\n")
        << veraeusserung;
  }
}

// An empty balance date is no date: the period has 0 days, as the record's own calculation counts them.
TEST_F(St12Anlage2ReportTest, EmptyBalanceDateCountsNoDays) {
  DeclareLayout(60);
  const DruckAuftrag& a = Drucke(Betrieb(PtDate()));
  ASSERT_EQ(a.transkript.seiten.size(), 3u) << a.text;
  const auto formel = a.transkript.seiten[2].Finde("Liste/Subliste/Listzeile/Formel");
  ASSERT_EQ(formel.size(), 1u);
  EXPECT_EQ(formel[0]->Text("Zaehler"), "0 Tage");
  EXPECT_EQ(formel[0]->Text("Ergebnis"), "0");
  EXPECT_NE(a.seiten[2].find("Hinzu- und Abrechnungen für den Zeitraum  - 15.03.2008\n"), std::string::npos);
}

// A linked property whose value is not known: its line, the sums over it and the value print "nicht bekannt".
TEST_F(St12Anlage2ReportTest, ValuesThatRestOnALinkedValueNotKnownPrintNichtBekannt) {
  DeclareLayout(60);
  ORMIKSt12* s = Betrieb(kAbschluss);
  auto* haus = NeuerDatensatz<ORMIKBBW2>(GetFall().GetBase());
  haus->m_Bebauung = 16;
  haus->m_Bewertungsverfahren = 16;  // § 147 without the buildings' values
  auto* parzelle = NeuerDatensatz<ORMIKGrundstueck>(GetFall().GetBase());
  parzelle->m_Grundstuecksflaeche = 500;
  parzelle->m_Bodenrichtwert = 100;
  haus->m_setGrundstueck.Append(parzelle);
  haus->Berechnen(kStichtag);
  ASSERT_TRUE(haus->IsVermoegenswertNichtBekannt());
  s->m_setInlBetriebsgrundstuecke.Append(haus);
  s->Berechnen(kStichtag);
  const DruckAuftrag& a = Drucke(s);
  ASSERT_TRUE(a.ok) << a.text;
  EXPECT_NE(a.seiten[0].find("Bebaute Grundstücke  nicht bekannt\nSumme  nicht bekannt\n"), std::string::npos)
      << a.seiten[0];
  EXPECT_NE(a.seiten[0].find("Summe der Besitzposten (Rohbetriebsvermögen)  nicht bekannt\n"), std::string::npos);
  EXPECT_EQ(Summen(a.transkript.seiten[1]).back(), "Zwischenwert für das Betriebsvermögen |  | nicht bekannt");
  EXPECT_NE(a.seiten[2].find("Summe der Hinzu- und Abrechnungen  5.500\n"), std::string::npos);
  EXPECT_NE(a.seiten[2].find("Wert des Betriebsvermögens  nicht bekannt\n"), std::string::npos) << a.seiten[2];
}

TEST_F(St12Anlage2ReportTest, NullRecordPrintsHeadAndFootOnly) {
  DeclareLayout(60);
  const DruckAuftrag& a = m_treiber.Drucke<CTORMIKSt12Anlage2Report>("*ST12", m_info, &Stamm(), nullptr);
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.transkript.seiten.size(), 1u) << a.text;
  EXPECT_TRUE(a.transkript.seiten[0].Finde("Liste").empty()) << a.text;
  EXPECT_TRUE(a.transkript.kopfFuss.m_Zeile1.IsEmpty());
  EXPECT_FALSE(a.transkript.seiten[0].kopf.empty());
}

// Lists taller than a page go on where they stopped: each row once, the sum of a sub-list after its last row.
TEST_F(St12Anlage2ReportTest, ListsOverPagesContinueWithTheRowThatDidNotFit) {
  ORMIKSt12* s = Betrieb(kAbschluss);
  double k = 0;
  std::vector<std::string> verbindlichkeiten;
  for (const St12Bilanzzeilen::Zeile& z : St12Bilanzzeilen::Bilanz()) {
    if (z.posten->abschnitt != Betriebsvermoegen2008::Verbindlichkeiten) continue;
    s->*z.posten->stb = s->*z.posten->bewg = 1000 * ++k;
    std::string wert = StrmFmt(1000 * k, 1, 0).str();
    verbindlichkeiten.push_back(std::string("*") + z.text + " | " + wert + " | " + wert);
  }
  s->Berechnen(kStichtag);
  DeclareLayout(60);
  const DruckAuftrag& ganz = Drucke(s);
  ASSERT_TRUE(ganz.ok);

  // Page 2: spacers 2, titles 2, Rückstellungen 2, the Verbindlichkeiten title 1: five of their rows fit in 12.
  DeclareLayout(12);
  const DruckAuftrag& klein = Drucke(s);
  ASSERT_TRUE(klein.ok) << klein.text;
  EXPECT_EQ(Zeilen(klein), Zeilen(ganz)) << klein.text;
  const auto& seiten = klein.transkript.seiten;
  size_t p = 0;
  while (p < seiten.size() && Zeilen(seiten[p]).back() != verbindlichkeiten[4]) ++p;
  ASSERT_LT(p + 1, seiten.size()) << klein.text;
  EXPECT_FALSE(seiten[p].komplett);
  // The next page goes on with the sixth row under the titles of the list and the sub-list.
  EXPECT_EQ(Zeilen(seiten[p + 1]).front(), verbindlichkeiten[5]);
  EXPECT_EQ(seiten[p + 1].Finde("Liste")[0]->Text("Titel 1"), "Schuldposten");
  EXPECT_EQ(seiten[p + 1].Finde("Liste/Subliste")[0]->Text("Titel 1"), "Verbindlichkeiten");
  int summen = 0;
  for (const RepSeite& seite : seiten) {
    EXPECT_LE(seite.Belegt(), 12);
    for (const std::string& z : Summen(seite)) summen += z.rfind("Summe der Schuldposten", 0) == 0;
  }
  EXPECT_EQ(summen, 1);
  EXPECT_NE(klein.text.find("Wert des Betriebsvermögens  78.500\n"), std::string::npos);
  for (int (*f)() : {&CTORMIKSt12Anlage2Report::GetListe, &CTORMIKSt12Anlage2Report::GetSubliste,
                     &CTORMIKSt12Anlage2Report::GetSchritt, &CTORMIKSt12Anlage2Report::GetZeile})
    EXPECT_EQ(f(), 0);

  // A second printout prints the same.
  const DruckAuftrag& nochmal = Drucke(s);
  EXPECT_EQ(nochmal.seiten, klein.seiten);
}

// When the last sub-list fills the page, the next page prints the list's sum without a row.
TEST_F(St12Anlage2ReportTest, OnlyTheBesitzpostenSumThatDidNotFitComesOnTheNextPage) {
  ORMIKSt12* s = Betrieb(kStichtag);
  DeclareLayout(60);
  const DruckAuftrag& ganz = Drucke(s);
  // Page 1 takes 22 lines with the spacers and the sum: on a page of 21 only the sum does not fit.
  ASSERT_EQ(ganz.transkript.seiten[0].Belegt(), 22) << ganz.text;
  DeclareLayout(21);
  const DruckAuftrag& a = Drucke(s);
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.transkript.seiten.size(), 3u) << a.text;
  EXPECT_EQ(Zeilen(a.transkript.seiten[0]), Zeilen(ganz.transkript.seiten[0]));
  EXPECT_TRUE(Summen(a.transkript.seiten[0]).empty());
  EXPECT_TRUE(Zeilen(a.transkript.seiten[1]).empty()) << a.text;
  EXPECT_EQ(Summen(a.transkript.seiten[1]),
            (std::vector<std::string>{"Summe der Besitzposten (Rohbetriebsvermögen) |  | 115.000"}));
  EXPECT_EQ(Zeilen(a.transkript.seiten[2]), Zeilen(ganz.transkript.seiten[1]));
}
