// The calculation printout from 2016 as the print driver prints it: the printout from 2009 with the rules of 2016.
// The same record printed by both classes shows each difference.
#include <gtest/gtest.h>

#include <regex>

#include "frame/grundbesitz/Gebaeudearten2016.h"
#include "host/DruckLayouts.h"
#include "records/ORMIKAussenAnlagen.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKErwerber.h"
#include "reports/CTORMIKBBW2Berechnung2009Report.h"
#include "reports/CTORMIKBBW2Berechnung2016Report.h"
#include "reports/tests/BerechnungTestFall.h"

namespace {

using Zeilenliste = std::vector<std::string>;

class Berechnung2016ReportTest : public BerechnungTestFall {
 protected:
  void SetUp() override {
    BerechnungTestFall::SetUp();
    DruckLayouts::DeclareBBW2Berechnung(DruckLayouts::BBW2Berechnung, 400);
    Stamm().m_Stichtag = {2018, 6, 15};
  }

  // An Einfamilienhaus of 200 m² at a typed 800 €/m² with one garage of 18 m², both of 1998, on 500 m² at 200 €/m².
  ORMIKBBW2* Einfamilienhaus() {
    ORMIKBBW2* b = Grundstueck(Bebauung::Bebaut, Bewertungsverfahren::Sachwert);
    b->m_Grundstuecksart = 1;
    Flurstueck(b, 500, 200);
    ORMIKGebaeude* g = Gebaeude(b, {1998, 1, 1});
    g->m_Gebaeudeart = 1;
    g->m_RegelherstellungskostenEingabe = 800;
    g->m_Bruttogrundflaeche = 200;
    g->m_AnzahlGaragen = 1;
    g->m_FlaecheGarage = 18;
    g->m_BaujahrGarage = 1998;
    return b;
  }

  void Becken(ORMIKBBW2* b, int32_t baujahr) {
    auto* becken = NeuerDatensatz<ORMIKAussenAnlagen>(GetFall().GetBase());
    becken->m_Bezeichnung = 29;
    becken->m_Baujahr = baujahr;
    becken->m_Groesse = 60;
    b->m_setAussenAnlagen.Append(becken);
  }

  template <class R>
  Zeilenliste DruckeMit(ORMIKBBW2* b) {
    const DruckAuftrag& a = m_treiber.Drucke<R>(DruckLayouts::BBW2Berechnung, m_info, &Stamm(), b);
    EXPECT_TRUE(a.ok) << a.text;
    return Zeilen(a);
  }
};

}  // namespace

// The worked case of the valuation for 15.6.2018: 800 × 1.168 × 200 = 186 880 less 20 / 70; the garage at 245 ×
// 1.174 = 287 × 18 m², 20 of 60 years; the Schwimmbecken of 2008 at 850 × 1.168 = 992 × 60; Wertzahl 0.9: 248 948.
TEST_F(Berechnung2016ReportTest, SachwertOf2016WithTheBaupreisindex) {
  ORMIKBBW2* b = Einfamilienhaus();
  Becken(b, 2008);
  Berechne(b);
  ASSERT_DOUBLE_EQ(b->m_Grundbesitzwert, 248948);
  Zeilenliste zeilen = DruckeMit<CTORMIKBBW2Berechnung2016Report>(b);
  const std::string haus = Gebaeudeart2016(1).m_Gebaeudeart;
  const std::string frage =
      "Überschreitung des Mindestwertansatz (30 % des Gebäuderegelherstellungswerts)? (§ 190 Abs. 4 S. 5 BewG)  ";
  EXPECT_TRUE(EnthaeltFolge(
      zeilen, {"2.1 " + haus, "Bezugsfertigkeit des Gebäudes  1998",
               "Wirtschaftliche Gesamtnutzungsdauer (Anlage 22 BewG)  70 Jahre", "Gebäudealter zum Stichtag  20 Jahre",
               "Regelherstellungskosten in EUR (aus Anlage 24 II., III. BewG)  800",
               "* Baupreisindex (§ 190 Abs. 1 und 2 BewG)  116,8 %",
               "* Bruttogrundfläche in m² (gem. Anlage 24 I. BewG)  200", "Gebäuderegelherstellungswert  186.880",
               "- Alterswertminderung", frage + "Ja", "186.880 € * 20 Jahre / 70 Jahre  -53.395",
               "Gebäudesachwert (" + haus + ")  133.485", "2.2 " + std::string(Gebaeudeart2016(28).m_Gebaeudeart)}));
  EXPECT_TRUE(EnthaeltFolge(zeilen, {"* Baupreisindex (§ 190 Abs. 1 und 2 BewG)  117,4 %",
                                     "* Bruttogrundfläche in m² (gem. Anlage 24 I. BewG)  18",
                                     "Gebäuderegelherstellungswert  5.166", "- Alterswertminderung", frage + "Ja",
                                     "5.166 € * 20 Jahre / 60 Jahre  -1.722", "Gebäudesachwert (Garage)  3.444",
                                     "Gesamtgebäudesachwert incl. Garagen und Carports  136.929"}));
  EXPECT_TRUE(EnthaeltFolge(zeilen, {"Regelherstellungskosten in EUR (R B 190.5 ErbStR)  850",
                                     "* Baupreisindex (§ 190 Abs. 1 und 2 BewG)  116,8 %", "* Fläche in m²  60",
                                     "Regelherstellungswert  59.520", frage + "Ja",
                                     "  59.520 € * 10 Jahre / 30 Jahre  -19.840"}));
  EXPECT_TRUE(EnthaeltFolge(zeilen, {"Anzusetzender Wert (höherer Wert von 1. und 2.)  248.948",
                                     "Grundstückswert, gerundet  248.948"}));
}

// The same record by both classes: the Außenanlagen step, the acquirer's share as a fraction; no LuF block for real
// estate.
TEST_F(Berechnung2016ReportTest, TheDifferencesOf2016AgainstTheSameRecordPrintedFrom2009) {
  ORMIKBBW2* b = Einfamilienhaus();
  b->m_BebauteFlaeche = 100;
  b->m_setGrundstueck.At(0)->m_Grundstuecksflaeche = 600;
  ORMIKBBW1* f = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
  b->m_objBBW1 = f;
  auto* e = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
  e->m_Name = "Erbe";
  e->m_Vorname = "Eva";
  e->m_AnteilZaehler = 1;
  e->m_AnteilNenner = 4;
  f->m_setErwerber.Append(e);
  Berechne(b);
  ASSERT_FALSE(b->IsVermoegenswertNichtBekannt());
  double betrag = b->GetVermoegenswert();
  Zeilenliste neu = DruckeMit<CTORMIKBBW2Berechnung2016Report>(b);
  Zeilenliste alt = DruckeMit<CTORMIKBBW2Berechnung2009Report>(b);

  const std::string aussen = "3. Besonders werthaltige Außenanlagen (R B 190.5 ErbStR)";
  EXPECT_FALSE(Enthaelt(neu, aussen));
  EXPECT_TRUE(Enthaelt(alt, aussen));
  EXPECT_TRUE(Enthaelt(neu, "Erbe, Eva  1 / 4  " + Betrag(betrag / 4)));
  EXPECT_TRUE(Enthaelt(alt, "Erbe, Eva  0,00 %  0"));
  // Real estate takes the whole land, 600 m² at 200 € = 120 000, however small its built-up area (§§ 179, 189).
  EXPECT_DOUBLE_EQ(b->m_Bodenwert, 120000);
  EXPECT_FALSE(Enthaelt(neu, "vorläufiger Bodenwert  120.000"));
}

// A farm dwelling (§ 167 Abs. 2 BewG) counts five times its built-up area of 100 m²: 120 000 × 500 / 600 = 100 000;
// both printouts show the limit, as the law holds from 2009.
TEST_F(Berechnung2016ReportTest, AFarmDwellingCountsFiveTimesItsBuiltUpArea) {
  ORMIKBBW2* b = Einfamilienhaus();
  b->m_BebauteFlaeche = 100;
  b->m_setGrundstueck.At(0)->m_Grundstuecksflaeche = 600;
  b->Berechnen(Stamm().m_Stichtag, Bewertungsart::Wohnteil);
  EXPECT_DOUBLE_EQ(b->m_Bodenwert, 100000);
  for (const Zeilenliste& zeilen :
       {DruckeMit<CTORMIKBBW2Berechnung2016Report>(b), DruckeMit<CTORMIKBBW2Berechnung2009Report>(b)})
    EXPECT_TRUE(EnthaeltFolge(zeilen, {"vorläufiger Bodenwert  120.000",
                                       "* maßgebliche Grundstücksfläche: bebaute Fläche 100m² * 5  500",
                                       "/ Gesamtgrundstücksfläche  600", "Wert des Grund und Bodens (LuF)  100.000"}));
}

// 2027 has no Baupreisindex in the law folder: the index and every amount from it print "nicht bekannt".
TEST_F(Berechnung2016ReportTest, AStichtagWithoutItsBaupreisindexPrintsNichtBekannt) {
  Stamm().m_Stichtag = {2027, 6, 15};
  ORMIKBBW2* b = Einfamilienhaus();
  Becken(b, 2017);
  Berechne(b);
  Zeilenliste zeilen = DruckeMit<CTORMIKBBW2Berechnung2016Report>(b);
  for (const char* z : {"* Baupreisindex (§ 190 Abs. 1 und 2 BewG)  nicht bekannt", "Gebäuderegelherstellungswert  nicht bekannt",
                        "Regelherstellungswert  nicht bekannt", "Gesamtgebäudesachwert incl. Garagen und Carports  nicht bekannt",
                        "Grundstückswert, gerundet  nicht bekannt", "Betrag  nicht bekannt"})
    EXPECT_TRUE(Enthaelt(zeilen, z)) << z;
  // The minimum-value question rests on the unknown cost: it is not known either, never "Ja".
  const std::string frage =
      "Überschreitung des Mindestwertansatz (30 % des Gebäuderegelherstellungswerts)? (§ 190 Abs. 4 S. 5 BewG)  ";
  EXPECT_TRUE(Enthaelt(zeilen, frage + "nicht bekannt"));
  EXPECT_FALSE(Enthaelt(zeilen, frage + "Ja"));
}

// The building's deduction of 2016 as the record holds its inputs (as an older build stored them): 10 € × 100 m² at
// the index of 1.168 (2018) is 1 168; linear up to exactly 70 % of the useful life, above it the minimum value of
// 30 %; before the end of an Abbruchverpflichtung with its date always linear.
TEST_F(Berechnung2016ReportTest, SachwertDeductionOf2016UpToTheMinimumValueAndTheAbbruchverpflichtung) {
  struct Fall {
    int32_t alter;
    bool abbruch;
    Zeilenliste erwartet;
  } faelle[] = {
      {30, false, {"Ja", "1.168 € * 30 Jahre / 70 Jahre  -501", "Gebäudesachwert (X)  667"}},
      {49, false, {"Ja", "1.168 € * 49 Jahre / 70 Jahre  -818", "Gebäudesachwert (X)  350"}},
      {55, false, {"Nein", "70 % Abzug  -818", "Gebäudesachwert (X), hier Mindestwertansatz  350"}},
      {55, true, {"Ja", "1.168 € * 55 Jahre / 70 Jahre (Abbruchverpflichtung)  -918", "Gebäudesachwert (X)  250"}},
  };
  const std::string frage =
      "Überschreitung des Mindestwertansatz (30 % des Gebäuderegelherstellungswerts)? (§ 190 Abs. 4 S. 5 BewG)  ";
  const std::string haus = Gebaeudeart2016(1).m_Gebaeudeart;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.alter);
    ORMIKBBW2* b = Grundstueck(Bebauung::Bebaut, Bewertungsverfahren::Sachwert);
    ORMIKGebaeude* g = Gebaeude(b, {1990, 1, 1});
    g->m_Gebaeudeart = 1;
    g->m_Regelherstellungskosten = 10;
    g->m_Bruttogrundflaeche = 100;
    g->m_Alter = f.alter;
    g->m_Gesamtnutzungsdauer = 70;
    if (f.abbruch) {
      g->m_Abbruchverpflichtung = 1;
      g->m_DatumAbbruch = {2030, 12, 31};
    }
    SachwertSchritte(b, true);
    Zeilenliste zeilen = DruckeMit<CTORMIKBBW2Berechnung2016Report>(b);
    Zeilenliste erwartet{"- Alterswertminderung", frage + f.erwartet[0], f.erwartet[1],
                         std::regex_replace(f.erwartet[2], std::regex("X"), haus)};
    EXPECT_TRUE(EnthaeltFolge(zeilen, erwartet));
  }
}
