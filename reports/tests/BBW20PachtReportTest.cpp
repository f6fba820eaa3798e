// The lease printout of the agricultural return of the law before 2009 as the print driver prints it: per use with
// leased areas, the marked Wirtschaftsgüter of the leased-in and the leased-out areas with their shares.
#include <gtest/gtest.h>

#include "reports/CTORMIKBBW20PachtReport.h"
#include "reports/tests/BBW20TestFall.h"

namespace {

using Texte = std::vector<std::string>;

class BBW20PachtReportTest : public BBW20TestFall {
 protected:
  const DruckAuftrag& Drucke(ORMIKBBW20* hof, int seitenhoehe = 400) {
    return BBW20TestFall::Drucke<CTORMIKBBW20PachtReport>(DruckLayouts::BBW20Pacht, &DruckLayouts::DeclareBBW20Pacht,
                                                          hof, seitenhoehe);
  }
};

const std::string kKopfZupacht = "Listzeile: Spalte 1=Zupachtflächen; Spalte 3=Anteil am Ertragswert";
const std::string kKopfVerpachtet = "Listzeile: Spalte 1=Verpachtete Flächen; Spalte 3=Anteil am Ertragswert";

TEST_F(BBW20PachtReportTest, BothBlocksOfAUseInOrderWithTheSharesOfTheMarkedWirtschaftsgueter) {
  ORMIKBBW20* hof = Hof();
  ORMIKNutzungenPacht& hopfen = Nutzung(hof, Hopfen);
  hopfen.m_FlaecheZupacht = 2;
  hopfen.m_FlaecheVerpachtet = 1;
  hopfen.m_Zupacht[0] = 1;
  hopfen.m_AnteilProzentZupacht[0] = 40;  // typed for the leased-in areas
  hopfen.m_Zupacht[2] = 1;                // no share typed: the standard share, which nothing gives
  hopfen.m_Verpachtung[1] = 1;
  hopfen.m_AnteilProzent[1] = 12.5;           // the standard share where the specific one is 0
  hopfen.m_AnteilProzentVerpachtung[3] = 30;  // not marked: no line
  // EMZ values alone print nothing here.
  Nutzung(hof, Acker).m_EMZZupacht = 5000;
  Nutzung(hof, Acker).m_EMZVerpachtet = 3000;

  const DruckAuftrag& a = Drucke(hof);
  EXPECT_EQ(Gedruckt(a), (Texte{
                             "Hauptabschnitt: Titel=Nutzungsteil Hopfen",
                             kKopfZupacht,
                             "Listzeile: Spalte 1=Grund und Boden; Spalte 3=40,00 %",
                             "Listzeile: Spalte 1=Stehende Betriebsmittel; Spalte 3=nicht bekannt",
                             kKopfVerpachtet,
                             "Listzeile: Spalte 1=Wirtschaftsgebäude; Spalte 3=12,50 %",
                         }));
  EXPECT_NE(a.seiten.at(0).find("Land- und forstwirtschaftlicher Grundbesitzwert - Zu- und Verpachtung von "
                                "Wirtschaftsgütern\n88212 Ravensburg, Feldweg 3"),
            std::string::npos)
      << a.seiten.at(0);
}

TEST_F(BBW20PachtReportTest, ATypedZeroAreaPrintsItsBlockAnUntypedZeroNothing) {
  ORMIKBBW20* hof = Hof();
  ORMIKNutzungenPacht& spargel = Nutzung(hof, Spargel);
  TippeNull(spargel, spargel.m_FlaecheZupacht);
  spargel.m_Zupacht[1] = 1;
  spargel.m_AnteilProzentZupacht[1] = 20;
  spargel.m_Verpachtung[1] = 1;  // leased-out area 0, not typed
  EXPECT_EQ(Gedruckt(Drucke(hof)), (Texte{
                                       "Hauptabschnitt: Titel=Nutzungsteil Spargel",
                                       kKopfZupacht,
                                       "Listzeile: Spalte 1=Wirtschaftsgebäude; Spalte 3=20,00 %",
                                   }));
}

// Each group of wine rows is titled by its own Weinbaugebiet, one outside the list by "-"; the headings of the wine
// and garden groups stand once, with their first printed row.
TEST_F(BBW20PachtReportTest, WineGroupsByTheirWeinbaugebietAndTheGroupHeadingsOnce) {
  struct Fall {
    int32_t gebiet, gebiet2;
    const char *erste, *zweite;
  } faelle[] = {{3, 8, "Franken", "Pfalz"}, {-1, 14, "-", "-"}};
  for (const Fall& f : faelle) {
    ORMIKBBW20* hof = Hof();
    hof->m_Weinbaugebiet = f.gebiet;
    hof->m_Weinbaugebiet2 = f.gebiet2;
    for (int zeile : {Fasswein1, Trauben2, GemueseFreiland, Obstbau}) {
      Nutzung(hof, zeile).m_FlaecheVerpachtet = 1;
      Nutzung(hof, zeile).m_Verpachtung[0] = 1;
      Nutzung(hof, zeile).m_AnteilProzentVerpachtung[0] = 50;
    }
    Texte titel = Mit(Gedruckt(Drucke(hof)), "Hauptabschnitt");
    EXPECT_EQ(titel,
              (Texte{
                  "Hauptabschnitt: Titel1=Weinbauliche Nutzung; Titel=" + std::string(f.erste) + ", Fassweinausbau",
                  "Hauptabschnitt: Titel=" + std::string(f.zweite) + ", Traubenerzeugung",
                  "Hauptabschnitt: Titel1=Gärtnerische Nutzung; Titel=Gemüsebau Freiland",
                  "Hauptabschnitt: Titel=Obstbau",
              }));
  }
}

// A row that does not fit comes whole on the next page under its group heading set again; each row is given back
// before the page ends (the fixture checks every get against its unget).
TEST_F(BBW20PachtReportTest, ARowThatDoesNotFitComesWholeOnTheNextPageUnderItsHeading) {
  ORMIKBBW20* hof = Hof();
  for (int zeile = GemueseFreiland; zeile <= Obstbau; ++zeile) {
    Nutzung(hof, zeile).m_FlaecheZupacht = 1;
    Nutzung(hof, zeile).m_Zupacht[0] = 1;
    Nutzung(hof, zeile).m_AnteilProzentZupacht[0] = 10;
  }
  const DruckAuftrag& a = Drucke(hof, 16);
  Texte z = Gedruckt(a);
  ASSERT_GE(a.transkript.seiten.size(), 2u);
  auto seite2 = std::find(z.begin(), z.end(), "--- Seite 2");
  ASSERT_NE(seite2, z.end());
  EXPECT_EQ(seite2[1].rfind("Hauptabschnitt: Titel1=Gärtnerische Nutzung; Titel=", 0), 0u) << seite2[1];
  // Every garden row once, each with its block whole.
  EXPECT_EQ(Mit(z, "Hauptabschnitt").size(), 8u);
  EXPECT_EQ(Mit(z, "Zupachtflächen").size(), 8u);
  EXPECT_EQ(Mit(z, "Grund und Boden").size(), 8u);
}

TEST_F(BBW20PachtReportTest, ANullRecordPrintsHeaderFooterAndTitle) {
  DruckLayouts::DeclareBBW20Pacht(DruckLayouts::BBW20Pacht, 60);
  const DruckAuftrag& a = m_treiber.Drucke<CTORMIKBBW20PachtReport>(DruckLayouts::BBW20Pacht, m_info, &Stamm(),
                                                                    static_cast<ORMIKBBW20*>(nullptr));
  EXPECT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.transkript.seiten.size(), 1u);
  EXPECT_TRUE(Gedruckt(a).empty());
  EXPECT_NE(a.seiten[0].find("Zu- und Verpachtung von Wirtschaftsgütern"), std::string::npos) << a.seiten[0];
  EXPECT_NE(a.transkript.kopfFuss.m_Fusstext[0].str().find(" zum 15.03.2008"), std::string::npos);
}

}  // namespace
