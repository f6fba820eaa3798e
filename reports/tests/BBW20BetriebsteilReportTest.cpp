// The Betriebsteil printout of the agricultural return of the law before 2009 as the print driver prints it: the
// return typed in as its form stores it, valued by its own calculation for the Stichtag 15.03.2008; every figure
// is the valuation's (§ 142 BewG: 0,35 EUR per EMZ, Hopfen 57, Spargel 76 EUR per Ar …).
#include <gtest/gtest.h>

#include "reports/CTORMIKBBW20BerechnungReport.h"
#include "reports/CTORMIKBBW20BetriebsteilReport.h"
#include "reports/tests/BBW20TestFall.h"

namespace {

using Texte = std::vector<std::string>;

class BBW20BetriebsteilReportTest : public BBW20TestFall {
 protected:
  const DruckAuftrag& Drucke(ORMIKBBW20* hof, int seitenhoehe = 400) {
    return BBW20TestFall::Drucke<CTORMIKBBW20BetriebsteilReport>(
        DruckLayouts::BBW20Betriebsteil, &DruckLayouts::DeclareBBW20Betriebsteil, hof, seitenhoehe);
  }
  Texte Druck(ORMIKBBW20* hof, int seitenhoehe = 400) { return Gedruckt(Drucke(hof, seitenhoehe)); }
};

const std::string kSchluss0 = "Listzeile: Text=Wert des Betriebsteils; Wert=0";

// Which amounts print: a value, a typed 0 (its line with 0), an empty field (nothing); the EMZ of the own areas
// only on the row of the landwirtschaftliche Nutzung.
TEST_F(BBW20BetriebsteilReportTest, AnAmountPrintsWhenNotZeroOrATypedZero) {
  struct Fall {
    const char* name;
    int zeile;
    void (*setze)(ORMIKBBW20&, ORMIKNutzungenPacht&);
    Texte erwartet;
  } faelle[] = {
      {"leer", Hopfen, [](ORMIKBBW20&, ORMIKNutzungenPacht&) {}, {kSchluss0}},
      {"EMZ der landwirtschaftlichen Nutzung",
       Acker,
       [](ORMIKBBW20&, ORMIKNutzungenPacht& z) { z.m_EMZSelbstbewirtschaftet = 10000; },
       {"Hauptabschnitt: Titel=Landwirtschaftliche Nutzung", "Abschnitt: Titel=Eigentumsflächen selbst bewirtschaftet",
        "Listzeile: Spalte 1=Ertragswert 10.000 EMZ * 0,35 EUR; Spalte 4=3.500",
        "Listzeile: Text=Ertragswert landwirtschaftliche Nutzung; Wert=3.500",
        "Listzeile: Text=Wert des Betriebsteils; Wert=3.500"}},
      {"EMZ einer anderen Nutzung",
       Hopfen,
       [](ORMIKBBW20&, ORMIKNutzungenPacht& z) {
         z.m_EMZSelbstbewirtschaftet = 10000;
         z.m_EMZVerpachtet = 500;
       },
       {kSchluss0}},
      {"Fläche",
       Hopfen,
       [](ORMIKBBW20&, ORMIKNutzungenPacht& z) { z.m_FlaecheSelbstbewirtschaftet = 2; },
       {"Hauptabschnitt: Titel=Nutzungsteil Hopfen", "Abschnitt: Titel=Eigentumsflächen selbst bewirtschaftet",
        "Listzeile: Spalte 1=Ertragswert 2,00 ha * 57 EUR/Ar; Spalte 4=11.400",
        "Listzeile: Text=Ertragswert landwirtschaftliche Nutzung; Wert=11.400",
        "Listzeile: Text=Wert des Betriebsteils; Wert=11.400"}},
      {"getippte 0",
       Hopfen,
       [](ORMIKBBW20&, ORMIKNutzungenPacht& z) { TippeNull(z, z.m_FlaecheSelbstbewirtschaftet); },
       {"Hauptabschnitt: Titel=Nutzungsteil Hopfen", "Abschnitt: Titel=Eigentumsflächen selbst bewirtschaftet",
        "Listzeile: Spalte 1=Ertragswert 0,00 ha * 57 EUR/Ar; Spalte 4=0", kSchluss0}},
      {"getippte 0 verpachtet",
       Hopfen,
       [](ORMIKBBW20&, ORMIKNutzungenPacht& z) {
         TippeNull(z, z.m_FlaecheVerpachtet);
         z.m_Verpachtung[0] = 1;
         z.m_AnteilProzentVerpachtung[0] = 50;
       },
       {"Hauptabschnitt: Titel=Nutzungsteil Hopfen", "Abschnitt: Titel=Eigentumsflächen verpachtet",
        "Listzeile: Spalte 1=Ertragswert 0,00 ha * 57 EUR/Ar; Spalte 2=0",
        "Listzeile: Spalte 1=davon anzusetzen Anteile für ", "Listzeile: Text=Anteil am Ertragswert; Spalte 4=0",
        kSchluss0}},
      {"getippte 0 Intensivnutzung",
       Spargel,
       [](ORMIKBBW20&, ORMIKNutzungenPacht& z) { TippeNull(z, z.m_FlaecheIntensivnutzung); },
       {"Hauptabschnitt: Titel=Nutzungsteil Spargel", "Abschnitt: Titel=Zupachtflächen",
        "Listzeile: Spalte 1= ", "Listzeile: Spalte 1=Ertragswert 0,00 ha * 76 EUR/Ar; Spalte 3=0",
        "Listzeile: Spalte 1=- EW landw. Nutzung 0,00 EMZ * 0,35 EUR; Spalte 3=0",
        "Listzeile: Spalte 1=Mehrwert für die Intensivnutzung; Spalte 4=0", kSchluss0}},
  };
  for (const Fall& f : faelle) {
    ORMIKBBW20* hof = Hof();
    f.setze(*hof, Nutzung(hof, f.zeile));
    EXPECT_EQ(Druck(hof), f.erwartet) << f.name;
  }
}

TEST_F(BBW20BetriebsteilReportTest, ANullRecordPrintsHeaderFooterAndTitle) {
  DruckLayouts::DeclareBBW20Betriebsteil(DruckLayouts::BBW20Betriebsteil, 60);
  const DruckAuftrag& a = m_treiber.Drucke<CTORMIKBBW20BetriebsteilReport>(DruckLayouts::BBW20Betriebsteil, m_info,
                                                                           &Stamm(), static_cast<ORMIKBBW20*>(nullptr));
  EXPECT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.transkript.seiten.size(), 1u);
  EXPECT_TRUE(Gedruckt(a).empty());
  EXPECT_NE(a.seiten[0].find("Land- und forstwirtschaftlicher Grundbesitzwert - Wert des Betriebsteils"),
            std::string::npos)
      << a.seiten[0];
}

// Traubenerzeugung and Fassweinausbau at 36 EUR per Ar in Franken, 18 in the Pfalz; Flaschenweinausbau at 82 and 36;
// a Weinbaugebiet outside the list counts as none, at the base rates. The second group is named and rated by the
// second Weinbaugebiet; the wine line stands once, after the second Flaschenweinausbau row.
TEST_F(BBW20BetriebsteilReportTest, WineRowsAtTheRatesOfTheirGroupsWeinbaugebiet) {
  struct Fall {
    int32_t gebiet, gebiet2;
    Texte erwartet;
  } faelle[] = {
      {3,
       8,
       {"Hauptabschnitt: Titel1=Weinbauliche Nutzung; Titel=Franken, Traubenerzeugung",
        "Listzeile: Spalte 1=Ertragswert 1,00 ha * 36 EUR/Ar; Spalte 4=3.600",
        "Hauptabschnitt: Titel=Franken, Fassweinausbau",
        "Listzeile: Spalte 1=Ertragswert 1,00 ha * 36 EUR/Ar; Spalte 4=3.600",
        "Hauptabschnitt: Titel=Franken, Flaschenweinausbau",
        "Listzeile: Spalte 1=Ertragswert 1,00 ha * 82 EUR/Ar; Spalte 4=8.200",
        "Hauptabschnitt: Titel=Pfalz, Traubenerzeugung",
        "Listzeile: Spalte 1=Ertragswert 1,00 ha * 18 EUR/Ar; Spalte 4=1.800",
        "Hauptabschnitt: Titel=Pfalz, Fassweinausbau",
        "Listzeile: Spalte 1=Ertragswert 1,00 ha * 18 EUR/Ar; Spalte 4=1.800",
        "Hauptabschnitt: Titel=Pfalz, Flaschenweinausbau",
        "Listzeile: Spalte 1=Ertragswert 1,00 ha * 36 EUR/Ar; Spalte 4=3.600",
        "Listzeile: Text=Ertragswert weinbauliche Nutzung; Wert=22.600"}},
      {-1,
       14,
       {"Hauptabschnitt: Titel1=Weinbauliche Nutzung; Titel=-, Traubenerzeugung",
        "Listzeile: Spalte 1=Ertragswert 1,00 ha * 18 EUR/Ar; Spalte 4=1.800",
        "Hauptabschnitt: Titel=-, Fassweinausbau",
        "Listzeile: Spalte 1=Ertragswert 1,00 ha * 18 EUR/Ar; Spalte 4=1.800",
        "Hauptabschnitt: Titel=-, Flaschenweinausbau",
        "Listzeile: Spalte 1=Ertragswert 1,00 ha * 36 EUR/Ar; Spalte 4=3.600",
        "Hauptabschnitt: Titel=-, Traubenerzeugung",
        "Listzeile: Spalte 1=Ertragswert 1,00 ha * 18 EUR/Ar; Spalte 4=1.800",
        "Hauptabschnitt: Titel=-, Fassweinausbau",
        "Listzeile: Spalte 1=Ertragswert 1,00 ha * 18 EUR/Ar; Spalte 4=1.800",
        "Hauptabschnitt: Titel=-, Flaschenweinausbau",
        "Listzeile: Spalte 1=Ertragswert 1,00 ha * 36 EUR/Ar; Spalte 4=3.600",
        "Listzeile: Text=Ertragswert weinbauliche Nutzung; Wert=14.400"}},
  };
  for (const Fall& f : faelle) {
    ORMIKBBW20* hof = Hof();
    hof->m_Weinbaugebiet = f.gebiet;
    hof->m_Weinbaugebiet2 = f.gebiet2;
    for (int zeile = Trauben1; zeile <= Flaschenwein2; ++zeile) Nutzung(hof, zeile).m_FlaecheSelbstbewirtschaftet = 1;
    Texte z = Druck(hof);
    Texte wein;
    for (const std::string& s : z)
      if (s.starts_with("Hauptabschnitt") || s.find("Ertragswert ") != std::string::npos) wein.push_back(s);
    EXPECT_EQ(wein, f.erwartet) << f.gebiet;
  }
}

// A marked Wirtschaftsgut without a typed share needs the standard share, which the valuation does not know: its
// line, the row and every sum holding it say "nicht bekannt". A typed share counts; an unmarked one adds nothing.
TEST_F(BBW20BetriebsteilReportTest, ASharesThatNeedsTheStandardShareIsNotKnownInEverySumHoldingIt) {
  ORMIKBBW20* hof = Hof();
  ORMIKNutzungenPacht& acker = Nutzung(hof, Acker);
  acker.m_FlaecheZupacht = 2;
  acker.m_EMZZupacht = 10000;
  acker.m_Zupacht[0] = 1;
  acker.m_AnteilProzentZupacht[0] = 60;
  acker.m_AnteilProzentZupacht[1] = 25;  // not marked
  Texte z = Druck(hof);
  EXPECT_EQ(z, (Texte{"Hauptabschnitt: Titel=Landwirtschaftliche Nutzung", "Abschnitt: Titel=Zupachtflächen",
                      "Listzeile: Spalte 1=Ertragswert 10.000 EMZ * 0,35 EUR; Spalte 2=3.500",
                      "Listzeile: Spalte 1=davon anzusetzen Anteile für ",
                      "Listzeile: Spalte 1=Grund und Boden; Spalte 2=60,00 %; Spalte 3=2.100",
                      "Listzeile: Text=Anteil am Ertragswert; Spalte 4=2.100",
                      "Listzeile: Text=Ertragswert landwirtschaftliche Nutzung; Wert=2.100",
                      "Listzeile: Text=Wert des Betriebsteils; Wert=2.100"}));

  acker.m_Zupacht[2] = 1;
  z = Druck(hof);
  EXPECT_EQ(Mit(z, "Stehende Betriebsmittel"),
            Texte{"Listzeile: Spalte 1=Stehende Betriebsmittel; Spalte 2=nicht bekannt; Spalte 3=nicht bekannt"});
  EXPECT_EQ(Mit(z, "Text="), (Texte{"Listzeile: Text=Anteil am Ertragswert; Spalte 4=nicht bekannt",
                                    "Listzeile: Text=Ertragswert landwirtschaftliche Nutzung; Wert=nicht bekannt",
                                    "Listzeile: Text=Wert des Betriebsteils; Wert=nicht bekannt"}));
}

// The intensive use of the Spargel row: 0,5 ha at 76 EUR per Ar less 2 000 EMZ at 0,35 EUR adds 3 800 - 700.
// The row total takes each amount down to whole euros and the EMZ deduction up.
TEST_F(BBW20BetriebsteilReportTest, TheIntensiveUseAndTheRoundingOfTheRowTotal) {
  ORMIKBBW20* hof = Hof();
  ORMIKNutzungenPacht& spargel = Nutzung(hof, Spargel);
  spargel.m_FlaecheIntensivnutzung = 0.5;
  spargel.m_EMZZupacht = 2000;
  Texte z = Druck(hof);
  EXPECT_EQ(z, (Texte{"Hauptabschnitt: Titel=Nutzungsteil Spargel", "Abschnitt: Titel=Zupachtflächen",
                      "Listzeile: Spalte 1= ", "Listzeile: Spalte 1=Ertragswert 0,50 ha * 76 EUR/Ar; Spalte 3=3.800",
                      "Listzeile: Spalte 1=- EW landw. Nutzung 2.000,00 EMZ * 0,35 EUR; Spalte 3=700",
                      "Listzeile: Spalte 1=Mehrwert für die Intensivnutzung; Spalte 4=3.100",
                      "Listzeile: Text=Ertragswert landwirtschaftliche Nutzung; Wert=3.100",
                      "Listzeile: Text=Wert des Betriebsteils; Wert=3.100"}));

  // 0,123 ha at 76 EUR per Ar is 934,80 EUR: 934; 2 001 EMZ at 0,35 EUR are 700,35 EUR: 701. A code-0 row with
  // 1 001 EMZ of its own: 350,35 EUR, 350.
  spargel.m_FlaecheSelbstbewirtschaftet = 0.123;
  spargel.m_EMZZupacht = 2001;
  Nutzung(hof, Acker).m_EMZSelbstbewirtschaftet = 1001;
  z = Druck(hof);
  EXPECT_EQ(Mit(z, "Text=Ertragswert landwirtschaftliche Nutzung"),
            Texte{"Listzeile: Text=Ertragswert landwirtschaftliche Nutzung; Wert=4.383"});  // 350 + 934 + 3 800 - 701
}

// The forest comes before the first row after the landwirtschaftliche Nutzung (here the Obstbau row); a typed
// own value of 0 prints its line and leaves the computed value as the forest's. The sections after the rows:
// Geringstland 2 ha at 0,26 EUR per Ar, Abbauland 1 ha at 5 EUR, Weihnachtsbaumkultur 0,5 ha at 133 EUR,
// 50 Mutterschafe at 10 EUR, the Einzelertragswerte and Nebenbetriebe as entered.
TEST_F(BBW20BetriebsteilReportTest, TheForestAndTheSectionsAfterTheUseRows) {
  ORMIKBBW20* hof = Hof();
  Nutzung(hof, Obstbau).m_FlaecheSelbstbewirtschaftet = 1;
  hof->m_FlaecheFichteUeber100 = 10;
  TippeNull(*hof, hof->m_ErtragswertForstManuell);
  hof->m_FlaecheGeringstland = 2;
  hof->m_FlaecheAbbauland = 1;
  hof->m_FlaecheWeihnachtsbaumZupacht = 0.5;
  hof->m_AnzahlMutterschafe = 50;
  hof->m_ImkereiWert = 1000;
  hof->m_BrennereiWert = 2000;
  TippeNull(*hof, hof->m_SaegewerkWert);
  hof->m_AnteileGemeinschaftlicheTierhaltung = 300;
  EXPECT_EQ(Druck(hof),
            (Texte{
                "Hauptabschnitt: Titel=Forstwirtschaftliche Nutzung",
                "Listzeile: Spalte 1=Fichte über 100 Jahre; Spalte 2=10,00 ha; Spalte 3l= * 20 EUR/Ar; Spalte 4=20.000",
                "Listzeile: Spalte 1=selbst ermittelter Wert; Spalte 4=0",
                "Listzeile: Text=Ertragswert forstwirtschaftliche Nutzung; Wert=20.000",
                "Hauptabschnitt: Titel1=Gärtnerische Nutzung; Titel=Obstbau",
                "Abschnitt: Titel=Eigentumsflächen selbst bewirtschaftet",
                "Listzeile: Spalte 1=Ertragswert 1,00 ha * 20 EUR/Ar; Spalte 4=2.000",
                "Listzeile: Text=Ertragswert gärtnerische Nutzung; Wert=2.000",
                "Abschnitt: Titel=Geringstland",
                "Listzeile: Spalte 1=Ertragswert 2,00 ha * 0,26 EUR/Ar; Wert=52",
                "Abschnitt: Titel=Abbauland",
                "Listzeile: Spalte 1=Ertragswert 1,00 ha * 5,0 EUR/Ar; Wert=500",
                "Hauptabschnitt: Titel=Sonstige land- und forstwirtschaftliche Nutzung",
                "Abschnitt: Titel=Weihnachtsbaumkultur",
                "Abschnitt: Titel=Zupachtflächen",
                "Listzeile: Spalte 1=Ertragswert 0,50 ha * 133 EUR/Ar; Spalte 3=6.650",
                "Abschnitt: Titel=Wanderschäferei",
                "Listzeile: Spalte 1=Ertragswert 50 Mutterschafe * 10 EUR; Spalte 3=500",
                "Abschnitt: Titel=Einzelertragswerte",
                "Listzeile: Spalte 1=Imkerei; Spalte 3=1.000",
                "Listzeile: Text=Summe sonstige land- und forstwirtschaftliche Nutzung; Wert=8.150",
                "Hauptabschnitt: Titel=Nebenbetriebe",
                "Listzeile: Spalte 1=Brennerei; Spalte 3=2.000",
                "Listzeile: Spalte 1=Sägewerk; Spalte 3=0",
                "Listzeile: Text=Summe Nebenbetriebe; Wert=2.000",
                "Listzeile: Text=Anteile an gemeinschaftlicher Tierhaltung; Wert=300",
                // 20 000 + 2 000 + 52 + 500 + 8 150 + 2 000 + 300
                "Listzeile: Text=Wert des Betriebsteils; Wert=33.002",
            }));
}

// An Einzelertragswert for the whole Betriebsteil (§ 142 Abs. 3) is its value.
TEST_F(BBW20BetriebsteilReportTest, TheEinzelertragswertOfTheWholeBetriebsteil) {
  ORMIKBBW20* hof = Hof();
  hof->m_Betriebswert = 1;
  hof->m_EinzelertragswertBetriebsteil = 50000;
  EXPECT_EQ(Druck(hof), (Texte{"Listzeile: Text=Einzelertragswert für den gesamten Betriebsteil; Wert=50.000",
                               "Listzeile: Text=Wert des Betriebsteils; Wert=50.000"}));
}

// A page break inside the garden group: the row that did not fit comes whole on the next page under the group
// heading set again, and the group line counts it once. For every page height on which the printout can go on,
// each closing line stands once with the value of the printout on one page.
TEST_F(BBW20BetriebsteilReportTest, APageBreakRepeatsTheRowAndItsHeadingAndCountsItOnce) {
  ORMIKBBW20* hof = Hof();
  Nutzung(hof, Acker).m_EMZSelbstbewirtschaftet = 10000;
  Nutzung(hof, Spargel).m_FlaecheSelbstbewirtschaftet = 1;
  for (int zeile = GemueseFreiland; zeile <= Obstbau; ++zeile) Nutzung(hof, zeile).m_FlaecheSelbstbewirtschaftet = 1;
  hof->m_FlaecheForstBis10ha = 5;
  hof->m_BrennereiWert = 100;
  const Texte ganz = Mit(Druck(hof), "Text=");
  // (56 + 511 + 184 + 1 841 + 920 + 164 + 1 329 + 20) EUR per Ar on 1 ha each
  EXPECT_EQ(Mit(ganz, "gärtnerische"), Texte{"Listzeile: Text=Ertragswert gärtnerische Nutzung; Wert=502.500"});

  const DruckAuftrag& a = Drucke(hof, 24);
  Texte z = Gedruckt(a);
  ASSERT_GE(a.transkript.seiten.size(), 2u);
  auto seite2 = std::find(z.begin(), z.end(), "--- Seite 2");
  ASSERT_NE(seite2, z.end());
  EXPECT_EQ(seite2[1].rfind("Hauptabschnitt: Titel1=Gärtnerische Nutzung; Titel=", 0), 0u) << seite2[1];
  EXPECT_EQ(Mit(z, "Text="), ganz);

  for (int hoehe = 8; hoehe <= 40; ++hoehe) {
    const DruckAuftrag& b = Drucke(hof, hoehe);
    EXPECT_EQ(Mit(Gedruckt(b), "Text="), ganz) << hoehe;
    ExpectBalanced();
  }
}

// A group line that falls onto the next page with a closing row that prints nothing of its own (here the second
// Flaschenweinausbau and the Obstbau row) still stands there, once.
TEST_F(BBW20BetriebsteilReportTest, AGroupLineOnTheNextPageBehindARowWithoutLines) {
  ORMIKBBW20* hof = Hof();
  for (int zeile = Trauben1; zeile < Flaschenwein2; ++zeile) Nutzung(hof, zeile).m_FlaecheSelbstbewirtschaftet = 1;
  for (int zeile = GemueseFreiland; zeile < Obstbau; ++zeile) Nutzung(hof, zeile).m_FlaecheSelbstbewirtschaftet = 1;
  const Texte ganz = Mit(Druck(hof), "Text=");
  ASSERT_EQ(Mit(ganz, "Ertragswert weinbauliche Nutzung").size(), 1u);
  ASSERT_EQ(Mit(ganz, "Ertragswert gärtnerische Nutzung").size(), 1u);
  for (int hoehe = 8; hoehe <= 60; ++hoehe) EXPECT_EQ(Mit(Gedruckt(Drucke(hof, hoehe)), "Text="), ganz) << hoehe;
}

}  // namespace
