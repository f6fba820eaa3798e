// The calculation printout of the agricultural return of the law before 2009 as the print driver prints it: the
// return typed in as its form stores it, valued by its own calculation for the Stichtag 15.03.2008.
#include <gtest/gtest.h>

#include "host/Fall.h"
#include "records/ERBVermoegensgegenstand.h"
#include "reports/CTORMIKBBW20BerechnungReport.h"
#include "reports/CTORMIKBBW20BetriebsteilReport.h"
#include "reports/tests/BBW20TestFall.h"

namespace {

using Texte = std::vector<std::string>;

class BBW20BerechnungReportTest : public BBW20TestFall {
 protected:
  const DruckAuftrag& Drucke(ORMIKBBW20* hof, int seitenhoehe = 400) {
    return BBW20TestFall::Drucke<CTORMIKBBW20BerechnungReport>(DruckLayouts::BBW20Berechnung,
                                                               &DruckLayouts::DeclareBBW20Berechnung, hof, seitenhoehe);
  }
  Texte Druck(ORMIKBBW20* hof, int seitenhoehe = 400) { return Gedruckt(Drucke(hof, seitenhoehe)); }

  // The section of the Betriebsteil: its lines from the heading to the value.
  static Texte Betriebsteil(const Texte& z) {
    auto von = std::find(z.begin(), z.end(), "Listzeile: Text=Wert des Betriebsteils");
    if (von == z.end()) return {};
    auto bis = std::find_if(von + 1, z.end(), [](const std::string& s) {
      return s.starts_with("Listzeile: Text=Wert des Betriebsteils;");
    });
    return Texte(von, bis == z.end() ? bis : bis + 1);
  }
};

// Hopfen 2 ha at 57 EUR per Ar and 10 000 EMZ at 0,35 EUR; wine in Franken (Traubenerzeugung 36, Flaschenwein 82 EUR
// per Ar) and in the Pfalz (Flaschenwein 36); Obstbau at 20; the forest; Geringstland, Abbauland and the other uses
// together; the Nebenbetriebe and the communal animal husbandry. Zeros are left out.
TEST_F(BBW20BerechnungReportTest, TheBetriebsteilByItsUseGroupsAsTheValuationSummedThem) {
  ORMIKBBW20* hof = Hof();
  hof->m_Weinbaugebiet = 3;
  hof->m_Weinbaugebiet2 = 8;
  Nutzung(hof, Acker).m_EMZSelbstbewirtschaftet = 10000;
  Nutzung(hof, Hopfen).m_FlaecheSelbstbewirtschaftet = 2;
  Nutzung(hof, Trauben1).m_FlaecheSelbstbewirtschaftet = 1;
  Nutzung(hof, Flaschenwein1).m_FlaecheSelbstbewirtschaftet = 1;
  Nutzung(hof, Flaschenwein2).m_FlaecheSelbstbewirtschaftet = 1;
  Nutzung(hof, Obstbau).m_FlaecheSelbstbewirtschaftet = 1;
  hof->m_FlaecheEicheUeber140 = 1;
  hof->m_FlaecheGeringstland = 2;
  hof->m_FlaecheAbbauland = 1;
  hof->m_AnzahlMutterschafe = 10;
  hof->m_WinzersektWert = 700;
  hof->m_AnteileGemeinschaftlicheTierhaltung = 250;
  EXPECT_EQ(Betriebsteil(Druck(hof)),
            (Texte{
                "Listzeile: Text=Wert des Betriebsteils",
                "Listzeile: Text= ",
                "Listzeile: Spalte 1=Ertragswert landwirtschaftliche Nutzung; Spalte 2=14.900",
                "Listzeile: Spalte 1=Ertragswert forstwirtschaftliche Nutzung; Spalte 2=1.000",
                "Listzeile: Spalte 1=Ertragswert weinbauliche Nutzung; Spalte 2=15.400",
                "Listzeile: Spalte 1=Ertragswert gärtnerische Nutzung; Spalte 2=2.000",
                // 52 + 500 + 100
                "Listzeile: Spalte 1=Summe sonstige land- und forstwirtschaftliche Nutzung; Spalte 2=652",
                "Listzeile: Spalte 1=Summe Nebenbetriebe; Spalte 2=700",
                "Listzeile: Spalte 1=Anteile an gemeinschaftlicher Tierhaltung; Spalte 2=250",
                "Listzeile: Text= ",
                "Listzeile: Text=Wert des Betriebsteils; Wert=34.902",
            }));
}

// A Spargel row with leases and intensive use shows one figure in both printouts, the record's value as its
// calculation left it.
TEST_F(BBW20BerechnungReportTest, BothPrintoutsShowTheRecordsFigureForOneRow) {
  ORMIKBBW20* hof = Hof();
  ORMIKNutzungenPacht& spargel = Nutzung(hof, Spargel);
  spargel.m_FlaecheSelbstbewirtschaftet = 1.5;
  spargel.m_FlaecheVerpachtet = 0.4;
  spargel.m_Verpachtung[0] = 1;
  spargel.m_AnteilProzentVerpachtung[0] = 35;
  spargel.m_FlaecheZupacht = 0.25;
  spargel.m_Zupacht[1] = 1;
  spargel.m_AnteilProzentZupacht[1] = 15;
  spargel.m_FlaecheIntensivnutzung = 0.33;
  spargel.m_EMZZupacht = 1234;
  Texte berechnung = Druck(hof);
  DruckLayouts::DeclareBBW20Betriebsteil(DruckLayouts::BBW20Betriebsteil, 400);
  Texte betriebsteil = Gedruckt(
      m_treiber.Drucke<CTORMIKBBW20BetriebsteilReport>(DruckLayouts::BBW20Betriebsteil, m_info, &Stamm(), hof));
  const std::string wert = StrmFmt(hof->m_WertBetriebsteil, 1, 0).str();
  ASSERT_NE(hof->m_WertBetriebsteil, 0.0);
  EXPECT_EQ(Mit(berechnung, "Ertragswert landwirtschaftliche Nutzung"),
            Texte{"Listzeile: Spalte 1=Ertragswert landwirtschaftliche Nutzung; Spalte 2=" + wert});
  EXPECT_EQ(Mit(betriebsteil, "Ertragswert landwirtschaftliche Nutzung"),
            Texte{"Listzeile: Text=Ertragswert landwirtschaftliche Nutzung; Wert=" + wert});
  EXPECT_EQ(Mit(berechnung, "Wert des Betriebsteils;"), Texte{"Listzeile: Text=Wert des Betriebsteils; Wert=" + wert});
}

// A self-determined Grundbesitzwert prints its section and is the Grundbesitzwert, rounded down to full 500 EUR
// (§ 139 BewG); the sum still adds the computed parts. The share is that of the rounded value, the asset item's
// where the return has one.
TEST_F(BBW20BerechnungReportTest, ASelfDeterminedValueRoundedAndShared) {
  struct Fall {
    double manuell;
    int32_t zaehler, nenner;
    bool posten;
    const char *gerundet, *betrag;
  } faelle[] = {
      {123456.78, 0, 0, false, "123.000", "123.000"}, {499.99, 0, 0, false, "0", "0"},
      {1000, 0, 0, false, "1.000", "1.000"},          {90000, 1, 3, false, "90.000", "30.000"},
      {90000, 1, 3, true, "90.000", "30.000"},
  };
  for (const Fall& f : faelle) {
    ORMIKBBW20* hof = Hof();
    Nutzung(hof, Hopfen).m_FlaecheSelbstbewirtschaftet = 2;
    hof->m_GrundbesitzwertManuell = f.manuell;
    hof->m_AnteilZaehler = f.zaehler;
    hof->m_AnteilNenner = f.nenner;
    if (f.posten) hof->m_setVermoegensgegenstand.Append(NeuerDatensatz<ERBVermoegensgegenstand>(GetFall().GetBase()));
    Texte z = Druck(hof);
    EXPECT_EQ(Mit(z, "Grundbesitzwert"),
              (Texte{
                  "Abschnitt: Titel=Selbstermittelter Grundbesitzwert",
                  "Listzeile: Text=Grundbesitzwert; Wert=" + StrmFmt(f.manuell, 1, 0).str(),
                  "Summenzeile: Summentext=Grundbesitzwert; Summe=11.400",
                  "Listzeile: Text=Grundbesitzwert, abgerundet auf volle 500 EUR; Wert=" + std::string(f.gerundet),
                  "Abschnitt: Titel=Anteil am land- und forstwirtschaftlichen Grundbesitzwert",
              }))
        << f.manuell;
    EXPECT_EQ(Mit(z, "Bruchteil"),
              Texte{"Listzeile: Text=Bruchteil; Wert=" + std::to_string(f.zaehler) + "/" + std::to_string(f.nenner)});
    EXPECT_EQ(Mit(z, "Betrag"), Texte{"Listzeile: Text=Betrag; Wert=" + std::string(f.betrag)}) << f.manuell;
    // Dwellings of 0 leave their lines out.
    EXPECT_TRUE(Mit(z, "Wohnteil").empty() && Mit(z, "Betriebswohnungen").empty()) << f.manuell;
  }
}

// Without a Stichtag no law values the return: the driver prints the title and "nicht bekannt" with the reason.
TEST_F(BBW20BerechnungReportTest, WithoutAStichtagTheDriverSaysNotKnownAndWhy) {
  ORMIKBBW20* hof = Hof();
  GetFall().m_setBBW20.Append(hof);
  Stamm().m_Stichtag = PtDate();
  std::string fehler;
  CTKDXProtokollInfo info{"Land- und forstwirtschaftlicher Grundbesitzwert", ""};
  const DruckAuftrag* a = m_treiber.DruckeAusFall("CTORMIKBBW20BerechnungReport", GetFall(), info, 1, fehler);
  ASSERT_NE(a, nullptr) << fehler;
  ASSERT_EQ(a->seiten.size(), 1u);
  EXPECT_EQ(a->seiten[0],
            "Land- und forstwirtschaftlicher Grundbesitzwert\n\n" + std::string(DruckTreiber::OhneStichtag) + "\n");
}

}  // namespace
