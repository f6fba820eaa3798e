// The Wohnteil printout of the law until 2008 as the print driver prints it: returns typed in as the forms store
// them, calculated for the case's Stichtag before they print; every figure is the record's or its valuation's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kvfieldmap/MapSet.h"
#include "kvutil/StrmFmt.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKRaum.h"
#include "reports/CTORMIKBBW20WohnteilReport.h"
#include "reports/tests/LandUndForstTestFall.h"

namespace {
using Zeilenliste = std::vector<std::string>;
// Answers have three states in these tests: Ja, Nein and 0 for a question not answered. The case
// tables use 0 to show that an open question is not treated as the answer that would grant
// something.
constexpr uint32_t Ja = JaNein::Ja, Nein = JaNein::Nein;
// Serves as the end marker for Ab. A blank line stands before this heading, so the expected lists
// cut off here end with " ".
const char* const kAnteile = "Anteile am Grundbesitzwert";

// Each test builds a return with Hof, Blatt and Teil, prints it, and picks lines out with Ab, Hat
// and HatAnfang. The valuation runs as part of printing and writes its results into the same
// record, so record fields that serve as expected values must be read after the printout, not
// before it.
class BBW20WohnteilReportTest : public LandUndForstTestFall {
 protected:
  void SetUp() override {
    LandUndForstTestFall::SetUp();
    Stamm().m_Stichtag = {2008, 3, 15};
    // 400 lines keep a whole return on one page. A break would repeat headings and upset the tests
    // that compare complete lists of lines.
    Seitenhoehe(400);
  }

  // The height belongs to the layout declared under this name, not to the fixture, so it stays in
  // force for later printouts until it is declared again. SetUp does that, which keeps a small
  // page of one test from reaching the next.
  static void Seitenhoehe(int zeilen) { DruckLayouts::DeclareBBW20Wohnteil(DruckLayouts::BBW20Wohnteil, zeilen); }

  // Each call adds one more return to the case, so loops over a table pile them up. That does no
  // harm to the checks, because Drucke prints just the return it is handed. The kind of property
  // decides which valuation path is printed; the default is the ordinary built-on Grundstück.
  ORMIKBBW20* Hof(uint32_t bebauung = Bebauung::Bebaut) {
    auto* r = NeuerDatensatz<ORMIKBBW20>(GetFall().GetBase());
    r->m_Plz = "88212";
    r->m_Ort = "Ravensburg";
    r->m_Strasse = "Feldweg";
    r->m_Hausnummer = "3";
    r->m_Bebauung = bebauung;
    GetFall().m_setBBW20.Append(r);
    return r;
  }
  // The printout numbers the sheets by their place in this set, starting at 1, and a sheet left
  // out keeps its number. The order of the calls to Blatt therefore decides which "Einlageblatt
  // Nr." a test has to look for.
  ORMIKBBW20b& Blatt(ORMIKBBW20* hof) {
    auto* b = NeuerDatensatz<ORMIKBBW20b>(GetFall().GetBase());
    hof->m_setEinlageblaetter.Append(b);
    return *b;
  }

  // The part of a Grundstück: a monthly rent in the part's first rent row of the Stichtag's layout, completed
  // `jahre` years before the Stichtag, on land of Bodenrichtwert 100 and 1000 m² with 150 m² built, tied to the
  // Hofstelle (räumliche Verbindung Ja) or not.
  void Teil(ORMIKBBW20b& b, int teil, double monatsmiete, int jahre, uint32_t verbindung = Ja) {
    long von = 0, bis = 0;
    // Which rent rows belong to a part depends on the Stichtag, so a test must set the Stichtag
    // before it calls Teil. Rows are then appended until index `von` exists, since At(von) needs a
    // record there; `bis` is not needed for a single rent.
    b.MietzeilenDesTeils(teil, Stamm().m_Stichtag, von, bis);
    while (b.m_setRaum.GetNum() <= von) b.m_setRaum.Append(NeuerDatensatz<ORMIKRaum>(GetFall().GetBase()));
    b.m_setRaum.At(von)->m_objMietermittlung[0].m_UeblicheMiete = monatsmiete;
    // A case without a Stichtag still needs a plausible year of completion, so the age is then
    // counted back from 2008. Subtracting from the year of an empty date would give no usable
    // year.
    const PtDate& s = Stamm().m_Stichtag.IsEmpty() ? PtDate(2008, 3, 15) : Stamm().m_Stichtag;
    b.m_Bezugsfertigkeit[teil] = PtDate(static_cast<uint16_t>(s.year - jahre), 1, 1);
    b.m_Bodenrichtwert[teil] = 100;
    // With 150 m² built, the fivefold is 750 m² and thus below these 1000 m². A part tied to the
    // Hofstelle is therefore valued on 750 m² and an untied one on 1000 m², which makes the limit
    // visible in the figures: 75.000 against 100.000 before the deduction.
    b.m_Grundstuecksflaeche[teil] = 1000;
    b.m_BebauteFlaeche[teil] = 150;
    b.m_RaeumlicheVerbindung[teil] = verbindung;
  }

  // Does not check whether the printout succeeded, so that a test can look at the job itself, its
  // pages or its text. `teil` 0 is the Wohnteil and 1 the Betriebswohnungen; the record may be
  // null.
  const DruckAuftrag& Drucke(ORMIKBBW20* r, int teil = 0) {
    return m_treiber.Drucke<CTORMIKBBW20WohnteilReport>(DruckLayouts::BBW20Wohnteil, m_info, &Stamm(), r, teil);
  }
  Zeilenliste DruckeZeilen(ORMIKBBW20* r, int teil = 0) {
    const DruckAuftrag& a = Drucke(r, teil);
    // A failure is recorded but does not end the test, so the lines that were printed still reach
    // the caller's comparisons.
    EXPECT_TRUE(a.ok) << a.text;
    return Zeilen(a);
  }
  // The lines from `von` up to the line before `bis` (to the end without one).
  static Zeilenliste Ab(const Zeilenliste& z, const std::string& von, const std::string& bis = "") {
    auto a = std::find(z.begin(), z.end(), von);
    // The search for the end starts at the line found first, so an earlier line equal to `bis`
    // does no harm. If `von` is missing, both iterators are at the end and the result is empty; if
    // `bis` is missing, the result runs to the last line. Printed blank lines are " ", so an empty
    // `bis` cannot be confused with one.
    auto b = bis.empty() ? z.end() : std::find(a, z.end(), bis);
    return {a, b};
  }
  // Compares the whole line, with two spaces between label and amount. A label alone does not
  // match a row that carries a figure; HatAnfang is there for that.
  static bool Hat(const Zeilenliste& z, const std::string& zeile) {
    return std::find(z.begin(), z.end(), zeile) != z.end();
  }
  static bool HatAnfang(const Zeilenliste& z, const std::string& anfang) {
    return std::any_of(z.begin(), z.end(), [&](const std::string& l) { return l.starts_with(anfang); });
  }
};

// Compares the entire printout, so order, blank lines and spacing are fixed as well as the
// amounts. The rent value of 171.000 exceeds the minimum value of 60.000 from the land, so section
// 3 starts from the rent value.
TEST_F(BBW20WohnteilReportTest, AnObjectBlockPrintsTheValuationsFiguresRowByRow) {
  ORMIKBBW20* hof = Hof();
  ORMIKBBW20b& o = hof->m_objWohnteil;
  Teil(o, 0, 1000, 10);
  // These three answers together bring the surcharge: 20 % of 142.500 is 28.500, which gives the
  // 171.000. If one of them is left open, the rows of the surcharge are missing.
  o.m_BaulicheVerbindung[0] = Nein;
  o.m_Wohnzwecke[0] = Ja;
  o.m_MehrAls2Wohnungen[0] = Nein;
  Zeilenliste zeilen = DruckeZeilen(hof);
  // 12 × 1000 × 12.5; 10 years 5 %; the surcharge of 20 %; the land 5 × 150 m² at 100 € less 20 %; less 15 %.
  Zeilenliste erwartet = {"Land- und forstwirtschaftlicher Grundbesitzwert - Wert des Wohnteils",
                          "88212 Ravensburg, Feldweg 3",
                          "Bewertungsverfahren: Ertragswertverfahren (§ 146 BewG)",
                          "1. Ermittlung des Ertragswerts",
                          "Vereinbarte Nettokaltmiete / übliche Miete  12.000",
                          "* Vervielfältiger  12,5",
                          "Ausgangswert  150.000",
                          "- Alterswertminderung",
                          "  Bezugsfertigkeit des Gebäudes: 1998",
                          "  0,5% jährlich ab Bezugsfertigkeit, maximal 25 %",
                          "  0,5% * 10 = 5,0 %  7.500",
                          "gekürzter Ausgangswert  142.500",
                          "+ Zuschlag für EFH und ZFH",
                          " 20 % des gekürzten Ausgangswerts  28.500",
                          "Ertragswert  171.000",
                          "2. Ermittlung des Mindestwerts (§ 146 (6) BewG)",
                          "Ermittlung des Grundstückswerts ohne Wertkorrekturen",
                          "Grundstücksfläche in qm  1.000",
                          "maximal das Fünffache der bebauten Fläche  750",
                          "* Bodenrichtwert  100,00",
                          "Wert des Grund und Bodens vor Abschlag  75.000",
                          "- 20 % Abschlag  15.000",
                          "Wert des Grund und Bodens  60.000",
                          "3. Ermittlung des Werts des Wohnteils",
                          "Ausgangswert / Summe der Ausgangswerte  171.000",
                          "- 15% Abschlag wegen räumlicher Verbindung zur Hofstelle  25.650",
                          "Wert des Wohnteils  145.350",
                          " ",
                          "Summe gekürzte Ausgangswerte  145.350",
                          " ",
                          "Anteile am Grundbesitzwert",
                          "Bruchteil  0/0",
                          "Betrag  145.350"};
  EXPECT_EQ(zeilen, erwartet);
  // The figures are the record's.
  EXPECT_DOUBLE_EQ(o.m_Wert[0], 145350);
  // With no Einlageblatt, the total of the return is the value of its own Grundstück alone.
  EXPECT_DOUBLE_EQ(hof->m_WertWohnteil, 145350);
}

// The kind of property picks the method line and the first section, while the part picks the
// title. Part 5 shows that a number other than 0 and 1 prints as Betriebswohnungen, and kind 0
// shows a return that goes straight from the address to the closing share.
TEST_F(BBW20WohnteilReportTest, TheKindOfPropertyChoosesThePathAndThePartTheTitles) {
  struct Fall {
    uint32_t bebauung;
    int teil;
    const char* titel;
    const char* methode;  // empty: no method line
    const char* erster;   // the first line of the valuation part; empty: none
  } faelle[] = {
      {Bebauung::Bebaut, 0, " - Wert des Wohnteils", "Ertragswertverfahren (§ 146 BewG)",
       "1. Ermittlung des Ertragswerts"},
      {Bebauung::Bebaut, 1, " - Wert der Betriebswohnung(en)", "Ertragswertverfahren (§ 146 BewG)",
       "1. Ermittlung des Ertragswerts"},
      {Bebauung::Bebaut, 5, " - Wert der Betriebswohnung(en)", "Ertragswertverfahren (§ 146 BewG)",
       "1. Ermittlung des Ertragswerts"},
      {Bebauung::InBebauung, 0, " - Wert des Wohnteils", "Grundstück im Zustand der Bebauung", "Bodenwert"},
      {Bebauung::Anderes, 1, " - Wert der Betriebswohnung(en)",
       "Sonderfall Erbbaurecht (§ 146 BewG i.V. m. § 148 BewG)", "1. Ermittlung des Ertragswerts"},
      {0, 0, " - Wert des Wohnteils", "", ""},
  };
  for (const Fall& f : faelle) {
    ORMIKBBW20* hof = Hof(f.bebauung);
    hof->m_objWohnteil.m_Belegt = 1;
    // Set for every row of the table, although it shows only where the kind of property is
    // Anderes. The rows with Bebaut still expect the Ertragswertverfahren, so the special case
    // must not leak into the ordinary path.
    hof->m_objWohnteil.m_Sonderfall = Sonderfall::Erbbaurecht;
    for (int teil = 0; teil < 2; ++teil) Teil(hof->m_objWohnteil, teil, 500, 3);
    Zeilenliste z = DruckeZeilen(hof, f.teil);
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z[0], std::string("Land- und forstwirtschaftlicher Grundbesitzwert") + f.titel) << f.teil;
    // Both sides are truth values: the third line must be the method line exactly when the table
    // names a method. The next check covers the rest of the printout, so that a method line cannot
    // turn up further down.
    EXPECT_EQ(z[2] == std::string("Bewertungsverfahren: ") + f.methode, *f.methode != 0) << z[2];
    EXPECT_EQ(HatAnfang(z, "Bewertungsverfahren"), *f.methode != 0) << f.bebauung;
    if (*f.erster) EXPECT_EQ(z[3].substr(0, std::string(f.erster).size()), f.erster) << f.bebauung;
    else EXPECT_EQ(Zeilenliste(z.begin() + 2, z.begin() + 4), (Zeilenliste{" ", "Anteile am Grundbesitzwert"}));
    if (f.bebauung == Bebauung::Bebaut) {
      // The closing row of section 3 reads "Wert des Wohnteils" for both parts.
      EXPECT_TRUE(Hat(z, f.teil == 0 ? "3. Ermittlung des Werts des Wohnteils"
                                     : "3. Ermittlung des Werts der Betriebswohnungen"));
      EXPECT_TRUE(HatAnfang(z, "Wert des Wohnteils  "));
      // Bound as a reference and not copied, because the records keep their marks for a field by
      // its address, as IsNichtBekannt(&...) further down shows, and L receives the record
      // together with the field.
      const double& wert = f.teil == 0 ? hof->m_WertWohnteil : hof->m_WertBetriebswohnungen;
      EXPECT_TRUE(Hat(z, L("Summe gekürzte Ausgangswerte", *hof, wert)));
    }
  }
}

// The two dates are the last day under the old wording and the first under the new one. The rent
// of 500 gives 6.000 a year and the factor stays at 12,5 on both, so the label is what changes.
TEST_F(BBW20WohnteilReportTest, TheStichtagChoosesTheRentTextAndWithoutOneNothingIsValued) {
  struct Fall {
    PtDate stichtag;
    const char* miete;
  } faelle[] = {
      {{2006, 12, 31}, "Durchschnittliche Jahresmiete  6.000"},
      {{2007, 1, 1}, "Vereinbarte Nettokaltmiete / übliche Miete  6.000"},
  };
  for (const Fall& f : faelle) {
    Stamm().m_Stichtag = f.stichtag;
    ORMIKBBW20* hof = Hof();
    Teil(hof->m_objWohnteil, 0, 500, 3);
    Zeilenliste z = DruckeZeilen(hof);
    EXPECT_TRUE(Hat(z, f.miete)) << f.stichtag.ToString();
    EXPECT_TRUE(Hat(z, "* Vervielfältiger  12,5"));
  }
  // From here on the case has no Stichtag at all. Teil then falls back on its fixed date, so the
  // return is filled in and the empty printout can come only from the missing Stichtag.
  Stamm().m_Stichtag = PtDate();
  ORMIKBBW20* hof = Hof();
  Teil(hof->m_objWohnteil, 0, 500, 3);
  Zeilenliste z = DruckeZeilen(hof);
  // The message is too long for one line and wraps, so the two lines are joined with the space
  // that the break took away.
  EXPECT_EQ(z.at(2) + " " + z.at(3), "Bewertungsverfahren: nicht bekannt: Der Fall hat keinen Stichtag, und ohne "
                                     "Stichtag gilt kein Recht, nach dem bewertet würde.");
  EXPECT_FALSE(HatAnfang(z, "1. Ermittlung"));
  // The closing amount must say that it is not known. A printed 0 would read like a valuation that
  // came to nothing.
  EXPECT_TRUE(Hat(z, "Betrag  nicht bekannt"));
}

// A rent of 40 gives 40 * 12 * 12,5 = 6.000, so one year takes off 30 and fifty years 1.500. At 51
// years the rate would be 25,5 % but is held at 25 %. Since 0,5% * 51 would not match the capped
// rate, the row then shows the rate without the product, as it does for 0 years.
TEST_F(BBW20WohnteilReportTest, TheAgeRowNamesItsYearsFromOneToFifty) {
  struct Fall {
    int jahre;
    const char* text;
  } faelle[] = {
      {0, "0,0 %  0"},
      {1, "  0,5% * 1 = 0,5 %  30"},
      {50, "  0,5% * 50 = 25,0 %  1.500"},
      {51, "25,0 %  1.500"},
  };
  for (const Fall& f : faelle) {
    ORMIKBBW20* hof = Hof();
    Teil(hof->m_objWohnteil, 0, 40, f.jahre);
    Zeilenliste z = DruckeZeilen(hof);
    EXPECT_TRUE(Hat(z, f.text)) << f.jahre;
  }
}

// Just one combination earns the surcharge. The other rows change a single answer each, to 0 or to
// the opposite, so every condition is shown to be needed by itself.
TEST_F(BBW20WohnteilReportTest, TheSurchargeOnlyForLivingWithAtMostTwoDwellingsNotBuiltOn) {
  struct Fall {
    uint32_t baulich, wohnzwecke, mehrAls2;
    bool zuschlag;
  } faelle[] = {
      {Nein, Ja, Nein, true}, {0, Ja, Nein, false}, {Nein, 0, Nein, false},
      {Nein, Ja, 0, false},   {Ja, Ja, Nein, false}, {Nein, Ja, Ja, false},
  };
  for (const Fall& f : faelle) {
    ORMIKBBW20* hof = Hof();
    ORMIKBBW20b& o = hof->m_objWohnteil;
    Teil(o, 0, 1000, 10);
    o.m_BaulicheVerbindung[0] = f.baulich;
    o.m_Wohnzwecke[0] = f.wohnzwecke;
    o.m_MehrAls2Wohnungen[0] = f.mehrAls2;
    Zeilenliste z = DruckeZeilen(hof);
    EXPECT_EQ(Hat(z, "+ Zuschlag für EFH und ZFH"), f.zuschlag) << f.baulich << f.wohnzwecke << f.mehrAls2;
    EXPECT_EQ(Hat(z, " 20 % des gekürzten Ausgangswerts  28.500"), f.zuschlag);
    // 171.000 contains the surcharge of 28.500. Without it the rent value cannot get beyond the
    // reduced 142.500, so this line must be missing then.
    EXPECT_EQ(Hat(z, "Ertragswert  171.000"), f.zuschlag);
  }
}

// The low rent of 100 gives 15.000, less 5 % for ten years 14.250. That lies below the land values
// of 60.000 and 80.000, so the land decides here. Correction 4 prints the title of the section and
// no row below it.
TEST_F(BBW20WohnteilReportTest, TheLandValueByItsCorrectionAndTheTieToTheHofstelle) {
  struct Fall {
    uint32_t korrektur, verbindung;
    Zeilenliste zeilen;  // from the section's title to "3. ..."
  } faelle[] = {
      {0, Ja, {"Ermittlung des Grundstückswerts ohne Wertkorrekturen", "Grundstücksfläche in qm  1.000",
               "maximal das Fünffache der bebauten Fläche  750", "* Bodenrichtwert  100,00",
               "Wert des Grund und Bodens vor Abschlag  75.000", "- 20 % Abschlag  15.000",
               "Wert des Grund und Bodens  60.000"}},
      {0, Nein, {"Ermittlung des Grundstückswerts ohne Wertkorrekturen", "Grundstücksfläche in qm  1.000",
                 "* Bodenrichtwert  100,00", "Wert des Grund und Bodens vor Abschlag  100.000",
                 "- 20 % Abschlag  20.000", "Wert des Grund und Bodens  80.000"}},
      {1, Nein, {"Ermittlung des Grundstückswerts bei abweichender GFZ", "Grundstücksfläche in qm  1.000",
                 "/ Umrechnungskoeffizient des Richtwertgrundstück  0,80",
                 "* Umrechnungskoeffizient des zu bewertenden Grundstücks  0,80", "* Bodenrichtwert  100,00",
                 "Wert des Grund und Bodens vor Abschlag  100.000", "- 20 % Abschlag  20.000",
                 "Wert des Grund und Bodens  80.000"}},
      {2, Nein, {"Ermittlung des Grundstückswerts bei abweichender Grundstücksgröße",
                 "Grundstücksfläche in qm  1.000",
                 "/ Umrechnungskoeffizient des Richtwertgrundstücks  1,00", "* Bodenrichtwert  100,00",
                 "Wert des Grund und Bodens vor Abschlag  100.000", "- 20 % Abschlag  20.000",
                 "Wert des Grund und Bodens  80.000"}},
      {4, Nein, {}},
  };
  for (const Fall& f : faelle) {
    ORMIKBBW20* hof = Hof();
    ORMIKBBW20b& o = hof->m_objWohnteil;
    Teil(o, 0, 100, 10, f.verbindung);
    o.m_Wertkorrektur[0] = f.korrektur;
    // The coefficients as the person entered them (none derive from a GFZ).
    o.m_UmrechnungskoeffizientVorhanden[0] = 1;
    // Equal coefficients cancel out: 1.000 / 0,8 * 0,8 is 1.000 again. The corrected land value
    // stays at 100.000 before the deduction, and the case tests which rows appear rather than a
    // new amount.
    o.m_UmrechnungskoeffizientRichtwert[0] = o.m_UmrechnungskoeffizientBewertung[0] = 0.8;
    o.m_KorrekturGroesse[0] = 1;
    Zeilenliste z = DruckeZeilen(hof);
    Zeilenliste abschnitt =
        Ab(z, "2. Ermittlung des Mindestwerts (§ 146 (6) BewG)", "3. Ermittlung des Werts des Wohnteils");
    // An empty section would put begin() + 1 in the next check past the end, so the test stops
    // here if the title was not found.
    ASSERT_FALSE(abschnitt.empty()) << f.korrektur;
    EXPECT_EQ(Zeilenliste(abschnitt.begin() + 1, abschnitt.end()), f.zeilen) << f.korrektur;
    // Without the tie section 3 has its first row only.
    Zeilenliste drei = Ab(z, "3. Ermittlung des Werts des Wohnteils", " ");
    // Four lines are the title, the starting value, the deduction of 15 % and the result. Two are
    // the title and the starting value.
    EXPECT_EQ(drei.size(), f.verbindung == Ja ? 4u : 2u) << f.korrektur;
    EXPECT_EQ(drei.at(1), L("Ausgangswert / Summe der Ausgangswerte", o, o.m_WertVorAbschlag[0]));
  }
}

// The first sheet is empty and disappears, yet the second still prints as Nr.2 and not as Nr.1.
// Two rent sections remain, one for the own Grundstück and one for that sheet.
TEST_F(BBW20WohnteilReportTest, SheetsWithoutAmountsAreLeftOutAndInBebauungPrintsEverySheet) {
  ORMIKBBW20* hof = Hof();
  Teil(hof->m_objWohnteil, 0, 500, 3);
  Blatt(hof);  // nothing to value
  Teil(Blatt(hof), 0, 700, 5);
  Zeilenliste z = DruckeZeilen(hof);
  EXPECT_FALSE(Hat(z, "Einlageblatt Nr.1"));
  EXPECT_EQ(std::count(z.begin(), z.end(), "Einlageblatt Nr.2"), 1);
  EXPECT_EQ(std::count(z.begin(), z.end(), "1. Ermittlung des Ertragswerts"), 2);
  EXPECT_TRUE(Hat(z, L("Summe gekürzte Ausgangswerte", *hof, hof->m_WertWohnteil)));

  // Im Zustand der Bebauung every sheet prints, the own Grundstück only when it is in use; no titles.
  for (uint32_t belegt : {0u, 1u}) {
    ORMIKBBW20* bau = Hof(Bebauung::InBebauung);
    bau->m_objWohnteil.m_Belegt = belegt;
    Teil(bau->m_objWohnteil, 0, 500, 0);
    ORMIKBBW20b& b = Blatt(bau);
    Teil(b, 0, 700, 0);
    b.m_InBebauung = 1;
    // 30.000 spent out of 120.000 in total is a degree of completion of 25 %, the figure expected
    // below.
    b.m_InBebauungBetrag1[0] = 30000;
    b.m_InBebauungBetrag2[0] = 120000;
    // A sheet with nothing typed in. Unlike in the ordinary valuation above, it must still print
    // its Bodenwert row.
    Blatt(bau);
    Zeilenliste zb = DruckeZeilen(bau);
    // The own Grundstück has the same land as sheet `b`, and the rent does not enter into the
    // Bodenwert. Both therefore print an identical line, which appears once or, with the own
    // Grundstück in use, twice. The next count adds the row of the empty sheet.
    EXPECT_EQ(std::count(zb.begin(), zb.end(), L("Bodenwert", b, b.m_Bodenwert[0])), 1 + belegt);
    EXPECT_EQ(std::count_if(zb.begin(), zb.end(), [](const std::string& l) { return l.starts_with("Bodenwert  "); }),
              2 + belegt);
    EXPECT_TRUE(Hat(zb, L("* 0.8 * Fertigstellungsgrad in % / 100 ", b, b.m_Fertigstellungsgrad[0])));
    // The label itself ends with a space, and the usual two before the figure follow it, hence
    // three spaces here.
    EXPECT_TRUE(Hat(zb, "* 0.8 * Fertigstellungsgrad in % / 100   25"));
    EXPECT_TRUE(Hat(zb, L("Anzusetzender Wert", b, b.m_AnzusetzenderWert[0])));
    EXPECT_FALSE(HatAnfang(zb, "Einlageblatt"));
  }
}

// A third of 6.000 is 2.000, and a fraction of 0/0 leaves the amount whole. The self-determined
// 250.000 is printed in a block of its own but does not enter the share: half is 3.000, taken from
// the calculated 6.000.
TEST_F(BBW20WohnteilReportTest, TheShareAndASelfDeterminedValueCloseThePrintout) {
  struct Fall {
    int32_t zaehler, nenner;
    double manuell;
    Zeilenliste schluss;
  } faelle[] = {
      {1, 3, 0, {" ", "Anteile am Grundbesitzwert", "Bruchteil  1/3", "Betrag  2.000"}},
      {0, 0, 0, {" ", "Anteile am Grundbesitzwert", "Bruchteil  0/0", "Betrag  6.000"}},
      {1, 2, 250000,
       {"Selbstermittelter Grundbesitzwert", "Grundbesitzwert  250.000", " ", "Anteile am Grundbesitzwert",
        "Bruchteil  1/2", "Betrag  3.000"}},
  };
  for (const Fall& f : faelle) {
    ORMIKBBW20* hof = Hof();
    // 6000 with no age and land worth less: 40 × 12 × 12.5.
    Teil(hof->m_objWohnteil, 0, 40, 0, Nein);
    // At 1 € per m² the land is worth 1.000, less 20 % 800, so it stays below the rent value.
    // Together with the missing tie, which would cost 15 %, this keeps the value at exactly 6.000.
    hof->m_objWohnteil.m_Bodenrichtwert[0] = 1;
    hof->m_AnteilZaehler = f.zaehler;
    hof->m_AnteilNenner = f.nenner;
    hof->m_GrundbesitzwertManuell = f.manuell;
    Zeilenliste z = DruckeZeilen(hof);
    // Takes as many lines from the end as the case expects, so the blocks must be the last thing
    // printed and nothing may follow them.
    Zeilenliste schluss(z.end() - static_cast<long>(f.schluss.size()), z.end());
    EXPECT_EQ(schluss, f.schluss) << f.zaehler << "/" << f.nenner;
    // The calculated value stays in the record even when a self-determined one was typed in.
    EXPECT_DOUBLE_EQ(hof->m_ErbbaurechtGrundbesitzwert[0], 6000);
  }
}

// Neither an address nor a closing share is printed without a record. The last check reads the
// text of the whole job, because the lines are expected to hold the title alone and this wording
// has to come from elsewhere on the page.
TEST_F(BBW20WohnteilReportTest, ANullRecordPrintsTheTitleOnly) {
  const DruckAuftrag& a = Drucke(nullptr);
  ASSERT_TRUE(a.ok) << a.text;
  EXPECT_EQ(Zeilen(a), (Zeilenliste{"Land- und forstwirtschaftlicher Grundbesitzwert - Wert des Wohnteils"}));
  EXPECT_NE(a.text.find("Erbschaft- und Schenkungsteuer"), std::string::npos);
}

TEST_F(BBW20WohnteilReportTest, AValueNotKnownPrintsNichtBekannt) {
  // Im Zustand der Bebauung without total costs the degree of completion is not known, and so is what rests on it.
  ORMIKBBW20* hof = Hof(Bebauung::InBebauung);
  ORMIKBBW20b& o = hof->m_objWohnteil;
  o.m_Belegt = 1;
  Teil(o, 0, 500, 0);
  o.m_InBebauung = 1;
  // Only the first amount is typed in. The second, which the degree of completion divides by,
  // stays empty.
  o.m_InBebauungBetrag1[0] = 30000;
  Zeilenliste z = DruckeZeilen(hof);
  // Checked first on the record, so that a wrong line below points to the printing and not to the
  // valuation. The unknown degree carries on into the closing amount, which has no number either.
  ASSERT_TRUE(o.IsNichtBekannt(&o.m_Fertigstellungsgrad[0]));
  EXPECT_TRUE(Hat(z, "* 0.8 * Fertigstellungsgrad in % / 100   nicht bekannt"));
  EXPECT_TRUE(Hat(z, "Betrag  nicht bekannt"));
}

// The special cases of the return's own Grundstück: their heading and sections before and from 2007.
class BBW20WohnteilErbbaurechtTest : public BBW20WohnteilReportTest {
 protected:
  // The method has the same name as the list of codes. In front of "::" the language considers
  // only namespaces and types, so Sonderfall::Erbbaurecht still means the code. The defaults
  // describe a right with 37 years left and no claim to compensation.
  ORMIKBBW20* Sonderfall(uint32_t fall, int restlaufzeit = 37, uint32_t entschaedigung = Nein, double anteil = 0) {
    ORMIKBBW20* hof = Hof(Bebauung::Anderes);
    hof->m_objWohnteil.m_Sonderfall = fall;
    Teil(hof->m_objWohnteil, 0, 1000, 10);
    hof->m_objWohnteil.m_Erbbauzins = 1000;
    ORMIKErbbaurecht& e = hof->m_objErbbaurecht;
    // The right ends the day before the Stichtag's date that many years on: that many full years remain.
    const PtDate& s = Stamm().m_Stichtag;
    e.m_Ende = PtDate(static_cast<uint16_t>(s.year + restlaufzeit), s.month, static_cast<uint8_t>(s.day - 1));
    e.m_Entschaedigung = entschaedigung;
    e.m_AnteilProzent = anteil;
    return hof;
  }
};

// Each case is printed on the last day of the old rules and the first day of the new ones. The row
// typical of one law must be there and that of the other must be missing. Code 1 has no entry in
// the case table and prints neither a method nor a section.
TEST_F(BBW20WohnteilErbbaurechtTest, TheCaseTableChoosesHeadingAndSectionsByTheLawOfTheStichtag) {
  struct Fall {
    uint32_t fall;
    const char* text;  // empty: no valuation part
    const char* bis2006;
    const char* ab2007;
  } faelle[] = {
      {Sonderfall::Erbbaurecht, "Sonderfall Erbbaurecht (§ 146 BewG i.V. m. § 148 BewG)",
       "Grundbesitzwert, gerundet", "80 % davon auf das Erbbaurecht entfallend"},
      {Sonderfall::ErbbaurechtBelastet,
       "Sonderfall Mit Erbbaurecht belastetes Grundstück (§ 146 BewG i.V. m. § 148 BewG)", "Jährlicher Erbbauzins",
       "Ertragswert / Summe der gekürzten Ausgangswerte"},
      {Sonderfall::FremderGrund,
       "Sonderfall Gebäude auf fremdem Grund und Boden (§ 146 BewG i.V. m. § 148 (2) BewG)",
       "Grundbesitzwert, gerundet", "80 % davon auf das Erbbaurecht entfallend"},
      {Sonderfall::FremdesGebaeude, "Sonderfall Erbbaurecht (§ 146 BewG i.V. m. § 148 BewG)",
       "Jährlicher Erbbauzins", "Ertragswert / Summe der gekürzten Ausgangswerte"},
      {1, "", "", ""},
  };
  for (const PtDate& stichtag : {PtDate(2006, 12, 31), PtDate(2007, 1, 1)}) {
    Stamm().m_Stichtag = stichtag;
    const bool ab2007 = stichtag.year == 2007;
    for (const Fall& f : faelle) {
      Zeilenliste z = DruckeZeilen(Sonderfall(f.fall));
      const std::string was = stichtag.ToString() + " " + std::to_string(f.fall);
      if (!*f.text) {
        EXPECT_FALSE(HatAnfang(z, "Bewertungsverfahren")) << was;
        EXPECT_FALSE(HatAnfang(z, "1. Ermittlung")) << was;
        continue;
      }
      EXPECT_EQ(z.at(2), std::string("Bewertungsverfahren: ") + f.text) << was;
      EXPECT_TRUE(HatAnfang(z, ab2007 ? f.ab2007 : f.bis2006)) << was;
      EXPECT_FALSE(HatAnfang(z, ab2007 ? f.bis2006 : f.ab2007)) << was;
      // Matches the whole line, so the heading used from 2007, which ends in "werts", does not
      // count. The shorter heading is expected before 2007, and there only with the cases that
      // print the yearly Erbbauzins as a row of its own.
      EXPECT_EQ(Hat(z, "Ermittlung des Grundbesitzwert"), !ab2007 && !HatAnfang(z, "80 %") &&
                                                              HatAnfang(z, "Jährlicher")) << was;
    }
  }
}

// Each row is printed from both sides, once as the Erbbaurecht and once as the land burdened by
// it, and the two percentages add up to 100. With a claim to compensation the typed share replaces
// the one from the remaining term; if it is 0, the Erbbaurecht gets the full 100 %.
TEST_F(BBW20WohnteilErbbaurechtTest, TheShareOfTheBuildingValueAsTheValuationTookIt) {
  struct Fall {
    int restlaufzeit;
    uint32_t entschaedigung;
    double anteil;
    const char* erbbaurecht;  // the share row's text on each side
    const char* belastet;
  } faelle[] = {
      {37, Nein, 0, "davon 90 % für 37 Jahre Restlaufzeit des Erbbaurechts",
       "+ 10 % von 80 % des Ertragswerts für 37 Jahre Restlaufzeit des Erbbaurechts"},
      {40, Nein, 0, "davon 100 % für 40 Jahre Restlaufzeit des Erbbaurechts",
       "+ 0 % von 80 % des Ertragswerts für 40 Jahre Restlaufzeit des Erbbaurechts"},
      {0, Nein, 0, "davon 0 % für 0 Jahre Restlaufzeit des Erbbaurechts",
       "+ 100 % von 80 % des Ertragswerts für 0 Jahre Restlaufzeit des Erbbaurechts"},
      // A right already ended: the last row, no term left.
      {-2, Nein, 0, "davon 0 % für 0 Jahre Restlaufzeit des Erbbaurechts",
       "+ 100 % von 80 % des Ertragswerts für 0 Jahre Restlaufzeit des Erbbaurechts"},
      // Unanswered is valued as no claim: its share typed counts nothing.
      {37, 0, 30, "davon 90 % für 37 Jahre Restlaufzeit des Erbbaurechts",
       "+ 10 % von 80 % des Ertragswerts für 37 Jahre Restlaufzeit des Erbbaurechts"},
      {37, Ja, 30, "davon 30 % dem Erbbaurecht zuzurechnender selbst ermittelter Anteil am Gebäudewert ",
       "davon 70 % dem Erbbaurecht zuzurechnender selbst ermittelter Anteil am Gebäudewert "},
      {37, Ja, 12.5, "davon 12.5 % dem Erbbaurecht zuzurechnender selbst ermittelter Anteil am Gebäudewert ",
       "davon 87.5 % dem Erbbaurecht zuzurechnender selbst ermittelter Anteil am Gebäudewert "},
      {37, Ja, 0, "davon 100 % dem Erbbaurecht zuzurechnender selbst ermittelter Anteil am Gebäudewert ",
       "davon 0 % dem Erbbaurecht zuzurechnender selbst ermittelter Anteil am Gebäudewert "},
  };
  for (const Fall& f : faelle) {
    const std::string was = std::to_string(f.restlaufzeit) + " " + std::to_string(f.entschaedigung);
    ORMIKBBW20* recht = Sonderfall(Sonderfall::Erbbaurecht, f.restlaufzeit, f.entschaedigung, f.anteil);
    Zeilenliste z = DruckeZeilen(recht);
    EXPECT_EQ(Ab(z, "Ermittlung des Grundbesitzwerts", kAnteile),
              (Zeilenliste{"Ermittlung des Grundbesitzwerts",
                           L("80 % davon auf das Erbbaurecht entfallend", *recht,
                             recht->m_ErbbaurechtAnteilErtragswert[0]),
                           L(f.erbbaurecht, *recht, recht->m_ErbbaurechtGrundbesitzwert[0]),
                           L("Grundbesitzwert", *recht, recht->m_WertWohnteil), " "}))
        << was;

    ORMIKBBW20* land = Sonderfall(Sonderfall::ErbbaurechtBelastet, f.restlaufzeit, f.entschaedigung, f.anteil);
    Zeilenliste b = DruckeZeilen(land);
    // The same field holds different things on the two sides: for the Erbbaurecht it is the 80 %
    // row, for the burdened land the whole Ertragswert, from which the 20 % and the share of the
    // 80 % are taken.
    const double a = land->m_ErbbaurechtAnteilErtragswert[0];
    const auto& s = land->GetGrundbesitzSchritte().erbbaurecht[0];
    // `anteil` is read only without a claim, where the share follows from the remaining term. At
    // 90 % and an Ertragswert of 100.000 the row shows 10 % of 80.000, that is 8.000. With a claim
    // the row repeats the final value of the land.
    std::string wert = f.entschaedigung == Ja ? StrmFmt(land->m_ErbbaurechtGrundbesitzwert[0]).str()
                                              : StrmFmt((100 - *s.anteil) * a * 0.8 / 100, 1, 0).str();
    EXPECT_EQ(Ab(b, "Ermittlung des Grundbesitzwerts", kAnteile),
              (Zeilenliste{"Ermittlung des Grundbesitzwerts",
                           L("Ertragswert / Summe der gekürzten Ausgangswerte", *land, a), " ",
                           "20 % des Ertragswerts  " + StrmFmt(a * 0.2, 1, 0).str(),
                           std::string(f.belastet) + "  " + wert,
                           L("Grundbesitzwert", *land, land->m_ErbbaurechtGrundbesitzwert[0]), " "}))
        << was;
  }
}

TEST_F(BBW20WohnteilErbbaurechtTest, BeforeTwoThousandSevenTheErbbauzinsCapitalisedWithItsFactor) {
  Stamm().m_Stichtag = {2006, 12, 31};
  ORMIKBBW20* land = Sonderfall(Sonderfall::ErbbaurechtBelastet);
  Zeilenliste belastet = DruckeZeilen(land);
  // 1.000 * 18,6 is already a round amount, so the rounding in the closing row leaves it as it is.
  EXPECT_DOUBLE_EQ(land->m_WertWohnteil, 18600);
  EXPECT_EQ(Ab(belastet, "Ermittlung des Grundbesitzwert", kAnteile),
            (Zeilenliste{"Ermittlung des Grundbesitzwert", "Jährlicher Erbbauzins  1.000", "* Vervielfältiger  18,6",
                         "Ertragswert   18.600", L("Grundbesitzwert, gerundet", *land, land->m_WertWohnteil), " "}));

  // The Erbbaurecht deducts it in the Wohnteil of a Grundstück that has one, else in its Betriebswohnungen; a sheet
  // only as a building on land of others.
  ORMIKBBW20* recht = Sonderfall(Sonderfall::Erbbaurecht);
  // Gives the own Grundstück both parts. Its Erbbauzins must then be deducted in the Wohnteil and
  // not a second time in the Betriebswohnungen.
  Teil(recht->m_objWohnteil, 1, 300, 10);
  ORMIKBBW20b& fremd = Blatt(recht);
  fremd.m_Sonderfall = Sonderfall::FremderGrund;
  fremd.m_Erbbauzins = 500;
  Teil(fremd, 1, 200, 10);
  ORMIKBBW20b& anderes = Blatt(recht);
  // This sheet has an Erbbauzins but no special case, so its 700 must not lead to a deduction. The
  // count of one for the Betriebswohnungen below would be two if it did.
  anderes.m_Erbbauzins = 700;
  Teil(anderes, 1, 200, 10);
  Zeilenliste wohnteil = DruckeZeilen(recht, 0);
  EXPECT_EQ(std::count(wohnteil.begin(), wohnteil.end(), "- Wert des belasteten Grundstücks"), 1);
  EXPECT_TRUE(Hat(wohnteil, "  ( jährlicher Erbbauzins 1.000 * 18.6 )  18.600"));
  Zeilenliste betrieb = DruckeZeilen(recht, 1);
  EXPECT_EQ(std::count(betrieb.begin(), betrieb.end(), "- Wert des belasteten Grundstücks"), 1);
  // 500 * 18,6 = 9.300 comes from the sheet on land of others, which shows that the single
  // deduction is that of the sheet and not the 18.600 of the own Grundstück.
  EXPECT_TRUE(Hat(betrieb, "  ( jährlicher Erbbauzins 500 * 18.6 )  9.300"));
  EXPECT_TRUE(Hat(betrieb, L("Grundbesitzwert, gerundet", *recht, recht->m_WertBetriebswohnungen)));
}

TEST_F(BBW20WohnteilErbbaurechtTest, TheDeductionForTheTieIsRaisedToWholeEuros) {
  // Land of 10285 € less 20 % is worth 8228 € and more than the rent's value; 15 % of it is 1234.20.
  ORMIKBBW20* recht = Sonderfall(Sonderfall::Erbbaurecht);
  ORMIKBBW20b& o = recht->m_objWohnteil;
  Teil(o, 0, 10, 0);
  o.m_Bodenrichtwert[0] = 10285;
  o.m_Grundstuecksflaeche[0] = 1;
  // No built area is given, and the part is tied to the Hofstelle. The expected 8.228 shows that
  // the fivefold limit does not then cut the land down to 0.
  o.m_BebauteFlaeche[0] = 0;
  Zeilenliste z = DruckeZeilen(recht);
  EXPECT_DOUBLE_EQ(o.m_WertVorAbschlag[0], 8228);
  // The deduction of 1.234,20 becomes 1.235, where ordinary rounding would print 1.234. The
  // amounts were chosen so that the two differ.
  EXPECT_TRUE(Hat(z, "- 15% Abschlag wegen räumlicher Verbindung zur Hofstelle  1.235"));
  EXPECT_TRUE(Hat(z, L("Grundbesitzwert", o, o.m_Wert[0])));
}

// The rows of a printout without the headings a page break may repeat above the rows that go on.
Zeilenliste OhneUeberschriften(const Zeilenliste& zeilen) {
  Zeilenliste z;
  for (const std::string& l : zeilen) {
    // Recognises headings by their beginning, so "Ermittlung des Grundbesitzwert" covers the
    // spelling of both laws, and "88212 " is the address that Hof sets. A new heading that a page
    // break repeats has to be added here, or the comparison on small pages would count it as a row
    // printed twice.
    bool ueberschrift = l == " " || l.starts_with("Land- und forstwirtschaftlicher Grundbesitzwert") ||
                        l.starts_with("88212 ") || l.starts_with("Bewertungsverfahren: ") ||
                        l.starts_with("Einlageblatt Nr.") || l.starts_with("1. Ermittlung") ||
                        l.starts_with("2. Ermittlung") || l.starts_with("3. Ermittlung") ||
                        l.starts_with("Ermittlung des Grundstückswerts") ||
                        l.starts_with("Ermittlung des Grundbesitzwert") ||
                        l == "Anteile am Grundbesitzwert" || l == "Selbstermittelter Grundbesitzwert";
    if (!ueberschrift) z.push_back(l);
  }
  return z;
}

// Prints each kind of return once on one long page and then at every height from 9 to 30 lines, so
// that breaks fall at many different places. Apart from headings, the rows must be the same and in
// the same order each time.
TEST_F(BBW20WohnteilErbbaurechtTest, OnSmallPagesEveryRowPrintsOnceAndEverySheetIsGivenBack) {
  struct Fall {
    const char* name;
    PtDate stichtag;
    uint32_t bebauung, sonderfall;
  } faelle[] = {
      {"Ertragswert", {2008, 3, 15}, Bebauung::Bebaut, 0},
      {"im Zustand der Bebauung", {2008, 3, 15}, Bebauung::InBebauung, 0},
      {"Erbbaurecht ab 2007", {2008, 3, 15}, Bebauung::Anderes, Sonderfall::Erbbaurecht},
      {"belastet ab 2007", {2008, 3, 15}, Bebauung::Anderes, Sonderfall::ErbbaurechtBelastet},
      {"Erbbaurecht bis 2006", {2006, 6, 30}, Bebauung::Anderes, Sonderfall::FremderGrund},
      {"belastet bis 2006", {2006, 6, 30}, Bebauung::Anderes, Sonderfall::FremdesGebaeude},
  };
  for (const Fall& f : faelle) {
    Stamm().m_Stichtag = f.stichtag;
    ORMIKBBW20* hof = Sonderfall(f.sonderfall);
    // Sonderfall always builds a return of the kind Anderes, so the kind from the table has to be
    // set afterwards.
    hof->m_Bebauung = f.bebauung;
    hof->m_objWohnteil.m_Belegt = 1;
    // Brings in the block for the self-determined value, so that breaks within the closing part
    // are covered too.
    hof->m_GrundbesitzwertManuell = 99000;
    hof->m_AnteilZaehler = 1;
    hof->m_AnteilNenner = 2;
    for (int i = 0; i < 5; ++i) {
      ORMIKBBW20b& b = Blatt(hof);
      b.m_Sonderfall = f.sonderfall;
      // Rent, age and Erbbauzins differ from sheet to sheet. A row that is lost, doubled or taken
      // from the wrong sheet therefore changes the list.
      b.m_Erbbauzins = 100 * (i + 1);
      b.m_InBebauung = 1;
      b.m_InBebauungBetrag1[0] = 1000;
      b.m_InBebauungBetrag2[0] = 2000;
      b.m_Wohnzwecke[0] = Ja;
      b.m_MehrAls2Wohnungen[0] = b.m_BaulicheVerbindung[0] = Nein;
      // The second sheet gets no part, so there is also a sheet without rent or land between
      // filled ones when a page ends.
      if (i != 1) Teil(b, 0, 100 * (i + 1), i + 2);
    }
    Seitenhoehe(400);
    Zeilenliste ganz = OhneUeberschriften(DruckeZeilen(hof));
    // Guards the comparison below: two nearly empty lists would also be equal.
    ASSERT_GT(ganz.size(), 20u) << f.name;
    for (int hoehe = 9; hoehe <= 30; ++hoehe) {
      Seitenhoehe(hoehe);
      // The counters are shared by all printouts, so they start again here and the two checks
      // below speak for this printout alone.
      MapSet::ResetCounters();
      const DruckAuftrag& a = Drucke(hof);
      const std::string was = std::string(f.name) + ", " + std::to_string(hoehe) + " Zeilen";
      ASSERT_TRUE(a.ok) << was << "\n" << a.text;
      // Without a second page there would have been no break, and the comparison would prove
      // nothing for this height.
      EXPECT_GT(a.seiten.size(), 1u) << was;
      EXPECT_EQ(OhneUeberschriften(Zeilen(a)), ganz) << was;
      EXPECT_EQ(MapSet::AllOutstandingGets(), 0) << was;
      // Counted apart from the gets still open: one check finds a sheet not given back, the other
      // one given back without having been fetched.
      EXPECT_EQ(MapSet::UngetsWithoutGet(), 0) << was;
      // The state belongs to the report class and outlives the single printout. It must be back at
      // step 0, or the next printout would begin in the middle.
      EXPECT_EQ(CTORMIKBBW20WohnteilReport::GetZustand().nSchritt, 0) << was;
    }
  }
}
}  // namespace
