// Button 10221 of the Anlage Anteilsbewertung form: after the link the form shows the Wert des Betriebsvermögens
// of the linked Anlage, locked, with the sums of page 2; after the link is removed the value stays and is typed again.
#include <gtest/gtest.h>

#include "esst18/tests/St18Fixture.h"
#include "kvdoc/TDX.h"
#include "records/Anteilscodes.h"
#include "records/ORMIKSt12.h"

namespace {

class St18BetriebsvermoegenTest : public St18Fixture {
 protected:
  static CString Betrag(double v) { return MakeFormatString(FormatString("%.2lf", v).c_str()); }
  ORMIKSt12& Schreinerei() { return *GetFall().m_setSt12.At(0); }
};

}  // namespace

TEST_F(St18BetriebsvermoegenTest, TheLinkedAnlageFeedsTheWertDesBetriebsvermoegensAndPageTwo) {
  Holz().m_ArtDerErmittlung = ArtDerErmittlung::Schaetzung;
  Schreinerei().Berechnen(GetFall().m_Stamm.m_Stichtag);
  const double wert = Schreinerei().m_WertBetriebsvermoegen;
  ASSERT_NE(wert, Holz().m_WertBetriebsvermoegen);
  ORMIKSt18FormView& view = Open(&Holz());
  GoTo(view, 2);
  User().ExpectDialog("Verbindung einer Anlage Betriebsvermögen", [this](CDialog& d) {
    User().ExpectDialog("Auswahl Anlage Betriebsvermögen", [](CDialog& a) {
      SelectRow(a, 20010, 0);
      PressButton(a, 11200);
    });
    PressButton(d, 11201);
  });
  PressButton(view, 10221);
  EXPECT_DOUBLE_EQ(Holz().m_WertBetriebsvermoegen, wert);
  EXPECT_EQ(Text(view, 21475), Betrag(wert).str());
  EXPECT_FALSE(Enabled(view, 21475)) << "the linked Anlage gives the value";
  EXPECT_EQ(Text(view, 21730), Betrag(Holz().m_Vermoegen).str()) << "page 2 recalculated";
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(Holz().m_Bezeichnung, "Schreinerei Muster") << "the name taken over is not overwritten by the page";

  User().ExpectDialog("Verbindung einer Anlage Betriebsvermögen", [this](CDialog& d) {
    User().ExpectMessageBox("Wollen sie die Verbindung wirklich trennen?", IDYES);
    PressButton(d, 11202);
  });
  PressButton(view, 10221);
  EXPECT_TRUE(Enabled(view, 21475)) << "typed again once no Anlage is linked";
  EXPECT_EQ(Text(view, 21475), Betrag(wert).str()) << "the value stays";
}
