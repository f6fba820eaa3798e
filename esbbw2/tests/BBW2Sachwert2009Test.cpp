// The Sachwert from 2009 as a tax adviser types a new Einfamilienhaus into the Anlage Grundstückswert and stores it:
// the record's results and the asset item. Computed by hand from §§ 189 to 191 BewG with Anlagen 22, 24 and 25
// (bewg-2012.md; from 2016 bewg-2021.md and baupreisindex.md), the outdoor facilities by R B 190.5 ErbStR.
#include <gtest/gtest.h>

#include <string>

#include "esbbw2/tests/BBW2NeuFixture.h"
#include "host/DruckTreiber.h"
#include "records/Rechtsstand.h"
#include "records/ORMIKAussenAnlagen.h"
#include "testkit/NeuerDatensatz.h"

namespace {

class BBW2Sachwert2009Test : public BBW2NeuFixture {
 protected:
  // An Einfamilienhaus of 200 m² BGF at a typed rate of 800 €/m² with one garage of 18 m² BGF (typed beside its
  // count: Anlage 24 prices garages per m² BGF), both completed in `baujahr`, on
  // 500 m² at 200 €/m² (100 000), and a Schwimmbecken (gehoben) of 60 m² completed in `becken`, as the
  // outdoor-facilities grid leaves it. From 2016 the house is the freistehendes Einfamilienhaus of the 2016 forms'
  // types: the "Einfamilien- und Zweifamilienhaus" of the earlier forms has no single counterpart among them.
  ORMIKBBW2FormView& Einfamilienhaus(const PtDate& stichtag, const char* baujahr, int32_t becken) {
    ORMIKBBW2FormView& view = Neu(stichtag, kEinfamilienhaus, kSachwert, 500, 200);
    if (stichtag >= DatumAb2016) Haupthaus().SetzeGebaeudeart(1, Gebaeudeartentabelle::Ab2016);
    Baujahr(view, baujahr);
    GoTo(view, 2);
    TypeInto(view, 20608, "800");
    GoTo(view, 3);
    TypeInto(view, 22370, "200");
    TypeInto(view, 20610, "1");
    TypeInto(view, BBW2ItemIds::kFlaecheGarage, "18");
    TypeInto(view, 20611, baujahr);
    auto* anlage = NeuerDatensatz<ORMIKAussenAnlagen>(GetFall().GetBase());
    anlage->m_Bezeichnung = 29;
    anlage->m_Baujahr = becken;
    anlage->m_Groesse = 60;
    anlage->Store(1, 0);
    Neu().m_setAussenAnlagen.Append(anlage);
    Store(view);
    return view;
  }
};

}  // namespace

// 15.6.2010, built 1990: 20 of the 80 years of Anlage 22. 800 × 200 = 160 000 less 20 / 80 = 40 000: 120 000. The
// garage at 290 €/m² BGF (RHK 2007 Nr. 4.11) × 18 m² = 5 220, 20 of 50 years: 2 088 off, 3 132. Gebäudesachwert
// 123 132. The Schwimmbecken of 2000 at 810 € × 60 = 48 600, 10 of 30 years: 16 200 off, 32 400, above 10 %
// (12 313.20), so it counts: 155 532 + land 100 000 = 255 532. Anlage 25 (2009), Ein- und Zweifamilienhaus, bis
// 300 000 € and bis 200 €/m²: 0.9; 229 978.80, rounded down to 229 978.
TEST_F(BBW2Sachwert2009Test, Einfamilienhaus2010) {
  Einfamilienhaus(PtDate(2010, 6, 15), "1990", 2000);
  ORMIKGebaeude& g = Haupthaus();
  EXPECT_EQ(g.m_Gebaeudeart, 1u);
  EXPECT_EQ(g.m_Gesamtnutzungsdauer, 80);
  EXPECT_DOUBLE_EQ(g.m_Regelherstellungskosten, 800);
  EXPECT_DOUBLE_EQ(g.m_Gebaeuderegelherstellungswert, 160000);
  EXPECT_DOUBLE_EQ(g.m_RegelherstellungskostenGarage, 290);
  EXPECT_EQ(g.m_FlaecheGarage, 18);
  EXPECT_EQ(g.m_AlterGarage, 20);
  EXPECT_EQ(g.m_GesamtnutzungsdauerGarage, 50);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis1, 123132);
  EXPECT_DOUBLE_EQ(Neu().m_SachwertAussenanlagen, 32400);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis2, 155532);
  EXPECT_DOUBLE_EQ(Neu().m_Bodenwert, 100000);
  EXPECT_DOUBLE_EQ(Neu().m_Wertzahl, 0.9);
  EXPECT_NEAR(Neu().m_Ergebnis3, 229978.80, 1e-6);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 229978);
  EXPECT_DOUBLE_EQ(Posten(), 229978);
}

// 15.6.2018, built 1998: 20 of the 70 years of Anlage 22 (2016). 800 × 1.168 (residential) = 934.40 × 200 =
// 186 880 less 20 / 70, rounded up 53 395: 133 485. The garage at 245 €/m² BGF (14.1) × 1.174 (non-residential) =
// 287.63, 287 × 18 m² = 5 166; 20 of 60 years: 1 722 off, 3 444. Gebäudesachwert 136 929. The Schwimmbecken of 2008
// at 850 € × 1.168 = 992.80, 992 × 60 = 59 520, 10 of 30 years: 19 840 off, 39 680, above 10 %: 176 609 + 100 000
// = 276 609. Anlage 25 (2016): 0.9; 248 948.10, rounded down to 248 948. A typed Sachwertfaktor of 1.2 comes
// first: 331 930.
TEST_F(BBW2Sachwert2009Test, Einfamilienhaus2018) {
  ORMIKBBW2FormView& view = Einfamilienhaus(PtDate(2018, 6, 15), "1998", 2008);
  ORMIKGebaeude& g = Haupthaus();
  EXPECT_DOUBLE_EQ(g.GetBaupreisindex(PtDate(2018, 6, 15)), 1.168);
  EXPECT_DOUBLE_EQ(g.GetBaupreisindex(PtDate(2018, 6, 15), 28), 1.174);
  EXPECT_EQ(g.m_Gesamtnutzungsdauer, 70);
  EXPECT_NEAR(g.m_Gebaeuderegelherstellungswert, 186880, 1e-6);
  EXPECT_DOUBLE_EQ(g.m_RegelherstellungskostenGarage, 245);
  EXPECT_EQ(g.m_GesamtnutzungsdauerGarage, 60);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis1, 136929);
  EXPECT_DOUBLE_EQ(Neu().m_SachwertAussenanlagen, 39680);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis2, 176609);
  EXPECT_DOUBLE_EQ(Neu().m_Wertzahl, 0.9);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 248948);
  EXPECT_DOUBLE_EQ(Posten(), 248948);

  GoTo(view, 3);
  TypeInto(view, 20588, "1,2");
  Store(view);
  EXPECT_DOUBLE_EQ(Neu().m_Wertzahl, 1.2);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 331930);
  EXPECT_DOUBLE_EQ(Posten(), 331930);
}

// The 18 m² garage of 1983 on 15.6.2013 (RHK 2010, Anlage 24 Teil II Nr. 4.11 "Kleingaragen, freistehend" 320
// EUR/m² BGF): 320 × 18 = 5 760, 30 of 50 years: 3 456 off, 2 304, where the count alone gave 320 − 192 = 128.
// The house 800 × 200 = 160 000, 30 of 80 years: 60 000 off, 100 000; Gebäudesachwert 102 304. The printout shows
// the garage's BGF; without an area a counted garage is not known, never one m².
TEST_F(BBW2Sachwert2009Test, AGarageByItsFloorArea) {
  ORMIKBBW2FormView& view = Einfamilienhaus(PtDate(2013, 6, 15), "1983", 2003);
  ORMIKGebaeude& g = Haupthaus();
  EXPECT_DOUBLE_EQ(g.m_RegelherstellungskostenGarage, 320);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis1, 102304);
  GoTo(view, 3);
  EXPECT_STREQ(view.GetXItemText(BBW2ItemIds::kFlaecheGarage).GetString(), "18");
  DruckTreiber treiber;
  std::string fehler;
  const DruckAuftrag* druck = treiber.DruckeAusFall("CTORMIKBBW2Berechnung2009Report", GetFall(),
                                                    CTKDXProtokollInfo("Druck", ""), 2, fehler);
  ASSERT_NE(druck, nullptr) << fehler;
  for (const char* zeile : {"Regelherstellungskosten in EUR (aus Anlage 24 II., III. BewG)  320",
                            "* Bruttogrundfläche in m² (gem. Anlage 24 I. BewG)  18", "Gebäuderegelherstellungswert  5.760",
                            "5.760 € * 30 Jahre / 50 Jahre  -3.456"})
    EXPECT_NE(druck->text.find(zeile), std::string::npos) << zeile << "\n" << druck->text;

  TypeInto(view, BBW2ItemIds::kFlaecheGarage, "");
  Store(view);
  EXPECT_TRUE(Neu().IsNichtBekannt(&Neu().m_Ergebnis1));
}

// A Tiefgarage's BGF is its Stellplatzfläche × 1,55 (Anlage 24 Teil II 2012, note to Nr. 3.353): 25 m² of places
// count 38.75 m², on 15.6.2013 for 1985 at 950 EUR/m² (3.353, 1985 - 1999, mittel): 36 812.50 before its age.
TEST_F(BBW2Sachwert2009Test, ATiefgarageByItsStellplatzflaeche) {
  ORMIKBBW2FormView& view = Einfamilienhaus(PtDate(2013, 6, 15), "1983", 2003);
  GoTo(view, 3);
  TypeInto(view, 20627, "1");
  TypeInto(view, BBW2ItemIds::kFlaecheTiefgarage, "25");
  TypeInto(view, 20628, "1985");
  Store(view);
  const Bewertungsschritte::Sachwert& schritte = Neu().GetSachwertSchritte();
  ASSERT_EQ(schritte.gebaeude.size(), 3u);
  const Sachwert2009::TeilErgebnis& tief = schritte.gebaeude[2].schritt;
  EXPECT_DOUBLE_EQ(*tief.teil.menge, 38.75);
  EXPECT_DOUBLE_EQ(*tief.satz, 950);
  EXPECT_DOUBLE_EQ(*tief.regelherstellungswert, 36812.5);
}

// 2027 has no Baupreisindex yet: every value resting on it is not known, in the record, the asset item and the form.
TEST_F(BBW2Sachwert2009Test, AStichtagWithoutItsBaupreisindex) {
  ORMIKBBW2FormView& view = Einfamilienhaus(PtDate(2027, 6, 15), "2007", 2017);
  ORMIKGebaeude& g = Haupthaus();
  EXPECT_TRUE(g.IsBaupreisindexNichtBekannt(PtDate(2027, 6, 15)));
  EXPECT_DOUBLE_EQ(g.GetBaupreisindex(PtDate(2027, 6, 15)), 0);
  for (const void* f : {static_cast<const void*>(&Neu().m_Ergebnis1), static_cast<const void*>(&Neu().m_Ergebnis3),
                        static_cast<const void*>(&Neu().m_SachwertAussenanlagen),
                        static_cast<const void*>(&Neu().m_Grundbesitzwert)})
    EXPECT_TRUE(Neu().IsNichtBekannt(f));
  EXPECT_TRUE(g.IsNichtBekannt(&g.m_Gebaeuderegelherstellungswert));
  EXPECT_DOUBLE_EQ(Posten(), -1);
  GoTo(view, 2);
  EXPECT_STREQ(view.GetXItemText(20608).GetString(), "800,00") << "what was typed stays shown";
  TypeInto(view, 20608, "");
  Store(view);
  GoTo(view, 1);
  GoTo(view, 2);
  EXPECT_STREQ(view.GetXItemText(20608).GetString(), "nicht bekannt");
  EXPECT_TRUE(Neu().IsNichtBekannt(&Neu().m_Grundbesitzwert));
}

// The Einfamilienhaus of 2018 above, 50 m² of it built up on 500 m² at 200 €/m²: real estate takes the whole land,
// 100 000 (§§ 179, 189 Abs. 2 BewG), and keeps 248 948. The five-fold limit of § 167 Abs. 2 is a farm dwelling's:
// 100 000 × 250 / 500 = 50 000, so 176 609 + 50 000 = 226 609 × 0.9 (Anlage 25) = 203 948.10, less 15 % (§ 167
// Abs. 3) = 173 355.89, rounded down to 173 355.
TEST_F(BBW2Sachwert2009Test, TheWholeLandAndTheFarmDwellingsFiveTimesTheBuiltUpArea) {
  const PtDate stichtag(2018, 6, 15);
  ORMIKBBW2FormView& view = Einfamilienhaus(stichtag, "1998", 2008);
  Neu().m_BebauteFlaeche = 50;
  Store(view);
  EXPECT_DOUBLE_EQ(Neu().m_Bodenwert, 100000);
  EXPECT_FALSE(Neu().GetBodenwertGanzeFlaeche());
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 248948);

  Neu().Berechnen(stichtag, Bewertungsart::Wohnteil);
  EXPECT_DOUBLE_EQ(Neu().m_Bodenwert, 50000);
  EXPECT_EQ(Neu().GetBodenwertGanzeFlaeche(), Wert(100000));
  EXPECT_DOUBLE_EQ(Neu().m_Wertzahl, 0.9);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 173355);
}
