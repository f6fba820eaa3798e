// Printouts over a case as the host's print command prints them: the print driver has each record calculated
// before the report reads it, a store brings what takes a value from the stored record along, and a list's sums
// stand once, under its last row.
#include <string>

#include "host/DruckLayouts.h"
#include "host/DruckTreiber.h"
#include "host/FallModul.h"
#include "kvprint/RepLayouts.h"
#include "records/Anteilscodes.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt13.h"
#include "records/ORMIKSt18.h"
#include "testkit/ModulFixture.h"

namespace {
size_t Anzahl(const std::string& text, const std::string& teil) {
  size_t n = 0;
  for (size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}
}  // namespace

// The business annexes live in the sample case of the law until 2008.
class DruckNachBerechnungTest : public ModulFixture {
 protected:
  DruckNachBerechnungTest() : ModulFixture(Muster::Fall2008) {}
  const DruckAuftrag& Drucke(const char* report) {
    const DruckAuftrag* a = m_treiber.DruckeAusFall(report, GetFall(), CTKDXProtokollInfo("Druck", ""));
    EXPECT_NE(a, nullptr) << report;
    static const DruckAuftrag leer;
    return a ? *a : leer;
  }
  DruckTreiber m_treiber;
};

// A case file whose records hold no results (as one written before its forms were stored) prints what a case
// computed by a session prints, for every printout of the case.
TEST_F(DruckNachBerechnungTest, ACaseWithoutResultsPrintsTheFiguresOfItsInputs) {
  ORMIKBBW2& haus = *GetFall().m_setBBW2.At(0);
  ORMIKSt12& schreinerei = *GetFall().m_setSt12.At(0);
  ORMIKSt18& holz = *GetFall().m_setSt18.At(0);
  for (const char* report :
       {"CTORMIKSt12Anlage2Report", "CTORMIKSt12AnlagenReport", "CTORMIKSt13Anlage2Report", "CTORMIKSt18Anlage2Report",
        "CTORMIKSt18VerkaeufeReport", "CTORMIKSt18ErwerberReport", "CTORMIKBBW2BerechnungReport",
        "CTORMIKBBW1ErwerberReport"}) {
    SCOPED_TRACE(report);
    std::string berechnet = Drucke(report).text;
    ASSERT_FALSE(berechnet.empty());
    // The results a calculation fills, gone as in a file of inputs only.
    haus.m_Grundbesitzwert = haus.m_Bodenwert = haus.m_Ergebnis1 = haus.m_Ergebnis3 = 0;
    haus.SetSachwertSchritte({});
    schreinerei.m_SummeBesitzposten = schreinerei.m_Zwischenwert = schreinerei.m_WertBetriebsvermoegen = 0;
    schreinerei.m_SummeInlBetriebsgrundstuecke = schreinerei.m_BebauteGrundstuecke = 0;
    schreinerei.m_objSt13->m_WertAnteil = schreinerei.m_objSt13->m_VerbleibenderWert = 0;
    schreinerei.m_objSt13->m_BetriebsvermoegenPersG = 0;
    holz.m_Vermoegen = holz.m_Vermoegenswert = holz.m_Jahresertrag = holz.m_GemeinerWert = 0;
    EXPECT_EQ(Drucke(report).text, berechnet);
  }
}

// The Anlage Betriebsvermögen changes and is stored once: its Anlage Aufteilung and the asset item that carries the
// deceased's share into the main return follow in the same store, and the Aufteilung's printout shows them.
TEST_F(DruckNachBerechnungTest, AChangedAnlageBetriebsvermoegenStoredOnceReachesItsAufteilungAndTheAssetItem) {
  ORMIKSt12& schreinerei = *GetFall().m_setSt12.At(0);
  ERBVermoegensgegenstand& posten = *schreinerei.m_setVermoegensgegenstand.At(0);
  ASSERT_DOUBLE_EQ(posten.m_Wert, 162500);
  schreinerei.m_FluessigeMittelBewG += 10000;
  schreinerei.Berechnen(GetFall().m_Stamm.m_Stichtag);
  ASSERT_EQ(FallModul::StoreDeep(&schreinerei), 0);

  // What the case database holds: read back from the stored rows.
  ORMIKSt13& aufteilung = *schreinerei.m_objSt13;
  aufteilung.m_BetriebsvermoegenPersG = aufteilung.m_WertAnteil = posten.m_Wert = 0;
  aufteilung.Revert();
  posten.Revert();
  // 326 000 + 10 000; 32 750 + (336 000 - 5 000 + 4 000 - 65 500) / 2.
  EXPECT_DOUBLE_EQ(aufteilung.m_BetriebsvermoegenPersG, 336000);
  EXPECT_DOUBLE_EQ(aufteilung.m_WertAnteil, 167500);
  EXPECT_DOUBLE_EQ(posten.m_Wert, 167500);
  const std::string text = Drucke("CTORMIKSt13Anlage2Report").text;
  EXPECT_NE(text.find("336.000"), std::string::npos) << text;
  EXPECT_NE(text.find("167.500"), std::string::npos) << text;
  EXPECT_EQ(text.find("326.000"), std::string::npos) << text;
}

// A property linked into an Anlage Betriebsvermögen counts once: inside that Anlage; its own asset item marks the
// link and carries 0. Unlinked and stored, its item carries its value again.
TEST_F(DruckNachBerechnungTest, ALinkedPropertyReachesTheMainReturnOnce) {
  ORMIKBBW2& haus = *GetFall().m_setBBW2.At(0);
  ORMIKSt12& schreinerei = *GetFall().m_setSt12.At(0);
  ERBVermoegensgegenstand& posten = *haus.m_setVermoegensgegenstand.At(0);
  ASSERT_GT(haus.m_Grundbesitzwert, 0);
  EXPECT_EQ(posten.m_ImBetriebsvermoegen, 1);
  EXPECT_DOUBLE_EQ(posten.m_Wert, 0);
  EXPECT_DOUBLE_EQ(schreinerei.m_SummeInlBetriebsgrundstuecke, haus.m_Grundbesitzwert);

  schreinerei.m_setInlBetriebsgrundstuecke.RemoveAll();
  schreinerei.Berechnen(GetFall().m_Stamm.m_Stichtag);
  ASSERT_EQ(FallModul::StoreDeep(&schreinerei), 0);
  ASSERT_EQ(FallModul::StoreDeep(&haus), 0);
  EXPECT_EQ(posten.m_ImBetriebsvermoegen, 0);
  EXPECT_DOUBLE_EQ(posten.m_Wert, haus.GetVermoegenswert());
  EXPECT_DOUBLE_EQ(schreinerei.m_SummeInlBetriebsgrundstuecke, 0);
}

// 40 acquirers over three pages: the rows go on page by page, and the sum of their shares stands once, under the
// last row on the last page; no page starts with a sum left over.
TEST_F(DruckNachBerechnungTest, FortyAcquirersOverThreePagesShowTheirSumOnceUnderTheLastRow) {
  ORMIKSt12& schreinerei = *GetFall().m_setSt12.At(0);
  schreinerei.m_setErwerber.RemoveAll();
  for (int i = 1; i <= 40; ++i) {
    auto* e = new ORMIKErwerber(GetFall().GetBase());
    e->m_Name = "Erbe " + std::to_string(i);
    e->m_AnteilProzent = 2.5;
    schreinerei.m_setErwerber.Append(e);
    e->Forget();
  }
  RepLayouts::ForgetAll();
  DruckLayouts::DeclareSt12Anlagen(DruckLayouts::St12Anlagen, 18);
  const DruckAuftrag& a = Drucke("CTORMIKSt12AnlagenReport");
  RepLayouts::ForgetAll();
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.seiten.size(), 3u) << a.text;
  for (size_t s = 0; s < a.seiten.size(); ++s) {
    EXPECT_EQ(Anzahl(a.seiten[s], " %"), s + 1 < a.seiten.size() ? Anzahl(a.seiten[s], "Erbe ") : 
                                                                   Anzahl(a.seiten[s], "Erbe ") + 1)
        << a.seiten[s];
  }
  EXPECT_EQ(Anzahl(a.text, "100,00 %"), 1u) << a.text;
  EXPECT_NE(a.seiten[2].find("Erbe 40  2,50 %\n100,00 %"), std::string::npos) << a.seiten[2];
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(Anzahl(a.text, "Erbe " + std::to_string(i) + " "), 1u) << i;
}

// An Anlage Anteilsbewertung whose value comes from sales prints its method: the sales with their values per 100,
// the mean the sales grid stored and the value from it, on one page, and not the Stuttgarter Verfahren.
TEST_F(DruckNachBerechnungTest, AnAnlageAnteilsbewertungFromSalesPrintsItsSalesAndTheirMean) {
  GetFall().m_setSt18.At(0)->m_ArtDerErmittlung = ArtDerErmittlung::Verkaeufe;
  const DruckAuftrag& a = Drucke("CTORMIKSt18Anlage2Report");
  ASSERT_TRUE(a.ok) << a.text;
  ASSERT_EQ(a.seiten.size(), 1u) << a.text;
  for (const char* zeile : {"Wertermittlung aus Verkäufen\nVerkäufe\n", "  120,00\n", "  131,00\n",
                            "Durchschnitt  125\n", "Gemeiner Wert aus Verkäufen (für 100 Euro Nennkapital)  125\n"})
    EXPECT_NE(a.text.find(zeile), std::string::npos) << zeile << a.text;
  EXPECT_EQ(a.text.find("Stuttgarter Verfahren"), std::string::npos) << a.text;
}
