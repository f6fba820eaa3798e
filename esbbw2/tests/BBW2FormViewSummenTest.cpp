// Sums, areas, rounding and the asset item of the Anlage Grundstückswert as the person sees and stores them.
#include <gtest/gtest.h>

#include "esbbw2/tests/BBW2FormViewFixture.h"
#include "kvutil/StrmFmt.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKSt12.h"

using namespace BBW2ItemIds;

namespace {
class BBW2FormViewSummenTest : public BBW2FormViewFixture {};
}  // namespace

TEST_F(BBW2FormViewSummenTest, AgreedRentOfARentPartCountsInItsSumAndIsStored) {
  ORMIKBBW2FormView& view = Open(PtDate(2008, 3, 15));
  GoTo(view, 3);
  TypeInto(view, Seite3MietteilIds(1, 1)[6], "1.250,50");
  TypeInto(view, Seite3MietteilIds(2, 1)[6], "999.999,99");
  TypeInto(view, Seite3MietteilIds(1, 2)[6], "80");
  EXPECT_EQ(view.GetXItemText(22791), "1.001.250,49000") << "the agreed rents of part 2";
  EXPECT_EQ(view.GetXItemText(22925), "80,00000") << "the agreed rents of part 3";
  Store(view);
  EXPECT_DOUBLE_EQ(Raum(1).m_objMietermittlung[1].m_VereinbarteMiete, 1250.5);
  EXPECT_DOUBLE_EQ(Raum(1).m_objMietermittlung[2].m_VereinbarteMiete, 80);
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(BBW2FormViewSummenTest, TheSecondParcelShowsBothItsAreasOnPageOne) {
  Parzellen(2);
  Haus().m_setGrundstueck.At(1)->m_Flaeche2 = 35;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  const Grundstueckszeile& zwei = GrundstueckszeileIds(2);
  EXPECT_EQ(view.GetXItemText(zwei[kFlaeche]), "200");
  EXPECT_EQ(view.GetXItemText(zwei[kFlaeche2]), "35");
  EXPECT_EQ(view.GetXItemText(GrundstueckszeileIds(1)[kFlaeche2]), "") << "the first parcel has no second area";
}

// Rows' areas up to the field's limit: their sum (item 22360) is shown whole after every change.
TEST_F(BBW2FormViewSummenTest, TheAreaSumFollowsEveryChangeBeyondTheIntegerRange) {
  ORMIKBBW2FormView& view = Open(PtDate(2008, 3, 15));
  GoTo(view, 2);
  EXPECT_EQ(view.GetXItemText(22360), "265") << "85 + 70 + 110";
  TypeInto(view, MietzeileIds(2)[kAngabeZahl], "22.000");
  EXPECT_EQ(view.GetXItemText(22360), "22.195,00000");
  TypeInto(view, MietzeileIds(1)[kAngabeZahl], "2.147.483.647");
  TypeInto(view, MietzeileIds(3)[kAngabeZahl], "2147483647");
  EXPECT_EQ(view.GetXItemText(22360), "4.294.989.294,00000");
  Store(view);
  EXPECT_EQ(Gebaeude().m_Flaechensumme, 4294989294LL);
  EXPECT_GT(Gebaeude().m_Mietsumme[0], 0) << "area times rate stays a finite, positive rent";
}

TEST_F(BBW2FormViewSummenTest, TheAssetItemIsRecalculatedBeforeItIsStored) {
  // A property of its own: the sample of 2010 has no Anlage Betriebsvermögen that holds it, and here it is not the
  // farm's Wohnteil either, which would carry it.
  Haus().m_WohnteilZaehler = Haus().m_WohnteilNenner = 0;
  Haus().m_Bebauung = 1;
  Haus().m_AnsatzVerkehrswert = 1;
  Haus().m_AnteilZaehler = 1;
  Haus().m_AnteilNenner = 2;
  ERBVermoegensgegenstand* posten = Haus().m_setVermoegensgegenstand.At(0);
  ASSERT_NE(posten, nullptr);
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  GoTo(view, 4);
  double bodenwert = Haus().m_Bodenwert;
  ASSERT_GT(bodenwert, 1000);
  TypeInto(view, 22980, "1.000,00");
  Store(view);
  EXPECT_DOUBLE_EQ(Haus().m_Grundbesitzwert, 1000) << "the lower Verkehrswert";
  posten->m_Wert = 0;
  posten->Revert();
  EXPECT_DOUBLE_EQ(posten->m_Wert, 500) << "the stored item holds the share of the new value";
  EXPECT_FALSE(posten->IsNichtBekannt(&posten->m_Wert));
}

// Amounts are shown rounded half away from zero, also where the binary value lies a hair below the half cent.
TEST_F(BBW2FormViewSummenTest, TypedAmountsAreShownCommerciallyRounded) {
  struct Fall {
    const char* getippt;
    const char* gezeigt;
  } faelle[] = {{"1,005", "1,01"}, {"0,285", "0,29"}, {"-1,005", "-1,01"}, {"0,28499", "0,28"}};
  for (const Fall& f : faelle) {
    ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
    TypeInto(view, 22250, f.getippt);
    Store(view);
    GetDesk().CloseAll();
    ORMIKBBW2FormView& wieder = Open(PtDate(2010, 3, 15));
    EXPECT_EQ(wieder.GetXItemText(22250), f.gezeigt) << f.getippt;
    GetDesk().CloseAll();
  }
}
