// The calculation printout from 2009 as the print driver prints it: properties typed in as the forms store them,
// valued by their own calculation at the case's Stichtag of 2010; the printout shows the record's figures.
#include <gtest/gtest.h>

#include <regex>

#include "host/DruckLayouts.h"
#include "kvutil/CTBetrag.h"
#include "frame/grundbesitz/Gebaeudearten2009.h"
#include "records/ORMIKAussenAnlagen.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKErwerber.h"
#include "reports/CTORMIKBBW2Berechnung2009Report.h"
#include "reports/tests/BerechnungTestFall.h"

namespace {

using Zeilenliste = std::vector<std::string>;

// Builds a property record the way a form would fill it, prints it through the test driver's 2009
// calculation report and compares the printed lines with figures from the record or worked out by
// hand. The builder helpers attach parcels, buildings, rents, a Feststellung and acquirers to one
// ORMIKBBW2. DruckeBerechnet then runs the valuation before printing, while tests that type in
// stored results call Drucke2009 alone so that those results reach the printout unchanged. Inputs
// and the case's Stichtag have to be set before that call, since the valuation writes its results
// into the record the report reads.
class Berechnung2009ReportTest : public BerechnungTestFall {
 protected:
  // The page is declared 400 high, tall enough that the long record of the page-break test still
  // prints on one page. That test redeclares the same layout with smaller heights, so the height
  // is set again here before the next test prints.
  void SetUp() override {
    BerechnungTestFall::SetUp();
    DruckLayouts::DeclareBBW2Berechnung(DruckLayouts::BBW2Berechnung, 400);
  }

  // A Mietwohngrundstück on 500 m² at 200 EUR/m², its building ready in 1980.
  ORMIKBBW2* Mietshaus(uint32_t verfahren = Bewertungsverfahren::Ertragswert) {
    ORMIKBBW2* b = Grundstueck(Bebauung::Bebaut, verfahren);
    // The kind of property is held apart from the kind of its buildings. The Sachwert test with
    // garages overwrites it with 1, and the acquirer test sets it to 0 to make the value unknown.
    b->m_Grundstuecksart = 2;
    // 500 × 200 gives the land value of 100 000 on which most expected figures rest, such as the
    // Bodenwertverzinsung of 5 % = 5 000. Changing either number shifts literals throughout the
    // tests.
    Flurstueck(b, 500, 200);
    return b;
  }

  // The date decides the building's age and so its remaining life. Tests with two buildings pass a
  // later date for the second one, so that the remaining lives differ and have to be weighted.
  ORMIKGebaeude* Wohnhaus(ORMIKBBW2* b, PtDate bezugsfertig = {1980, 1, 1}) {
    ORMIKGebaeude* g = Gebaeude(b, bezugsfertig);
    g->m_Gebaeudeart = 2;  // Mietwohngrundstück, as the building-class dialog leaves it
    return g;
  }

  // Prints the record as it stands, without valuing it, and accepts a null record. The page-break
  // test still reads the job returned first after many further prints, so the driver has to keep
  // earlier jobs valid behind this reference.
  const DruckAuftrag& Drucke2009(ORMIKBBW2* b) {
    return m_treiber.Drucke<CTORMIKBBW2Berechnung2009Report>(DruckLayouts::BBW2Berechnung, m_info, &Stamm(), b);
  }

  // Values first and prints second, because the report shows the results the valuation left in the
  // record. A failed print is reported with the driver's text but does not stop the test; the
  // comparisons then run on whatever lines there are. The lines are returned by value and do not
  // depend on the job.
  Zeilenliste DruckeBerechnet(ORMIKBBW2* b) {
    Berechne(b);
    const DruckAuftrag& a = Drucke2009(b);
    EXPECT_TRUE(a.ok) << a.text;
    return Zeilen(a);
  }

  // The numbered section titles, in order.
  static Zeilenliste Titel(const Zeilenliste& zeilen) {
    Zeilenliste titel;
    // The whole line has to match, with a blank straight after the first dot. "2. Gebäudesachwert"
    // therefore counts as a title, while the subsection "2.1 ..." does not.
    static const std::regex nummer("[0-9]+\\. .*");
    for (const std::string& z : zeilen)
      if (std::regex_match(z, nummer)) titel.push_back(z);
    return titel;
  }

  // The sums ("Summenzeile") in the order they were placed.
  static Zeilenliste Summen(const DruckAuftrag& a) {
    Zeilenliste summen;
    // Reads the placed objects page by page instead of the text lines, so a sum is recognised by
    // its layout path and not by its wording. Label and amount are joined by two blanks, as in the
    // printed rows.
    for (const RepSeite& s : a.transkript.seiten)
      for (const RepPlatzierung& p : s.objekte)
        if (p.pfad.ends_with("/Summenzeile")) summen.push_back(p.Text("Summentext") + "  " + p.Text("Summe"));
    return summen;
  }

  // `teil` in this order within `ganz`.
  static bool IstTeilfolge(const Zeilenliste& teil, const Zeilenliste& ganz) {
    // The search position only moves forward, which is what checks the order: {A, C} is found in
    // {A, B, C}, {C, A} is not. Other lines may lie between the matches, and an empty `teil` is
    // found in any list.
    auto it = ganz.begin();
    for (const std::string& z : teil) {
      it = std::find(it, ganz.end(), z);
      if (it == ganz.end()) return false;
      // Steps past the match, so a line that occurs twice in `teil` needs two occurrences in
      // `ganz`.
      ++it;
    }
    return true;
  }

  // Returns the first method line, or an empty string if none was printed. The case table relies
  // on the empty result for combinations that expect no method line.
  static std::string Methode(const Zeilenliste& zeilen) {
    for (const std::string& z : zeilen)
      if (z.starts_with("Bewertungsverfahren: ")) return z;
    return "";
  }

  static Zeilenliste Ab(const Zeilenliste& zeilen, const std::string& erste, size_t anzahl) {
    auto it = std::find(zeilen.begin(), zeilen.end(), erste);
    if (it == zeilen.end()) return {};
    return Zeilenliste(it, it + static_cast<long>(std::min<size_t>(anzahl, zeilen.end() - it)));
  }

  // Formats a figure with the report's own function, so a test that uses it checks which field is
  // printed and leaves the number format to the literal expectations. The field is passed by
  // reference together with its record because records look up an unknown value by the address of
  // the field, as in IsNichtBekannt(&b->m_Grundbesitzwert); a local copy would lose that link.
  static std::string B(const MapBase& r, const double& feld, int stellen = 0) {
    return CTORMIKReport::WertOderNichtBekannt(r, feld, stellen).GetString();
  }

  // Creates the Feststellung in the case's base and links it to the property. The report reaches
  // the acquirers, the transferred share and the declared file number through this link, and a
  // second call would replace it.
  ORMIKBBW1* Feststellung(ORMIKBBW2* b) {
    auto* f = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
    b->m_objBBW1 = f;
    return f;
  }

  // Appends to the Feststellung's set, and the printout is expected to list acquirers in that
  // order. The percentage applies to the property's share, not to its full value: 50 % of a share
  // of 50 000 prints 25.000.
  ORMIKErwerber* Erwerber(ORMIKBBW1* f, const char* name, const char* vorname, double prozent) {
    auto* e = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
    e->m_Name = name;
    e->m_Vorname = vorname;
    e->m_AnteilProzent = prozent;
    f->m_setErwerber.Append(e);
    return e;
  }
};

}  // namespace

// Rents of 1 000, 800 and a usual 600 in place of the agreed 300: 2 400 a month, 28 800 a year. The Anlage 23 rate
// of a Mietwohngrundstück, the Bodenwertverzinsung at 5 %, the Vervielfältiger of 50 remaining years.
TEST_F(Berechnung2009ReportTest, ErtragswertPrintsEveryStepOfTheRecord) {
  ORMIKBBW2* b = Mietshaus();
  ORMIKGebaeude* g = Wohnhaus(b);
  Miete(g, "1", 1000, 1000);
  Miete(g, "2", 800, 800);
  // The third argument is the usual rent and the fourth the agreed one. 300 is half of 600 and too
  // far below it to count, so the usual 600 enters the sum and the row names it as "Übliche
  // Miete".
  Miete(g, "3", 600, 300);
  Zeilenliste zeilen = DruckeBerechnet(b);

  // (1 000 + 800 + 600) × 12 = 28 800. This and the next check stop the test early if the basis is
  // wrong, before the long comparison reports a flood of consequential differences.
  ASSERT_DOUBLE_EQ(b->m_Jahresrohertrag, 28800);
  ASSERT_FALSE(b->IsNichtBekannt(&b->m_Grundbesitzwert));
  // Works out the expected result independently of the record's final field: land plus building
  // value, but at least the land alone. It is compared after rounding down at the end of the test.
  double anzusetzen = std::max(b->m_Bodenwert + b->m_Ergebnis3, b->m_Bodenwert);
  // Compares the complete printout, so an extra, missing or moved row fails as well. Figures that
  // follow directly from the inputs are literals, the others are read from the record. The
  // deduction has no field of its own here and is taken as the difference of m_Ergebnis1 and
  // m_Ergebnis2. No share was entered, so the fraction prints as 0/0 and the amount is the full
  // value.
  EXPECT_EQ(zeilen, (Zeilenliste{
                        "Grundbesitzbewertung für das Grundstück",
                        "70173 Stuttgart, Königstraße 5",
                        "Bewertungsverfahren: Ertragswertverfahren (§ 182 Abs. 3 BewG)",
                        "1. Ermittlung des Gebäudeertragswerts",
                        "Vereinbarte Nettokaltmiete Lageplan Nr. 1  1.000",
                        "Vereinbarte Nettokaltmiete Lageplan Nr. 2  800",
                        "Übliche Miete Lageplan Nr. 3 gem. R B 186.4 Abs. 1 ErbStR  600",
                        "Summe der vereinbarten Nettokaltmieten / üblichen Mieten  2.400",
                        "* Anzahl Monate  12",
                        "Ausgangswert  28.800",
                        " ",
                        "Jahresrohertrag  28.800",
                        "- Bewirtschaftungskosten",
                        "  " + B(*b, b->m_BewirtschaftungskostenProzent) + " % von 28.800 €  " +
                            Betrag(b->m_Ergebnis1 - b->m_Ergebnis2),
                        "Grundstücksreinertrag  " + B(*b, b->m_Ergebnis2),
                        "- Bodenwertverzinsung",
                        "  5,00 % von 100.000 €  5.000",
                        "Gebäudereinertrag  " + B(*b, b->m_GebaeudesachwertAblauf),
                        "Vervielfältiger laut Verordnung bei einem Liegensschaftszins von 5,00 %",
                        "und einer Restlaufzeit von " + std::to_string(b->m_Restnutzungsdauer) + " Jahren  " +
                            B(*b, b->m_Vervielfaeltiger, 2),
                        "Gebäudeertragswert  " + B(*b, b->m_Ergebnis3),
                        "2. Ermittlung des Bodenwerts (§ 184 Abs. 2 BewG)",
                        "Ermittlung des Grundstückswerts ohne Wertkorrekturen",
                        "Grundstücksfläche in qm  500",
                        "* Bodenrichtwert  200,00",
                        "Wert des Grund und Bodens  100.000",
                        "3. Ermittlung des Grundbesitzwerts",
                        "Gesamtbodenwert  100.000",
                        "Gebäudeertragswert  " + B(*b, b->m_Ergebnis3),
                        " ",
                        "Grundbesitzwert, gerundet  " + B(*b, b->m_Grundbesitzwert),
                        "4. Ermittlung des anzusetzenden Werts",
                        "Anzusetzender Wert (höherer Wert von 1. und 2.)  " + B(*b, b->m_Grundbesitzwert),
                        "Grundstückswert, gerundet  " + B(*b, b->m_Grundbesitzwert),
                        "Anteile am Grundstückswert",
                        "Bruchteil  0/0",
                        "Betrag  " + Betrag(b->GetVermoegenswert()),
                        "Aufstellung der Erwerber des Grundbesitzes",
                        "Name, Anteil & Wert",
                    }));
  EXPECT_EQ(b->m_Grundbesitzwert, AbrundenAufEuro(anzusetzen));
}

// Where the Gebäudeertragswert is below nothing the land value is the value, and the anzusetzender Wert says so.
TEST_F(Berechnung2009ReportTest, TheLandValueIsTheFloorOfTheErtragswert) {
  ORMIKBBW2* b = Mietshaus();
  // 50 × 12 = 600 a year. Less the 5 000 of costs entered below, that leaves −4 400, and the
  // Bodenwertverzinsung lowers it further, so the building value turns negative.
  Miete(Wohnhaus(b), "1", 50, 50);
  b->m_Bewirtschaftungskosten = 5000;  // more than the rents
  Zeilenliste zeilen = DruckeBerechnet(b);
  // Without a negative building value the floor would not come into play and the checks below
  // would prove nothing.
  ASSERT_LT(b->m_Ergebnis3, 0.0);
  EXPECT_TRUE(EnthaeltFolge(zeilen, {"- Bewirtschaftungskosten  5.000", "Grundstücksreinertrag  -4.400"}));
  EXPECT_TRUE(EnthaeltFolge(zeilen, {"Anzusetzender Wert (höherer Wert von 1. und 2.)  100.000",
                                     "Grundstückswert, gerundet  100.000"}));
  // The Grundbesitzwert of the land-value section is the floor too, never the sum below it (§ 184 Abs. 3 Satz 2).
  EXPECT_TRUE(EnthaeltFolge(zeilen, {"Gesamtbodenwert  100.000", "Gebäudeertragswert  " + B(*b, b->m_Ergebnis3), " ",
                                     "Grundbesitzwert, gerundet  100.000"}));
}

// Kind by method by special case: the method line and the numbered sections in order.
TEST_F(Berechnung2009ReportTest, TheMethodLineAndTheSectionsFollowKindMethodAndSpecialCase) {
  // One row of the table: the three codes that steer the printout and what they should produce. An
  // empty `methode` means that no method line is printed, and an empty `titel` that there are no
  // numbered sections, as for a developed property without a method or for the kind 4711. For a
  // building on foreign land the section depends on the method as well: Ertragswert has one,
  // Vergleichswert none.
  struct Fall {
    uint32_t bebauung, verfahren, sonderfall;
    std::string methode;
    Zeilenliste titel;
  } faelle[] = {
      {Bebauung::Unbebaut, 0, 0, "Unbebautes Grundstück", {"1. Ermittlung des Grundbesitzwerts"}},
      {Bebauung::Bebaut, Bewertungsverfahren::Vergleichswert, 0, "Vergleichswertverfahren (§ 183 Abs. 1 BewG)",
       {"1. Ermittlung des Vergleichswerts", "2. Ermittlung des Bodenwerts (§ 179 BewG)",
        "3. Ermittlung des Grundbesitzwerts", "4. Ermittlung des anzusetzenden Werts"}},
      {Bebauung::Bebaut, Bewertungsverfahren::Ertragswert, 0, "Ertragswertverfahren (§ 182 Abs. 3 BewG)",
       {"1. Ermittlung des Gebäudeertragswerts", "2. Ermittlung des Bodenwerts (§ 184 Abs. 2 BewG)",
        "3. Ermittlung des Grundbesitzwerts", "4. Ermittlung des anzusetzenden Werts"}},
      {Bebauung::Bebaut, Bewertungsverfahren::Sachwert, 0, "Sachwertverfahren (§ 182 Abs. 4 BewG)",
       {"1. Ermittlung des Bodenwerts (§ 189 Abs. 2 BewG)", "2. Gebäudesachwert (§ 190 Abs. 1 und 2 BewG)",
        "3. Besonders werthaltige Außenanlagen (R B 190.5 ErbStR)", "4. Vorläufiger Sachwert (§ 189 Abs. 3 BewG)",
        "5. Sachwert / Grundbesitzwert (§ 189 Abs. 3 BewG)", "6. Ermittlung des anzusetzenden Werts"}},
      {Bebauung::Bebaut, 0, 0, "", {}},
      {Bebauung::InBebauung, 0, 0, "Grundstück im Zustand der Bebauung", {"1. Ermittlung des Ertragswerts"}},
      {Bebauung::Anderes, Bewertungsverfahren::Vergleichswert, Sonderfall::Erbbaurecht,
       "Sonderfall Erbbaurecht (§ 192 BewG i.V. m. § 193 BewG)",
       {"1. Ermittlung des Vergleichswerts", "2. Ermittlung des Bodenwerts (§ 179 BewG)",
        "3. Ermittlung des Grundbesitzwerts", "4. Ermittlung des anzusetzenden Werts"}},
      {Bebauung::Anderes, Bewertungsverfahren::Ertragswert, Sonderfall::ErbbaurechtBelastet,
       "Sonderfall Mit Erbbaurecht belastetes Grundstück (§ 192 BewG i.V. m. § 194 BewG)", {}},
      {Bebauung::Anderes, Bewertungsverfahren::Ertragswert, Sonderfall::FremderGrund,
       "Sonderfall Gebäude auf fremdem Grund und Boden (§  195 Abs. 2 BewG)", {"1. Ermittlung des Gebäudeertragswerts"}},
      {Bebauung::Anderes, Bewertungsverfahren::Vergleichswert, Sonderfall::FremderGrund,
       "Sonderfall Gebäude auf fremdem Grund und Boden (§  195 Abs. 2 BewG)", {}},
      {Bebauung::Anderes, 0, Sonderfall::FremdesGebaeude,
       "Sonderfall Grund und Boden mit fremdem Gebäude (§  195 Abs. 3 BewG)", {}},
      {Bebauung::Anderes, 0, 0, "", {}},
      {4711, 0, 0, "", {}},
  };
  for (const Fall& f : faelle) {
    // The rows carry no name, so a failure is traced by its codes as kind/method/special case.
    SCOPED_TRACE(std::to_string(f.bebauung) + "/" + std::to_string(f.verfahren) + "/" + std::to_string(f.sonderfall));
    ORMIKBBW2* b = Mietshaus(f.verfahren);
    // Mietshaus has already set the kind to Bebaut, so the row's kind has to be written after that
    // call.
    b->m_Bebauung = f.bebauung;
    b->m_Sonderfall = f.sonderfall;
    // The comparison value, the building and its rent are supplied in each row whether the method
    // uses them or not. Differences in the sections then come from the codes and not from missing
    // inputs.
    b->m_Vergleichswert = 250000;
    Miete(Wohnhaus(b), "1", 1000, 1000);
    Zeilenliste zeilen = DruckeBerechnet(b);
    // An empty expectation is compared with the empty string that Methode returns when it finds
    // nothing, so it also proves that no method line was printed.
    EXPECT_EQ(Methode(zeilen), f.methode.empty() ? "" : "Bewertungsverfahren: " + f.methode);
    EXPECT_EQ(Titel(zeilen), f.titel);
    // Every path closes with the shares and the acquirers.
    EXPECT_TRUE(EnthaeltFolge(zeilen, {"Aufstellung der Erwerber des Grundbesitzes", "Name, Anteil & Wert"}));
  }
}

// The Vergleichswert without a floor (§ 183 BewG): the section shows the typed value with cents, the anzusetzender
// Wert the record's, below the land value of 100 000 too.
TEST_F(Berechnung2009ReportTest, VergleichswertPrintsTheTypedValueAndTheRecordsResult) {
  // The first value has cents, which the section keeps and the result drops: 250 000.50 becomes
  // 250 000. The second lies below the land value of 100 000 and has to stay at 80 000.
  for (double vergleichswert : {250000.5, 80000.0}) {
    ORMIKBBW2* b = Mietshaus(Bewertungsverfahren::Vergleichswert);
    b->m_Vergleichswert = vergleichswert;
    Zeilenliste zeilen = DruckeBerechnet(b);
    EXPECT_TRUE(EnthaeltFolge(zeilen, {"1. Ermittlung des Vergleichswerts", " ",
                                       "Vergleichswert für das Grundstück inkl. Gebäude(n)  " +
                                           StrmFmt(vergleichswert, 1, 2).str()}));
    // Taken over without a maximum against the land value, unlike in the Ertragswert test. With
    // such a floor the 80 000 would become 100 000.
    double anzusetzen = vergleichswert;
    EXPECT_TRUE(EnthaeltFolge(zeilen, {"Anzusetzender Wert  " +
                                           Betrag(AbrundenAufEuro(anzusetzen)),
                                       "Grundstückswert, gerundet  " + Betrag(AbrundenAufEuro(anzusetzen))}));
    EXPECT_DOUBLE_EQ(b->m_Grundbesitzwert, AbrundenAufEuro(anzusetzen));
  }
}

// Each rent row shows the rent that counted, so that the rows add up to the building's sum of rents.
TEST_F(Berechnung2009ReportTest, RentRowsShowTheRentThatCountedAndAddUpToTheSum) {
  ORMIKBBW2* b = Mietshaus();
  ORMIKGebaeude* g = Wohnhaus(b);
  // The rows probe the limits within which an agreed rent counts: 20 % either side of the usual
  // rent, with a small tolerance. For a usual 1 000, 799.9995 and 1 200.0005 still count as
  // agreed, while 799.99 and 1 200.01 fall back to the usual rent. Where the usual rent is 0 the
  // agreed one is taken, and where both are 0 no row is printed.
  struct Zeile {
    double ueblich, vereinbart;
    std::string erwartet;  // empty: no row
  } zeilen[] = {
      {1000, 799.99, "Übliche Miete Lageplan Nr. 0 gem. R B 186.4 Abs. 1 ErbStR  1.000"},
      {1000, 799.9995, "Vereinbarte Nettokaltmiete Lageplan Nr. 1  800"},
      {1000, 1200.0005, "Vereinbarte Nettokaltmiete Lageplan Nr. 2  1.200"},
      {1000, 1200.01, "Übliche Miete Lageplan Nr. 3 gem. R B 186.4 Abs. 1 ErbStR  1.000"},
      {0, 500, "Vereinbarte Nettokaltmiete Lageplan Nr. 4  500"},
      {0, 0, ""},
  };
  Zeilenliste erwartet;
  // The index becomes the Lageplan number, so the position of a row in the table has to agree with
  // the "Nr." in its expected text.
  for (size_t i = 0; i < std::size(zeilen); ++i) {
    Miete(g, std::to_string(i).c_str(), zeilen[i].ueblich, zeilen[i].vereinbart);
    if (!zeilen[i].erwartet.empty()) erwartet.push_back(zeilen[i].erwartet);
  }
  // The parking rents follow the same rule: an agreed 30 is 40 % below the usual 50, so 50 counts.
  // The carport has only an agreed rent, and its 20 is taken.
  g->m_GaragenmieteUeblich = 50;
  g->m_GaragenmieteVereinbart = 30;
  g->m_TiefgaragenmieteUeblich = 80;  // no agreed rent: the usual one counts
  g->m_CarportmieteVereinbart = 20;
  g->m_StellplatzmieteUeblich = 10;
  g->m_StellplatzmieteVereinbart = 10;
  // The parking rows come after the rent rows in this fixed order, whichever of the two rents was
  // used.
  for (const char* z : {"Garagenmiete  50", "Tiefgaragenmiete  80", "Carportmiete  20", "Stellplatzmiete  10"})
    erwartet.push_back(z);
  Zeilenliste gedruckt = DruckeBerechnet(b);
  // Added only after the printout, because m_SummeMieten is filled by the valuation inside
  // DruckeBerechnet. Read earlier, the field would not yet hold the sum.
  erwartet.push_back("Summe der vereinbarten Nettokaltmieten / üblichen Mieten  " + B(*g, g->m_SummeMieten));
  EXPECT_TRUE(EnthaeltFolge(gedruckt, erwartet));
  // The sum uses the rents as entered, not as printed: 799.9995 goes in although its row shows
  // 800. The rents make 4 500 and the parking spaces 160, together 4 660.
  EXPECT_DOUBLE_EQ(g->m_SummeMieten, 1000 + 799.9995 + 1200.0005 + 1000 + 500 + 50 + 80 + 20 + 10);
}

// The Bewirtschaftungskosten at the rate of Anlage 23, for two buildings with the weighted remaining life, or as
// entered.
TEST_F(Berechnung2009ReportTest, BewirtschaftungskostenByRateForOneAndTwoBuildingsOrAsEntered) {
  ORMIKBBW2* eins = Mietshaus();
  Miete(Wohnhaus(eins), "1", 1000, 1000);
  Zeilenliste zeilen = DruckeBerechnet(eins);
  std::string prozent = B(*eins, eins->m_BewirtschaftungskostenProzent);
  // One building with 1 000 a month gives the base of 12 000. The row has no note about a weighted
  // remaining life, in contrast to the two-building case below.
  EXPECT_TRUE(Enthaelt(zeilen, "  " + prozent + " % von 12.000 €  " + Betrag(eins->m_Ergebnis1 - eins->m_Ergebnis2)));

  ORMIKBBW2* zwei = Mietshaus();
  Miete(Wohnhaus(zwei), "1", 1000, 1000);
  // Twenty years newer than the first building, so the two remaining lives differ. The rents add
  // up to (1 000 + 500) × 12 = 18 000, the base expected below.
  Miete(Wohnhaus(zwei, {2000, 1, 1}), "2", 500, 500);
  zeilen = DruckeBerechnet(zwei);
  // With two buildings this note has to stand in three rows: the cost rate, the
  // Bodenwertverzinsung and the Vervielfältiger.
  const std::string gewo = " (gewo. Restnutzungsdauer gem. R B 185.4 Abs. 3 ErbStR)";
  // The second building's rents are printed under a heading of their own, which counts from 1 for
  // the second building.
  EXPECT_TRUE(EnthaeltFolge(zeilen, {"Einlageblatt Nr.1", "Vereinbarte Nettokaltmiete Lageplan Nr. 2  500"}));
  EXPECT_TRUE(Enthaelt(zeilen, "  " + B(*zwei, zwei->m_BewirtschaftungskostenProzent) + " %" + gewo +
                                   " von 18.000 €  " + Betrag(zwei->m_Ergebnis1 - zwei->m_Ergebnis2)));
  EXPECT_TRUE(Enthaelt(zeilen, "  5,00 %" + gewo + " von 100.000 €  5.000"));
  EXPECT_TRUE(Enthaelt(zeilen, "und einer Restlaufzeit von " + std::to_string(zwei->m_Restnutzungsdauer) + " Jahren" +
                                   gewo + "  " + B(*zwei, zwei->m_Vervielfaeltiger, 2)));

  ORMIKBBW2* eingegeben = Mietshaus();
  Miete(Wohnhaus(eingegeben), "1", 1000, 1000);
  // An entered amount replaces the rate. The row then shows only the amount, without a percentage
  // and its base, and 12 000 − 2 500 leaves 9 500.
  eingegeben->m_Bewirtschaftungskosten = 2500;
  zeilen = DruckeBerechnet(eingegeben);
  EXPECT_TRUE(EnthaeltFolge(zeilen, {"- Bewirtschaftungskosten  2.500", "Grundstücksreinertrag  9.500"}));
}

// Parcels by their code of value correction, in set order; any other code prints the block without corrections.
TEST_F(Berechnung2009ReportTest, ParcelBlocksByTheirCodeAndTheUnbebautClosingBlock) {
  // The parcel blocks have to be the same with and without a method; only the closing block
  // differs between the two passes.
  for (uint32_t verfahren : {Bewertungsverfahren::Ertragswert, 0u}) {
    ORMIKBBW2* b = Grundstueck(Bebauung::Unbebaut, verfahren);
    // Code 1 selects the GFZ block, 2 the size block and 4 the self-determined value, while 0 and
    // 8 both give the block without corrections. The parcels are appended in this order, and the
    // expected headings follow it.
    for (uint32_t code : {0u, 1u, 2u, 4u, 8u}) {
      ORMIKGrundstueck* p = Flurstueck(b, 100, 50, code);
      // Each parcel receives all the correction inputs, whatever its code. A block that appears is
      // therefore chosen by the code and not by which fields happen to be filled.
      p->m_UmrechnungskoeffizientBewertung = 1.1;
      p->m_UmrechnungskoeffizientRichtwert = 1.0;
      p->m_KorrekturGroesse = 0.95;
      p->m_SelbstermittelterBodenwert = 4000;
    }
    Zeilenliste zeilen = DruckeBerechnet(b);
    Zeilenliste bloecke;
    // Keeps only the headings that open a parcel block, so the list shows the kind and order of
    // the blocks without their rows.
    for (const std::string& z : zeilen)
      if (z.starts_with("Ermittlung des Grundstückswerts") || z == "Selbstermittelter Bodenwert") bloecke.push_back(z);
    EXPECT_EQ(bloecke, (Zeilenliste{"Ermittlung des Grundstückswerts ohne Wertkorrekturen",
                                    "Ermittlung des Grundstückswerts bei abweichender GFZ",
                                    "Ermittlung des Grundstückswerts bei abweichender Grundstücksgröße",
                                    "Selbstermittelter Bodenwert",
                                    "Ermittlung des Grundstückswerts ohne Wertkorrekturen"}));
    // The second parcel appended, the one with code 1. Its coefficients and value are read back
    // from the record for the expected rows.
    ORMIKGrundstueck* gfz = b->m_setGrundstueck.At(1);
    EXPECT_TRUE(EnthaeltFolge(zeilen, {"Ermittlung des Grundstückswerts bei abweichender GFZ", "Grundstücksfläche in qm  100",
                                       "/ Umrechnungskoeffizient des Richtwertgrundstück  " +
                                           B(*gfz, gfz->m_UmrechnungskoeffizientRichtwert, 2),
                                       "* Umrechnungskoeffizient des zu bewertenden Grundstücks  " +
                                           B(*gfz, gfz->m_UmrechnungskoeffizientBewertung, 2),
                                       "* Bodenrichtwert  50,00",
                                       "Wert des Grund und Bodens  " + B(*gfz, gfz->m_WertGrundUndBoden)}));
    // 0,95 is the parcel's m_KorrekturGroesse, so this row belongs to the block for a differing
    // size and not to the GFZ block, whose coefficient is 1.0.
    EXPECT_TRUE(EnthaeltFolge(zeilen, {"/ Umrechnungskoeffizient des Richtwertgrundstücks  0,95"}));
    EXPECT_TRUE(EnthaeltFolge(zeilen, {"Selbstermittelter Bodenwert", "Bodenwert  4.000"}));
    Zeilenliste schluss{"1. Ermittlung des Grundbesitzwerts", "Gesamtbodenwert  " + B(*b, b->m_Bodenwert),
                        "Gebäudeertragswert  0", " "};
    // Without a method the closing block has no rounded value, and the shares follow directly
    // after the blank row.
    if (verfahren == Bewertungsverfahren::Ertragswert)
      schluss.push_back("Grundbesitzwert, gerundet  " + B(*b, b->m_Grundbesitzwert));
    schluss.push_back("Anteile am Grundstückswert");
    EXPECT_TRUE(EnthaeltFolge(zeilen, schluss)) << verfahren;
  }
}

// The shares: the record's share, the share the Feststellungserklärung transfers, and the amount the asset item
// carries (the Grundbesitzwert times the share, with a lower Verkehrswert already in it).
TEST_F(Berechnung2009ReportTest, SharesAndTheAmountAsTheAssetItemCarriesIt) {
  // One row on an undeveloped property worth 100 000. A lower Verkehrswert replaces that value
  // before the share is taken (80 000 × 1/2 = 40 000), a higher one has no effect on the amount
  // (50 000), and a self-determined value goes before both (300 000 × 1/2 = 150 000). A fraction
  // of 0/0 leaves the amount at the full value.
  struct Fall {
    const char* name;
    int32_t zaehler, nenner;
    double verkehrswert, selbst, posten;  // posten: an asset item with that value (0 = none)
    // The share transferred by the Feststellung, as a fraction or as the percentage below. It is
    // printed in a row of its own but does not reduce the amount, which stays at 100 000 for 1/3
    // and for 25 %. If both are zero the row is left out.
    int32_t fZaehler, fNenner;
    double fProzent;
    Zeilenliste erwartet;
  } faelle[] = {
      {"half", 1, 2, 0, 0, 0, 0, 0, 0, {"Bruchteil  1/2", "Betrag  50.000"}},
      {"lower Verkehrswert", 1, 2, 80000, 0, 0, 0, 0, 0, {"Bruchteil  1/2", "Betrag  40.000"}},
      {"higher Verkehrswert", 1, 2, 120000, 0, 0, 0, 0, 0, {"Bruchteil  1/2", "Betrag  50.000"}},
      {"self-determined", 1, 2, 80000, 300000, 0, 0, 0, 0, {"Bruchteil  1/2", "Betrag  150.000"}},
      {"asset item", 1, 2, 0, 0, 90000, 0, 0, 0, {"Bruchteil  1/2", "Betrag  90.000"}},
      {"transferred 1/3", 0, 0, 0, 0, 0, 1, 3, 0, {"Bruchteil  0/0", "übertragener Anteil  1/3", "Betrag  100.000"}},
      {"transferred 25 %", 0, 0, 0, 0, 0, 0, 0, 25, {"Bruchteil  0/0", "übertragener Anteil  25,00 %", "Betrag  100.000"}},
      {"transferred none", 0, 0, 0, 0, 0, 0, 0, 0, {"Bruchteil  0/0", "Betrag  100.000"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ORMIKBBW2* b = Grundstueck(Bebauung::Unbebaut, 0);
    Flurstueck(b, 500, 200);
    b->m_AnteilZaehler = f.zaehler;
    b->m_AnteilNenner = f.nenner;
    // Zero in the table means that no Verkehrswert is claimed, so the flag is set only together
    // with a value.
    if (f.verkehrswert != 0) {
      b->m_AnsatzVerkehrswert = JaNein::Ja;
      b->m_Verkehrswert = f.verkehrswert;
    }
    b->m_SelbstermittelterGrundstueckswert = f.selbst;
    if (f.posten != 0) {
      // The item's 90 000 is neither the full 100 000 nor half of it, which shows that the amount
      // comes from the item and is not multiplied by the share again. It also has to survive the
      // valuation that runs before the printout.
      auto* posten = NeuerDatensatz<ERBVermoegensgegenstand>(GetFall().GetBase());
      posten->m_Wert = f.posten;  // as an older build stored it
      b->m_setVermoegensgegenstand.Append(posten);
    }
    // The Feststellung is attached in each row, even where it holds only zeros, so "transferred
    // none" tests an empty declaration and not a missing one.
    ORMIKBBW1* fe = Feststellung(b);
    fe->m_AnteilZaehler = f.fZaehler;
    fe->m_AnteilNenner = f.fNenner;
    fe->m_AnteilProzent = f.fProzent;
    Zeilenliste zeilen = DruckeBerechnet(b);
    Zeilenliste erwartet{"Anteile am Grundstückswert"};
    erwartet.insert(erwartet.end(), f.erwartet.begin(), f.erwartet.end());
    EXPECT_TRUE(EnthaeltFolge(zeilen, erwartet));
    // Comparing two booleans checks both directions: the heading must appear when a Verkehrswert
    // was entered and must be absent otherwise. It appears for the higher 120 000 too, although
    // that value does not change the amount.
    EXPECT_EQ(f.verkehrswert != 0, Enthaelt(zeilen, "Ansatz des niedrigeren gemeinen Werts (§ 198 BewG)"));
    EXPECT_EQ(f.selbst != 0, Enthaelt(zeilen, "Selbstermittelter Grundstückswert"));
  }
}

// A value not known prints "nicht bekannt" in the share and in every acquirer's part of it.
TEST_F(Berechnung2009ReportTest, AcquirersWithTheirPartAndAValueNotKnown) {
  ORMIKBBW2* b = Mietshaus();
  b->m_AnteilZaehler = 1;
  b->m_AnteilNenner = 2;
  ORMIKBBW1* f = Feststellung(b);
  Erwerber(f, "Erbe", "Eva", 50);
  // An empty first name still leaves the comma and the blanks in the printed row, as the expected
  // text "Erbe,   25,00 %" shows.
  Erwerber(f, "Erbe", "", 25);
  Zeilenliste zeilen = DruckeBerechnet(b);  // no building: the Ertragswert is the land value 100 000
  // The property's share is 1/2 of 100 000 = 50 000, and the acquirers' percentages are taken from
  // that: 25 000 and 12 500.
  EXPECT_TRUE(EnthaeltFolge(zeilen, {"Betrag  50.000", "Aufstellung der Erwerber des Grundbesitzes",
                                     "Name, Anteil & Wert", "Erbe, Eva  50,00 %  25.000", "Erbe,   25,00 %  12.500"}));

  // The building brings the rate into the calculation. Without one the record took the land value,
  // which was known.
  Miete(Wohnhaus(b), "1", 1000, 1000);
  b->m_Grundstuecksart = 0;  // no rate of § 188: the Ertragswert is not known
  // The same record is valued a second time, so the known amounts of the first printout have to
  // give way to the unknown state in the share and in the acquirers' rows.
  zeilen = DruckeBerechnet(b);
  ASSERT_TRUE(b->IsVermoegenswertNichtBekannt());
  EXPECT_TRUE(EnthaeltFolge(zeilen, {"Betrag  nicht bekannt", "Aufstellung der Erwerber des Grundbesitzes",
                                     "Name, Anteil & Wert", "Erbe, Eva  50,00 %  nicht bekannt"}));
  EXPECT_TRUE(Enthaelt(zeilen, "Grundstückswert, gerundet  nicht bekannt"));
}

// § 193 Abs. 4: the typed rate first, else the law's, as the record holds them (an older build stored the results).
TEST_F(Berechnung2009ReportTest, ErbbaurechtBodenwertanteilAtTheRateOfParagraph193) {
  // 0.0 stands for no typed rate, so the first pass uses the record's 5 % and the second the typed
  // 4 %.
  for (double eingabe : {0.0, 4.0}) {
    ORMIKBBW2* b = Grundstueck(Bebauung::Anderes, Bewertungsverfahren::Ertragswert, Sonderfall::Erbbaurecht);
    // These results are typed in directly and printed without a valuation, so the printout can
    // only show what the record already holds.
    b->m_Bodenwert = 200000;
    // Differs on purpose from m_Liegenschaftszins2, the rate the printout should use. If this
    // field were read instead, the first pass would show 5,50 % and 11.000.
    b->m_Liegenschaftszins = 5.5;
    b->m_Liegenschaftszins2 = 5.0;
    b->m_objErbbaurecht.m_LiegenschaftszinsEingabe = eingabe;
    b->m_objErbbaurecht.m_Erbbauzins = 4000;
    b->m_VervielfaeltigerErbbau = 17.16;
    // 6 000 × 17.16 = 102 960 fits the 5 % pass. With the typed 4 % the same product would be 4
    // 000 × 17.16 = 68 640, yet 102.960 is expected again, because the report prints the stored
    // share and does not recompute it.
    b->m_Bodenwertanteil = 102960;
    const DruckAuftrag& a = Drucke2009(b);
    ASSERT_TRUE(a.ok) << a.text;
    Zeilenliste zeilen = Zeilen(a);
    std::string zins = eingabe == 0.0 ? "5,00" : "4,00";
    // 5 % of 200 000 is 10 000 and 4 % is 8 000. Less the Erbbauzins of 4 000, that leaves the
    // 6.000 and 4.000 of the next line.
    std::string betrag = eingabe == 0.0 ? "10.000" : "8.000";
    std::string rest = eingabe == 0.0 ? "6.000" : "4.000";
    EXPECT_TRUE(EnthaeltFolge(zeilen, {"Ermittlung des Grundbesitzwerts nach § 193 Abs. 2 BewG",
                                       "Berechnung des Bodenwertanteils",
                                       "Angemessener Verzinsungsbetrag des Bodenwertanteils",
                                       "  " + zins + " % von 200.000 €  " + betrag,
                                       "- vertraglich vereinbarter jährlicher Erbbauzins  4.000",
                                       "Unterschiedsbetrag  " + rest, "* Vervielfältiger  17,16",
                                       "Bodenwertanteil  102.960"}));
    // The final value prints as 0 because no valuation has filled the Grundbesitzwert; the report
    // does not add up the parts itself.
    EXPECT_TRUE(EnthaeltFolge(zeilen, {"Ermittlung des Grundstückswerts", "Bodenwertanteil  102.960",
                                       "+ Gebäudewertanteil  0", "Grundstückswert, gerundet  0"}));
  }
}

// The encumbered land prints the share of the building value that passes without compensation unless the
// compensation is full.
TEST_F(Berechnung2009ReportTest, EncumberedLandPrintsTheBuildingShareUnlessCompensatedInFull) {
  // The two values lie on either side of the limit: at exactly 100 the building section is left
  // out, and 99.99 is enough to print it.
  for (double prozent : {100.0, 99.99}) {
    ORMIKBBW2* b = Grundstueck(Bebauung::Anderes, Bewertungsverfahren::Ertragswert, Sonderfall::ErbbaurechtBelastet);
    b->m_objErbbaurecht.m_AnteilProzent = prozent;
    b->m_Bodenwert = 0;
    const DruckAuftrag& a = Drucke2009(b);
    ASSERT_TRUE(a.ok) << a.text;
    Zeilenliste zeilen = Zeilen(a);
    // No discount factor was entered and the land value is 0. The row is still expected, with a
    // factor of 1,0000.
    EXPECT_TRUE(EnthaeltFolge(zeilen, {"Abgezinster Bodenwert des unbelasteten Grundstücks", "  0 € * 1,0000  0"}));
    EXPECT_EQ(prozent < 100.0, Enthaelt(zeilen, "Berechnung des Gebäudewertanteils")) << prozent;
  }
}

// The printout on pages of every height from the smallest that takes the largest block: every row once, in the
// order of the printout on one page, and the section numbers unchanged.
TEST_F(Berechnung2009ReportTest, PageBreaksResumeWhereTheyStopped) {
  ORMIKBBW2* b = Mietshaus();
  // Areas from 101 to 107 keep the parcels' rows apart. Odd ones print without corrections and
  // even ones as self-determined values, so page breaks meet blocks of different heights.
  for (int i = 1; i < 8; ++i) Flurstueck(b, 100 + i, 200, i % 2 ? 0 : 4)->m_SelbstermittelterBodenwert = 1000;
  ORMIKGebaeude* g = Wohnhaus(b);
  // Plan numbers and amounts differ from row to row, and the second building uses "A". Each rent
  // row is therefore unique, and its copies can be counted below.
  for (int i = 0; i < 6; ++i) Miete(g, std::to_string(i).c_str(), 500 + i, 500 + i);
  g->m_StellplatzmieteVereinbart = 30;
  ORMIKGebaeude* zweites = Wohnhaus(b, {1995, 1, 1});
  Miete(zweites, "A", 700, 700);
  ORMIKBBW1* f = Feststellung(b);
  for (int i = 0; i < 9; ++i) Erwerber(f, ("Erbe " + std::to_string(i)).c_str(), "Eva", 100.0 / 9);
  b->m_AnsatzVerkehrswert = JaNein::Ja;
  b->m_Verkehrswert = 90000;
  // Valued once only. The prints that follow read the same results, so differences between them
  // come from the page height alone.
  Berechne(b);
  const DruckAuftrag& ganz = Drucke2009(b);
  ASSERT_TRUE(ganz.ok) << ganz.text;
  // The reference printout has to fit on one page, or it would itself contain rows repeated after
  // a break.
  ASSERT_EQ(ganz.seiten.size(), 1u);
  ASSERT_FALSE(b->IsNichtBekannt(&b->m_Grundbesitzwert));
  Zeilenliste reihen = Reihen(ganz);
  Zeilenliste summen = Summen(ganz);
  Zeilenliste titel = Titel(Zeilen(ganz));
  ASSERT_EQ(titel.size(), 4u);
  // The titles of the paged printouts are sorted before repetitions are removed, so the reference
  // is brought into the same order.
  std::sort(titel.begin(), titel.end());
  for (int hoehe = 12; hoehe <= 60; ++hoehe) {
    SCOPED_TRACE(hoehe);
    DruckLayouts::DeclareBBW2Berechnung(DruckLayouts::BBW2Berechnung, hoehe);
    const DruckAuftrag& a = Drucke2009(b);
    ASSERT_TRUE(a.ok) << a.text;
    EXPECT_GT(a.seiten.size(), 1u);
    // A block that did not fit prints again from its first row; a block or a rent row that printed does not.
    Zeilenliste r = Reihen(a);
    // Tests for a subsequence and not for equality, since a block that starts again on the next
    // page adds rows. No reference row may be missing or out of order.
    EXPECT_TRUE(IstTeilfolge(reihen, r)) << Text(r);
    // Sums are held to the stricter rule: they must appear exactly as often as on one page, even
    // if the block above them was started twice.
    EXPECT_EQ(Summen(a), summen);
    for (const std::string& z : reihen) {
      if (z.find("Lageplan") != std::string::npos || z.starts_with("Erbe ")) {
        EXPECT_EQ(std::count(r.begin(), r.end(), z), 1) << z;
      }
    }
    Zeilenliste t = Titel(Zeilen(a));
    std::sort(t.begin(), t.end());
    // unique removes only neighbouring repetitions, hence the sort before it. A title repeated
    // under the same number disappears, but one that was renumbered after a break stays as an
    // additional entry and fails the comparison.
    t.erase(std::unique(t.begin(), t.end()), t.end());
    EXPECT_EQ(t, titel);
  }
  // A second printout of the same record prints the same.
  DruckLayouts::DeclareBBW2Berechnung(DruckLayouts::BBW2Berechnung, 400);
  EXPECT_EQ(Zeilen(Drucke2009(b)), Zeilen(ganz));
}

// The rows for a property under construction come straight from the record's numbered results:
// m_Ergebnis1 as land value, m_Ergebnis2 as maximum, m_Ergebnis4 as Ertragswert and m_Ergebnis5 as
// the value to be used. No building is attached.
TEST_F(Berechnung2009ReportTest, PropertyUnderConstructionHasNoCompletionFactorAndNoSurcharge) {
  ORMIKBBW2* b = Mietshaus();
  b->m_Bebauung = Bebauung::InBebauung;
  // Both questions about use as housing are answered, so the missing surcharge row below cannot be
  // put down to unanswered inputs.
  b->m_Wohnzwecke = JaNein::Ja;
  b->m_MehrAls2Wohnungen = JaNein::Nein;
  Zeilenliste zeilen = DruckeBerechnet(b);
  EXPECT_TRUE(EnthaeltFolge(zeilen, {"1. Ermittlung des Ertragswerts", "Bodenwert  " + B(*b, b->m_Ergebnis1),
                                     "Maximalwert  " + B(*b, b->m_Ergebnis2), "Ertragswert  " + B(*b, b->m_Ergebnis4),
                                     "Anzusetzender Wert  " + B(*b, b->m_Ergebnis5)}));
  for (const std::string& z : zeilen) {
    // Compared by the beginning of the row, so that a percentage or an amount after the label
    // cannot hide it.
    EXPECT_FALSE(z.starts_with("+ Zuschlag")) << z;
    EXPECT_FALSE(z.starts_with("* 0.8 * Fertigstellungsgrad")) << z;
  }
}

// Without a record only the title; the driver chooses the printout from 2009 for a Stichtag of that law.
TEST_F(Berechnung2009ReportTest, NullRecordPrintsTheTitleAndTheDriverChoosesByLawState) {
  // The case's master data is still passed, so only the property is missing. The print has to
  // succeed and stop after the title.
  const DruckAuftrag& leer = Drucke2009(nullptr);
  ASSERT_TRUE(leer.ok) << leer.text;
  EXPECT_EQ(Zeilen(leer), (Zeilenliste{"Grundbesitzbewertung für das Grundstück"}));

  // Checks the limits from inside and outside: the first day of 2009 and the last day of 2015
  // select this report, and the day before 2009 selects the earlier one.
  EXPECT_EQ(DruckTreiber::BerechnungsReport({2009, 1, 1}), "CTORMIKBBW2Berechnung2009Report");
  EXPECT_EQ(DruckTreiber::BerechnungsReport({2015, 12, 31}), "CTORMIKBBW2Berechnung2009Report");
  EXPECT_EQ(DruckTreiber::BerechnungsReport({2008, 12, 31}), "CTORMIKBBW2BerechnungReport");
  ORMIKBBW2* b = Mietshaus();
  Berechne(b);
  // Here the driver picks the report itself, without a template argument. The method line with its
  // reference to § 182 shows that the 2009 printout was chosen.
  const DruckAuftrag& a = m_treiber.DruckeBerechnung(DruckLayouts::BBW2Berechnung, m_info, &Stamm(), b);
  ASSERT_TRUE(a.ok) << a.text;
  EXPECT_TRUE(Enthaelt(Zeilen(a), "Bewertungsverfahren: Ertragswertverfahren (§ 182 Abs. 3 BewG)"));
}

// The header: tax office and file number of the declared property's Feststellungserklärung, even when empty.
TEST_F(Berechnung2009ReportTest, HeaderFromTheDeclaredPropertysFeststellungserklaerung) {
  ORMIKBBW2* b = Mietshaus();
  ORMIKBBW1* f = Feststellung(b);
  // Only the file number is filled in and the tax office stays empty. That makes it visible
  // whether the header falls back to the case's office.
  f->m_Aktenzeichen = "99/1";
  // With 0 the header shows the case's tax office, Stuttgart I. With 1 it takes both entries from
  // the Feststellung, so 99/1 appears and the office is not filled in from the case.
  for (uint16_t erklaert : {0, 1}) {
    b->m_ZurFeststellung = erklaert;
    const DruckAuftrag& a = Drucke2009(b);
    ASSERT_TRUE(a.ok) << a.text;
    const std::vector<std::string>& kopf = a.transkript.seiten.at(0).kopf;
    EXPECT_EQ(Enthaelt(kopf, "AZ: 99/1"), erklaert == 1) << a.text;
    EXPECT_EQ(Enthaelt(kopf, "FA: Stuttgart I"), erklaert == 0) << a.text;
  }
}

// An Einfamilienhaus of 2010 by the Sachwert (the worked case of the valuation's tests): 200 m² at 800 €, 20 of 80
// years; a Kleingarage of 18 m² BGF of the same year; a Schwimmbecken of 2000 above the 10 % limit; land 100 000;
// Wertzahl 0.9.
TEST_F(Berechnung2009ReportTest, SachwertPrintsBuildingsGaragesFacilitiesAndTheRecordsValue) {
  // Has to be set before the valuation, which derives the ages from it: 20 years for the house and
  // garage of 1990, 10 for the pool of 2000.
  Stamm().m_Stichtag = {2010, 6, 15};
  ORMIKBBW2* b = Mietshaus(Bewertungsverfahren::Sachwert);
  b->m_Grundstuecksart = 1;
  ORMIKGebaeude* g = Wohnhaus(b, {1990, 1, 1});
  g->m_Gebaeudeart = 1;
  // 800 × 200 = 160 000. Less 20/80 of that, 40 000, the house is worth 120 000.
  g->m_RegelherstellungskostenEingabe = 800;
  g->m_Bruttogrundflaeche = 200;
  // The garage is valued as a building of its own with 50 years of useful life: 18 × 290 = 5 220,
  // less 20/50 = 2 088, leaves 3 132. Together with the house that makes 123 132.
  g->m_AnzahlGaragen = 1;
  g->m_FlaecheGarage = 18;
  g->m_BaujahrGarage = 1990;
  auto* becken = NeuerDatensatz<ORMIKAussenAnlagen>(GetFall().GetBase());
  becken->m_Bezeichnung = 29;
  becken->m_Baujahr = 2000;
  // 60 × 810 = 48 600, less 10/30 = 16 200, leaves 32 400. This is more than 10 % of the
  // buildings' 123 132, about 12 313, so the pool counts in full.
  becken->m_Groesse = 60;
  b->m_setAussenAnlagen.Append(becken);
  Zeilenliste zeilen = DruckeBerechnet(b);
  // (100 000 + 123 132 + 32 400) × 0.9 = 229 978.8. The record rounds down to 229 978, while
  // section 5 prints the product before that step as 229.979, so the two figures in the expected
  // rows differ by one.
  ASSERT_DOUBLE_EQ(b->m_Grundbesitzwert, 229978);
  const std::string haus = Gebaeudeart2009(1).m_Gebaeudeart;
  const std::string pool = "Schwimmbecken mit mehr als 50 m² Fläche (gehoben)";
  // Ends with two blanks so that the answer can be appended directly. "Ja" means that the value
  // left after the deduction is not below the 40 % minimum.
  const std::string frage =
      "Überschreitung des Mindestwertansatz (40 % des Gebäuderegelherstellungswerts)? (§ 190 Abs. 2 S. 4 BewG)  ";
  EXPECT_TRUE(EnthaeltFolge(
      zeilen, {"2. Gebäudesachwert (§ 190 Abs. 1 und 2 BewG)", "2.1 " + haus, "Bezugsfertigkeit des Gebäudes  1990",
               "Wirtschaftliche Gesamtnutzungsdauer (Anlage 22 BewG)  80 Jahre", "Gebäudealter zum Stichtag  20 Jahre",
               "Regelherstellungskosten in EUR (aus Anlage 24 II., III. BewG)  800",
               "* Bruttogrundfläche in m² (gem. Anlage 24 I. BewG)  200", "Gebäuderegelherstellungswert  160.000",
               "- Alterswertminderung", frage + "Ja", "160.000 € * 20 Jahre / 80 Jahre  -40.000",
               "Gebäudesachwert (" + haus + ")  120.000", "2.2 Kleingarage freistehend",
               "Bezugsfertigkeit des Garage  1990", "Wirtschaftliche Gesamtnutzungsdauer (Anlage 22 BewG)  50 Jahre",
               "Gebäudealter zum Stichtag  20 Jahre", "Regelherstellungskosten in EUR (aus Anlage 24 II., III. BewG)  290",
               "* Bruttogrundfläche in m² (gem. Anlage 24 I. BewG)  18", "Gebäuderegelherstellungswert  5.220",
               "- Alterswertminderung", frage + "Ja", "5.220 € * 20 Jahre / 50 Jahre  -2.088",
               "Gebäudesachwert (Garage)  3.132", "Gesamtgebäudesachwert incl. Garagen und Carports  123.132",
               "3. Besonders werthaltige Außenanlagen (R B 190.5 ErbStR)", "3.1 " + pool, "Fertigstellung  2000",
               "Wirtschaftliche Gesamtnutzungsdauer (R B 190.5 ErbStR)  30 Jahre", "Alter zum Stichtag  10 Jahre",
               "Regelherstellungskosten in EUR (R B 190.5 ErbStR)  810", "* Fläche in m²  60",
               "Regelherstellungswert  48.600", frage + "Ja", "  48.600 € * 10 Jahre / 30 Jahre  -16.200",
               "Sachwert (" + pool + ")  32.400", "Prüfung 10%-Grenze (R B 190.5 S. 4 ErbStR)",
               "Gebäudesachwert zum Stichtag (Gesamtsumme)  123.132", "10% hiervon  12.313",
               "Summe Sachwert der besonders werthaltigen Außenanlagen  32.400",
               "Überschreitung der 10%-Grenze, d.h. der Sachwert übersteigt 10% des Gebäudesachwerts?  Ja",
               "Sachwert der besonders werthaltigen Außenanlagen  32.400", "4. Vorläufiger Sachwert (§ 189 Abs. 3 BewG)",
               "Bodenwert in EUR  100.000", "Gebäudesachwert in EUR  123.132", "Sachwert Außenanlagen in EUR  32.400",
               "Summe vorläufiger Sachwert  255.532", "5. Sachwert / Grundbesitzwert (§ 189 Abs. 3 BewG)",
               "Vorläufiger Sachwert  255.532", "* Wertzahl (Anlage 25 BewG)  0,90", "Grundbesitzwert  229.979",
               "6. Ermittlung des anzusetzenden Werts", "Anzusetzender Wert (höherer Wert von 1. und 2.)  229.978",
               "Grundstückswert, gerundet  229.978"}));
}

// The building's deduction as the record holds its inputs (as an older build stored them): linear up to 60 % of the
// useful life, above it the minimum value of 40 %; a useful life of 0 makes no deduction.
TEST_F(Berechnung2009ReportTest, SachwertDeductionOfTheBuildingUpToTheMinimumValue) {
  // `erwartet` holds three entries in a fixed order: the answer to the minimum-value question, the
  // deduction row and the resulting value, where X stands for the building's name. At 48 of 80
  // years the deduction is exactly 60 % and still linear; at 50 it would be 500 but is held at
  // 480, which leaves 320. A negative age counts as 0, and a useful life of 0 gives no deduction
  // instead of a division.
  struct Fall {
    int32_t alter, gesamtnutzungsdauer;
    Zeilenliste erwartet;
  } faelle[] = {
      {30, 80, {"Ja", "800 € * 30 Jahre / 80 Jahre  -300", "Gebäudesachwert (X)  500"}},
      {48, 80, {"Ja", "800 € * 48 Jahre / 80 Jahre  -480", "Gebäudesachwert (X)  320"}},
      {50, 80, {"Nein", "60 % Abzug  -480", "Gebäudesachwert (X), hier Mindestwertansatz  320"}},
      {-3, 80, {"Ja", "800 € * 0 Jahre / 80 Jahre  0", "Gebäudesachwert (X)  800"}},
      {30, 0, {"Ja", "800 € * 30 Jahre / 0 Jahre  0", "Gebäudesachwert (X)  800"}},
  };
  const std::string frage =
      "Überschreitung des Mindestwertansatz (40 % des Gebäuderegelherstellungswerts)? (§ 190 Abs. 2 S. 4 BewG)  ";
  const std::string haus = Gebaeudeart2009(1).m_Gebaeudeart;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.alter);
    ORMIKBBW2* b = Mietshaus(Bewertungsverfahren::Sachwert);
    ORMIKGebaeude* g = Wohnhaus(b);
    g->m_Gebaeudeart = 1;
    // 8 × 100 m² gives the 800 on which the deductions in the table are based.
    g->m_Regelherstellungskosten = 8;
    g->m_Bruttogrundflaeche = 100;
    g->m_Alter = f.alter;
    g->m_Gesamtnutzungsdauer = f.gesamtnutzungsdauer;
    // Takes the place of Berechne here. The typed age and useful life have to reach the printout,
    // so they must not be derived again from the building's date.
    SachwertSchritte(b, false);
    const DruckAuftrag& a = Drucke2009(b);
    ASSERT_TRUE(a.ok) << a.text;
    Zeilenliste erwartet{"Gebäuderegelherstellungswert  800", "- Alterswertminderung", frage + f.erwartet[0],
                         f.erwartet[1], std::regex_replace(f.erwartet[2], std::regex("X"), haus)};
    EXPECT_TRUE(EnthaeltFolge(Zeilen(a), erwartet));
  }
}

// § 194 Abs. 4 on 1.1.2013, the right through 31.12.2032 with 20 years left and no compensation. A Mietwohngrundstück
// on 500 m² at 200 € = 100 000, rents of 12 000 a year less the typed 2 400 = 9 600, less 5 % of the land (§ 188)
// 5 000: Gebäudereinertrag 4 600. Built 1983: 30 of 80 years, 50 left: × 18.26 = 83 996 today. At the end 50 of
// age, 30 left: × 15.37 = 70 702, discounted by Anlage 26 (5 %, 20 years) 0.3769: 26 647.5838.
// Erbbaugrundstück: 100 000 × 0.3769 = 37 690 + Erbbauzins 1 000 × 12.46 = 12 460, + 26 647.58 = 76 797.58: 76 797.
// Erbbaurecht: (5 000 − 1 000) × 12.46 = 49 840 + 83 996 − 26 647.58 = 107 188.42: 107 188.
TEST_F(Berechnung2009ReportTest, ErbbaugrundstueckTakesTheBuildingValueAtTheEndOfTheTerm) {
  Stamm().m_Stichtag = {2013, 1, 1};
  for (uint32_t fall : {Sonderfall::ErbbaurechtBelastet, Sonderfall::Erbbaurecht}) {
    ORMIKBBW2* b = Mietshaus();
    // Overwrites the kind Bebaut set by Mietshaus; the special case in the next line belongs to
    // Bebauung::Anderes.
    b->m_Bebauung = Bebauung::Anderes;
    b->m_Sonderfall = fall;
    b->m_Bewirtschaftungskosten = 2400;
    Miete(Wohnhaus(b, {1983, 1, 1}), "1", 1000, 1000);
    ORMIKErbbaurecht& e = b->m_objErbbaurecht;
    e.m_Erbbauzins = 1000;
    e.m_Ende = {2032, 12, 31};
    // Without compensation the whole building value passes to the landowner, so the passing share
    // prints the same 70.702 as the value at the end of the term.
    e.m_Entschaedigung = JaNein::Nein;
    Zeilenliste zeilen = DruckeBerechnet(b);
    if (fall == Sonderfall::ErbbaurechtBelastet) {
      // m_Ergebnis3 has a different meaning in the two passes: for the encumbered land it is the
      // building value at the end of the term, for the Erbbaurecht the value today, 83 996.
      EXPECT_DOUBLE_EQ(b->m_Ergebnis3, 70702);
      // The discounted value keeps its decimals in the record and is rounded only for printing, as
      // 26.648. The final value uses the unrounded amount.
      EXPECT_NEAR(b->m_Ergebnis4, 26647.5838, 1e-6);
      EXPECT_DOUBLE_EQ(b->m_Grundbesitzwert, 76797);
      EXPECT_TRUE(EnthaeltFolge(zeilen, {"Berechnung des Gebäudewertanteils",
                                         "Gebäudeertragswert bei Ablauf des Erbbaurechts  70.702",
                                         "entschädigungslos übergehender Anteil  70.702", "* Abzinsungsfaktor  0,3769",
                                         "abgezinster Gebäudewertanteil  26.648"}));
      EXPECT_TRUE(Enthaelt(zeilen, "Grundstückswert, gerundet  76.797"));
    } else {
      EXPECT_DOUBLE_EQ(b->m_Ergebnis3, 83996);
      EXPECT_DOUBLE_EQ(b->m_Grundbesitzwert, 107188);
      // 83 996 − 26 647.58 = 57 348.42, printed as 57.348. The amount deducted here is the one
      // added for the encumbered land in the other pass, so the building value is split between
      // the two sides.
      EXPECT_TRUE(EnthaeltFolge(zeilen, {"Gebäudeertragswert am Bewertungsstichtag  83.996",
                                         "- Gebäudewertanteil des Erbbaugrundstücks  26.648",
                                         "Gebäudewertanteil  57.348"}));
      EXPECT_TRUE(Enthaelt(zeilen, "Grundstückswert, gerundet  107.188"));
    }
  }
}
