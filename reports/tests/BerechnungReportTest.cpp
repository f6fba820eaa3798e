// The calculation printout until 2008 as the print driver prints it: properties typed in as the forms store them
// and valued by their own calculation at the case's Stichtag; the printout shows the record's figures.
#include <gtest/gtest.h>

#include <functional>

#include "records/ERBVermoegensgegenstand.h"
#include "records/Rechtsstand.h"
#include "reports/tests/BerechnungTestFall.h"

namespace {

class BerechnungReportTest : public BerechnungTestFall {
 protected:
  void SetUp() override {
    BerechnungTestFall::SetUp();
    DeclareBerechnung(200, "Bewertungsverfahren: siehe Anlage");
    Stamm().m_Stichtag = {2008, 3, 15};
  }

  // A house on 500 m² at 100 EUR/m², ready in 1978, rented for 1 000 a month.
  ORMIKBBW2* Haus(uint32_t bebauung = Bebauung::Bebaut, uint32_t verfahren = Bewertungsverfahren::Ertragswert,
                  uint32_t sonderfall = 0) {
    ORMIKBBW2* b = Grundstueck(bebauung, verfahren, sonderfall);
    Flurstueck(b, 500, 100);
    Miete(Gebaeude(b, {1978, 1, 1}), "1", 1000, 1000);
    return b;
  }

  // The Erbbaurecht data: the claim, its share and the end of the right.
  static void Anspruch(ORMIKBBW2* b, uint32_t code, double prozent, int32_t zaehler, int32_t nenner, PtDate ende) {
    ORMIKErbbaurecht& e = b->m_objErbbaurecht;
    e.m_Entschaedigung = code;
    e.m_AnteilProzent = prozent;
    e.m_AnteilZaehler = zaehler;
    e.m_AnteilNenner = nenner;
    e.m_Ende = ende;
  }

  std::vector<std::string> DruckeBerechnet(ORMIKBBW2* b) {
    Berechne(b);
    const DruckAuftrag& a = Drucke(b);
    EXPECT_TRUE(a.ok) << a.text;
    return Zeilen(a);
  }

  // `teil` in this order within `ganz`.
  static bool IstTeilfolge(const std::vector<std::string>& teil, const std::vector<std::string>& ganz) {
    auto it = ganz.begin();
    for (const std::string& z : teil) {
      it = std::find(it, ganz.end(), z);
      if (it == ganz.end()) return false;
      ++it;
    }
    return true;
  }

  // The last rows of the blocks that print once: the sum after the buildings, the surcharge, the Sonderfall's row,
  // the totals and the closing blocks.
  static bool EinmalGedruckt(const std::string& z) {
    for (const char* anfang : {"Summe gekürzte Ausgangswerte", "Ertragswert  ", "+ Gebäudewert",
                               "Grundstückswert, gerundet", "Verkehrswert", "Grundstückswert  90.000", "Betrag"})
      if (z.starts_with(anfang)) return true;
    return false;
  }

  static std::string BetragZeile(const ORMIKBBW2* b) {
    return "Betrag  " + (b->IsVermoegenswertNichtBekannt() ? std::string("nicht bekannt") : Betrag(b->GetVermoegenswert()));
  }

  static std::string Gerundet(const ORMIKBBW2* b) {
    return "Grundstückswert, gerundet  " + Betrag(b->m_Grundbesitzwert);
  }
};

}  // namespace

// 1 000 usual against 799 agreed: the usual rent counts; 800 agreed is within 20 %; 1 300 agreed is more than 20 %
// above the usual 1 000, so from 2007 the usual rent counts. 3 000 a month × 12 × 12.5 = 450 000, 30 completed
// years × 0.5 % = 15 % off: 382 500, + 20 % = 459 000. Land 50 000 − 20 % = 40 000.
TEST_F(BerechnungReportTest, ErtragswertPrintsEveryStepOfTheRecord) {
  ORMIKBBW2* b = Grundstueck(Bebauung::Bebaut, Bewertungsverfahren::Ertragswert);
  b->m_Wohnzwecke = JaNein::Ja;
  b->m_MehrAls2Wohnungen = JaNein::Nein;
  Flurstueck(b, 500, 100);
  ORMIKGebaeude* g = Gebaeude(b, {1978, 1, 1});
  Miete(g, "1", 1000, 799);
  Miete(g, "2", 1000, 800);
  Miete(g, "3", 1000, 1300);
  Miete(g, "4", 0, 0);
  g->m_GaragenmieteUeblich = 50;
  g->m_GaragenmieteVereinbart = 40;
  std::vector<std::string> zeilen = DruckeBerechnet(b);

  ASSERT_DOUBLE_EQ(g->m_SummeMieten, 2840);
  EXPECT_EQ(zeilen, (std::vector<std::string>{
                        "Grundbesitzbewertung für das Grundstück",
                        "70173 Stuttgart, Königstraße 5",
                        "Bewertungsverfahren: Ertragswertverfahren (§ 146 BewG)",
                        "1. Ermittlung des Ertragswerts",
                        "Übliche Miete Lageplan Nr. 1  1.000",
                        "Vereinbarte Nettokaltmiete Lageplan Nr. 2  800",
                        "Übliche Miete Lageplan Nr. 3  1.000",
                        "Garagenmiete  40",
                        "Summe der vereinbarten Nettokaltmieten / üblichen Mieten  2.840",
                        "* Anzahl Monate  12",
                        "* Vervielfältiger  12,5",
                        "Ausgangswert  426.000",
                        "- Alterswertminderung",
                        "  Bezugsfertigkeit des Gebäudes: 1978",
                        "  0,5 % jährlich ab Bezugsfertigkeit, maximal 25 %",
                        "  0,5 % * 30 = 15,0 %  63.900",
                        "gekürzter Ausgangswert  362.100",
                        " ",
                        "Summe gekürzte Ausgangswerte  362.100",
                        "+ Zuschlag für EFH und ZFH",
                        " 20 % des gekürzten Ausgangswerts  72.420",
                        "Ertragswert  434.520",
                        "2. Ermittlung des Mindestwerts (§ 146 (6) BewG)",
                        "Ermittlung des Grundstückswerts ohne Wertkorrekturen",
                        "Grundstücksfläche in qm  500",
                        "* Bodenrichtwert  100,00",
                        "Wert des Grund und Bodens vor Abschlag  50.000",
                        "- 20 % Abschlag  10.000",
                        "Wert des Grund und Bodens  40.000",
                        "Gesamtbodenwert  40.000",
                        "Grundstückswert, gerundet  434.500",
                        "3. Ermittlung des Grundstückswerts",
                        "Anzusetzender Wert (höherer Wert von 1. und 2.)  434.520",
                        "Grundstückswert, gerundet  434.500",
                        "Anteile am Grundstückswert",
                        "Bruchteil  0/0",
                        "Betrag  434.500",
                    }));
  EXPECT_DOUBLE_EQ(b->m_Grundbesitzwert, 434500);
}

TEST_F(BerechnungReportTest, Before2007TheYearlyRentIsTheAverageAndNoMonthsArePrinted) {
  Stamm().m_Stichtag = {2006, 12, 31};
  ORMIKBBW2* b = Haus();
  ORMIKGebaeude* g = b->m_setGebaeude.At(0);
  std::vector<std::string> zeilen = DruckeBerechnet(b);
  EXPECT_TRUE(EnthaeltFolge(zeilen, {"1. Ermittlung des Ertragswerts", "Durchschnittliche Jahresmiete  12.000",
                                     "* Vervielfältiger  12,5", "Ausgangswert  " + Betrag(g->m_Ausgangswert)}));
  EXPECT_FALSE(Enthaelt(zeilen, "* Anzahl Monate  12"));
}

// The age line names the years only from 1 to 50; the third building is "Einlageblatt Nr.2"; without a one- or
// two-family house the section ends with the sum of the reduced Ausgangswerte.
TEST_F(BerechnungReportTest, AgeLineAndFurtherBuildings) {
  ORMIKBBW2* b = Grundstueck(Bebauung::Bebaut, Bewertungsverfahren::Ertragswert);
  Flurstueck(b, 500, 100);
  for (PtDate bezug : {PtDate{2008, 1, 1}, PtDate{2007, 1, 1}, PtDate{1958, 1, 1}, PtDate{1957, 1, 1}})
    Miete(Gebaeude(b, bezug), "1", 100, 100);
  std::vector<std::string> zeilen = DruckeBerechnet(b);

  for (const char* z : {"  Bezugsfertigkeit des Gebäudes: 2008", "0,0 %  0", "  0,5 % * 1 = 0,5 %  75",
                        "  0,5 % * 50 = 25,0 %  3.750", "25,0 %  3.750", "Einlageblatt Nr.1", "Einlageblatt Nr.2",
                        "Einlageblatt Nr.3", "Summe gekürzte Ausgangswerte  " })
    EXPECT_TRUE(Enthaelt(zeilen, z + (std::string(z).starts_with("Summe") ? Betrag(b->m_Ergebnis1) : ""))) << z;
  EXPECT_FALSE(Enthaelt(zeilen, "Einlageblatt Nr.0"));
  EXPECT_FALSE(Enthaelt(zeilen, "  0,5 % * 51 = 25,0 %  3.750"));
  EXPECT_FALSE(Enthaelt(zeilen, "+ Zuschlag für EFH und ZFH"));
  EXPECT_TRUE(EnthaeltFolge(zeilen, {" ", "Summe gekürzte Ausgangswerte  " + Betrag(b->m_Ergebnis1),
                                     "2. Ermittlung des Mindestwerts (§ 146 (6) BewG)"}));
}

// 500 m² × 100 EUR = 50 000 before the deduction: 20 % under the Ertragswertverfahren, 30 % for a Sonderfall, none
// from 2009 and none for a self-determined land value.
TEST_F(BerechnungReportTest, LandValueDeductionByMethodAndStichtag) {
  struct Fall {
    const char* name;
    uint32_t bebauung, verfahren, korrektur;
    PtDate stichtag;
    std::vector<std::string> zeilen;
  } faelle[] = {
      {"Ertragswert", Bebauung::Bebaut, Bewertungsverfahren::Ertragswert, 0, {2008, 12, 31},
       {"Wert des Grund und Bodens vor Abschlag  50.000", "- 20 % Abschlag  10.000", "Wert des Grund und Bodens  40.000"}},
      {"Sonderfall", Bebauung::Bebaut, Bewertungsverfahren::Sonderfall, 0, {2008, 12, 31},
       {"Wert des Grund und Bodens vor Abschlag  50.000", "- 30 % Abschlag  15.000", "Wert des Grund und Bodens  35.000"}},
      {"unbebaut", Bebauung::Unbebaut, 0, 0, {2008, 12, 31},
       {"Wert des Grund und Bodens vor Abschlag  50.000", "- 20 % Abschlag  10.000", "Wert des Grund und Bodens  40.000",
        "Gesamtbodenwert  40.000", "Grundstückswert, gerundet  40.000"}},
      {"ab 2009", Bebauung::Unbebaut, 0, 0, {2009, 1, 1},
       {"* Bodenrichtwert  100,00", "Wert des Grund und Bodens  50.000", "Gesamtbodenwert  50.000"}},
      {"selbst ermittelt", Bebauung::Unbebaut, 0, 4, {2008, 12, 31},
       {"Selbstermittelter Bodenwert", "Bodenwert  30.000", "Gesamtbodenwert  30.000"}},
  };
  for (const Fall& f : faelle) {
    Stamm().m_Stichtag = f.stichtag;
    ORMIKBBW2* b = Grundstueck(f.bebauung, f.verfahren);
    ORMIKGrundstueck* p = Flurstueck(b, 500, 100, f.korrektur);
    p->m_SelbstermittelterBodenwert = 30000;
    Gebaeude(b, {1978, 1, 1});
    std::vector<std::string> zeilen = DruckeBerechnet(b);
    EXPECT_TRUE(EnthaeltFolge(zeilen, f.zeilen)) << f.name;
    EXPECT_TRUE(Enthaelt(zeilen, "Wert des Grund und Bodens  " + Betrag(p->m_Bodenwert)) || f.korrektur == 4) << f.name;
    if (f.stichtag >= DatumAb2009 || f.korrektur == 4) {
      EXPECT_FALSE(Enthaelt(zeilen, "Wert des Grund und Bodens vor Abschlag  50.000")) << f.name;
    }
  }
}

// The method line and the sections by kind, method and special case, around 31.12.2001 and 31.12.2006; the
// empty Stichtag counts as the oldest law in this printout's comparisons.
TEST_F(BerechnungReportTest, MethodChosenByKindMethodAndStichtag) {
  struct Fall {
    uint32_t bebauung, verfahren, sonderfall;
    PtDate stichtag;
    const char* methode;
    const char* zeile;
  } faelle[] = {
      {Bebauung::Unbebaut, 0, 0, {2008, 3, 15}, "Unbebautes Grundstück", "Gesamtbodenwert  40.000"},
      {Bebauung::Bebaut, 256, 0, {2001, 12, 31}, "Mischverfahren (§ 147 BewG)", "    * Vervielfältiger  0,7"},
      {Bebauung::Bebaut, 256, 0, {}, "Mischverfahren (§ 147 BewG)", "    * Vervielfältiger  0,7"},
      {Bebauung::Bebaut, 256, 0, {2002, 1, 1}, "Sonderfall (§ 147 BewG)", "+ Gebäudewert zum Besteuerungszeitpunkt  20.000"},
      {Bebauung::InBebauung, 1, 0, {2008, 3, 15}, "Grundstück im Zustand der Bebauung", "Bodenwert  40.000"},
      {Bebauung::Anderes, 1, 4096, {2006, 12, 31}, "Sonderfall Erbbaurecht (§ 146 BewG i.V. m. § 148 BewG)",
       "- Wert des belasteten Grundstücks"},
      {Bebauung::Anderes, 1, 4096, {2007, 1, 1}, "Sonderfall Erbbaurecht (§ 146 BewG i.V. m. § 148 BewG)",
       "80 % davon auf das Erbbaurecht entfallend  "},
      {Bebauung::Anderes, 16, 4096, {2007, 1, 1}, "Sonderfall Erbbaurecht (§ 147 BewG i.V. m. § 148 BewG)",
       "Gebäudewert zum Besteuerungszeitpunkt  20.000"},
      {Bebauung::Anderes, 1, 16384, {2008, 3, 15},
       "Sonderfall Gebäude auf fremdem Grund und Boden (§ 146 BewG i.V. m. § 148 (2) BewG)",
       "80 % davon auf das Erbbaurecht entfallend  102.000"},
      {Bebauung::Anderes, 1, 8192, {2006, 12, 31},
       "Sonderfall Mit Erbbaurecht belastetes Grundstück (§ 146 BewG i.V. m. § 148 BewG)", "* Vervielfältiger  18,6"},
      {Bebauung::Anderes, 1, 8192, {2007, 1, 1},
       "Sonderfall Mit Erbbaurecht belastetes Grundstück (§ 146 BewG i.V. m. § 148 BewG)",
       "20 % des Ertragswerts  "},
      {Bebauung::Anderes, 16, 32768, {2008, 3, 15},
       "Sonderfall Grund und Boden mit fremdem Gebäude (§ 147 BewG i.V. m. § 148 BewG)",
       "Wert des Grund und Bodens  35.000"},
  };
  for (const Fall& f : faelle) {
    Stamm().m_Stichtag = f.stichtag;
    ORMIKBBW2* b = Haus(f.bebauung, f.verfahren, f.sonderfall);
    Steuerwert(b->m_setGebaeude.At(0), 20000);
    b->m_Erbbaurecht = JaNein::Nein;
    b->m_Erbbauzins = 1000;
    b->m_Seite1Betrag[0] = b->m_Seite1Betrag[1] = 1000;
    Anspruch(b, JaNein::Ja, 0, 0, 0, {});
    std::vector<std::string> zeilen = DruckeBerechnet(b);
    EXPECT_TRUE(Enthaelt(zeilen, std::string("Bewertungsverfahren: ") + f.methode)) << f.methode << "\n" << Text(zeilen);
    EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(), [&](const std::string& z) { return z.starts_with(f.zeile); }))
        << f.methode << ": " << f.zeile << "\n" << Text(zeilen);
    EXPECT_TRUE(EnthaeltFolge(zeilen, {"Anteile am Grundstückswert", "Bruchteil  0/0", BetragZeile(b)})) << f.methode;
  }
}

// Vergleichswert (code 2) has no section here: the layout's method text shows, then the closing blocks.
TEST_F(BerechnungReportTest, MethodWithoutSectionShowsTheLayoutTextAndTheClosingBlocks) {
  ORMIKBBW2* b = Haus(Bebauung::Bebaut, Bewertungsverfahren::Vergleichswert);
  b->m_SelbstermittelterGrundstueckswert = 250000;
  EXPECT_EQ(DruckeBerechnet(b), (std::vector<std::string>{"Grundbesitzbewertung für das Grundstück",
                                                          "70173 Stuttgart, Königstraße 5",
                                                          "Bewertungsverfahren: siehe Anlage",
                                                          "Selbstermittelter Grundstückswert",
                                                          "Grundstückswert  250.000", "Anteile am Grundstückswert",
                                                          "Bruchteil  0/0", "Betrag  250.000"}));
}

// Land 1 000 m² × 100 EUR − 30 % = 70 000 and the buildings' tax value: rounded down to full 1 000 before 2002 and
// to full 500 from then on.
TEST_F(BerechnungReportTest, SonderfallRoundsAsTheRecord) {
  struct Fall {
    PtDate stichtag;
    double steuerwert;
    const char* gerundet;
  } faelle[] = {{{2001, 5, 15}, 53456, "123.000"},
                {{2002, 1, 1}, 53456, "123.000"},
                {{2001, 5, 15}, 53756, "123.000"},
                {{2002, 1, 1}, 53756, "123.500"}};
  for (const Fall& f : faelle) {
    Stamm().m_Stichtag = f.stichtag;
    ORMIKBBW2* b = Grundstueck(Bebauung::Bebaut, Bewertungsverfahren::Sonderfall);
    Flurstueck(b, 1000, 100);
    Steuerwert(Gebaeude(b, {1978, 1, 1}), f.steuerwert);
    std::vector<std::string> zeilen = DruckeBerechnet(b);
    EXPECT_TRUE(EnthaeltFolge(zeilen, {"Wert des Grund und Bodens  70.000",
                                       "+ Gebäudewert zum Besteuerungszeitpunkt  " + Betrag(f.steuerwert),
                                       "Grundstückswert  " + Betrag(70000 + f.steuerwert),
                                       std::string("Grundstückswert, gerundet  ") + f.gerundet}))
        << f.stichtag.year;
    EXPECT_EQ(Betrag(b->m_Grundbesitzwert), f.gerundet);
    EXPECT_FALSE(Enthaelt(zeilen, "Gesamtbodenwert  70.000"));
  }
}

// The Erbbaurecht from 2007 on a house whose Ertragswert is 127 500: its Gebäudewert 102 000 is shared by the
// claim, or by the remaining term (12 years to 14.3.2020: 50 %; a right that has ended: the last row, 0 %). The
// encumbered land holds 20 % of the Ertragswert and the rest of the Gebäudewert. The rows add up to the value.
TEST_F(BerechnungReportTest, ShareOfTheBuildingValueByTheClaim) {
  struct Fall {
    const char* name;
    uint32_t code;
    double prozent;
    int32_t zaehler, nenner;
    PtDate ende;
    const char* erbbaurecht;  // the share row, or "" for none
    double wertErbbaurecht;
    const char* belastet;
    double wertBelastet;
  } faelle[] = {
      {"25 %", 1, 25, 0, 0, {2050, 1, 1}, "davon 25 % Anteil Entschädigung  25.500", 25500,
       "+ 75 % Anteil Entschädigung  76.500", 102000},
      {"1/3", 1, 0, 1, 3, {2050, 1, 1}, "davon 1 / 3 Anteil Entschädigung  34.000", 34000,
       "+ 2 / 3 Anteil Entschädigung  68.000", 93500},
      {"voll", 1, 0, 0, 0, {2050, 1, 1}, "", 102000, "", 25500},
      {"kein Anspruch", 16, 0, 0, 0, {2020, 3, 14}, "davon 50 % für 12 Jahre Restlaufzeit des Erbbaurechts  51.000",
       51000, "+ 50 % von 80 % des Ertragswerts für 12 Jahre Restlaufzeit  51.000", 76500},
      {"unbeantwortet", 0, 0, 0, 0, {2020, 3, 14}, "davon 50 % für 12 Jahre Restlaufzeit des Erbbaurechts  51.000",
       51000, "+ 50 % von 80 % des Ertragswerts für 12 Jahre Restlaufzeit  51.000", 76500},
      {"abgelaufen", 16, 0, 0, 0, {2005, 1, 1}, "davon 0 % für -3 Jahre Restlaufzeit des Erbbaurechts  0", 0,
       "+ 100 % von 80 % des Ertragswerts für -3 Jahre Restlaufzeit  102.000", 127500},
  };
  for (const Fall& f : faelle) {
    for (bool belastet : {false, true}) {
      ORMIKBBW2* b = Haus(Bebauung::Anderes, Bewertungsverfahren::Ertragswert,
                          belastet ? Sonderfall::ErbbaurechtBelastet : Sonderfall::Erbbaurecht);
      Anspruch(b, f.code, f.prozent, f.zaehler, f.nenner, f.ende);
      std::vector<std::string> zeilen = DruckeBerechnet(b);
      std::string zeile = belastet ? f.belastet : f.erbbaurecht;
      double wert = belastet ? f.wertBelastet : f.wertErbbaurecht;
      std::vector<std::string> folge{belastet ? "20 % des Ertragswerts  25.500"
                                              : "80 % davon auf das Erbbaurecht entfallend  102.000"};
      if (!zeile.empty()) folge.push_back(zeile);
      folge.push_back("Grundstückswert, gerundet  " + Betrag(wert));
      EXPECT_TRUE(EnthaeltFolge(zeilen, folge)) << f.name << (belastet ? " belastet" : "");
      EXPECT_DOUBLE_EQ(b->m_Grundbesitzwert, wert) << f.name << (belastet ? " belastet" : "");
    }
  }
}

// Land 500 m² × 1 000 EUR − 20 % = 400 000 is above the Ertragswert 127 500: the encumbered land holds the land
// value less the Gebäudewert (80 % of the Ertragswert), and with a full claim no part of the Gebäudewert.
TEST_F(BerechnungReportTest, EncumberedLandWithALandValueAboveTheErtragswert) {
  ORMIKBBW2* b = Grundstueck(Bebauung::Anderes, Bewertungsverfahren::Ertragswert, Sonderfall::ErbbaurechtBelastet);
  Flurstueck(b, 500, 1000);
  Miete(Gebaeude(b, {1978, 1, 1}), "1", 1000, 1000);
  Anspruch(b, JaNein::Ja, 0, 0, 0, {2050, 1, 1});
  EXPECT_TRUE(EnthaeltFolge(DruckeBerechnet(b), {"Ermittlung des Grundstückswerts", "Wert des Grund und Bodens  400.000",
                                                 "- 80 % des Ertragswerts  102.000",
                                                 "Grundstückswert, gerundet  298.000"}));
  EXPECT_DOUBLE_EQ(b->m_Grundbesitzwert, 298000);
}

// Before 2007: the encumbered land is worth 18.6 times the ground rent; the Erbbaurecht keeps the whole value when
// its question is answered Ja, else the value less the capitalised ground rent.
TEST_F(BerechnungReportTest, ErbbaurechtBefore2007WithTheCapitalisedGroundRent) {
  Stamm().m_Stichtag = {2006, 6, 1};
  ORMIKBBW2* belastet = Haus(Bebauung::Anderes, Bewertungsverfahren::Ertragswert, Sonderfall::ErbbaurechtBelastet);
  belastet->m_Erbbaurecht = JaNein::Nein;
  belastet->m_Erbbauzins = 1000;
  EXPECT_TRUE(EnthaeltFolge(DruckeBerechnet(belastet),
                            {"Ermittlung des Grundstückswerts", "Jährlicher Erbbauzins  1.000", "* Vervielfältiger  18,6",
                             "Ertragswert   18.600", "Grundstückswert, gerundet  18.500"}));

  for (uint32_t frage : {JaNein::Ja, JaNein::Nein}) {
    ORMIKBBW2* b = Haus(Bebauung::Anderes, Bewertungsverfahren::Ertragswert, Sonderfall::Erbbaurecht);
    b->m_Erbbaurecht = frage;
    b->m_Erbbauzins = 1000;
    std::vector<std::string> zeilen = DruckeBerechnet(b);
    std::vector<std::string> folge{"Ermittlung des Grundstückswerts"};
    if (frage == JaNein::Nein)
      folge.insert(folge.end(), {"Grundstückswert  " + Betrag(b->m_Ergebnis4), "- Wert des belasteten Grundstücks",
                                 "  ( jährlicher Erbbauzins 1.000 * 18.6 )  18.600"});
    folge.push_back(Gerundet(b));
    EXPECT_TRUE(EnthaeltFolge(zeilen, folge)) << frage;
  }
}

// The share block: the asset item's value where the property has one, else the record's value times its share
// (the claimed Verkehrswert only where it is lower, as the record counts it).
TEST_F(BerechnungReportTest, ClosingBlocksAndTheShareOfTheValue) {
  struct Fall {
    const char* name;
    double verkehrswert;
    int32_t zaehler, nenner;
    bool posten;
    std::vector<std::string> zeilen;
  } faelle[] = {
      {"niedriger", 100000, 1, 2, false,
       {"Ansatz des niedrigeren gemeinen Werts", "Verkehrswert  100.000", "Anteile am Grundstückswert",
        "Bruchteil  1/2", "Betrag  50.000"}},
      {"höher", 900000, 1, 4, false,
       {"Ansatz des niedrigeren gemeinen Werts", "Verkehrswert  900.000", "Anteile am Grundstückswert",
        "Bruchteil  1/4", "Betrag  31.875"}},
      {"Posten", 100000, 1, 2, true, {"Bruchteil  1/2", "Betrag  12.345"}},
  };
  for (const Fall& f : faelle) {
    ORMIKBBW2* b = Haus();
    b->m_AnsatzVerkehrswert = JaNein::Ja;
    b->m_Verkehrswert = f.verkehrswert;
    b->m_AnteilZaehler = f.zaehler;
    b->m_AnteilNenner = f.nenner;
    if (f.posten) {
      auto* posten = NeuerDatensatz<ERBVermoegensgegenstand>(GetFall().GetBase());
      posten->m_Wert = 12345;
      b->m_setVermoegensgegenstand.Append(posten);
    }
    std::vector<std::string> zeilen = DruckeBerechnet(b);
    EXPECT_TRUE(EnthaeltFolge(zeilen, f.zeilen)) << f.name;
    if (!f.posten) {
      EXPECT_EQ(zeilen.back(), "Betrag  " + Betrag(b->GetVermoegenswert())) << f.name;
    }
  }
}

TEST_F(BerechnungReportTest, ValueNotKnownPrintsNichtBekannt) {
  ORMIKBBW2* b = Grundstueck(Bebauung::Unbebaut, 0);
  Flurstueck(b, 500, 100, 1);  // an abweichende GFZ without the conversion coefficients
  std::vector<std::string> zeilen = DruckeBerechnet(b);
  EXPECT_TRUE(EnthaeltFolge(zeilen, {"/ Umrechnungskoeffizient des Richtwertgrundstück  nicht bekannt",
                                     "* Umrechnungskoeffizient des zu bewertenden Grundstücks  nicht bekannt",
                                     "* Bodenrichtwert  100,00", "Wert des Grund und Bodens vor Abschlag  nicht bekannt",
                                     "- 20 % Abschlag  nicht bekannt", "Wert des Grund und Bodens  nicht bekannt",
                                     "Gesamtbodenwert  nicht bekannt", "Grundstückswert, gerundet  nicht bekannt"}));
  EXPECT_EQ(zeilen.back(), "Betrag  nicht bekannt");
}

TEST_F(BerechnungReportTest, NullRecordPrintsTheTitleOnly) {
  const DruckAuftrag& a = Drucke(nullptr);
  ASSERT_TRUE(a.ok) << a.text;
  EXPECT_EQ(Zeilen(a),
            (std::vector<std::string>{"Grundbesitzbewertung für das Grundstück", "Bewertungsverfahren: siehe Anlage"}));
}

// Whatever the page height, the printout goes on where it stopped: every row in order, a block that did not fit
// again from its first row, and the sums, the Sonderfall's row and the closing blocks once.
TEST_F(BerechnungReportTest, AfterAPageBreakEveryRowPrintsOnce) {
  auto ertragswert = [this] {
    ORMIKBBW2* b = Grundstueck(Bebauung::Bebaut, Bewertungsverfahren::Ertragswert);
    b->m_Wohnzwecke = JaNein::Ja;
    b->m_MehrAls2Wohnungen = JaNein::Nein;
    b->m_AnsatzVerkehrswert = JaNein::Ja;
    b->m_Verkehrswert = 100000;
    b->m_SelbstermittelterGrundstueckswert = 90000;
    for (int p = 0; p < 3; ++p) Flurstueck(b, 500, 100, p == 1 ? 2 : 0)->m_KorrekturGroesse = 1.1;
    for (int i = 0; i < 3; ++i) {
      ORMIKGebaeude* g = Gebaeude(b, {1978, 1, 1});
      for (int r = 1; r <= 4; ++r) Miete(g, std::to_string(r).c_str(), 100 * r, 100 * r);
      g->m_StellplatzmieteUeblich = g->m_StellplatzmieteVereinbart = 30;
    }
    return b;
  };
  auto sonderfall = [this] {
    ORMIKBBW2* b = Grundstueck(Bebauung::Bebaut, Bewertungsverfahren::Sonderfall);
    for (int p = 0; p < 3; ++p) Flurstueck(b, 300, 100);
    Steuerwert(Gebaeude(b, {1978, 1, 1}), 50000);
    b->m_AnsatzVerkehrswert = JaNein::Ja;
    b->m_Verkehrswert = 100000;
    return b;
  };
  for (auto neu : {std::function<ORMIKBBW2*()>(ertragswert), std::function<ORMIKBBW2*()>(sonderfall)}) {
    DeclareBerechnung(200);
    ORMIKBBW2* ganz = neu();
    Berechne(ganz);
    std::vector<std::string> reihen = Reihen(Drucke(ganz));
    for (int hoehe = 14; hoehe <= 40; ++hoehe) {
      DeclareBerechnung(hoehe);
      ORMIKBBW2* b = neu();
      Berechne(b);
      const DruckAuftrag& a = Drucke(b);
      ASSERT_TRUE(a.ok) << hoehe << "\n" << a.text;
      if (hoehe == 14) {
        EXPECT_GT(a.transkript.seiten.size(), 2u);
      }
      std::vector<std::string> gebrochen = Reihen(a);
      EXPECT_TRUE(IstTeilfolge(reihen, gebrochen)) << "page height " << hoehe << "\n" << a.text;
      for (const std::string& z : reihen) {
        if (!EinmalGedruckt(z)) continue;
        EXPECT_EQ(std::count(gebrochen.begin(), gebrochen.end(), z), std::count(reihen.begin(), reihen.end(), z))
            << z << ", page height " << hoehe << "\n" << a.text;
      }
      for (const RepSeite& s : a.transkript.seiten) EXPECT_LE(s.Belegt(), hoehe);
    }
  }
}

// When the Mindestwert does not fit, the next page starts with its title and does not repeat the Ertragswert.
TEST_F(BerechnungReportTest, MindestwertThatDoesNotFitStartsTheNextPageWithItsTitle) {
  ORMIKBBW2* ganz = Haus();
  Berechne(ganz);
  auto seiten = Seiten(Drucke(ganz));
  ASSERT_EQ(seiten.size(), 1u);
  auto mindestwert = std::find(seiten[0].begin(), seiten[0].end(), "2. Ermittlung des Mindestwerts (§ 146 (6) BewG)");
  ASSERT_NE(mindestwert, seiten[0].end());
  // The page holds the spacers, the body's title, method line and the Ertragswert, and two rows more.
  DeclareBerechnung(static_cast<int>(mindestwert - seiten[0].begin()) + 4);
  ORMIKBBW2* b = Haus();
  Berechne(b);
  const DruckAuftrag& a = Drucke(b);
  auto gebrochen = Seiten(a);
  ASSERT_GE(gebrochen.size(), 2u) << a.text;
  EXPECT_FALSE(Enthaelt(gebrochen[0], "2. Ermittlung des Mindestwerts (§ 146 (6) BewG)")) << a.text;
  EXPECT_EQ(gebrochen[1][2], "2. Ermittlung des Mindestwerts (§ 146 (6) BewG)") << a.text;
  EXPECT_FALSE(Enthaelt(gebrochen[1], "1. Ermittlung des Ertragswerts")) << a.text;
}

// The driver prints a property's calculation in the class of the law state of its Stichtag, as the valuation
// chose its engine; without a Stichtag no law holds, and nothing is valued.
TEST_F(BerechnungReportTest, DriverChoosesThePrintoutByTheLawOfTheStichtag) {
  struct Fall {
    PtDate stichtag;
    const char* klasse;
  } faelle[] = {{{1995, 1, 1}, "CTORMIKBBW2BerechnungReport"}, {{2008, 12, 31}, "CTORMIKBBW2BerechnungReport"},
                {{2009, 1, 1}, "CTORMIKBBW2Berechnung2009Report"}, {{2015, 12, 31}, "CTORMIKBBW2Berechnung2009Report"},
                {{2016, 1, 1}, "CTORMIKBBW2Berechnung2016Report"}, {{}, ""}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(DruckTreiber::BerechnungsReport(f.stichtag), f.klasse);
    Stamm().m_Stichtag = f.stichtag;
    ORMIKBBW2* b = Haus();
    Berechne(b);
    const DruckAuftrag& a = m_treiber.DruckeBerechnung(kLayout, m_info, &Stamm(), b);
    EXPECT_TRUE(a.ok) << a.text;
    if (*f.klasse) {
      // Without a type of building the Ertragswert from 2009 is not known.
      std::string gerundet =
          b->IsNichtBekannt(&b->m_Grundbesitzwert) ? "Grundstückswert, gerundet  nicht bekannt" : Gerundet(b);
      EXPECT_TRUE(Enthaelt(Zeilen(a), gerundet)) << a.text;
    } else {
      EXPECT_NE(a.text.find(DruckTreiber::OhneStichtag), std::string::npos) << a.text;
      EXPECT_TRUE(b->IsNichtBekannt(&b->m_Grundbesitzwert));
    }
  }
  ExpectBalanced();
}

// Tax office and file number come from the property's Feststellungserklärung, even when empty, once the property
// is declared in it; otherwise from the master data.
TEST_F(BerechnungReportTest, HeaderFromTheFeststellungOfADeclaredProperty) {
  for (uint16_t zurFeststellung : {0, 1}) {
    ORMIKBBW2* b = Haus();
    b->m_ZurFeststellung = zurFeststellung;
    b->m_objBBW1 = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
    b->m_objBBW1->m_Aktenzeichen = "55/5";
    Berechne(b);
    const trListKopfFussInfo& k = Drucke(b).transkript.kopfFuss;
    EXPECT_EQ(k.m_Rechts[1].str(), zurFeststellung ? "" : "FA: Stuttgart I");
    EXPECT_EQ(k.m_Rechts[0].str(), zurFeststellung ? "AZ: 55/5" : "AZ: 12/345");
    EXPECT_EQ(k.m_Fusstext[0].str(), "Erbschaft- und Schenkungsteuer zum 15.03.2008");
  }
}
