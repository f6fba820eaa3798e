#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esst12/src/ORMIKSt12ZuordnungBBW2Dialog.h"
#include "kvform32/CNFormBase.h"
#include "kvmodule/HostLog.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKSt12.h"
#include "testkit/ModulFixture.h"
#include "testkit/NeuerDatensatz.h"

namespace {

constexpr const char* kTitel = "Verbindungen zu Anlagen Grundstückswert";
constexpr const char* kAuswahl = "Auswahl des Grundstücks";
constexpr const char* kFrage = "Wollen sie die Verbindung wirklich trennen?";

class St12ZuordnungBBW2Test : public ModulFixture {
 protected:
  ORMIKSt12* Betrieb() { return GetFall().m_setSt12.At(0); }
  ORMIKBBW2* Haus() { return GetFall().m_setBBW2.At(0); }
  ORMIKBBW2* NeuesGrundstueck(const char* ort, const char* strasse, const char* nummer) {
    auto* b = NeuerDatensatz<ORMIKBBW2>(GetFall().GetBase());
    b->m_Ort = ort;
    b->m_Strasse = strasse;
    b->m_Hausnummer = nummer;
    GetFall().m_setBBW2.Append(b);
    FallModul::StoreDeep(b);
    return b;
  }
  INT_PTR Run(ORMIKSt12* owner, ScriptedUser::DialogScript script) {
    if (script) User().ExpectDialog(kTitel, std::move(script));
    ORMIKSt12ZuordnungBBW2Dialog dlg(owner, &GetDesk().GetMainWnd());
    INT_PTR rc = dlg.DoModal();
    geaendert = dlg.IsGeaendert();
    return rc;
  }
  // Zuordnen, and in the selection the line `zeile` with OK (and the message the link then shows, if one); the
  // lines it offered.
  std::vector<std::string> Zuordnen(CDialog& d, int zeile, const char* meldung = nullptr) {
    std::vector<std::string> angeboten;
    User().ExpectDialog(kAuswahl, [&](CDialog& a) {
      CListBox list = List(a);
      for (int i = 0; i < list.GetCount(); ++i) angeboten.push_back(list.GetText(i).str());
      EXPECT_FALSE(Item(a, 11201)->IsVisible()) << "mode 0: no Neu";
      if (zeile >= 0) SelectRow(a, 20010, zeile);
      PressButton(a, 11200);
    });
    if (meldung) User().ExpectMessageBox(meldung, IDOK);
    PressButton(d, 11201);
    return angeboten;
  }
  static CListBox List(CDialog& d) { return dynamic_cast<CNFormBase&>(d).GetListBox(20010); }
  static CNItemBase* Item(CDialog& d, UINT id) { return dynamic_cast<CNFormBase&>(d).FindItem(id); }
  static std::vector<std::string> Lines(CDialog& d) {
    std::vector<std::string> lines;
    for (int i = 0; i < List(d).GetCount(); ++i) lines.push_back(List(d).GetText(i).str());
    return lines;
  }
  // The owner's links and the property's mark as the case database holds them.
  std::vector<ORMIKBBW2*> GespeicherteVerbindungen() {
    Betrieb()->Revert();
    std::vector<ORMIKBBW2*> links;
    for (long i = 0; i < Betrieb()->m_setInlBetriebsgrundstuecke.GetNum(); ++i)
      links.push_back(Betrieb()->m_setInlBetriebsgrundstuecke.At(i));
    return links;
  }
  static uint16_t GespeicherteMarke(ORMIKBBW2* b) {
    b->Revert();
    return b->m_Betriebsgrundstueck;
  }

  bool geaendert = false;
};

}  // namespace

// Linking stores the property as Betriebsgrundstück and the owner with its new link at once; the selection then no
// longer offers the property, and a property without street is listed by its place alone.
TEST_F(St12ZuordnungBBW2Test, ZuordnenLinksTheChosenPropertyAtOnceAndStoresBoth) {
  ORMIKBBW2* dorf = NeuesGrundstueck("Altdorf", "", "");
  INT_PTR rc = Run(Betrieb(), [&](CDialog& d) {
    EXPECT_TRUE(Lines(d).empty());
    EXPECT_FALSE(Item(d, 11202)->IsEnabled()) << "nothing to remove";
    EXPECT_EQ(Zuordnen(d, 1), (std::vector<std::string>{"Musterstadt, Gartenweg 5", "Altdorf,  "}));
    EXPECT_EQ(Lines(d), std::vector<std::string>{"Altdorf"});
    EXPECT_TRUE(Item(d, 11202)->IsEnabled()) << "the new line is selected";
    EXPECT_EQ(Zuordnen(d, 0), std::vector<std::string>{"Musterstadt, Gartenweg 5"}) << "a linked property is not offered";
    EXPECT_EQ(Lines(d), (std::vector<std::string>{"Altdorf", "Musterstadt, Gartenweg 5"}));
    EXPECT_EQ(List(d).GetCurSel(), 1);
    PressButton(d, IDOK);
  });
  EXPECT_EQ(rc, IDOK);
  EXPECT_TRUE(geaendert);
  EXPECT_EQ(HostLog::With("Provider ConnectBBW2").size(), 2u);
  EXPECT_EQ(GespeicherteVerbindungen(), (std::vector<ORMIKBBW2*>{dorf, Haus()}));
  EXPECT_EQ(GespeicherteMarke(dorf), 1);
  EXPECT_EQ(GespeicherteMarke(Haus()), 1);
}

// What links nothing: Cancel or no line in the selection, a property the owner already holds (its mark cleared on
// its own form, so it is offered again), an owner that is missing.
TEST_F(St12ZuordnungBBW2Test, NoChoiceOrAPropertyAlreadyLinkedLinksNothing) {
  Betrieb()->m_setInlBetriebsgrundstuecke.Append(Haus());
  FallModul::StoreDeep(Betrieb());
  HostLog::Clear();
  Run(Betrieb(), [&](CDialog& d) {
    EXPECT_EQ(Lines(d), std::vector<std::string>{"Musterstadt, Gartenweg 5"});
    User().ExpectDialog(kAuswahl, [](CDialog& a) { PressButton(a, IDCANCEL); });
    PressButton(d, 11201);
    List(d).SetCurSel(-1);
    EXPECT_EQ(Zuordnen(d, 0), std::vector<std::string>{"Musterstadt, Gartenweg 5"});
    EXPECT_EQ(Lines(d), std::vector<std::string>{"Musterstadt, Gartenweg 5"}) << "no second reference";
    EXPECT_EQ(List(d).GetCurSel(), 0) << "the list is filled again after OK";
    PressButton(d, IDCANCEL);
  });
  EXPECT_FALSE(geaendert);
  EXPECT_EQ(Betrieb()->m_setInlBetriebsgrundstuecke.GetNum(), 1);
  EXPECT_TRUE(HostLog::With("Provider ConnectBBW2").empty());
  EXPECT_EQ(Run(nullptr, nullptr), 3) << "without an owner the dialog ends before it shows";
}

// Trennen asks; No keeps the link, Yes removes it, clears the mark and stores property and owner before the element
// is given back; on the only line Trennen is disabled afterwards.
TEST_F(St12ZuordnungBBW2Test, TrennenRemovesTheSelectedLinkAfterTheQuestion) {
  ORMIKBBW2* dorf = NeuesGrundstueck("Altdorf", "", "");
  for (ORMIKBBW2* b : {Haus(), dorf}) {
    GetModul().ConnectBBW2(b);
    Betrieb()->m_setInlBetriebsgrundstuecke.Append(b);
  }
  FallModul::StoreDeep(Betrieb());
  HostLog::Clear();
  Run(Betrieb(), [&](CDialog& d) {
    User().ExpectMessageBox(kFrage, IDNO);
    PressButton(d, 11202);
    EXPECT_EQ(Lines(d).size(), 2u);
    User().ExpectMessageBox(kFrage, IDYES);
    SelectRow(d, 20010, 0);
    PressButton(d, 11202);
    EXPECT_EQ(Lines(d), std::vector<std::string>{"Altdorf"});
    EXPECT_EQ(List(d).GetCurSel(), -1) << "no line before the first";
    List(d).SetCurSel(0);
    User().ExpectMessageBox(kFrage, IDYES);
    PressButton(d, 11202);
    EXPECT_TRUE(Lines(d).empty());
    EXPECT_FALSE(Item(d, 11202)->IsEnabled());
    PressButton(d, IDCANCEL);
  });
  EXPECT_TRUE(geaendert) << "the links stand after Cancel";
  EXPECT_EQ(HostLog::With("Provider DisconnectBBW2").size(), 2u);
  EXPECT_TRUE(GespeicherteVerbindungen().empty());
  EXPECT_EQ(GespeicherteMarke(Haus()), 0);
  EXPECT_EQ(GespeicherteMarke(dorf), 0);
}

// A store that fails is told once; the link stands in memory, and the document's store later writes it.
TEST_F(St12ZuordnungBBW2Test, AFailingStoreIsTold) {
  GetModul().SetStoreFails(true);
  Run(Betrieb(), [&](CDialog& d) {
    Zuordnen(d, 0, "Die geänderte Liste konnte nicht gespeichert werden.");
    EXPECT_EQ(Lines(d), std::vector<std::string>{"Musterstadt, Gartenweg 5"});
    PressButton(d, IDOK);
  });
  EXPECT_EQ(Betrieb()->m_setInlBetriebsgrundstuecke.GetNum(), 1);
  GetModul().SetStoreFails(false);
  EXPECT_TRUE(GespeicherteVerbindungen().empty()) << "nothing was written";
}
