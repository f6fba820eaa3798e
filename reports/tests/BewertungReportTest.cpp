// The valuation printout of the agricultural return from 2009 as the print driver prints it: farms typed in as the
// form stores them, valued by the record's own calculation at the case's Stichtag 15.03.2010; every figure printed
// is the record's or a step of its valuation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "esbbw202009/src/LaFo09ItemIds.h"
#include "esbbw202009/tests/LaFo09Fixture.h"
#include "host/DruckLayouts.h"
#include "records/Ergebnisfeld.h"
#include "records/ORMIKBBW202009.h"
#include "records/bewertung/Wirtschaftsteil2009.h"
#include "records/recht/LandTabellensatz.h"
#include "reports/Berechnungszeilen.h"
#include "reports/CTORMIKBBW202009BewertungReport.h"
#include "reports/tests/ReportTestFall.h"

namespace {

using Reihen = std::vector<std::string>;
using W = Wirtschaftsteil2009;

// Checks the printed pages row by row. A test makes a farm, fills its fields, values it and prints
// it; the driver's transcript of placed objects is then flattened to one string per row, and
// helpers cut out a section, count rows or keep those with figures. Fields that feed the valuation
// must be set before it, while values a test forces onto the record must be written after it. The
// page height is declared under one shared layout name, so a test about page breaks declares it
// again before each print. A second fixture fills the farm through its form and prints by the
// report's name.
constexpr const char* kLayout = DruckLayouts::BBW202009Bewertung;

// A classification as a published one would drop in: Veredelung where pigs and poultry bring more than 2/3 of the
// margins, else Ackerbau.
constexpr size_t kSchweineGefluegel[] = {SDBPositionTiere + 13, SDBPositionTiere + 14, SDBPositionTiere + 15,
                                         SDBPositionTiere + 16, SDBPositionTiere + 17, SDBPositionTiere + 18};
constexpr Betriebsformbedingung kVeredelung[] = {{kSchweineGefluegel, {}, 2.0 / 3.0}};
// The first number is the stored code of the Betriebsform; 3 prints as "Veredelung" in the tests
// below. The entry without conditions is the else branch and therefore stands last.
constexpr Betriebsformregel kRegeln[] = {{3, kVeredelung}, {0, {}}};
// Valid from 1 January 2009, so it covers the Stichtag of the cases. BewerteMitBetriebsform hands
// its address to the engine, and it refers to kRegeln in turn, so all of these live at namespace
// scope and outlast each valuation and the steps kept from it.
const BetriebsformklassifizierungFassung kKlassifizierung{{2009, 1, 1}, "Prüffall", false, kRegeln};

class BewertungReportTest : public ReportTestFall {
 protected:
  void SetUp() override {
    ReportTestFall::SetUp();
    // 400 lines are enough to keep a test's sections on one page, where method and head lines come
    // once. Tests of page breaks declare smaller heights themselves, and one that needs the uncut
    // printout again has to return to 400.
    Layout(400);
  }

  // The host's layout of the printout.
  static void Layout(int seitenhoehe) { DruckLayouts::DeclareBBW202009Bewertung(kLayout, seitenhoehe); }

  // A farm in the Land and Regierungsbezirk; the value of its Wirtschaftsteil decides whether its uses print.
  ORMIKBBW202009* Hof(int32_t land = 2, int32_t bezirk = 0) {
    // The record is created in the case's base and the tests hold only the pointer; none of them
    // deletes it. Areas, animals and debts are left unset, so a test fills in just the use it is
    // about.
    auto* hof = NeuerDatensatz<ORMIKBBW202009>(GetFall().GetBase());
    hof->m_Plz = "12346";
    hof->m_Ort = "Musterhausen";
    hof->m_Strasse = "Hauptweg";
    hof->m_Hausnummer = "3";
    // Both numbers are table indexes, not names: 2 and 0 give Oberbayern, 7 and 0 give Darmstadt
    // in Hessen. They are taken unchecked, which lets a test store an index that no table has.
    hof->m_Bundesland = land;
    hof->m_Regierungsbezirk = bezirk;
    return hof;
  }

  // The record's own valuation at the Stichtag.
  void Bewerte(ORMIKBBW202009* hof) { hof->Berechnen(Stamm().m_Stichtag); }

  // The landwirtschaftliche Nutzung valued by the engine with a classification of the Betriebsform, written back
  // as the record's calculation writes it.
  void BewerteMitBetriebsform(ORMIKBBW202009* hof) {
    // The record's own calculation runs first and fills the whole record; the code below then
    // replaces only the figures of the landwirtschaftliche Nutzung. In the other order it would
    // overwrite the classified Betriebsform again.
    Bewerte(hof);
    W::Eingaben e;
    e.stichtag = Stamm().m_Stichtag;
    e.bundesland = hof->m_Bundesland;
    e.regierungsbezirk = hof->m_Regierungsbezirk;
    // The engine takes areas and animals in one array: the crops from position 0, single positions
    // for Grünland, Weideland and Spargel, and the animals from SDBPositionTiere on. Areas of
    // other uses and debts are not passed on, so this helper suits farms that have neither.
    for (size_t i = 0; i < SDBKulturen; ++i) e.mengen[i] = hof->m_FlaecheKultur[i];
    e.mengen[SDBPositionGruenland] = hof->m_FlaecheGruenland;
    e.mengen[SDBPositionWeideland] = hof->m_FlaecheWeideland;
    e.mengen[SDBPositionSpargel] = hof->m_FlaecheSpargel;
    for (size_t i = 0; i < SDBTierarten; ++i) e.mengen[SDBPositionTiere + i] = hof->m_AnzahlTiere[i];
    e.klassifizierung = &kKlassifizierung;
    e.eigentumsflaecheLandwirtschaft = hof->m_EigentumsflaecheLandwirtschaft;
    e.besatzkapitalflaecheLandwirtschaft = hof->m_BesatzkapitalflaecheLandwirtschaft;
    W::Ergebnisse r = W::Berechne(e);
    // Schreibe takes a value that may be unknown and updates the record's "not known" mark with
    // it. Bewerte has just marked the Betriebsform and the values resting on it as unknown, and a
    // plain assignment would leave those marks standing, so the printout would still say "nicht
    // bekannt".
    Schreibe(*hof, hof->m_SummeStandarddeckungsbeitraege, r.summeDeckungsbeitraege);
    Schreibe(*hof, hof->m_Betriebsform, r.betriebsform);
    Schreibe(*hof, hof->m_Betriebsgroesse, r.betriebsgroesse);
    const W::NutzungErgebnis& lw = r.nutzungen[W::Landwirtschaft];
    // The first index is the use, 0 for the landwirtschaftliche Nutzung. The second is the kind of
    // value: 0 Reingewinn, 1 Pachtpreis, 2 Besatzkapital, 3 Mindestwert. The printed totals come
    // from 0 and 3.
    Schreibe(*hof, hof->m_WerteNutzung[0][0], lw.reingewinn);
    Schreibe(*hof, hof->m_WerteNutzung[0][1], lw.pachtpreis);
    Schreibe(*hof, hof->m_WerteNutzung[0][2], lw.besatzkapital);
    Schreibe(*hof, hof->m_WerteNutzung[0][3], lw.mindestwert);
    // This has to be the last step, because lw refers into r and must not be read once r has been
    // moved. Rows are printed from these steps and totals from the fields above, so both must stem
    // from the same run.
    hof->SetWirtschaftsteilSchritte(std::move(r));
  }

  const DruckAuftrag& Drucke(ORMIKBBW202009* hof) {
    // The success check sits here so that tests reading rows need not repeat it. It is an EXPECT
    // because the fatal ASSERT macros work only in functions that return void.
    const DruckAuftrag& a = m_treiber.Drucke<CTORMIKBBW202009BewertungReport>(kLayout, m_info, &Stamm(), hof);
    EXPECT_TRUE(a.ok) << a.text;
    return a;
  }

  // A placed row as a person reads it: "# " a section's title, "* " a head row, "= " a total; columns by " | ".
  static std::string Reihe(const RepPlatzierung& p) {
    // For a path without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path
    // serves as the name.
    std::string name = p.pfad.substr(p.pfad.rfind('/') + 1);
    if (name == "Hauptabschnitt") return "## " + p.Text("Titel");
    if (name == "Abschnitt") return "# " + p.Text("Titel");
    if (name == "Summenzeile") return "= " + p.Text("Summentext") + " | " + p.Text("Summe");
    // Method lines, the texts on form and size and the blank spacer rows have no value and stay a
    // single text. The spacer is one blank, not an empty string, so Seiten keeps it.
    if (name == "Listzeile") return p.Text("Wert").empty() ? p.Text("Text") : p.Text("Text") + " | " + p.Text("Wert");
    // An object that is none of the known rows ends with n = 0 and gives an empty string, which
    // Seiten drops. A new row type in the layout has to be added here, or the tests will not see
    // it.
    int n = name == "Listzeile4Sp" ? 4 : name == "Listzeile5Sp" ? 5 : 0;
    if (n == 0) return "";
    // A head row fills the bold fields of the same object instead of the normal ones, so the first
    // bold column tells the two apart and decides which set is read.
    bool kopf = !p.Text("Spalte 1 fett").empty();
    std::string r = kopf ? "* " : "";
    // Empty columns keep their separators, as in "Verbindlichkeiten |  |  |  | -1.000 €". The
    // number of separators therefore gives the number of columns, which Margen relies on.
    for (int i = 1; i <= n; ++i)
      r += (i > 1 ? " | " : "") + p.Text("Spalte " + std::to_string(i) + (kopf ? " fett" : ""));
    return r;
  }

  // The rows of each page in the order they were placed.
  static std::vector<Reihen> Seiten(const DruckAuftrag& a) {
    // A page without rows still gets an empty list, so the index into the result is the page's
    // index in the transcript.
    std::vector<Reihen> seiten;
    for (const RepSeite& s : a.transkript.seiten) {
      Reihen& reihen = seiten.emplace_back();
      for (const RepPlatzierung& p : s.objekte)
        if (std::string r = Reihe(p); !r.empty()) reihen.push_back(r);
    }
    return seiten;
  }
  static Reihen Alle(const DruckAuftrag& a) {
    Reihen alle;
    // Page borders are lost here, so a heading that comes again on a continuation page appears
    // once per page in the result.
    for (const Reihen& s : Seiten(a)) alle.insert(alle.end(), s.begin(), s.end());
    return alle;
  }
  // The rows from the first that begins with `von` up to the first after it that begins with `bis` (excluded).
  static Reihen Ausschnitt(const Reihen& reihen, const std::string& von, const std::string& bis) {
    // If no row begins with `von`, both iterators are at the end and the result is empty. If `bis`
    // does not follow, the cut runs to the last row, which suits the section printed last.
    auto anfang = std::find_if(reihen.begin(), reihen.end(), [&](const std::string& r) { return r.starts_with(von); });
    // The search starts one row later because the first row may itself match `bis`: a section cut
    // from "# Sondernutzungen" to "# " would otherwise be empty.
    auto ende = std::find_if(anfang == reihen.end() ? anfang : anfang + 1, reihen.end(),
                             [&](const std::string& r) { return r.starts_with(bis); });
    return Reihen(anfang, ende);
  }
  static long Anzahl(const Reihen& reihen, const std::string& praefix) {
    // The blank in a prefix matters: "# " counts section titles but not the main title, whose row
    // begins with "## ".
    return std::count_if(reihen.begin(), reihen.end(), [&](const std::string& r) { return r.starts_with(praefix); });
  }
};

// ---- Landwirtschaftliche Nutzung ----

TEST_F(BewertungReportTest, TheMarginTableListsTheFarmsAreasAndAnimalsWithTheMarginsOfItsRegierungsbezirk) {
  // Oberbayern: Weichweizen 598, Tabak 6448, Grünland 421, Spargel 11111, Mastbullen 636, Masthähnchen and
  // Legehennen 133 and 754 per 100 animals. Hafer has no area and no line.
  ORMIKBBW202009* hof = Hof(2, 0);
  // The indexes follow the tables: crop 0 is Weichweizen und Spelz, 18 is Tabak; animal 1 is
  // Mastbullen, 2 Aufzuchtfärsen, 16 Masthähnchen, 17 Legehennen.
  hof->m_FlaecheKultur[0] = 20;
  hof->m_FlaecheKultur[18] = 2;
  hof->m_FlaecheGruenland = 12;
  hof->m_FlaecheSpargel = 1.5;
  hof->m_AnzahlTiere[1] = 12;
  // The count prints as 12, but the product uses the stored number: 479 × 12,0004 = 5 748,19,
  // where 12 would give 5 748,00.
  hof->m_AnzahlTiere[2] = 12.0004;
  // Poultry is counted in hundreds: 250 birds print as 2,50 and bring 2,5 × 133 = 332,50, and 50
  // hens bring 0,5 × 754 = 377.
  hof->m_AnzahlTiere[16] = 250;
  hof->m_AnzahlTiere[17] = 50;
  // Entry 0 is the area in the Reingewinn and Pachtpreis rows, entry 2 the one in the
  // Besatzkapital row. They differ here so that a mix-up would show.
  hof->m_FlaecheLandwirtschaft[0] = 35.5;
  hof->m_FlaecheLandwirtschaft[2] = 30;
  hof->m_VerbindlichkeitenNutzung[0] = 1000;
  Bewerte(hof);
  const DruckAuftrag& a = Drucke(hof);
  // 11 960 + 12 896 + 5 052 + 16 666,50 + 7 632 + 5 748,19 + 332,50 + 377 = 60 664,19 €: 50,55 EGE, a
  // Mittelbetrieb. No classification of the Betriebsform is entered, so it and every value resting on it are not
  // known.
  EXPECT_EQ(Ausschnitt(Alle(a), "# Landwirtschaftliche", "Reingewinnverfahren"),
            (Reihen{"# Landwirtschaftliche Nutzung", "Zuständiger Regierungsbezirk: Oberbayern", " ",
                    "Ermittelte Betriebsform: nicht bekannt", " ",
                    "* Art der bewirtschafteten Fläche\nTiere | Standarddeckungs-\nbeiträge nach EU-Typologie | "
                    "Fläche des Betriebs\nAnzahl der Tiere | Standarddeckungs-\nbeiträge des Betriebs",
                    "Weichweizen und Spelz | 598 | 20,0000 | 11.960,00", "Tabak | 6.448 | 2,0000 | 12.896,00",
                    "Grünland | 421 | 12,0000 | 5.052,00", "Spargel | 11.111 | 1,5000 | 16.666,50",
                    "Mastbullen | 636 | 12 | 7.632,00", "Aufzuchtfärsen | 479 | 12 | 5.748,19",
                    "Masthähnchen | 133 | 2,50 | 332,50", "Legehennen | 754 | 0,50 | 377,00",
                    "= Summe der Standarddeckungsbeiträge | 60.664,19", " ",
                    "Berechnung der Betriebsgröße = 60.664 : 1.200 = 51 EGE", " ", "Betriebsgröße: Mittelbetrieb"}));
  // The size is known and the Betriebsform is not, so the first column holds both "nicht bekannt"
  // and "Mittelbetrieb". The missing rate makes each row's value and both totals unknown, while
  // areas, the factor 18,6 and the debt still print.
  EXPECT_EQ(
      Ausschnitt(Alle(a), "Reingewinnverfahren", "#"),
      (Reihen{"Reingewinnverfahren § 163 Abs. 3 BewG",
              "* Nutzungsart | Wert €/ha | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Wirtschaftswert",
              "nicht bekannt\nMittelbetrieb\n Zwischen 40 und 100 EGE | nicht bekannt | 35,5000 ha | 18,6 | "
              "nicht bekannt",
              "= Wirtschaftswert der landwirtschaftlichen Nutzung | nicht bekannt", "Mindestwertverfahren §164 BewG",
              "* Nutzungsart | Wert €/ha | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Mindestwert",
              "Pachtpreis\nnicht bekannt\n Zwischen 40 und 100 EGE | nicht bekannt | 35,5000 ha | 18,6 | "
              "nicht bekannt",
              "Besatzkapital\nnicht bekannt\n Zwischen 40 und 100 EGE | nicht bekannt | 30,0000 ha | 18,6 | "
              "nicht bekannt",
              "Verbindlichkeiten |  |  |  | -1.000 €",
              "= Mindestwert des Wirtschaftsteils § 164 BewG | nicht bekannt"}));
}

TEST_F(BewertungReportTest, AMarginTheProjectLacksPrintsItsLineWithNichtBekanntAndSoDoTheSumAndTheSize) {
  // Darmstadt in Hessen: its published margins are not entered, the columns alike in every Land are.
  ORMIKBBW202009* hof = Hof(7, 0);
  // Only Weichweizen lacks its margin here; Tabak and Spargel have the same margins as in
  // Oberbayern. The two known products, 6 448 and 22 222, are not added up to 28 670: one unknown
  // part makes the sum unknown, and with it the EGE figure and the size.
  hof->m_FlaecheKultur[0] = 10;
  hof->m_FlaecheKultur[18] = 1;
  hof->m_FlaecheSpargel = 2;
  hof->m_FlaecheLandwirtschaft[0] = 13;
  Bewerte(hof);
  EXPECT_EQ(Ausschnitt(Alle(Drucke(hof)), "Weichweizen", "Reingewinnverfahren"),
            (Reihen{"Weichweizen und Spelz | nicht bekannt | 10,0000 | nicht bekannt",
                    "Tabak | 6.448 | 1,0000 | 6.448,00", "Spargel | 11.111 | 2,0000 | 22.222,00", "= Summe der Standarddeckungsbeiträge | nicht bekannt", " ",
                    "Berechnung der Betriebsgröße = nicht bekannt : 1.200 = nicht bekannt EGE", " ",
                    "Betriebsgröße: nicht bekannt"}));
}

TEST_F(BewertungReportTest, ABetriebsformOfTheRegionGivesTheAnlage14RatesOfItsSizeInEveryRow) {
  // Oberbayern, 30 Zuchtsauen (371 €) and 1 ha Weichweizen (598 €): 11 728 € are 9,77 EGE, a Kleinbetrieb, and the
  // pigs bring 95 %: Veredelung, with Reingewinn -942, Pachtpreis 330 and Besatzkapital 334 €/ha.
  ORMIKBBW202009* hof = Hof(2, 0);
  hof->m_FlaecheKultur[0] = 1;
  // Animal 14 is one of the positions in kSchweineGefluegel. The sows bring 30 × 371 = 11 130 of
  // 11 728 €, well above two thirds, so the first rule applies and not the fallback.
  hof->m_AnzahlTiere[14] = 30;
  hof->m_FlaecheLandwirtschaft[0] = 5;
  hof->m_FlaecheLandwirtschaft[2] = 4;
  BewerteMitBetriebsform(hof);
  Reihen alle = Alle(Drucke(hof));
  EXPECT_EQ(Ausschnitt(alle, "Ermittelte", " ").front(), "Ermittelte Betriebsform: Veredelung");
  EXPECT_EQ(Ausschnitt(alle, "Betriebsgröße:", " ").front(), "Betriebsgröße: Kleinbetrieb");
  // -942 × 5 × 18,6 = -87 606; 330 × 5 × 18,6 = 30 690; 334 × 4 × 18,6 = 24 849,60.
  EXPECT_EQ(Ausschnitt(alle, "Veredelung\n", "= "),
            (Reihen{"Veredelung\nKleinbetrieb\n Kleiner als 40 EGE | -942 | 5,0000 ha | 18,6 | -87.606 €"}));
  // The product is rounded only for printing: 24 849,60 appears as 24.850. A negative Reingewinn,
  // as in the row checked before, is printed as it is and not raised to zero.
  EXPECT_EQ(Ausschnitt(alle, "Pachtpreis\n", "= "),
            (Reihen{"Pachtpreis\nVeredelung\n Kleiner als 40 EGE | 330 | 5,0000 ha | 18,6 | 30.690 €",
                    "Besatzkapital\nVeredelung\n Kleiner als 40 EGE | 334 | 4,0000 ha | 18,6 | 24.850 €"}));
}

TEST_F(BewertungReportTest, TheSizeTextsAreThoseOfTheStoredSizeNotOfTheEgeFigure) {
  ORMIKBBW202009* hof = Hof(2, 0);
  hof->m_FlaecheKultur[18] = 11.166;  // 72 000 €: 60 EGE
  hof->m_FlaecheLandwirtschaft[0] = 12;
  Bewerte(hof);
  // The engine would call 60 EGE a Mittelbetrieb, so a Großbetrieb is forced on the record. It
  // must follow Bewerte, which writes the same field. The printout then shows 60 EGE beside
  // "Großbetrieb" and "Über 100 EGE", which proves that the texts come from the field.
  Schreibe(*hof, hof->m_Betriebsgroesse, 2);
  Reihen alle = Alle(Drucke(hof));
  EXPECT_EQ(Ausschnitt(alle, "Berechnung der", "Reingewinn"),
            (Reihen{"Berechnung der Betriebsgröße = 71.998 : 1.200 = 60 EGE", " ", "Betriebsgröße: Großbetrieb"}));
  // Only the Reingewinn row begins this way; the two Mindestwert rows put "Pachtpreis" or
  // "Besatzkapital" in front.
  EXPECT_EQ(Anzahl(alle, "nicht bekannt\nGroßbetrieb\n Über 100 EGE | "), 1);
}

TEST_F(BewertungReportTest, AUseWithoutReingewinnButWithABesatzkapitalPartPrintsItsMethodLineAloneThenItsMindestwert) {
  ORMIKBBW202009* hof = Hof(2, 0);
  hof->m_FlaecheKultur[0] = 1;
  hof->m_AnzahlTiere[14] = 30;
  hof->m_FlaecheLandwirtschaft[2] = 4;  // no Eigentumsfläche: no Reingewinn
  BewerteMitBetriebsform(hof);
  // The cut ends at the first Pachtpreis row. The Reingewinn line is followed at once by the
  // Mindestwert line, with neither a head row nor a total between them.
  EXPECT_EQ(Ausschnitt(Alle(Drucke(hof)), "Reingewinn", "Pachtpreis"),
            (Reihen{"Reingewinnverfahren § 163 Abs. 3 BewG", "Mindestwertverfahren §164 BewG",
                    "* Nutzungsart | Wert €/ha | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Mindestwert"}));
}

TEST_F(BewertungReportTest, AnIndexOutsideTheTablesPrintsAsNoLandWithoutMarginLinesAndRatesOfZero) {
  // Each case puts one index out of range: the Land, the Regierungsbezirk of Land 2, the
  // Betriebsform or the size. A -1 in the last two columns means that the valuation's result is
  // left alone.
  struct Fall {
    int32_t land, bezirk, betriebsform, groesse;
  } faelle[] = {{17, 0, -1, -1}, {0, 0, -1, -1}, {2, -1, -1, -1}, {2, 7, -1, -1}, {2, 0, 7, -1}, {2, 0, -1, 3}};
  for (const Fall& f : faelle) {
    ORMIKBBW202009* hof = Hof(f.land, f.bezirk);
    hof->m_FlaecheKultur[18] = 2;
    // The areas are equal so that one pattern, a rate of 0 before "2,0000 ha", fits all three rows
    // with rates.
    hof->m_FlaecheLandwirtschaft[0] = hof->m_FlaecheLandwirtschaft[2] = 2;
    BewerteMitBetriebsform(hof);
    // A record stored with an index no table has.
    if (f.betriebsform >= 0) Schreibe(*hof, hof->m_Betriebsform, f.betriebsform);
    // Written after the valuation, which would otherwise replace it with an index of its own.
    if (f.groesse >= 0) Schreibe(*hof, hof->m_Betriebsgroesse, f.groesse);
    Reihen alle = Alle(Drucke(hof));
    std::string fall = std::to_string(f.land) + "/" + std::to_string(f.bezirk);
    // The margin lines are missing even where Land and Regierungsbezirk are valid and only the
    // Betriebsform or the size is out of range.
    EXPECT_EQ(Anzahl(alle, "Tabak"), 0) << fall;
    EXPECT_EQ(Anzahl(alle, "* Art der"), 0) << fall << ": no lines, no head row";
    long zeilen = 0;
    for (const std::string& r : alle) {
      if (r.find(" ha | 18,6 | ") == std::string::npos) continue;
      ++zeilen;
      EXPECT_NE(r.find(" | 0 | 2,0000 ha"), std::string::npos) << fall << ": " << r;
    }
    // The loop above checks only the rows it finds, so without this count it would also pass on a
    // printout that has none.
    EXPECT_EQ(zeilen, 3) << fall << ": the Reingewinn, Pachtpreis and Besatzkapital rows";
  }
}

}  // namespace
namespace {

// ---- Forstwirtschaftliche Nutzung ----

TEST_F(BewertungReportTest, TheForestPrintsEachBaumartAndAltersklasseAtItsRatesTheLandValueAndTheDebtOfItsValuation) {
  ORMIKBBW202009* hof = Hof();
  // Areas by Baumart are indexed by kind, Ertragsklasse and Altersklasse, where the last index 0
  // holds the total of the classes from 1 on. The total feeds the Reingewinn row and the single
  // classes the Besatzkapital rows, so a test has to set both: 2 = 2 for Buche, 6 = 3 + 3 for
  // Kiefer. The forest total of 8 gives the Grund und Boden row.
  hof->m_FlaecheForst[0] = 8;
  hof->m_FlaecheBaumart[0][0][0] = hof->m_FlaecheBaumart[0][0][1] = 2;  // Buche, I. und besser, 1 - 20
  hof->m_FlaecheBaumart[3][1][0] = 6;                                   // Kiefer, II., 1 - 20 and 21 - 40
  hof->m_FlaecheBaumart[3][1][1] = hof->m_FlaecheBaumart[3][1][2] = 3;
  hof->m_VerbindlichkeitenNutzung[1] = 1000;
  Bewerte(hof);
  Reihen alle = Alle(Drucke(hof));
  EXPECT_EQ(Anzahl(alle, "# "), 1) << "a farm with only forest prints only the forest";
  // 78 × 2 × 18,6 = 2 901,60; 11 × 6 × 18,6 = 1 227,60. Besatzkapital 32,3 × 2 × 18,6 = 1 201,56, 0,0 and 0,1 × 3
  // × 18,6 = 5,58; Grund und Boden 5,40 × 8 × 18,6 = 803,52; less the debt of 1 000: 1 010,66.
  EXPECT_EQ(
      Ausschnitt(alle, "# Forst", "## "),
      (Reihen{"# Forstwirtschaftliche Nutzung", "Reingewinnverfahren § 163 Abs. 4 BewG",
              "* Nutzungsart | Wert €/ha | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Wirtschaftswert",
              "Buche\nErtragsklasse I. und besser | 78 | 2,0000 ha | 18,6 | 2.901,60 €",
              "Kiefer\nErtragsklasse II. | 11 | 6,0000 ha | 18,6 | 1.227,60 €",
              "Übrige Flächen\nNichtwirtschaftswald bis 10 ha etc. | 11 | 0,0000 ha | 18,6 | 0,00 €",
              "= Wirtschaftswert der forstwirtschaftlichen Nutzung | 4.129", "Mindestwertverfahren §164 BewG",
              "* Nutzungsart | Wert €/ha | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Mindestwert",
              "Besatzkapital\nBuche I. und besser\nAltersklasse 1 - 20 | 32,30 | 2,0000 ha | 18,6 | 1.201,56 €",
              "Besatzkapital\nKiefer II.\nAltersklasse 1 - 20 | 0,00 | 3,0000 ha | 18,6 | 0,00 €",
              "Besatzkapital\nKiefer II.\nAltersklasse 21 - 40 | 0,10 | 3,0000 ha | 18,6 | 5,58 €",
              "Mindestwert Grund und Boden | 5,40 | 8,0000 ha | 18,6 | 803,52 €",
              "Verbindlichkeiten |  |  |  | -1.000 €", "= Mindestwert des Wirtschaftsteils § 164 BewG | 1.011"}));
}

TEST_F(BewertungReportTest, NichtwirtschaftswaldAloneGivesTheMethodLineAndTotalAndItsOwnMindestwertRow) {
  ORMIKBBW202009* hof = Hof();
  // Each total rounds 306,90 to 307 while the row keeps its cents. The Grund und Boden row prints
  // even at 0 ha, but the row for the Nichtwirtschaftswald enters the Mindestwert table only when
  // it has an area.
  hof->m_FlaecheNichtwirtschaftswald = hof->m_FlaecheNichtwirtschaftswaldMindestwert = 1.5;
  Bewerte(hof);
  // No forest area: no Reingewinn table. 11 × 1,5 × 18,6 = 306,90.
  EXPECT_EQ(Ausschnitt(Alle(Drucke(hof)), "Reingewinn", "## "),
            (Reihen{"Reingewinnverfahren § 163 Abs. 4 BewG",
                    "= Wirtschaftswert der forstwirtschaftlichen Nutzung | 307", "Mindestwertverfahren §164 BewG",
                    "* Nutzungsart | Wert €/ha | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Mindestwert",
                    "Übrige Flächen\nNichtwirtschaftswald bis 10 ha etc. | 11,00 | 1,5000 ha | 18,6 | 306,90 €",
                    "Mindestwert Grund und Boden | 5,40 | 0,0000 ha | 18,6 | 0,00 €",
                    "= Mindestwert des Wirtschaftsteils § 164 BewG | 307"}));
}

// The rows that carry figures, each printed once whatever the page; the method and head lines may repeat.
Reihen Datenzeilen(const Reihen& reihen) {
  // Head rows and totals are left out, and titles, method lines and spacers have no separator.
  // What remains must be the same at each page height, so comparing it with the uncut printout
  // finds rows lost, doubled or out of order at a break.
  Reihen daten;
  for (const std::string& r : reihen)
    if (r.find(" | ") != std::string::npos && !r.starts_with("* ") && !r.starts_with("= ")) daten.push_back(r);
  return daten;
}

TEST_F(BewertungReportTest, APageBreakGoesOnWithTheRowThatDidNotFitAfterTheMethodLineAndHeadRow) {
  ORMIKBBW202009* hof = Hof();
  hof->m_FlaecheForst[0] = 20;
  // The inner assignment sets Altersklasse a to a ha and its result is added to the total in index
  // 0, so each of the four kinds ends with 1 + 2 + 3 = 6 ha and three Besatzkapital rows.
  for (int b = 0; b < 4; ++b)
    for (int a = 1; a <= 3; ++a) hof->m_FlaecheBaumart[b][0][0] += hof->m_FlaecheBaumart[b][0][a] = a;
  hof->m_FlaecheBaumart[1][2][0] = hof->m_FlaecheBaumart[1][2][10] = 1;  // Eiche, III. und schlechter, über 180
  hof->m_VerbindlichkeitenNutzung[1] = 1000;
  Bewerte(hof);
  const Reihen ganz = Datenzeilen(Alle(Drucke(hof)));
  // Four kinds with three classes each and the one old Eiche class give 13 rows, enough for the
  // break to wander through the table as the height changes.
  ASSERT_EQ(Anzahl(ganz, "Besatzkapital\n"), 13);
  int umbrueche = 0;
  for (int hoehe = 24; hoehe <= 60; ++hoehe) {
    Layout(hoehe);
    const DruckAuftrag& a = Drucke(hof);
    EXPECT_EQ(Datenzeilen(Alle(a)), ganz) << hoehe << " lines a page";
    std::vector<Reihen> seiten = Seiten(a);
    for (size_t s = 1; s < seiten.size(); ++s) {
      auto erste = std::find_if(seiten[s].begin(), seiten[s].end(),
                                [](const std::string& r) { return r.starts_with("Besatzkapital\n"); });
      // Pages that show no Besatzkapital row say nothing about its headings, and the guard on two
      // preceding rows keeps the iterator steps below inside the page.
      if (erste == seiten[s].end() || erste - seiten[s].begin() < 2) continue;
      ++umbrueche;
      EXPECT_EQ(*(erste - 2), "Mindestwertverfahren §164 BewG") << hoehe;
      EXPECT_TRUE((erste - 1)->starts_with("* Nutzungsart")) << hoehe;
    }
  }
  // The checks in the loop are skipped where no break falls into the table. The counter makes sure
  // that enough pages were really looked at.
  EXPECT_GT(umbrueche, 10);
}

// The lines of the margin table: four columns.
Reihen Margen(const Reihen& reihen) {
  // Rows of the five-column tables have four separators and list rows at most one, so three
  // separators single out the margin table. Its head row has three as well and is kept unless the
  // caller has passed the rows through Datenzeilen first.
  Reihen margen;
  for (const std::string& r : reihen) {
    size_t spalten = 0;
    for (size_t i = r.find(" | "); i != std::string::npos; i = r.find(" | ", i + 1)) ++spalten;
    if (spalten == 3) margen.push_back(r);
  }
  return margen;
}

TEST_F(BewertungReportTest, MarginLinesPrintOnceInOrderOverPagesAndTheDebtOnceWhileTheHeadLinesComeAgain) {
  ORMIKBBW202009* hof = Hof();
  // All 29 crops and ten kinds of animals get a quantity, which gives the 39 margin lines asserted
  // below. The areas differ, so lines in the wrong order would show.
  for (int k = 0; k < 29; ++k) hof->m_FlaecheKultur[k] = k + 1;
  for (int t = 0; t < 10; ++t) hof->m_AnzahlTiere[t] = 10;
  hof->m_FlaecheLandwirtschaft[0] = 78;
  hof->m_FlaecheLandwirtschaft[2] = 70;
  hof->m_VerbindlichkeitenNutzung[0] = 1000;
  Bewerte(hof);
  const Reihen ganz = Datenzeilen(Alle(Drucke(hof)));
  ASSERT_EQ(Anzahl(ganz, "Verbindlichkeiten"), 1);
  ASSERT_EQ(Margen(ganz).size(), 39u);
  int umbrueche = 0;
  // A continuation page holds part 1 without the lines, the Reingewinn part and the Mindestwert part again.
  for (int hoehe = 34; hoehe <= 60; ++hoehe) {
    Layout(hoehe);
    const DruckAuftrag& a = Drucke(hof);
    Reihen alle = Alle(a);
    EXPECT_EQ(Margen(Datenzeilen(alle)), Margen(ganz)) << hoehe;
    EXPECT_EQ(Anzahl(alle, "Verbindlichkeiten"), 1) << hoehe;
    // The line on the Regierungsbezirk opens part 1 of the section and comes once on each page,
    // also where the margin lines themselves are finished.
    EXPECT_EQ(Anzahl(alle, "Zuständiger Regierungsbezirk"), static_cast<long>(a.transkript.seiten.size())) << hoehe;
    if (Margen(Seiten(a).front()).size() < Margen(ganz).size()) ++umbrueche;
  }
  EXPECT_GT(umbrueche, 5) << "pages that break inside the margin table";
}

}  // namespace
namespace {

// ---- Body, dispatcher, Wohn values and the self-determined value ----

TEST_F(BewertungReportTest, ASectionThatDidNotFitGoesOnOnTheNextPageAndAFinishedOneIsNotPrintedAgain) {
  ORMIKBBW202009* hof = Hof();
  for (int k = 0; k < 10; ++k) hof->m_FlaecheKultur[k] = 1;
  hof->m_FlaecheLandwirtschaft[0] = hof->m_FlaecheLandwirtschaft[2] = 10;
  hof->m_FlaecheForst[0] = 12;
  for (int b = 0; b < 4; ++b) hof->m_FlaecheBaumart[b][1][0] = hof->m_FlaecheBaumart[b][1][4] = 3;
  Bewerte(hof);
  auto forst = [](const Reihen& alle) {
    // The title is compared as a whole and the rest of the printout is kept, so a
    // landwirtschaftliche section brought back after the forest has begun would be found in it.
    return Reihen(std::find(alle.begin(), alle.end(), "# Forstwirtschaftliche Nutzung"), alle.end());
  };
  // The Mindestwert rows of the forest resume where they stopped; its Reingewinn part prints again from its start.
  auto mindestwert = [&](const Reihen& alle) {
    Reihen m = Datenzeilen(forst(alle));
    // Drops what stands before the first Besatzkapital row, that is the Reingewinn rows, and
    // leaves the Mindestwert rows for comparison.
    m.erase(m.begin(), std::find_if(m.begin(), m.end(), [](const std::string& r) { return r.starts_with("Besatz"); }));
    return m;
  };
  const Reihen ganz = Alle(Drucke(hof));
  for (int hoehe = 34; hoehe <= 70; ++hoehe) {
    Layout(hoehe);
    Reihen alle = Alle(Drucke(hof));
    EXPECT_EQ(Margen(alle), Margen(ganz)) << hoehe;
    EXPECT_EQ(mindestwert(alle), mindestwert(ganz)) << hoehe;
    EXPECT_EQ(Anzahl(forst(alle), "# Landwirtschaftliche Nutzung"), 0) << hoehe;
  }
}

TEST_F(BewertungReportTest, TheWohnValuesPrintEachWhenNotZeroAndTheManualValueAfterThemEvenNegative) {
  // A farm without a use: its Wirtschaftsteil is 0.
  struct Fall {
    // A value of zero has no row in the expected list. The case with -5 000 shows that the manual
    // value is tested for being other than zero, not for being positive.
    double wohnteil, betriebswohnungen, manuell;
    Reihen reihen;
  } faelle[] = {
      {0, 50000, 0,
       {"## Bewertung des Wirtschaftsteils gem. § 163 BewG (Reingewinn)", "Wert der Betriebswohnungen | 50.000"}},
      {30000, 0, -5000,
       {"## Bewertung des Wirtschaftsteils gem. § 163 BewG (Reingewinn)", "Wert des Wohnteils | 30.000",
        "# Selbstermittelter Grundbesitzwert", "Grundbesitzwert | -5.000"}},
      {0, 0, 250000,
       {"## Bewertung des Wirtschaftsteils gem. § 163 BewG (Reingewinn)", "# Selbstermittelter Grundbesitzwert",
        "Grundbesitzwert | 250.000"}},
  };
  for (const Fall& f : faelle) {
    ORMIKBBW202009* hof = Hof();
    Bewerte(hof);
    // The values of its linked returns, as their valuation left them.
    hof->m_WertWohnteil = f.wohnteil;
    hof->m_WertBetriebswohnungen = f.betriebswohnungen;
    hof->m_GrundbesitzwertManuell = f.manuell;
    Reihen alle = Alle(Drucke(hof));
    // Equal rows that follow each other are merged, so the comparison covers which rows come and
    // in what order, not how often one is repeated in succession.
    alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
    EXPECT_EQ(alle, f.reihen) << f.manuell;
  }
}

TEST_F(BewertungReportTest, AManualValueThatGoesOnOnTheNextPageDoesNotBringTheWohnValuesAgain) {
  ORMIKBBW202009* hof = Hof();
  Bewerte(hof);
  hof->m_WertWohnteil = 30000;
  hof->m_WertBetriebswohnungen = 20000;
  hof->m_GrundbesitzwertManuell = 250000;
  int gesehen = 0;
  for (int hoehe = 8; hoehe <= 14; ++hoehe) {
    Layout(hoehe);
    std::vector<Reihen> seiten = Seiten(Drucke(hof));
    // Only heights that put both Wohn values on page 1 and the manual value on page 2 are of use.
    // Betriebswohnungen is the later of the two, so finding it on page 1 means that the other is
    // there as well.
    if (seiten.size() != 2 || Anzahl(seiten[0], "Wert der Betriebswohnungen") == 0) continue;
    ++gesehen;
    EXPECT_EQ(Anzahl(seiten[1], "Grundbesitzwert"), 1) << hoehe;
    // The prefix "Wert de" covers both "Wert des Wohnteils" and "Wert der Betriebswohnungen".
    EXPECT_EQ(Anzahl(seiten[1], "Wert de"), 0) << hoehe;
  }
  // At least one height must have given the wanted break, or the test would pass without checking
  // anything.
  EXPECT_GT(gesehen, 0);
}

TEST_F(BewertungReportTest, ASecondRunOfTheSameReportPrintsTheSamePages) {
  ORMIKBBW202009* hof = Hof();
  hof->m_FlaecheKultur[0] = 10;
  hof->m_FlaecheLandwirtschaft[0] = 10;
  hof->m_FlaecheForst[0] = hof->m_FlaecheBaumart[0][0][0] = hof->m_FlaecheBaumart[0][0][1] = 2;
  Bewerte(hof);
  hof->Remember();
  // One report object is run twice on purpose. It keeps track of finished sections and rows over
  // the pages, and this progress has to start afresh, or the second run would leave out what the
  // first one printed.
  CTORMIKBBW202009BewertungReport report(nullptr, kLayout, m_info, &m_treiber.m_Printer, &Stamm(), hof);
  Reihen erster = Alle(m_treiber.Drucken(report));
  // The engine keeps the pages of both runs.
  Reihen beide = Alle(m_treiber.Drucken(report));
  EXPECT_EQ(Anzahl(erster, "Weichweizen"), 1);
  ASSERT_EQ(beide.size(), 2 * erster.size());
  // The second transcript begins with the pages of the first run, so its second half is what the
  // second run added.
  EXPECT_EQ(Reihen(beide.begin() + static_cast<long>(erster.size()), beide.end()), erster);
}

TEST_F(BewertungReportTest, ANullRecordPrintsHeaderFooterAndTheTitleOnly) {
  // The cast gives the null pointer the record's type; a bare nullptr would reach the driver's
  // template as nullptr_t.
  const DruckAuftrag& a = m_treiber.Drucke<CTORMIKBBW202009BewertungReport>(kLayout, m_info, &Stamm(),
                                                                            static_cast<ORMIKBBW202009*>(nullptr));
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.transkript.seiten.size(), 1u);
  const RepSeite& s = a.transkript.seiten[0];
  EXPECT_FALSE(s.kopf.empty());
  EXPECT_FALSE(s.fuss.empty());
  std::vector<std::string> inhalt;
  for (const RepPlatzierung& p : s.objekte)
    if (p.flag == 1) inhalt.push_back(p.pfad + ": " + p.Text("Titelzeile"));
  EXPECT_EQ(inhalt,
            (std::vector<std::string>{"Body: Anlage Bewertung des land- und forstwirtschaftlichen Vermögens\n"}));
}

}  // namespace

// ---- At the desk ----

namespace {

class BewertungReportAmSchreibtischTest : public LaFo09Fixture {
 protected:
  // The printout as the host's print command prints it over the case's first farm.
  const DruckAuftrag& Drucke() {
    // The report is asked for by its class name and takes its record from the case, so these tests
    // also cover the way from the print command to the report.
    const DruckAuftrag* a = m_treiber.DruckeAusFall("CTORMIKBBW202009BewertungReport", GetFall(),
                                                    CTKDXProtokollInfo("Anlage Bewertung", ""));
    EXPECT_NE(a, nullptr);
    return *a;
  }

  // Each total the printout prints is the record's field as its valuation wrote it, and each margin line is a line
  // of the valuation's steps with its product.
  static void WieDerRecord(const DruckAuftrag& a, const ORMIKBBW202009& hof) {
    using Z = Berechnungszeilen;
    const auto& w = hof.m_WerteNutzung;
    const double(&ag)[4] = hof.m_WerteAbbauGeringstland;
    // The fields are passed by reference because the record marks unknown values by their address;
    // a copy would have another address and lose its mark. One unknown part makes the sum unknown.
    auto summe = [&](const double& x, const double& y) {
      bool bekannt = !hof.IsNichtBekannt(&x) && !hof.IsNichtBekannt(&y);
      return Z::Betrag(bekannt ? Wert(x + y) : Wert(), 0).str();
    };
    // The order must match the first index of m_WerteNutzung, since the position found here is
    // used as that index. The last title is the exception: its two totals are each the sum of two
    // fields of m_WerteAbbauGeringstland.
    const char* titel[] = {"Landwirtschaftliche Nutzung", "Forstwirtschaftliche Nutzung", "Weinbauliche Nutzung",
                           "Gärtnerische Nutzung",        "Sondernutzungen",              "Sonstige Nutzungen",
                           "Nebenbetriebe",               "Sonstige Wirtschaftsgüter"};
    // The current section is carried along over rows and pages and is -1 before the first title. A
    // title outside the list gives 8, so the totals under it are skipped by the range check below.
    int nutzung = -1;
    for (const RepSeite& s : a.transkript.seiten)
      for (const RepPlatzierung& p : s.objekte) {
        if (p.pfad.ends_with("/Abschnitt"))
          nutzung = static_cast<int>(std::find(std::begin(titel), std::end(titel), p.Text("Titel")) - titel);
        if (!p.pfad.ends_with("/Summenzeile") || nutzung < 0 || nutzung > 7) continue;
        std::string text = p.Text("Summentext");
        std::string erwartet;
        if (text == "Summe der Standarddeckungsbeiträge")
          erwartet = Z::Betrag(hof, hof.m_SummeStandarddeckungsbeitraege, 2).str();
        else if (nutzung == 7)
          erwartet = text.starts_with("Mindestwert") ? summe(ag[3], ag[1]) : summe(ag[2], ag[0]);
        else
          erwartet = Z::Betrag(hof, w[nutzung][text.starts_with("Mindestwert") ? 3 : 0]).str();
        EXPECT_EQ(p.Text("Summe"), erwartet) << titel[nutzung] << ": " << text;
      }
    // Both lists are compared in full and in order, so a margin line lost, doubled or moved at a
    // page break would show as well as a wrong product. Head rows are kept out by their bold first
    // column.
    std::vector<std::string> produkte, schritte;
    for (const RepSeite& s : a.transkript.seiten)
      for (const RepPlatzierung& p : s.objekte)
        if (p.pfad.ends_with("/Listzeile4Sp") && p.Text("Spalte 1 fett").empty()) produkte.push_back(p.Text("Spalte 4"));
    for (const Wirtschaftsteil2009::Deckungsbeitrag& d : hof.GetWirtschaftsteilSchritte().deckungsbeitraege)
      schritte.push_back(Z::Betrag(d.produkt, 2).str());
    EXPECT_EQ(produkte, schritte);
  }

  static std::vector<std::string> Abschnitte(const DruckAuftrag& a) {
    std::vector<std::string> titel;
    for (const RepSeite& s : a.transkript.seiten)
      for (const RepPlatzierung& p : s.objekte)
        if (p.pfad.ends_with("/Abschnitt") && (titel.empty() || titel.back() != p.Text("Titel")))
          titel.push_back(p.Text("Titel"));
    return titel;
  }

  DruckTreiber m_treiber;
};

TEST_F(BewertungReportAmSchreibtischTest, AFarmTypedIntoTheFormAndStoredPrintsTheFiguresOfItsValuation) {
  ORMIKBBW202009FormView& view = Open(&Hof());
  GoTo(view, 2);
  TypeInto(view, LaFo09ItemIds::Kultur(18), "2");
  PressButton(view, 10033);
  // The form is closed before printing, so the figures are those that reached the record and not
  // text still held by an open view.
  GetDesk().CloseAll();
  const DruckAuftrag& a = Drucke();
  ASSERT_TRUE(a.ok) << a.text;
  EXPECT_NE(a.seiten[0].find("Anlage Bewertung des land- und forstwirtschaftlichen Vermögens\n12346 Musterhausen, "
                             "Hauptweg 3\n"),
            std::string::npos)
      << a.seiten[0];
  // The driver's plain text separates columns by two blanks, unlike the " | " of the other
  // fixture. 2 ha at 6 448 € are 12 896 €.
  EXPECT_NE(a.text.find("Tabak  6.448  2,0000  12.896,00\n"), std::string::npos) << a.text;
  WieDerRecord(a, Hof());
}

TEST_F(BewertungReportAmSchreibtischTest, AFarmWithEveryUseTypedInPrintsEverySectionWithTheRecordsFiguresOverPages) {
  using namespace LaFo09ItemIds;
  // Each entry names the form page, the control on it and the text as a user types it, with a
  // decimal comma. The page is opened before each entry because the controls are spread over
  // several pages.
  struct Eingabe {
    int seite;
    UINT item;
    const char* text;
  } eingaben[] = {
      {4, 15850, "3"},  {4, 15862, "1"},  {4, 15866, "2"},  {5, 15886, "1"},  {5, 15890, "2"},
      {5, 15900, "3"},  {5, EigentumsflaecheGartenbau(0), "1"}, {5, BesatzkapitalflaecheGartenbau(5), "2"},
      {5, 15972, "2"},  {5, 15988, "2"},  {6, 16021, "2"},
      {6, ReingewinnSonstigeNutzung()[3], "1000"}, {6, EigentumsflaecheSonstigeNutzung()[3], "0,5"},
      {6, BesatzkapitalSonstigeNutzung()[3], "2000"}, {6, ReingewinnNebenbetrieb(0), "2500"},
      {6, BesatzkapitalNebenbetrieb(0), "10000"}, {6, 14355, "1"}, {6, 14353, "10"},
  };
  ORMIKBBW202009FormView& view = Open(&Hof());
  for (const Eingabe& e : eingaben) {
    GoTo(view, e.seite);
    TypeInto(view, e.item, e.text);
  }
  PressButton(view, 10033);
  GetDesk().CloseAll();
  const DruckAuftrag& a = Drucke();
  ASSERT_TRUE(a.ok) << a.text;
  EXPECT_EQ(Abschnitte(a), (std::vector<std::string>{"Landwirtschaftliche Nutzung", "Forstwirtschaftliche Nutzung",
                                                     "Weinbauliche Nutzung", "Gärtnerische Nutzung", "Sondernutzungen",
                                                     "Sonstige Nutzungen", "Nebenbetriebe",
                                                     "Sonstige Wirtschaftsgüter"}));
  // With more than two pages, sections break in between, so the comparison with the record also
  // covers continuation pages.
  EXPECT_GT(a.seiten.size(), 2u);
  EXPECT_NE(a.text.find("Fassweinerzeugung  588  2,0000 ha  18,6  21.873,60 €\nBesatzkapital\n"), std::string::npos)
      << a.text;
  WieDerRecord(a, Hof());
}

TEST_F(BewertungReportAmSchreibtischTest, TheSampleCasePrintsTheFiguresOfItsValuationWithoutASession) {
  // No form is opened before: the print takes the farm straight from the case.
  const DruckAuftrag& a = Drucke();
  ASSERT_TRUE(a.ok) << a.text;
  // The sample farm in Oberbayern: 20 ha Weichweizen at 598 €, Fichte "II." 5,29 ha at 75 €/ha.
  EXPECT_NE(a.text.find("Weichweizen und Spelz  598  20,0000  11.960,00\n"), std::string::npos) << a.text;
  WieDerRecord(a, Hof());
}

}  // namespace

// ---- The uses of two tables ----

namespace {

// A farm with one use filled, valued by its calculation.
struct Nutzungsfall {
  const char* name;
  // A plain function pointer, so the lambdas in the tables cannot capture anything. Each gets a
  // farm and sets only the fields of its own use, which lets a test apply two of them to the same
  // farm.
  void (*fuelle)(ORMIKBBW202009&);
  const char* titel;
  Reihen reihen;  // the section from its title on
};

const Nutzungsfall kNutzungsfaelle[] = {
    {"Weinbau: -759 × 2,5 × 18,6, 589 × 2,5 × 18,6 and 588 × 2 × 18,6; a kind without Besatzkapital area",
     [](ORMIKBBW202009& h) {
       // The total of 3,5 ha is set beside its parts, 1 and 2,5 ha. The kinds supply the rows,
       // while a total of zero would leave table 1 without head and rows, as the Sondernutzungen
       // case shows.
       h.m_FlaecheWeinbau[0] = 3.5;
       h.m_EigentumsflaecheWeinbau[0] = 1;
       h.m_EigentumsflaecheWeinbau[1] = 2.5;
       // Only Fassweinerzeugung has a Besatzkapital area, so it alone appears in table 2. The
       // Mindestwert below is the record's: the rows shown give 27 388,50 + 21 873,60 - 12 000 =
       // 37 262,10, not 55 304.
       h.m_BesatzkapitalflaecheWeinbau[1] = 2;
       h.m_VerbindlichkeitenNutzung[2] = 12000;
     },
     "# Weinbauliche Nutzung",
     {"# Weinbauliche Nutzung", "Reingewinnverfahren § 163 Abs. 5 BewG",
      "* Nutzungsart | Wert €/ha | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Wirtschaftswert",
      "Flaschenweinerzeugung | -193 | 1,0000 ha | 18,6 | -3.589,80 €",
      "Fassweinerzeugung | -759 | 2,5000 ha | 18,6 | -35.293,50 €",
      "= Wirtschaftswert der weinbauwirtschaftlichen Nutzung | -38.883", "Mindestwertverfahren - Anlage 16 zum BewG",
      "* Nutzungsart | Wert €/ha | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Mindestwert",
      "Fassweinerzeugung\nPachtpreis | 589 | 2,5000 ha | 18,6 | 27.388,50 €",
      "Fassweinerzeugung\nBesatzkapital | 588 | 2,0000 ha | 18,6 | 21.873,60 €",
      "Verbindlichkeiten |  |  |  | -12.000 €", "= Mindestwert des Wirtschaftsteils § 164 BewG | 55.304"}},
    {"Gartenbau: 1 ha Gemüsebau Freiland; Obstbau and Baumschulen with Besatzkapital area and no owned area",
     [](ORMIKBBW202009& h) {
       h.m_FlaecheGartenbau[0] = 1;
       h.m_EigentumsflaecheGartenbau[0] = 1;
       // The Besatzkapital area brings a kind into table 2 with both its rows, the Pachtpreis one
       // even at 0 ha. Gemüsebau has an owned area only and stays out of that table.
       h.m_BesatzkapitalflaecheGartenbau[4] = 1.5;
       h.m_BesatzkapitalflaecheGartenbau[5] = 2;
     },
     "# Gärtnerische Nutzung",
     {"# Gärtnerische Nutzung", "Reingewinnverfahren § 163 Abs. 6 BewG",
      "* Nutzungsart | Wert €/ha | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Wirtschaftswert",
      "Gemüsebau Freiland | -1.365 | 1,0000 ha | 18,6 | -25.389,00 €",
      "= Wirtschaftswert der gärtnerischen  Nutzung | -25.389", "Mindestwertverfahren - Anlage 17 zum BewG",
      "* Nutzungsart | Wert €/ha | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Mindestwert",
      "Obstbau\nPachtpreis | 325 | 0,0000 ha | 18,6 | 0,00 €",
      "Obstbau\nBesatzkapital | 426 | 1,5000 ha | 18,6 | 11.885,40 €",
      "Baumschulen\nPachtpreis | 223 | 0,0000 ha | 18,6 | 0,00 €",
      "Baumschulen\nBesatzkapital | 2.359 | 2,0000 ha | 18,6 | 87.754,80 €",
      "= Mindestwert des Wirtschaftsteils § 164 BewG | 111.860"}},
    {"Sondernutzungen without an area total: table 1 is its heading and its sum",
     [](ORMIKBBW202009& h) {
       // m_FlaecheSondernutzung[0] stays zero. That empties table 1 but not its total, and table 2
       // goes by the areas of the kinds alone.
       h.m_EigentumsflaecheSondernutzung[0] = 2;
       h.m_BesatzkapitalflaecheSondernutzung[0] = 2;
     },
     "# Sondernutzungen",
     {"# Sondernutzungen", "Reingewinnverfahren § 163 Abs. 7 BewG", "= Wirtschaftswert der Sondernutzung | -15.401",
      "Mindestwertverfahren - Anlage 18 zum BewG",
      "* Nutzungsart | Wert €/ha | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Mindestwert",
      "Hopfen\nPachtpreis | 492 | 2,0000 ha | 18,6 | 18.302,40 €",
      "Hopfen\nBesatzkapital | 348 | 2,0000 ha | 18,6 | 12.945,60 €",
      "= Mindestwert des Wirtschaftsteils § 164 BewG | 31.248"}},
    {"Sonstige Nutzungen: Imkerei 1000, 0,5 ha and 2000; use 9 by its two texts",
     [](ORMIKBBW202009& h) {
       // Reingewinn and Besatzkapital are amounts in € here, not rates per hectare: 1 000 × 18,6 =
       // 18 600. Only the Pachtpreis uses the area: 171 × 0,5 × 18,6 = 1 590,30.
       h.m_ReingewinnSonstigeNutzung[3] = 1000;
       h.m_EigentumsflaecheSonstigeNutzung[3] = 0.5;
       h.m_BesatzkapitalSonstigeNutzung[3] = 2000;
       // Without an area this use gets no Pachtpreis row, unlike the gardening kinds. Table 1
       // calls it "Produktion von Nützlingen" and table 2 "Nützlinge".
       h.m_ReingewinnSonstigeNutzung[9] = 100;
       h.m_BesatzkapitalSonstigeNutzung[9] = 50;
     },
     "# Sonstige Nutzungen",
     {"# Sonstige Nutzungen", "Reingewinnverfahren § 163 Abs. 7 BewG",
      "* Nutzungsart | Wert € |  | Kapitalisierungs-\nfaktor | Wirtschaftswert", "Imkerei | 1.000 |  | 18,6 | 18.600,00 €",
      "Produktion von Nützlingen | 100 |  | 18,6 | 1.860,00 €", "= Wirtschaftswert der SonstigeNutzungen | 20.460",
      "Mindestwertverfahren - Anlage 18 zum BewG",
      "* Nutzungsart | Wert €/ha | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Mindestwert",
      "Imkerei\nPachtpreis | 171 | 0,5000 ha | 18,6 | 1.590,30 €", "Imkerei\nBesatzkapital | 2.000 |  | 18,6 | 37.200,00 €",
      "Nützlinge\nBesatzkapital | 50 |  | 18,6 | 930,00 €", "= Mindestwert des Wirtschaftsteils § 164 BewG | 39.720"}},
    {"Nebenbetriebe: Brennerei 2500 and 10000; a Sägewerk with Besatzkapital only",
     [](ORMIKBBW202009& h) {
       h.m_ReingewinnNebenbetrieb[0] = 2500;
       h.m_BesatzkapitalNebenbetrieb[0] = 10000;
       // The Sägewerk has no Reingewinn and is therefore missing from table 1, while table 2 takes
       // it by its Besatzkapital: 500 × 18,6 = 9 300.
       h.m_BesatzkapitalNebenbetrieb[2] = 500;
     },
     "# Nebenbetriebe",
     {"# Nebenbetriebe", "Reingewinnverfahren § 163 Abs. 7 BewG",
      "* Nutzungsart | Reingewinn |  | Kapitalisierungs-\nfaktor | Wirtschaftswert",
      "Brennerei | 2.500 |  | 18,6 | 46.500 €", "= Wirtschaftswert der Nebenbetriebe | 46.500",
      "Mindestwertverfahren - Anlage 18 zum BewG",
      "* Nutzungsart | Ertragswert |  | Kapitalisierungs-\nfaktor | Mindestwert",
      "Brennerei\nBesatzkapital | 10.000 |  | 18,6 | 186.000,00 €", "Sägewerk\nBesatzkapital | 500 |  | 18,6 | 9.300,00 €",
      "= Mindestwert des Wirtschaftsteils § 164 BewG | 195.300"}},
    {"Sonstige Wirtschaftsgüter: Abbauland 1 ha and Geringstland 10 ha, their values the record's",
     [](ORMIKBBW202009& h) {
       h.m_FlaecheSonstigeWirtschaftsgueter[0] = 1;
       // The rate prints as 5 but is applied as 5,40: 5,4 × 10 × 18,6 = 1 004,40, where 5 would
       // give 930.
       h.m_FlaecheSonstigeWirtschaftsgueter[1] = 10;
     },
     "# Sonstige Wirtschaftsgüter",
     {"# Sonstige Wirtschaftsgüter", "Reingewinnverfahren § 163 Abs. 7 BewG",
      "* Nutzungsart | Wert €/ha | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Wirtschaftswert",
      "Abbauland | 270 | 1,0000 ha | 18,6 | 5.022 €", "Geringstland | 5 | 10,0000 ha | 18,6 | 1.004 €",
      "= Wirtschaftswert der sonstigen Wirtschaftsgüter | 6.026", "Mindestwertverfahren - Anlage 18 zum BewG",
      "* Nutzungsart | Ertragswert | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Pachtpreis",
      "Abbauland\nPachtpreis | 136 | 1,0000 ha | 18,6 | 2.529,60 €",
      "Geringstland\nPachtpreis | 5 | 10,0000 ha | 18,6 | 1.004,40 €",
      "= Mindestwert des Wirtschaftsteils § 164 BewG | 3.534"}},
    {"Geringstland alone: table 1 is its heading",
     [](ORMIKBBW202009& h) { h.m_FlaecheSonstigeWirtschaftsgueter[1] = 10; },
     "# Sonstige Wirtschaftsgüter",
     {"# Sonstige Wirtschaftsgüter", "Reingewinnverfahren § 163 Abs. 7 BewG",
      "Mindestwertverfahren - Anlage 18 zum BewG",
      "* Nutzungsart | Ertragswert | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Pachtpreis",
      "Geringstland\nPachtpreis | 5 | 10,0000 ha | 18,6 | 1.004,40 €",
      "= Mindestwert des Wirtschaftsteils § 164 BewG | 1.004"}},
    {"Unland beside Geringstland: rate 0, value 0 (Unland alone gives the Wirtschaftsteil no value, and nothing prints)",
     [](ORMIKBBW202009& h) {
       h.m_FlaecheSonstigeWirtschaftsgueter[1] = 10;
       h.m_FlaecheSonstigeWirtschaftsgueter[2] = 2;
     },
     "# Sonstige Wirtschaftsgüter",
     {"# Sonstige Wirtschaftsgüter", "Reingewinnverfahren § 163 Abs. 7 BewG",
      "Mindestwertverfahren - Anlage 18 zum BewG",
      "* Nutzungsart | Ertragswert | Jeweilige Eigentumsfläche | Kapitalisierungs-\nfaktor | Pachtpreis",
      "Geringstland\nPachtpreis | 5 | 10,0000 ha | 18,6 | 1.004,40 €", "Unland\nPachtpreis | 0 | 2,0000 ha | 18,6 | 0,00 €",
      "= Mindestwert des Wirtschaftsteils § 164 BewG | 1.004"}},
};

TEST_F(BewertungReportTest, EachUseOfTwoTablesPrintsItsRowsAtTheRatesOfItsValuationAndTheRecordsTotals) {
  for (const Nutzungsfall& f : kNutzungsfaelle) {
    ORMIKBBW202009* hof = Hof();
    f.fuelle(*hof);
    Bewerte(hof);
    Reihen alle = Alle(Drucke(hof));
    // Each case starts from a new farm, so a second title would mean that the fields of one use
    // had brought up another.
    EXPECT_EQ(Anzahl(alle, "# "), 1) << f.name << ": the one use";
    EXPECT_EQ(Ausschnitt(alle, f.titel, "# "), f.reihen) << f.name;
  }
}

// The totals are the record's as stored: one that differs from the sum of the rows prints as it stands, one the record
// marks not known prints "nicht bekannt".
TEST_F(BewertungReportTest, TheTotalsAreTheRecordsAlsoWhereTheyDifferFromTheRowsOrAreNotKnown) {
  ORMIKBBW202009* hof = Hof();
  kNutzungsfaelle[1].fuelle(*hof);
  kNutzungsfaelle[0].fuelle(*hof);
  Bewerte(hof);
  // Both totals are overwritten after the valuation, whose steps stay as they were. The Gemüsebau
  // row must keep its -25.389,00 € beside a total of 1.234, since rows come from the steps and
  // totals from the fields.
  Schreibe(*hof, hof->m_WerteNutzung[2][0], Wert());
  Schreibe(*hof, hof->m_WerteNutzung[3][0], Wert(1234.0));
  Reihen alle = Alle(Drucke(hof));
  EXPECT_EQ(Anzahl(alle, "= Wirtschaftswert der weinbauwirtschaftlichen Nutzung | nicht bekannt"), 1);
  EXPECT_EQ(Anzahl(alle, "= Wirtschaftswert der gärtnerischen  Nutzung | 1.234"), 1);
  EXPECT_EQ(Anzahl(alle, "Gemüsebau Freiland | -1.365 | 1,0000 ha | 18,6 | -25.389,00 €"), 1);
}

}  // namespace

namespace {

// Every kind of each use filled, with debts: rows enough for page breaks inside both tables.
const Nutzungsfall kVolleNutzungen[] = {
    {"Weinbau",
     [](ORMIKBBW202009& h) {
       // The area total equals the sum of the kinds, 1 + 2 + 3, and so does the 21 in the next
       // entry for six kinds. The expected rows stay empty in this table because the test compares
       // with its own uncut printout.
       h.m_FlaecheWeinbau[0] = 6;
       for (int k = 0; k < 3; ++k) h.m_EigentumsflaecheWeinbau[k] = h.m_BesatzkapitalflaecheWeinbau[k] = k + 1;
       h.m_VerbindlichkeitenNutzung[2] = 1000;
     },
     "# Weinbauliche Nutzung", {}},
    {"Gartenbau",
     [](ORMIKBBW202009& h) {
       h.m_FlaecheGartenbau[0] = 21;
       for (int k = 0; k < 6; ++k) h.m_EigentumsflaecheGartenbau[k] = h.m_BesatzkapitalflaecheGartenbau[k] = k + 1;
       h.m_VerbindlichkeitenNutzung[3] = 1000;
     },
     "# Gärtnerische Nutzung", {}},
    {"Sondernutzungen",
     [](ORMIKBBW202009& h) {
       h.m_FlaecheSondernutzung[0] = 6;
       for (int k = 0; k < 3; ++k)
         h.m_EigentumsflaecheSondernutzung[k] = h.m_BesatzkapitalflaecheSondernutzung[k] = k + 1;
       h.m_VerbindlichkeitenNutzung[4] = 1000;
     },
     "# Sondernutzungen", {}},
    {"Sonstige Nutzungen",
     [](ORMIKBBW202009& h) {
       for (int k = 0; k < 10; ++k) {
         h.m_ReingewinnSonstigeNutzung[k] = h.m_BesatzkapitalSonstigeNutzung[k] = 100 * (k + 1);
         h.m_EigentumsflaecheSonstigeNutzung[k] = k + 1;
       }
       h.m_VerbindlichkeitenNutzung[5] = 1000;
     },
     "# Sonstige Nutzungen", {}},
    {"Nebenbetriebe",
     [](ORMIKBBW202009& h) {
       for (int k = 0; k < 6; ++k) h.m_ReingewinnNebenbetrieb[k] = h.m_BesatzkapitalNebenbetrieb[k] = 100 * (k + 1);
       h.m_VerbindlichkeitenNutzung[6] = 1000;
     },
     "# Nebenbetriebe", {}},
    {"Sonstige Wirtschaftsgüter",
     [](ORMIKBBW202009& h) {
       for (int j = 0; j < 3; ++j) h.m_FlaecheSonstigeWirtschaftsgueter[j] = j + 1;
       h.m_VerbindlichkeitenNutzung[7] = 1000;
     },
     "# Sonstige Wirtschaftsgüter", {}},
};

TEST_F(BewertungReportTest, AUseOfTwoTablesGoesOnWithTheRowThatDidNotFitUnderItsTablesHeadingAndHead) {
  for (const Nutzungsfall& f : kVolleNutzungen) {
    ORMIKBBW202009* hof = Hof();
    f.fuelle(*hof);
    Bewerte(hof);
    // The loop for the use before left the layout at 50 lines, and the printout to compare with
    // must be uncut.
    Layout(400);
    const Reihen ganz = Alle(Drucke(hof));
    ASSERT_EQ(Anzahl(ganz, "Verbindlichkeiten"), 1) << f.name;
    bool summeAllein = false;
    for (int hoehe = 14; hoehe <= 50; ++hoehe) {
      Layout(hoehe);
      const DruckAuftrag& a = Drucke(hof);
      Reihen alle = Alle(a);
      std::string fall = std::string(f.name) + ", " + std::to_string(hoehe) + " lines";
      EXPECT_EQ(Datenzeilen(alle), Datenzeilen(ganz)) << fall;
      // Unlike the headings, each table's total may come only once, on the page where its table
      // ends.
      EXPECT_EQ(Anzahl(alle, "= Wirtschaftswert"), 1) << fall;
      EXPECT_EQ(Anzahl(alle, "= Mindestwert"), 1) << fall;
      std::vector<Reihen> seiten = Seiten(a);
      for (size_t s = 1; s < seiten.size(); ++s) {
        Reihen seite;
        // Titles may or may not stand at the top of a continuation page, so they are taken out
        // before the heading and the head row are looked up by position.
        for (const std::string& r : seiten[s])
          if (!r.starts_with("#")) seite.push_back(r);
        // A continuation page holds the heading, the head row and at least one row or total, so a
        // break must not leave headings alone. It is fatal because the lines below index into the
        // list.
        ASSERT_GE(seite.size(), 3u) << fall;
        EXPECT_TRUE(seite[0].starts_with("Reingewinnverfahren") || seite[0].starts_with("Mindestwertverfahren"))
            << fall << ": " << seite[0];
        EXPECT_TRUE(seite[1].starts_with("* ")) << fall;
        // The hardest break is the one where all rows fitted and only the last total did not: it
        // too must come under its heading and head row. At least one height has to produce it for
        // each use.
        if (seite.size() == 3 && seite[2].starts_with("= Mindestwert")) summeAllein = true;
      }
    }
    EXPECT_TRUE(summeAllein) << f.name << ": a page that holds the heading, head and sum of table 2 alone";
  }
}

}  // namespace
