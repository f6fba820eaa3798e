// The Sachwert from 2009 as a tax adviser types a new Einfamilienhaus into the Anlage Grundstückswert and stores it:
// the record's results and the asset item. Computed by hand from §§ 189 to 191 BewG with Anlagen 22, 24 and 25
// (bewg-2012.md; from 2016 bewg-2021.md and baupreisindex.md), the outdoor facilities by R B 190.5 ErbStR.
#include <gtest/gtest.h>

#include "esbbw2/tests/BBW2NeuFixture.h"
#include "records/ORMIKAussenAnlagen.h"
#include "testkit/NeuerDatensatz.h"

namespace {

class BBW2Sachwert2009Test : public BBW2NeuFixture {
 protected:
  // An Einfamilienhaus of 200 m² BGF at a typed rate of 800 €/m² with one garage, both completed in `baujahr`, on
  // 500 m² at 200 €/m² (100 000), and a Schwimmbecken (gehoben) of 60 m² completed in `becken`, as the
  // outdoor-facilities grid leaves it.
  ORMIKBBW2FormView& Einfamilienhaus(const PtDate& stichtag, const char* baujahr, int32_t becken) {
    ORMIKBBW2FormView& view = Neu(stichtag, kEinfamilienhaus, kSachwert, 500, 200);
    Baujahr(view, baujahr);
    GoTo(view, 2);
    TypeInto(view, 20608, "800");
    GoTo(view, 3);
    TypeInto(view, 22370, "200");
    TypeInto(view, 20610, "1");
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
// garage at 290 € (RHK 2007), 20 of 50 years: 116 off, 174. Gebäudesachwert 120 174. The Schwimmbecken of 2000 at
// 810 € × 60 = 48 600, 10 of 30 years: 16 200 off, 32 400, above 10 % (12 017.40), so it counts: 152 574 + land
// 100 000 = 252 574. Anlage 25 (2009), Ein- und Zweifamilienhaus, bis 300 000 € and bis 200 €/m²: 0.9;
// 227 316.60, rounded down to 227 316.
TEST_F(BBW2Sachwert2009Test, Einfamilienhaus2010) {
  Einfamilienhaus(PtDate(2010, 6, 15), "1990", 2000);
  ORMIKGebaeude& g = Haupthaus();
  EXPECT_EQ(g.m_Gebaeudeart, 1u);
  EXPECT_EQ(g.m_Gesamtnutzungsdauer, 80);
  EXPECT_DOUBLE_EQ(g.m_Regelherstellungskosten, 800);
  EXPECT_DOUBLE_EQ(g.m_Gebaeuderegelherstellungswert, 160000);
  EXPECT_DOUBLE_EQ(g.m_RegelherstellungskostenGarage, 290);
  EXPECT_EQ(g.m_AlterGarage, 20);
  EXPECT_EQ(g.m_GesamtnutzungsdauerGarage, 50);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis1, 120174);
  EXPECT_DOUBLE_EQ(Neu().m_SachwertAussenanlagen, 32400);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis2, 152574);
  EXPECT_DOUBLE_EQ(Neu().m_Bodenwert, 100000);
  EXPECT_DOUBLE_EQ(Neu().m_Wertzahl, 0.9);
  EXPECT_NEAR(Neu().m_Ergebnis3, 227316.60, 1e-6);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 227316);
  EXPECT_DOUBLE_EQ(Posten(), 227316);
}

// 15.6.2018, built 1998: 20 of the 70 years of Anlage 22 (2016). 800 × 1.168 (residential) = 934.40 × 200 =
// 186 880 less 20 / 70, rounded up 53 395: 133 485. The garage at 245 € (14.1) × 1.174 (non-residential) = 287.63,
// 287; 20 of 60 years: 96 off, 191. Gebäudesachwert 133 676. The Schwimmbecken of 2008 at 850 € × 1.168 = 992.80,
// 992 × 60 = 59 520, 10 of 30 years: 19 840 off, 39 680, above 10 %: 173 356 + 100 000 = 273 356. Anlage 25
// (2016): 0.9; 246 020.40, rounded down to 246 020. A typed Sachwertfaktor of 1.2 comes first: 328 027.
TEST_F(BBW2Sachwert2009Test, Einfamilienhaus2018) {
  ORMIKBBW2FormView& view = Einfamilienhaus(PtDate(2018, 6, 15), "1998", 2008);
  ORMIKGebaeude& g = Haupthaus();
  EXPECT_DOUBLE_EQ(g.GetBaupreisindex(PtDate(2018, 6, 15)), 1.168);
  EXPECT_DOUBLE_EQ(g.GetBaupreisindex(PtDate(2018, 6, 15), 28), 1.174);
  EXPECT_EQ(g.m_Gesamtnutzungsdauer, 70);
  EXPECT_NEAR(g.m_Gebaeuderegelherstellungswert, 186880, 1e-6);
  EXPECT_DOUBLE_EQ(g.m_RegelherstellungskostenGarage, 245);
  EXPECT_EQ(g.m_GesamtnutzungsdauerGarage, 60);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis1, 133676);
  EXPECT_DOUBLE_EQ(Neu().m_SachwertAussenanlagen, 39680);
  EXPECT_DOUBLE_EQ(Neu().m_Ergebnis2, 173356);
  EXPECT_DOUBLE_EQ(Neu().m_Wertzahl, 0.9);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 246020);
  EXPECT_DOUBLE_EQ(Posten(), 246020);

  GoTo(view, 3);
  TypeInto(view, 20588, "1,2");
  Store(view);
  EXPECT_DOUBLE_EQ(Neu().m_Wertzahl, 1.2);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 328027);
  EXPECT_DOUBLE_EQ(Posten(), 328027);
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
// 100 000 (§§ 179, 189 Abs. 2 BewG), and keeps 246 020. The five-fold limit of § 167 Abs. 2 is a farm dwelling's:
// 100 000 × 250 / 500 = 50 000, so 173 356 + 50 000 = 223 356 × 0.9 (Anlage 25) = 201 020.40, less 15 % (§ 167
// Abs. 3) = 170 867.34, rounded down to 170 867.
TEST_F(BBW2Sachwert2009Test, TheWholeLandAndTheFarmDwellingsFiveTimesTheBuiltUpArea) {
  const PtDate stichtag(2018, 6, 15);
  ORMIKBBW2FormView& view = Einfamilienhaus(stichtag, "1998", 2008);
  Neu().m_BebauteFlaeche = 50;
  Store(view);
  EXPECT_DOUBLE_EQ(Neu().m_Bodenwert, 100000);
  EXPECT_FALSE(Neu().GetBodenwertGanzeFlaeche());
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 246020);

  Neu().Berechnen(stichtag, Bewertungsart::Wohnteil);
  EXPECT_DOUBLE_EQ(Neu().m_Bodenwert, 50000);
  EXPECT_EQ(Neu().GetBodenwertGanzeFlaeche(), Wert(100000));
  EXPECT_DOUBLE_EQ(Neu().m_Wertzahl, 0.9);
  EXPECT_DOUBLE_EQ(Neu().m_Grundbesitzwert, 170867);
}
