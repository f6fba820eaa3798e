#include <gtest/gtest.h>

#include "frame/betrieb/ORMIKSt12ZuordnungBBW2Dialog.h"
#include "esst12/tests/ZuordnungFixture.h"
#include "kvmodule/HostLog.h"
#include "records/ERBVermoegensgegenstand.h"

namespace {

constexpr const char* kTitel = "Verbindungen zu Anlagen Grundstückswert";
constexpr const char* kAuswahl = "Auswahl des Grundstücks";
constexpr const char* kHaus = "Musterstadt, Gartenweg 5";

class St12ZuordnungBBW2Test : public ZuordnungFixture {
 protected:
  // The sample's Schreinerei holds its house; these tests begin with an owner that holds no property, as Trennen
  // leaves it.
  void SetUp() override {
    ZuordnungFixture::SetUp();
    ASSERT_EQ(GetModul().DisconnectBBW2(Haus()), 0);
    Betrieb()->m_setInlBetriebsgrundstuecke.RemoveAll();
    ASSERT_EQ(FallModul::StoreDeep(Betrieb()), 0);
    HostLog::Clear();
  }
  INT_PTR Run(ORMIKSt12* owner, ScriptedUser::DialogScript script) {
    return ZuordnungFixture::Run<ORMIKSt12ZuordnungBBW2Dialog>(kTitel, std::move(script), owner);
  }
  std::vector<ORMIKBBW2*> GespeicherteVerbindungen() {
    std::vector<ORMIKBBW2*> links;
    const ORMIKBBW2QSet& set = Gespeichert(Betrieb()).m_setInlBetriebsgrundstuecke;
    for (long i = 0; i < set.GetNum(); ++i) links.push_back(set.At(i));
    return links;
  }
};

}  // namespace

// Linking stores the property as Betriebsgrundstück and the owner with its new link at once; the selection then no
// longer offers the property, and a property without street is listed by its place alone.
TEST_F(St12ZuordnungBBW2Test, ZuordnenLinksTheChosenPropertyAtOnceAndStoresBoth) {
  ORMIKBBW2* dorf = NeuesGrundstueck("Altdorf", "", "");
  INT_PTR rc = Run(Betrieb(), [&](CDialog& d) {
    EXPECT_TRUE(Lines(d).empty());
    EXPECT_FALSE(Item(d, 11202)->IsEnabled()) << "nothing to remove";
    User().ExpectDialog(kAuswahl, [](CDialog& a) {
      EXPECT_FALSE(Item(a, 11201)->IsVisible()) << "mode 0: no Neu";
      EXPECT_EQ(Lines(a), (std::vector<std::string>{kHaus, "Altdorf,  "}));
      SelectRow(a, 20010, 1);
      PressButton(a, 11200);
    });
    PressButton(d, 11201);
    EXPECT_EQ(Lines(d), std::vector<std::string>{"Altdorf"});
    EXPECT_TRUE(Item(d, 11202)->IsEnabled()) << "the new line is selected";
    EXPECT_EQ(Zuordnen(d, kAuswahl, kHaus), std::vector<std::string>{kHaus}) << "a linked property is not offered";
    EXPECT_EQ(Lines(d), (std::vector<std::string>{"Altdorf", kHaus}));
    EXPECT_EQ(List(d).GetCurSel(), 1);
    PressButton(d, IDOK);
  });
  EXPECT_EQ(rc, IDOK);
  EXPECT_TRUE(geaendert);
  EXPECT_EQ(HostLog::With("Provider ConnectBBW2").size(), 2u);
  EXPECT_EQ(GespeicherteVerbindungen(), (std::vector<ORMIKBBW2*>{dorf, Haus()}));
  EXPECT_EQ(Gespeichert(dorf).m_Betriebsgrundstueck, 1);
  EXPECT_EQ(Gespeichert(Haus()).m_Betriebsgrundstueck, 1);
}

// What links nothing: Cancel or no line in the selection, a property the owner already holds (its mark cleared on
// its own form, so it is offered again), an owner that is missing.
TEST_F(St12ZuordnungBBW2Test, NoChoiceOrAPropertyAlreadyLinkedLinksNothing) {
  Betrieb()->m_setInlBetriebsgrundstuecke.Append(Haus());
  FallModul::StoreDeep(Betrieb());
  HostLog::Clear();
  Run(Betrieb(), [&](CDialog& d) {
    EXPECT_EQ(Lines(d), std::vector<std::string>{kHaus});
    Zuordnen(d, kAuswahl, nullptr);
    List(d).SetCurSel(-1);
    User().ExpectDialog(kAuswahl, [](CDialog& a) {
      List(a).SetCurSel(-1);
      PressButton(a, 11200);
    });
    PressButton(d, 11201);
    EXPECT_EQ(List(d).GetCurSel(), 0) << "the list is filled again after OK, also without a choice";
    Zuordnen(d, kAuswahl, kHaus);
    EXPECT_EQ(Lines(d), std::vector<std::string>{kHaus}) << "no second reference";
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
  EXPECT_EQ(Gespeichert(Haus()).m_Betriebsgrundstueck, 0);
  EXPECT_EQ(Gespeichert(dorf).m_Betriebsgrundstueck, 0);
}

// A property counted inside an Anlage carries its own value into the main return again once the last Anlage that
// holds it lets it go: its asset item is recalculated and stored at Trennen, not only at its next store.
TEST_F(St12ZuordnungBBW2Test, TrennenFromTheLastAnlageGivesThePropertyItsOwnValueAgain) {
  ORMIKSt12* zweiter = NeuerBetrieb("Sägewerk");
  for (ORMIKSt12* owner : {Betrieb(), zweiter}) {
    GetModul().ConnectBBW2(Haus());
    owner->m_setInlBetriebsgrundstuecke.Append(Haus());
    ASSERT_EQ(FallModul::StoreDeep(owner), 0);
  }
  const auto& posten = *static_cast<ERBVermoegensgegenstand*>(Haus()->m_setVermoegensgegenstand.Elements().front());
  ASSERT_EQ(Gespeichert(posten, "m_ImBetriebsvermoegen"), PtValue::Of(int64_t{1}));
  ASSERT_GT(Haus()->GetVermoegenswert(), 0);
  const auto trennen = [&](CDialog& d) {
    User().ExpectMessageBox(kFrage, IDYES);
    PressButton(d, 11202);
    PressButton(d, IDOK);
  };
  Run(Betrieb(), trennen);
  EXPECT_EQ(Gespeichert(posten, "m_ImBetriebsvermoegen"), PtValue::Of(int64_t{1})) << "the Sägewerk still counts it";
  EXPECT_EQ(Gespeichert(posten, "m_Wert"), PtValue::Of(0.0));
  Run(zweiter, trennen);
  EXPECT_EQ(Gespeichert(posten, "m_ImBetriebsvermoegen"), PtValue::Of(int64_t{0}));
  EXPECT_EQ(Gespeichert(posten, "m_Wert"), PtValue::Of(Haus()->GetVermoegenswert()));
  EXPECT_EQ(Gespeichert(*Haus(), "m_Betriebsgrundstueck"), PtValue::Of(int64_t{0}));
}

// A store that fails is told once; the link stands in memory, and the document's store later writes it.
TEST_F(St12ZuordnungBBW2Test, AFailingStoreIsTold) {
  GetModul().SetStoreFails(true);
  Run(Betrieb(), [&](CDialog& d) {
    Zuordnen(d, kAuswahl, kHaus, "Die geänderte Liste konnte nicht gespeichert werden.");
    EXPECT_EQ(Lines(d), std::vector<std::string>{kHaus});
    PressButton(d, IDOK);
  });
  EXPECT_EQ(Betrieb()->m_setInlBetriebsgrundstuecke.GetNum(), 1);
  GetModul().SetStoreFails(false);
  EXPECT_TRUE(GespeicherteVerbindungen().empty()) << "nothing was written";
}
