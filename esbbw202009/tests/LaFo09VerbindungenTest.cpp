// The links of the 2009 form to real-estate returns: "Verbindungen zu Anlagen Grundstückswert" from the buttons
// Betriebswohnungen (11215) and Wohnteil (11216) of page 1, and what page 1 shows after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esbbw202009/src/ORMIKBBW202009ZuordnungBBW2Dialog.h"
#include "esbbw202009/tests/LaFo09Fixture.h"
#include "frame/Loeschfrage.h"
#include "kvdoc/TDX.h"
#include "kvmodule/HostLog.h"
#include "mfc/CListBox.h"
#include "ptdb/PtStringCSet.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt12Set.h"

namespace {
constexpr const char* kTitel = "Verbindungen zu Anlagen Grundstückswert";
constexpr const char* kAuswahl = "Auswahl des Grundstücks";
constexpr const char* kFrage = "Wollen sie die Verbindung wirklich trennen?";
constexpr const char* kHaus = "Musterstadt, Gartenweg 5";

class LaFo09VerbindungenTest : public LaFo09Fixture {
 protected:
  // The sample's house as the link through the provider leaves it: marked.
  void SetUp() override {
    LaFo09Fixture::SetUp();
    Haus().m_Betriebsgrundstueck = 1;
    Haus().Store(1, 0);
  }
  ORMIKBBW2& Haus() { return *GetFall().m_setBBW2.At(0); }
  ORMIKBBW2* Grundstueck(const char* ort, const char* strasse = "") {
    auto* b = NeuerDatensatz<ORMIKBBW2>(GetFall().GetBase());
    b->m_Ort = ort;
    b->m_Strasse = strasse;
    b->Store(1, 0);
    GetFall().m_setBBW2.Append(b);
    GetFall().Speichern();
    return b;
  }
  static CListBox List(CDialog& d) { return dynamic_cast<CNFormBase&>(d).GetListBox(20010); }
  static std::vector<std::string> Lines(CDialog& d) {
    std::vector<std::string> lines;
    for (int i = 0; i < List(d).GetCount(); ++i) lines.push_back(List(d).GetText(i).str());
    return lines;
  }
  // Zuordnen with the line `zeile` chosen in the selection; the lines it offered.
  std::vector<std::string> Zuordnen(CDialog& d, const std::string& zeile) {
    std::vector<std::string> angeboten;
    User().ExpectDialog(kAuswahl, [&](CDialog& a) {
      angeboten = Lines(a);
      for (size_t i = 0; i < angeboten.size(); ++i)
        if (angeboten[i] == zeile) SelectRow(a, 20010, static_cast<int>(i));
      PressButton(a, 11200);
    });
    PressButton(d, 11201);
    return angeboten;
  }
  void Trennen(CDialog& d, int zeile, int antwort = IDYES) {
    SelectRow(d, 20010, zeile);
    User().ExpectMessageBox(kFrage, antwort);
    PressButton(d, 11202);
  }
  // Runs the dialog from the button with the person's script.
  void Verbindungen(ORMIKBBW202009FormView& view, UINT button, ScriptedUser::DialogScript script) {
    User().ExpectDialog(kTitel, std::move(script));
    PressButton(view, button);
    User().VerifyDone();
  }
  static bool Enabled(CDialog& d, UINT id) { return LaFo09Fixture::Enabled(dynamic_cast<CNFormBase&>(d), id); }
  static std::string Text(CDialog& d, UINT id) { return dynamic_cast<CNFormBase&>(d).GetXItemText(id).str(); }
  // The link items of page 1 and of the dialog, as they show.
  static std::vector<std::string> LinkItems(CNFormBase& f) {
    std::vector<std::string> v;
    for (UINT id : {22350u, 15461u, 22372u, 22390u, 15464u, 22392u}) v.push_back(f.GetXItemText(id).str());
    return v;
  }
};
}  // namespace

// The sample's house is linked as Wohnteil; the Betriebswohnung button links a further return, listed by its Ort
// alone, with its Betriebswohnung share 1/1 and its Wohnteil share kept; the same return chosen again gives no
// second entry. OK stores both flags; page 1 with two links shows both marks and none of the linked values.
TEST_F(LaFo09VerbindungenTest, ConnectGivesTheRoleOfTheButtonAndOkStoresTheFlags) {
  ORMIKBBW2* dorf = Grundstueck("Altdorf");
  dorf->m_WohnteilZaehler = 1;
  dorf->m_WohnteilNenner = 3;
  dorf->Store(1, 0);
  Hof().m_AnteilErwerberProzent = 50;
  ORMIKBBW202009FormView& view = Open(&Hof());
  HostLog::Clear();
  const unsigned long vorher = ORMIKBBW202009::Berechnungen();
  Verbindungen(view, 11215, [&](CDialog& d) {
    EXPECT_EQ(Lines(d), std::vector<std::string>{kHaus});
    EXPECT_EQ(Text(d, 19703), "1,00") << "the house's Wohnteil share";
    EXPECT_EQ(Zuordnen(d, "Altdorf,  "), std::vector<std::string>{"Altdorf,  "}) << "the linked house is not offered";
    EXPECT_EQ(Lines(d), (std::vector<std::string>{kHaus, "Altdorf"}));
    EXPECT_EQ(List(d).GetCurSel(), 1);
    EXPECT_EQ(Text(d, 19691), "1,00");
    EXPECT_EQ(Text(d, 19704), "3,00") << "the Wohnteil share is kept";
    dorf->m_Betriebsgrundstueck = 0;  // cleared on its own form, so offered again
    Zuordnen(d, "Altdorf,  ");
    EXPECT_EQ(Lines(d), (std::vector<std::string>{kHaus, "Altdorf"}));
    SelectRow(d, 20010, 0);
    EXPECT_EQ(Text(d, 19691), "");
    Zuordnen(d, "Altdorf,  ");
    EXPECT_EQ(List(d).GetCurSel(), 1) << "the return already linked is selected";
    TypeInto(d, 22372, "Verwalterwohnung");
    PressButton(d, IDOK);
  });
  EXPECT_EQ(HostLog::With("Provider ConnectBBW2").size(), 1u);
  EXPECT_EQ(Hof().m_setBBW2Verbindungen.GetNum(), 2);
  EXPECT_EQ(GespeicherteMitglieder(Hof(), "m_setBBW2Verbindungen"), 2u);
  EXPECT_EQ(Gespeichert(Hof(), "m_HatBetriebswohnung"), PtValue::Of(int64_t{1}));
  EXPECT_EQ(Gespeichert(Hof(), "m_HatWohnteil"), PtValue::Of(int64_t{1}));
  EXPECT_EQ(Gespeichert(*dorf, "m_BetriebswohnungText"), PtValue::Of(std::string("Verwalterwohnung")));
  EXPECT_EQ(ORMIKBBW202009::Berechnungen(), vorher + 1) << "recalculated once with the acquirer's share";
  EXPECT_TRUE(Mark(view, 15457));
  EXPECT_FALSE(Mark(view, 15458));
  EXPECT_TRUE(Mark(view, 18300));
  EXPECT_FALSE(Mark(view, 18310));
  EXPECT_EQ(LinkItems(view), std::vector<std::string>(6, "")) << "two links show none of their values";
}

// Trennen asks first; it removes the entry with its link, clears the return's entries and stores it; the line at
// the same position or the new last is selected; the last link gone disables Trennen and clears the items. Cancel
// keeps what was done: the stored flags follow, page 1 follows, the document is modified.
TEST_F(LaFo09VerbindungenTest, DisconnectThenCancelKeepsTheChangeAndTheFormFollows) {
  ORMIKBBW2* a = Grundstueck("A");
  ORMIKBBW2* b = Grundstueck("B");
  for (ORMIKBBW2* r : {a, b}) {
    r->m_BetriebswohnungZaehler = 1;
    r->m_BetriebswohnungNenner = 0;  // a share without denominator does not count
    r->m_Betriebsgrundstueck = 1;
    r->Store(1, 0);
    Hof().m_setBBW2Verbindungen.Append(r);
  }
  Hof().Store(1, 0);
  ORMIKBBW202009FormView& view = Open(&Hof());
  Verbindungen(view, 11216, [&](CDialog& d) {
    EXPECT_EQ(Lines(d), (std::vector<std::string>{kHaus, "A", "B"}));
    Trennen(d, 2, IDNO);
    EXPECT_EQ(Lines(d).size(), 3u) << "No changes nothing";
    Trennen(d, 2);
    EXPECT_EQ(Lines(d), (std::vector<std::string>{kHaus, "A"}));
    EXPECT_EQ(List(d).GetCurSel(), 1) << "the new last";
    Trennen(d, 0);
    EXPECT_EQ(Lines(d), std::vector<std::string>{"A"});
    EXPECT_EQ(List(d).GetCurSel(), 0) << "the same position";
    Trennen(d, 0);
    EXPECT_TRUE(Lines(d).empty());
    EXPECT_FALSE(Enabled(d, 11202));
    EXPECT_EQ(Text(d, 19691), "");
    EXPECT_EQ(Text(d, 22372), "");
    PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(GespeicherteMitglieder(Hof(), "m_setBBW2Verbindungen"), 0u);
  EXPECT_EQ(Gespeichert(Haus(), "m_WohnteilZaehler"), PtValue::Of(int64_t{0}));
  EXPECT_EQ(Gespeichert(Haus(), "m_Betriebsgrundstueck"), PtValue::Of(int64_t{0}));
  // No longer the farm's Wohnteil, the house carries its own value into the main return again.
  const auto& posten = *static_cast<ERBVermoegensgegenstand*>(Haus().m_setVermoegensgegenstand.Elements().front());
  EXPECT_EQ(Gespeichert(posten, "m_ImBetriebsvermoegen"), PtValue::Of(int64_t{0}));
  EXPECT_EQ(Gespeichert(posten, "m_Wert"), PtValue::Of(Haus().GetVermoegenswert()));
  EXPECT_GT(Haus().GetVermoegenswert(), 0);
  EXPECT_EQ(Gespeichert(Hof(), "m_HatWohnteil"), PtValue::Of(int64_t{0}));
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_TRUE(Mark(view, 18310));
  EXPECT_FALSE(Mark(view, 18300));
}

// A share that is none is refused with its message and the dialog stays; one link shows its values on page 1.
TEST_F(LaFo09VerbindungenTest, AShareThatIsNoneIsRefusedAndOneLinkShowsItsValues) {
  // The sample's farm names the acquirer's share of its partnership: here it has none.
  Hof().m_AnteilErwerberZaehler = Hof().m_AnteilErwerberNenner = 0;
  ORMIKBBW202009FormView& view = Open(&Hof());
  const unsigned long vorher = ORMIKBBW202009::Berechnungen();
  Verbindungen(view, 11216, [&](CDialog& d) {
    TypeInto(d, 19703, "1,5");
    User().ExpectMessageBox(kErwartetAnteil, IDOK);
    PressButton(d, IDOK);
    EXPECT_FALSE(d.HasEnded());
    TypeInto(d, 19703, "1");
    TypeInto(d, 22390, "1234");
    TypeInto(d, 22392, "Altenteil");
    PressButton(d, IDOK);
  });
  EXPECT_EQ(Gespeichert(Haus(), "m_WohnteilText"), PtValue::Of(std::string("Altenteil")));
  EXPECT_EQ(LinkItems(view), (std::vector<std::string>{"", "", "", "1.234,00", "", "Altenteil"}));
  EXPECT_TRUE(Mark(view, 17013));
  EXPECT_EQ(ORMIKBBW202009::Berechnungen(), vorher) << "no acquirer's share: no recalculation";
}

// Without a record the dialog ends before it shows.
TEST_F(LaFo09VerbindungenTest, NoRecordEndsTheDialogWithThree) {
  ORMIKBBW202009ZuordnungBBW2Dialog dlg(nullptr, nullptr, &GetDesk().GetMainWnd(), true);
  EXPECT_EQ(dlg.DoModal(), 3);
}

// A return held by the farm and by an Anlage Betriebsvermögen stays marked while either holds it; deleting a
// linked return leaves no link behind and the farm stored.
TEST_F(LaFo09VerbindungenTest, MarksAcrossFamiliesAndADeletedReturn) {
  auto* betrieb = NeuerDatensatz<ORMIKSt12>(GetFall().GetBase());
  betrieb->m_setInlBetriebsgrundstuecke.Append(&Haus());
  betrieb->Store(1, 0);
  GetFall().m_setSt12.Append(betrieb);
  GetFall().Speichern();
  ORMIKBBW202009FormView& view = Open(&Hof());
  Verbindungen(view, 11216, [&](CDialog& d) {
    Trennen(d, 0);
    PressButton(d, IDOK);
  });
  EXPECT_EQ(Gespeichert(Haus(), "m_Betriebsgrundstueck"), PtValue::Of(int64_t{1})) << "the Anlage still holds it";
  EXPECT_EQ(GetModul().DisconnectBBW2(&Haus()), 0);
  EXPECT_EQ(Gespeichert(Haus(), "m_Betriebsgrundstueck"), PtValue::Of(int64_t{0}));

  GetDesk().CloseAll();
  ORMIKBBW2* dorf = Grundstueck("Altdorf");
  Hof().m_setBBW2Verbindungen.Append(dorf);
  Hof().Store(1, 0);
  ASSERT_EQ(GetModul().DeleteBBW2(GetFall().m_setBBW2.IndexOf(dorf), nullptr), 0);
  EXPECT_EQ(Hof().m_setBBW2Verbindungen.GetNum(), 0);
  EXPECT_EQ(GespeicherteMitglieder(Hof(), "m_setBBW2Verbindungen"), 0u);
}

// The sample's link survives opening and OK of the dialog unchanged, also through the case file.
TEST_F(LaFo09VerbindungenTest, TheSampleLinkSurvivesOkAndTheCaseFile) {
  ORMIKBBW202009FormView& view = Open(&Hof());
  Verbindungen(view, 11216, [](CDialog& d) { PressButton(d, IDOK); });
  EXPECT_FALSE(Doc().IsModified());
  ASSERT_EQ(GespeicherteMitglieder(Hof(), "m_setBBW2Verbindungen"), 1u);
  EXPECT_EQ(Gespeichert(Hof(), "m_HatWohnteil"), PtValue::Of(int64_t{1}));
  EXPECT_EQ(Gespeichert(Hof(), "m_HatBetriebswohnung"), PtValue::Of(int64_t{0}));
  EXPECT_EQ(Gespeichert(Haus(), "m_WohnteilNenner"), PtValue::Of(int64_t{1}));
  EXPECT_TRUE(Mark(view, 18300));
}

// The house that only the deleted farm linked is offered for linking again and carries its own value into the main
// return again at once.
TEST_F(LaFo09VerbindungenTest, DeletingTheFarmFreesItsWohnteil) {
  const auto& posten = *static_cast<ERBVermoegensgegenstand*>(Haus().m_setVermoegensgegenstand.Elements().front());
  ASSERT_EQ(Gespeichert(Haus(), "m_Betriebsgrundstueck"), PtValue::Of(int64_t{1}));
  ASSERT_EQ(FallModul::StoreDeep(&Hof()), 0);
  ASSERT_EQ(Gespeichert(posten, "m_ImBetriebsvermoegen"), PtValue::Of(int64_t{1}));
  ASSERT_GT(Haus().GetVermoegenswert(), 0);
  ASSERT_EQ(GetModul().DeleteBBW202009(0, nullptr), 0);
  EXPECT_EQ(Gespeichert(Haus(), "m_Betriebsgrundstueck"), PtValue::Of(int64_t{0}));
  EXPECT_EQ(Gespeichert(posten, "m_ImBetriebsvermoegen"), PtValue::Of(int64_t{0}));
  EXPECT_EQ(Gespeichert(posten, "m_Wert"), PtValue::Of(Haus().GetVermoegenswert()));
}

// The Wohnteil entries that counted for the deleted farm go with its link: linked as Betriebswohnung of the other
// farm, the house shows and counts that role alone.
TEST_F(LaFo09VerbindungenTest, AHouseOfADeletedFarmBringsNoEntriesOfItIntoTheNextFarm) {
  Haus().m_WohnteilKennzeichen = 1;
  Haus().m_WohnteilBetrag = 5000;
  Haus().m_WohnteilText = "Altenteil";
  Haus().Store(1, 0);
  const std::string zeile = Hof().m_Ort.str() + ", " + Hof().m_Strasse.str() + " " + Hof().m_Hausnummer.str();
  User().ExpectDialog("Auswahl des land- und forstw. Grundbesitzwerts", [&](CDialog& d) {
    SelectGridRow(d, 20010, 1);
    User().ExpectMessageBox(Loeschfrage(31220, zeile.c_str()).str(), IDYES);
    PressButton(d, 11202);
    PressButton(d, IDCANCEL);
  });
  PtStringCSet leer;
  EXPECT_EQ(GetModul().HandleWorkId(nullptr, nullptr, 1047, leer), 0);
  ASSERT_EQ(GetFall().m_setBBW202009.GetNum(), 1);
  for (const char* feld : {"m_WohnteilZaehler", "m_WohnteilNenner", "m_WohnteilKennzeichen"})
    EXPECT_EQ(Gespeichert(Haus(), feld), PtValue::Of(int64_t{0})) << feld;
  EXPECT_EQ(Gespeichert(Haus(), "m_WohnteilBetrag"), PtValue::Of(0.0));
  EXPECT_EQ(Gespeichert(Haus(), "m_WohnteilText"), PtValue::Of(std::string()));

  ORMIKBBW202009& zweiter = Hof();
  ORMIKBBW202009FormView& view = Open(&zweiter);
  Verbindungen(view, 11215, [&](CDialog& d) {
    User().ExpectDialog(kAuswahl, [](CDialog& a) {
      ASSERT_EQ(List(a).GetCount(), 1) << "the house is offered again";
      SelectRow(a, 20010, 0);
      PressButton(a, 11200);
    });
    PressButton(d, 11201);
    EXPECT_EQ(Text(d, 19691), "1,00");
    EXPECT_EQ(Text(d, 19703), "") << "no Wohnteil share of the deleted farm";
    EXPECT_EQ(Text(d, 22390), "");
    EXPECT_EQ(Text(d, 22392), "");
    PressButton(d, IDOK);
  });
  EXPECT_EQ(Gespeichert(zweiter, "m_HatBetriebswohnung"), PtValue::Of(int64_t{1}));
  EXPECT_EQ(Gespeichert(zweiter, "m_HatWohnteil"), PtValue::Of(int64_t{0}));
  EXPECT_EQ(Gespeichert(Haus(), "m_WohnteilZaehler"), PtValue::Of(int64_t{0}));
}
