// The link commands of the Anlage Betriebsvermögen form: after the dialog the form shows the linked values, their
// counts and marks and the sums, and is modified; also after Cancel once a link changed.
#include <gtest/gtest.h>

#include <string>

#include "esst12/tests/St12FormFixture.h"
#include "kvdoc/TDX.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKAnteileKapG.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKSt18.h"
#include "testkit/NeuerDatensatz.h"

namespace {

class St12ZuordnungFormTest : public St12FormFixture {
 protected:
  static CString Betrag(double v) { return MakeFormatString(FormatString("%.2lf", v).c_str()); }
  // A section sum as the section handler writes it.
  static CString Summe(double v) { return MakeFormatString(FormatString("%.5lf", v).c_str()); }
  // Zuordnen in the open link dialog: the line `zeile` of the selection titled `auswahl`, with OK.
  void Zuordnen(CDialog& d, const char* auswahl, const char* zeile) {
    User().ExpectDialog(auswahl, [zeile](CDialog& a) {
      CListBox list = dynamic_cast<CNFormBase&>(a).GetListBox(20010);
      for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetText(i) == zeile) SelectRow(a, 20010, i);
      PressButton(a, 11200);
    });
    PressButton(d, 11201);
  }
  ORMIKBBW2* Unbebaut() {
    auto* b = NeuerDatensatz<ORMIKBBW2>(GetFall().GetBase());
    b->m_Ort = "Altdorf";
    b->m_Bebauung = 1;
    b->m_Grundbesitzwert = 50000;
    GetFall().m_setBBW2.Append(b);
    b->Store(1, 0);
    return b;
  }
  ORMIKSt12* Tischlerei() {
    ORMIKSt12* t = nullptr;
    GetModul().NewSt12(t);
    t->m_Bezeichnung = "Tischlerei Holm";
    t->m_setVermoegensgegenstand.At(0)->m_Wert = 30000;
    return t;
  }
};

}  // namespace

// Each command: its dialog, a link chosen, OK; the linked line, its count with the Ja mark, the section sum.
TEST_F(St12ZuordnungFormTest, AfterOkTheFormShowsTheLinkedValuesCountsAndSums) {
  Unbebaut();
  Tischlerei();
  ORMIKSt18& holz = *GetFall().m_setSt18.At(0);
  holz.m_setVermoegensgegenstand.At(0)->m_Wert = 20000;
  struct Fall {
    UINT befehl;
    const char* titel;
    const char* auswahl;
    const char* zeile;
    UINT wert;
    double erwartet;
    UINT anzahl, ja, nein;
    UINT summe;
    double ORMIKSt12::*summenfeld;
  } faelle[] = {
      {10253, "Verbindungen zu Anlagen Grundstückswert", "Auswahl des Grundstücks", "Altdorf,  ", 21045, 50000,
       16415, 16400, 16410, 21067, &ORMIKSt12::m_SummeInlBetriebsgrundstuecke},
      {10261, "Verbindungen zu Anlagen Betriebsvermögen", "Auswahl Anlage Betriebsvermögen", "Tischlerei Holm",
       21160, 30000, 16475, 16460, 16470, 21183, &ORMIKSt12::m_SummeFinanzanlagenBewG},
      {10263, "Verbindungen zu Anlagen Anteilsbewertung", "Auswahl Anlage Anteilsbewertung", "Muster Holz GmbH",
       21165, 20000, 16516, 16512, 16514, 21183, &ORMIKSt12::m_SummeFinanzanlagenBewG},
  };
  for (const Fall& f : faelle) {
    ORMIKSt12FormView& view = Open();
    GoTo(view, 2);
    EXPECT_EQ(view.GetXItemText(f.anzahl), "") << f.titel << ": no link yet";
    double vorher = Schreinerei().*f.summenfeld;
    User().ExpectDialog(f.titel, [&](CDialog& d) {
      Zuordnen(d, f.auswahl, f.zeile);
      PressButton(d, IDOK);
    });
    PressButton(view, f.befehl);
    EXPECT_EQ(view.GetXItemText(f.wert), Betrag(f.erwartet)) << f.titel;
    EXPECT_EQ(view.GetXItemText(f.anzahl), "1") << f.titel;
    EXPECT_TRUE(view.GetXItemMark(f.ja)) << f.titel;
    EXPECT_FALSE(view.GetXItemMark(f.nein)) << f.titel;
    EXPECT_DOUBLE_EQ(Schreinerei().*f.summenfeld, vorher + f.erwartet) << f.titel;
    EXPECT_EQ(view.GetXItemText(f.summe), Summe(Schreinerei().*f.summenfeld)) << f.titel;
    EXPECT_TRUE(Doc().IsModified()) << f.titel;
    GetDesk().DiscardAll();
  }
}

// Cancel after Trennen: the link is gone and the form shows it; Cancel without a change recalculates nothing.
TEST_F(St12ZuordnungFormTest, CancelShowsTheLinksAsTheyStandAndWithoutAChangeNothing) {
  ORMIKBBW2* b = Unbebaut();
  GetModul().ConnectBBW2(b);
  Schreinerei().m_setInlBetriebsgrundstuecke.Append(b);
  Schreinerei().BerechnenInlBetriebsgrundstuecke();
  ORMIKSt12FormView& view = Open();
  GoTo(view, 2);
  EXPECT_EQ(view.GetXItemText(21045), Betrag(50000));
  User().ExpectDialog("Verbindungen zu Anlagen Grundstückswert", [](CDialog& d) { PressButton(d, IDCANCEL); });
  PressButton(view, 10253);
  EXPECT_FALSE(Doc().IsModified()) << "nothing changed";
  User().ExpectDialog("Verbindungen zu Anlagen Grundstückswert", [this](CDialog& d) {
    User().ExpectMessageBox("Wollen sie die Verbindung wirklich trennen?", IDYES);
    PressButton(d, 11202);
    PressButton(d, IDCANCEL);
  });
  double vorher = Schreinerei().m_SummeInlBetriebsgrundstuecke;
  PressButton(view, 10253);
  EXPECT_EQ(view.GetXItemText(21045), "");
  EXPECT_EQ(view.GetXItemText(16415), "");
  EXPECT_TRUE(view.GetXItemMark(16410));
  EXPECT_DOUBLE_EQ(Schreinerei().m_SummeInlBetriebsgrundstuecke, vorher - 50000);
  EXPECT_EQ(view.GetXItemText(21067), Summe(Schreinerei().m_SummeInlBetriebsgrundstuecke));
  EXPECT_TRUE(Doc().IsModified());
}

// An Anlage that never held a share gets the holder of its shares when the first is linked, stored with it; a
// dialog left without a link leaves none behind.
TEST_F(St12ZuordnungFormTest, TheFirstShareBringsTheHolderOfTheShares) {
  ORMIKSt12* t = Tischlerei();
  GetModul().m_objAktSt12 = t;
  User().ExpectMessageBox(
      "Möchten Sie die Erwerber aus dem Mantelbogen übernehmen?\nDen Anteil am Erwerb können Sie gegebenenfalls "
      "abändern.",
      IDNO);
  auto* doc = dynamic_cast<ORMIKSt12Document*>(
      GetDesk().Open(RUNTIME_CLASS(ORMIKSt12Document), RUNTIME_CLASS(ORMIKSt12FormView)));
  ASSERT_NE(doc, nullptr);
  auto& view = *dynamic_cast<ORMIKSt12FormView*>(Desk::FirstView(doc));
  GoTo(view, 2);
  User().ExpectDialog("Verbindungen zu Anlagen Anteilsbewertung", [](CDialog& d) { PressButton(d, IDCANCEL); });
  PressButton(view, 10263);
  EXPECT_EQ(t->m_objAnteileKapG, nullptr);
  User().ExpectDialog("Verbindungen zu Anlagen Anteilsbewertung", [this](CDialog& d) {
    Zuordnen(d, "Auswahl Anlage Anteilsbewertung", "Muster Holz GmbH");
    PressButton(d, IDOK);
  });
  PressButton(view, 10263);
  ASSERT_NE(t->m_objAnteileKapG, nullptr);
  EXPECT_TRUE(t->m_objAnteileKapG->IsStored());
  ORMIKAnteileKapG* halter = t->m_objAnteileKapG;
  t->Revert();
  EXPECT_EQ(t->m_objAnteileKapG, halter) << "the Anlage was stored with its holder";
  halter->Revert();
  EXPECT_EQ(halter->m_setSt18.GetNum(), 1);
  GetDesk().DiscardAll();
}

// A link made and the form thrown away without 10033: the link was stored at once, so the reopened form shows it.
TEST_F(St12ZuordnungFormTest, ALinkSurvivesClosingTheFormWithoutStoring) {
  Unbebaut();
  ORMIKSt12FormView& view = Open();
  GoTo(view, 2);
  User().ExpectDialog("Verbindungen zu Anlagen Grundstückswert", [this](CDialog& d) {
    Zuordnen(d, "Auswahl des Grundstücks", "Altdorf,  ");
    PressButton(d, IDOK);
  });
  PressButton(view, 10253);
  GetDesk().DiscardAll();
  Schreinerei().Revert();
  ORMIKSt12FormView& wieder = Open();
  GoTo(wieder, 2);
  EXPECT_EQ(wieder.GetXItemText(16415), "1");
  EXPECT_EQ(wieder.GetXItemText(21045), Betrag(50000));
}
