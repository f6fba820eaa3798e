// The valuation of the farm from 2009 at the desk: its Wirtschaftsteil, the house linked as its Wohnteil valued as a
// farm dwelling, the chain to the Grundbesitzwert, and the asset items that carry it into the main return once.
#include <gtest/gtest.h>

#include "host/FallModul.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGrundstueck.h"
#include "esbbw202009/tests/LaFo09Fixture.h"

namespace {
const PtDate kStichtag{2010, 3, 15};
constexpr double kWeinbau = 589 * 2 * 18.6;  // 2 ha at the Pachtpreis of the simplified method: 21 910,80
}  // namespace

class LaFo09BewertungTest : public LaFo09Fixture {
 protected:
  ORMIKBBW2& Haus() { return *GetFall().m_setBBW2.At(0); }
  static ERBVermoegensgegenstand& Posten(const MapSet& set) {
    return *static_cast<ERBVermoegensgegenstand*>(set.Elements().front());
  }
  ERBVermoegensgegenstand& HofPosten() { return Posten(Hof().m_setVermoegensgegenstand); }
  ERBVermoegensgegenstand& HausPosten() { return Posten(Haus().m_setVermoegensgegenstand); }
  double GespeicherterWert(ERBVermoegensgegenstand& posten) {
    PtValue v = Gespeichert(posten, "m_Wert");
    return v.kind == PtValue::Kind::Real ? v.real : -1.0;
  }

  // The sample's farm by the simplified method with nothing but Weinbau.
  void NurWeinbau() {
    Hof().m_Bewertungsverfahren = 4;
    Hof().m_EigentumsflaecheVereinfacht[1] = 2;
  }
  // The house as its own calculation values it as a farm dwelling (§ 167 Abs. 1 and 2 BewG).
  double AlsWohnteil() {
    Haus().Berechnen(kStichtag, Bewertungsart::Wohnteil);
    Wert wert = Haus().GetWohnteilWert();
    Haus().Berechnen(kStichtag);
    EXPECT_TRUE(wert);
    return wert.value_or(0.0);
  }
};

// The farm stored from its form: its item carries Wirtschaftsteil and Wohnteil; the house's own item marks the link
// and carries none of it, so the house counts once. A store that fails leaves both items as stored.
TEST_F(LaFo09BewertungTest, AFormStoredWithItsWohnteilGivesTheAssetItemTheValueOnce) {
  NurWeinbau();
  const double wohnteil = AlsWohnteil();
  ASSERT_GT(wohnteil, 0);
  ORMIKBBW202009FormView& view = Open(&Hof());
  GoTo(view, 6);
  TypeInto(view, 16067, "2");
  PressButton(view, 10033);
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_NEAR(Hof().m_WertWirtschaftsteil, kWeinbau, 1e-6);
  EXPECT_DOUBLE_EQ(Hof().m_WertWohnteil, wohnteil);
  EXPECT_NEAR(GespeicherterWert(HofPosten()), kWeinbau + wohnteil, 1e-6);
  EXPECT_EQ(Gespeichert(HausPosten(), "m_ImBetriebsvermoegen"), PtValue::Of(int64_t{1}));
  EXPECT_DOUBLE_EQ(GespeicherterWert(HausPosten()), 0);

  GetModul().SetStoreBBW202009Fails(true);
  TypeInto(view, 16067, "3");
  User().ExpectMessageBox(ORMIKBBW202009Document::kNichtGespeichert, IDOK);
  PressButton(view, 10033);
  User().VerifyDone();
  EXPECT_NEAR(GespeicherterWert(HofPosten()), kWeinbau + wohnteil, 1e-6) << "the item stays as stored";
  GetModul().SetStoreBBW202009Fails(false);
  GetDesk().CloseAll();
}

// The house changes and is stored once: the farm's Wohnteil and item follow in the same store, and what the items
// of the case carry counts the house once.
TEST_F(LaFo09BewertungTest, ALinkedReturnStoredOnceShowsInTheFarmsValueAndItem) {
  NurWeinbau();
  Hof().Berechnen(kStichtag);
  ASSERT_EQ(FallModul::StoreDeep(&Hof()), 0);
  const double vorher = Hof().m_WertWohnteil;

  Haus().m_setGrundstueck.At(0)->m_Bodenrichtwert += 20;
  Haus().Berechnen(kStichtag);
  ASSERT_EQ(FallModul::StoreDeep(&Haus()), 0);
  const double wohnteil = AlsWohnteil();
  EXPECT_GT(wohnteil, vorher);
  EXPECT_DOUBLE_EQ(Hof().m_WertWohnteil, wohnteil);
  EXPECT_NEAR(GespeicherterWert(HofPosten()), kWeinbau + wohnteil, 1e-6);
  EXPECT_DOUBLE_EQ(GespeicherterWert(HausPosten()), 0);
  EXPECT_NEAR(GespeicherterWert(HofPosten()) + GespeicherterWert(HausPosten()), kWeinbau + wohnteil, 1e-6);

  // Half of it the Wohnteil: the house's own item carries the other half of its own value.
  Haus().m_WohnteilNenner = 2;
  Hof().Berechnen(kStichtag);
  ASSERT_EQ(FallModul::StoreDeep(&Hof()), 0);
  EXPECT_DOUBLE_EQ(Hof().m_WertWohnteil, wohnteil / 2);
  EXPECT_DOUBLE_EQ(GespeicherterWert(HausPosten()), Haus().GetVermoegenswert() / 2);
  EXPECT_EQ(Gespeichert(HausPosten(), "m_ImBetriebsvermoegen"), PtValue::Of(int64_t{1}));
}

// The house, 50 m² of it built on its 640 m² at 180 €/m² (115 200): as the farm's Wohnteil five times the built-up
// area counts, 115 200 × 250 / 640 = 45 000 (§ 167 Abs. 2 BewG); the house alone keeps the whole land. Close to the
// farm, the Abschlag is 15 % of the dwelling's value (Abs. 3). A recalculation that runs twice gives the same record.
TEST_F(LaFo09BewertungTest, TheFarmCountsTheFiveFoldLandTheReturnAloneTheWhole) {
  NurWeinbau();
  Haus().m_BebauteFlaeche = 50;
  Haus().Berechnen(kStichtag, Bewertungsart::Wohnteil);
  EXPECT_DOUBLE_EQ(Haus().m_Bodenwert, 45000);
  EXPECT_EQ(Haus().GetBodenwertGanzeFlaeche(), Wert(115200));
  const double wohnteil = *Haus().GetWohnteilWert();
  Haus().Berechnen(kStichtag);
  const double allein = Haus().m_Grundbesitzwert;
  ASSERT_GT(allein, wohnteil);

  Haus().m_WohnteilKennzeichen = 1;
  Hof().Berechnen(kStichtag);
  EXPECT_DOUBLE_EQ(Hof().m_WertWohnteil, wohnteil);
  EXPECT_DOUBLE_EQ(Hof().m_AbschlagRaeumlicheVerbindung, wohnteil * 0.15);
  EXPECT_DOUBLE_EQ(Haus().m_Bodenwert, 115200) << "the house itself is valued as real estate again";
  EXPECT_DOUBLE_EQ(Haus().m_Grundbesitzwert, allein);
  const std::string hof = Hof().EncodeFields(), haus = Haus().EncodeFields();
  Hof().Berechnen(kStichtag);
  EXPECT_EQ(Hof().EncodeFields(), hof);
  EXPECT_EQ(Haus().EncodeFields(), haus);
}

// The asset item: the chain, or the self-determined Grundbesitzwert, times the share in the property: the
// percentage, else the fraction, else the whole.
TEST_F(LaFo09BewertungTest, TheAssetItemTakesTheShareInTheProperty) {
  NurWeinbau();
  Haus().m_WohnteilZaehler = Haus().m_WohnteilNenner = 0;  // no Wohnteil: the chain is the Wirtschaftsteil
  struct Fall {
    double prozent, manuell;
    int32_t zaehler, nenner;
    double wert;
  } faelle[] = {
      {0, 0, 1, 2, kWeinbau / 2}, {25, 0, 0, 0, kWeinbau / 4}, {25, 0, 1, 2, kWeinbau / 4},
      {0, 0, 0, 0, kWeinbau},     {0, 0, 0, 4, 0},             {0, 50000, 1, 2, 25000},
  };
  for (const Fall& f : faelle) {
    Hof().m_AnteilProzent = f.prozent;
    Hof().m_GrundbesitzwertManuell = f.manuell;
    Hof().m_AnteilZaehler = f.zaehler;
    Hof().m_AnteilNenner = f.nenner;
    Hof().Berechnen(kStichtag);
    HofPosten().Calc();
    EXPECT_NEAR(HofPosten().m_Wert, f.wert, 1e-6) << f.prozent << " " << f.zaehler << "/" << f.nenner;
    EXPECT_FALSE(HofPosten().IsNichtBekannt(&HofPosten().m_Wert));
  }
}

// A linked return not known makes the Wohnteil, the chain and the item not known, never 0; the house's own item is
// not the farm's to know. A link whose share has a denominator of 0 counts nothing: the house carries itself. The
// regular valuation of the sample rests on a Betriebsform not known: its chain and item are not known either.
TEST_F(LaFo09BewertungTest, ALinkedReturnOrAnInputNotKnownMakesTheChainAndTheItemNotKnown) {
  NurWeinbau();
  Haus().m_Bebauung = 4096;  // a special case without its computation
  Hof().Berechnen(kStichtag);
  ERBVermoegensgegenstand::CalcPosten(Hof().m_setVermoegensgegenstand);
  ERBVermoegensgegenstand::CalcPosten(Haus().m_setVermoegensgegenstand);
  EXPECT_TRUE(Hof().IsNichtBekannt(&Hof().m_WertWohnteil));
  EXPECT_FALSE(Hof().IsNichtBekannt(&Hof().m_WertWirtschaftsteil));
  EXPECT_FALSE(Hof().Grundbesitzwert());
  EXPECT_TRUE(HofPosten().IsNichtBekannt(&HofPosten().m_Wert));
  EXPECT_DOUBLE_EQ(HofPosten().m_Wert, 0);
  EXPECT_FALSE(HausPosten().IsNichtBekannt(&HausPosten().m_Wert));
  EXPECT_EQ(HausPosten().m_ImBetriebsvermoegen, 1);

  Haus().m_WohnteilNenner = 0;
  Hof().Berechnen(kStichtag);
  ERBVermoegensgegenstand::CalcPosten(Hof().m_setVermoegensgegenstand);
  ERBVermoegensgegenstand::CalcPosten(Haus().m_setVermoegensgegenstand);
  EXPECT_EQ(Hof().Grundbesitzwert(), Wert(kWeinbau));
  EXPECT_DOUBLE_EQ(Hof().m_WertWohnteil, 0);
  EXPECT_EQ(HausPosten().m_ImBetriebsvermoegen, 0);
  EXPECT_TRUE(HausPosten().IsNichtBekannt(&HausPosten().m_Wert)) << "the house is its own again, and not known";

  Hof().m_Bewertungsverfahren = 1;
  Hof().Berechnen(kStichtag);
  HofPosten().Calc();
  EXPECT_TRUE(Hof().IsNichtBekannt(&Hof().m_Fortfuehrungswert));
  EXPECT_TRUE(Hof().IsNichtBekannt(&Hof().m_WertWirtschaftsteil));
  EXPECT_TRUE(HofPosten().IsNichtBekannt(&HofPosten().m_Wert));
  Hof().m_GrundbesitzwertManuell = 80000;
  HofPosten().Calc();
  EXPECT_DOUBLE_EQ(HofPosten().m_Wert, 80000) << "a self-determined value needs no chain";
}
