// The four pages of the Anlage Betriebsvermögen as the person sees and types into them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esst12/tests/St12Fixture.h"
#include "kvdoc/CTDocMsg.h"
#include "kvform32/UserInput.h"
#include "kvmodule/HostLog.h"
#include "kvutil/HostStrings.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKAnteileKapG.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKSt13.h"
#include "records/ORMIKSt18.h"
#include "testkit/NeuerDatensatz.h"

namespace {

// These tests open the form of the sample Schreinerei, act on it as the person would (changing
// page, typing, clicking, storing) and compare the item texts, the record's fields and the host
// log. Verknuepfe and Erwerber add records to the sample case before the form opens, and Texte
// reads several items at once. The host log is shared, so it is cleared just before the step whose
// entries count. Loops that open the form in each pass close it at the end, so that the next pass
// opens it from the record's new state.
class St12FormViewTest : public St12Fixture {
 protected:
  // An Anlage Aufteilung, a linked participation and a linked share, so that page 1 and 2 have something to count.
  void Verknuepfe() {
    ORMIKSt12& s = Schreinerei();
    // An Aufteilung the sample already holds stays; a new one is made only where there is none.
    if (!s.m_objSt13) s.m_objSt13 = NeuerDatensatz<ORMIKSt13>(GetFall().GetBase());
    s.m_setBeteiligungenPersG.Append(Neue("Beteiligung"));
    s.m_objAnteileKapG = NeuerDatensatz<ORMIKAnteileKapG>(GetFall().GetBase());
    // Needs at least one St18 in the case: the share is the case's first one, not a new record.
    s.m_objAnteileKapG->m_setSt18.Append(GetFall().m_setSt18.At(0));
  }
  // Appends one acquirer to the record's set; street and place are fixed, so rows differ by name
  // and share. An empty `vorname` is shown without a comma ("Klein"), a given one after it ("Ohne,
  // Anteil").
  void Erwerber(const char* name, const char* vorname, double anteil) {
    auto* e = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
    e->m_Name = name;
    e->m_Vorname = vorname;
    e->m_Strasse = "Am Markt 2";
    e->m_Ort = "Neustadt";
    e->m_AnteilProzent = anteil;
    Schreinerei().m_setErwerber.Append(e);
  }
  // The texts come back in the order of `ids`, so the expected vector must list them in that order
  // too.
  static std::vector<std::string> Texte(ORMIKSt12FormView& v, std::initializer_list<UINT> ids) {
    std::vector<std::string> out;
    for (UINT id : ids) out.push_back(v.GetXItemText(id).str());
    return out;
  }
};

}  // namespace

// Each row gives a Stichtag and what must follow from it. An empty date has a row of its own,
// because it must choose the same layout and keys as kNeu.
TEST_F(St12FormViewTest, TheLawOfTheStichtagChoosesLayoutPageKeysPrintKeysAndWhatIsShown) {
  struct Fall {
    PtDate stichtag;
    const char* layout;
    const char* seite2;
    const char* druck;  // the print key of page n, with %d for n
    const char* erwerber;
    const char* aufteilung;
    const char* zahlen;  // 16475 and 16516
  } faelle[] = {
      {kAlt, "*erb12_1.RRC", "ChangePage ERB12_2,2 1", "ChangePage erb12_%d,%d 0", "Erbe, Eva", "1", ""},
      {kNeu, "*erb12n_1.RRC", "ChangePage ERB12N_2,2 1", "ChangePage erb12n_%d,%d 0", "", "", "1"},
      {PtDate(), "*erb12n_1.RRC", "ChangePage ERB12N_2,2 1", "ChangePage erb12n_%d,%d 0", "", "", "1"},
  };
  // Called once ahead of the loop: each call appends another participation and share, which would
  // raise the counts that are expected to be "1".
  Verknuepfe();
  for (const Fall& f : faelle) {
    // Two rows share a layout name, so the year is needed to tell which one failed.
    SCOPED_TRACE(f.layout + std::string(" ") + std::to_string(f.stichtag.year));
    SetStichtag(f.stichtag);
    ORMIKSt12FormView& view = Open(&Schreinerei());
    EXPECT_EQ(view.GetLayoutName().str(), f.layout);
    EXPECT_EQ(view.GetXItemText(20920).str(), f.erwerber);
    EXPECT_EQ(view.GetXItemText(20980).str(), f.aufteilung);
    // Opening may log too; from here only the change to page 2 counts.
    HostLog::Clear();
    GoTo(view, 2);
    EXPECT_EQ(HostLog::With("ChangePage"), std::vector<std::string>{f.seite2});
    EXPECT_EQ(Texte(view, {16475, 16516}), (std::vector<std::string>{f.zahlen, f.zahlen}));
    // The mark goes with the two counts: set where they show "1", not set where they are empty.
    EXPECT_EQ(view.GetXItemMark(16460), std::string(f.zahlen) == "1");

    HostLog::Clear();
    Doc().m_nDruckEintrag = 0;
    // PrtSetupPage counts pages from 0, the keys from 1: `seite` 0 must log "ChangePage erb12_1,1
    // 0" under the old law.
    for (int seite = 0; seite < 4; ++seite) {
      Doc().m_nDruckSeite = seite;
      EXPECT_TRUE(Doc().PrtSetupPage(seite));
    }
    std::vector<std::string> keys;
    // The pattern holds %d twice, hence `n` twice; for n = 3 the new law gives "ChangePage
    // erb12n_3,3 0".
    for (int n = 1; n <= 4; ++n) keys.push_back(FormatString(f.druck, n, n));
    EXPECT_EQ(HostLog::With("ChangePage"), keys);
    GetDesk().CloseAll();
  }
}

TEST_F(St12FormViewTest, PrintingBeyondTheSetSetsUpNothingAndLeavesTheDocument) {
  ORMIKSt12FormView& view = Open(&Schreinerei());
  (void)view;
  HostLog::Clear();
  // Entries count from 0 and the sample case holds two records, so 2 lies one past the last.
  Doc().m_nDruckEintrag = 2;
  EXPECT_FALSE(Doc().PrtSetupPage(0));
  EXPECT_EQ(Doc().GetORMIKSt12(), &Schreinerei());
  EXPECT_TRUE(HostLog::With("ChangePage").empty());
  // The print page of another record points at it for that page only.
  ORMIKSt12* zweite = Neue("Zweite");
  // The same index is valid now, since the record just added is the third. Setting up its page
  // succeeds, and the document still has to name the Schreinerei afterwards.
  Doc().m_nDruckEintrag = 2;
  EXPECT_TRUE(Doc().PrtSetupPage(0));
  EXPECT_EQ(Doc().GetORMIKSt12(), &Schreinerei());
  CNPageInfo info;
  Doc().GetDocPageInfo(info);
  EXPECT_EQ(info.Pages(), (std::vector<CString>{"Schreinerei Muster", "Holzhandel Muster", zweite->m_Bezeichnung.c_str()}));
  ExpectBalanced();
}

// The form has three rows for acquirers. With a fourth, the first row shows host string 31222
// instead of a name, the other row items stay empty and 20935 is filled.
TEST_F(St12FormViewTest, AcquirerRowsBefore2007) {
  struct Fall {
    const char* was;
    int weitere;  // acquirers added to the sample's two
    // Each row is name, street, place and share, in the order of the ids passed to Texte below.
    std::vector<std::string> zeile1, zeile2, zeile3;
    const char* ueberlauf;  // 20935
  } faelle[] = {
      {"two", 0, {"Erbe, Eva", "Hauptstraße 1", "12345 Musterstadt", "50,00 %"},
       {"Muster, Moritz", "Hauptstraße 1", "54321 Beispielstadt", "50,00 %"}, {"", "", "", ""}, ""},
      {"three", 1, {"Erbe, Eva", "Hauptstraße 1", "12345 Musterstadt", "50,00 %"},
       {"Muster, Moritz", "Hauptstraße 1", "54321 Beispielstadt", "50,00 %"}, {"Klein", "Am Markt 2", "Neustadt", "12,50 %"},
       ""},
      {"four", 2, {GetHostString(31222).str(), "", "", ""}, {"", "", "", ""}, {"", "", "", ""}, "0"},
  };
  SetStichtag(kAlt);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    while (Schreinerei().m_setErwerber.GetNum() > 2) Schreinerei().m_setErwerber.RemoveAt(2);
    // `weitere` is cumulative: 1 adds Klein, 2 adds Klein and Ohne, which makes four with the
    // sample's two.
    if (f.weitere >= 1) Erwerber("Klein", "", 12.5);
    if (f.weitere >= 2) Erwerber("Ohne", "Anteil", 0);
    ORMIKSt12FormView& view = Open(&Schreinerei());
    EXPECT_EQ(Texte(view, {20920, 20922, 20923, 20950}), f.zeile1);
    EXPECT_EQ(Texte(view, {20925, 20927, 20928, 20955}), f.zeile2);
    EXPECT_EQ(Texte(view, {20930, 20932, 20933, 20960}), f.zeile3);
    EXPECT_EQ(view.GetXItemText(20935).str(), f.ueberlauf);
    // One item of each kind is tried; the acquirer items only show the linked records and must
    // stay locked with every number of acquirers.
    for (UINT id : {20920u, 20955u, 20960u, 20935u, 20980u}) EXPECT_FALSE(Enabled(view, id)) << id;
    GetDesk().CloseAll();
  }
  // A share of 0 shows no share.
  while (Schreinerei().m_setErwerber.GetNum() > 0) Schreinerei().m_setErwerber.RemoveAt(0);
  Erwerber("Ohne", "Anteil", 0);
  ORMIKSt12FormView& view = Open(&Schreinerei());
  EXPECT_EQ(Texte(view, {20920, 20922, 20923, 20950}),
            (std::vector<std::string>{"Ohne, Anteil", "Am Markt 2", "Neustadt", ""}));
}

// Items that mirror the case are checked first, then two typed values are followed through Store
// into the record.
TEST_F(St12FormViewTest, PageOneShowsTheCaseAndTakesWhatIsTyped) {
  ORMIKSt12FormView& view = Open(&Schreinerei());
  // Without a Feststellungserklärung the new form keeps its (empty) office and file number.
  EXPECT_EQ(Texte(view, {19210, 10091, 16210, 20948}), (std::vector<std::string>{"Muster, Max", "", "", "15.03.2008"}));
  EXPECT_TRUE(view.GetXItemMark(13205));
  EXPECT_FALSE(view.GetXItemMark(13210));
  EXPECT_EQ(view.GetXItemText(10093), "Schreinerei Muster");
  EXPECT_TRUE(view.GetXItemMark(16015)) << "the sample's Anlage Aufteilung";
  EXPECT_FALSE(view.GetXItemMark(16016));
  TypeInto(view, 10093, "Tischlerei Muster");
  // Day and month are typed without leading zeros and must still be read as 30 June 2009.
  TypeInto(view, 20963, "30.6.2009");
  Store(view);
  EXPECT_EQ(Schreinerei().m_Bezeichnung, "Tischlerei Muster");
  EXPECT_EQ(Schreinerei().m_Abschlusszeitpunkt, PtDate(2009, 6, 30));
  // Storing carries the new name on into the record's asset item, behind its fixed prefix.
  EXPECT_EQ(Schreinerei().m_setVermoegensgegenstand.At(0)->m_Bezeichnung, "Betriebsvermögen - Tischlerei Muster");
  // What only shows the case or the record's links is not typed into; the Aufteilung marks are never saved.
  for (UINT id : {19210u, 10091u, 16210u, 20948u, 13205u, 13210u, 16015u, 16016u})
    EXPECT_FALSE(Enabled(view, id)) << id;
}

// Ja is the value 1 and Nein the value 16 in one word, 0 is no answer. Clicking the answer the
// form opened with takes it back, so 1 with a click on Ja ends at 0.
TEST_F(St12FormViewTest, YesNoPairsAreStoredAsBitWords) {
  struct Fall {
    int seite;
    UINT ja, nein;
    uint32_t vorher;
    std::vector<UINT> klicks;
    uint32_t nachher;
  } faelle[] = {
      {1, 20985, 20990, 0, {20990}, 16}, {1, 20985, 20990, 0, {20985}, 1}, {1, 20985, 20990, 1, {20985}, 0},
      {2, 16270, 16275, 0, {16275}, 16}, {2, 16270, 16275, 0, {16270}, 1}, {2, 16270, 16275, 16, {16275}, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.ja) + " from " + std::to_string(f.vorher));
    auto feld = [&]() -> uint32_t {
      return f.seite == 1 ? Schreinerei().m_VermoegenBeguenstigt : Schreinerei().m_LafoInland;
    };
    // The word is set before the form opens, so the marks checked next come from the record.
    // m_LafoInland is only 16 bits wide, hence the cast.
    if (f.seite == 1) Schreinerei().m_VermoegenBeguenstigt = f.vorher;
    else Schreinerei().m_LafoInland = static_cast<uint16_t>(f.vorher);
    ORMIKSt12FormView& view = Open(&Schreinerei());
    GoTo(view, f.seite);
    // With 16 stored, 16 & 1 is 0 and 16 & 16 is not, so only Nein is marked; with 0 neither is.
    EXPECT_EQ(view.GetXItemMark(f.ja), (f.vorher & 1) != 0);
    EXPECT_EQ(view.GetXItemMark(f.nein), (f.vorher & 16) != 0);
    for (UINT id : f.klicks) ClickOn(view, id);
    Store(view);
    EXPECT_EQ(feld(), f.nachher);
    GetDesk().CloseAll();
  }
}

// Store is deliberately not called here: closing the desk's document has to write the click by
// itself, and exactly once.
TEST_F(St12FormViewTest, AClickOnNeinSurvivesClosingAndReopening) {
  ORMIKSt12FormView& view = Open(&Schreinerei());
  ClickOn(view, 20990);
  EXPECT_TRUE(Doc().IsModified());
  HostLog::Clear();
  EXPECT_TRUE(GetDesk().Close(&Doc())) << "closing stores without a question";
  EXPECT_EQ(HostLog::With("Provider StoreSt12"), std::vector<std::string>{"Provider StoreSt12"});
  EXPECT_EQ(Schreinerei().m_VermoegenBeguenstigt, 16u);
  ORMIKSt12FormView& again = Open(&Schreinerei());
  EXPECT_TRUE(again.GetXItemMark(20990));
  EXPECT_FALSE(again.GetXItemMark(20985));
}

TEST_F(St12FormViewTest, WhatTheCalculationOwnsIsShownAndNeverTypedInto) {
  // A linked property whose value is not known (the sample's house) makes its line and all that follows not known.
  ORMIKBBW2* haus = GetFall().m_setBBW2.At(0);
  // Set before the form opens, so that the unknown value is already in the first calculation
  // shown.
  haus->SetNichtBekannt(&haus->m_Grundbesitzwert, true);
  ORMIKSt12FormView& view = Open(&Schreinerei());
  struct Fall {
    int seite;
    std::vector<UINT> items;
  } faelle[] = {
      {2, {21037, 21038, 21067, 21157, 21158, 21182, 21183, 21045, 21050, 21055, 21060, 21065, 21160, 21165, 16415,
           16451, 16400, 16410, 16475, 16460}},
      {3, {21212, 21213, 21275, 21280, 21300, 21410, 21415}},
      {4, {21417, 21425, 21470, 21475}},
  };
  for (const Fall& f : faelle) {
    GoTo(view, f.seite);
    for (UINT id : f.items) {
      std::string why;
      // The typing has to be refused with the reason that the item is locked; a refusal for
      // another reason, such as an item not on the page, would fail the next check.
      EXPECT_FALSE(UserInput::Type(view, id, "5", &why)) << id;
      EXPECT_EQ(why, "das Feld " + std::to_string(id) + " ist gesperrt");
    }
  }
  GoTo(view, 2);
  EXPECT_EQ(view.GetXItemText(21050), "nicht bekannt");
  EXPECT_EQ(view.GetXItemText(21067), "nicht bekannt");
  EXPECT_EQ(view.GetXItemText(21045), "");
  EXPECT_EQ(view.GetXItemText(16451), "1") << "one bebautes Grundstück";
  EXPECT_TRUE(view.GetXItemMark(16401));
  EXPECT_FALSE(view.GetXItemMark(16411));
  // The unknown property on page 2 reaches the final value on page 4 as well.
  GoTo(view, 4);
  EXPECT_EQ(view.GetXItemText(21475), "nicht bekannt");
  // What the person types on the pages lands in the record.
  TypeInto(view, 21418, "40.000");
  TypeInto(view, 21445, "1.500");
  // Typed after 21418, whose change computes this profit anew. The typed 7.000 must then outlast
  // the entries on pages 3 and 2.
  TypeInto(view, 21430, "7.000");
  // Page 4 is left without storing; what was typed there must survive the page changes until the
  // one Store at the end.
  GoTo(view, 3);
  TypeInto(view, 21185, "1.000");
  TypeInto(view, 21308, "2.500");
  GoTo(view, 2);
  TypeInto(view, 21010, "3.000");
  TypeInto(view, 21176, "4.000");
  Store(view);
  ORMIKSt12& s = Schreinerei();
  // The dot groups thousands: "40.000" is stored as 40000, not as 40.
  EXPECT_EQ(s.m_GewinnVerlust, 40000);
  EXPECT_EQ(s.m_Entnahmen, 1500);
  EXPECT_EQ(s.m_KorrGewinnVerlustAnteilig, 7000);
  EXPECT_EQ(s.m_RohstoffeStB, 1000);
  EXPECT_EQ(s.m_PensionsrueckstellungenBewG, 2500);
  EXPECT_EQ(s.m_KonzessionenStB, 3000);
  EXPECT_EQ(s.m_GenossenschaftsguthabenBewG, 4000);
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(St12FormViewTest, HostMessagesReloadPageOneAndEndAtAnExchange) {
  ORMIKSt12FormView& view = Open(&Schreinerei());
  auto* frame = view.GetParentFrame();
  ASSERT_NE(frame->GetControlBar(10031), nullptr);
  int toolbar = frame->GetControlBar(10031)->GetBackgroundRepaintCount();
  // Changed in the record behind the form's back, so the item can show it only if the page is
  // reloaded.
  Schreinerei().m_Bezeichnung = "Neu geladen";
  // Repaints are compared with counts taken beforehand, since opening the form may already have
  // painted.
  int repaints = view.GetBackgroundRepaintCount();
  CTMsgContextDataExchange exchange(3, true, false);
  Doc().UpdateAllViews(nullptr, 1, &exchange);
  EXPECT_EQ(view.GetXItemText(10093), "Neu geladen") << "event 3 reloads page 1";
  EXPECT_EQ(view.GetBackgroundRepaintCount(), repaints) << "an exchange message ends the update";
  EXPECT_GT(frame->GetControlBar(10031)->GetBackgroundRepaintCount(), toolbar) << "every exchange repaints the toolbar";
  CTMsgContextDataExchange dreizehn(13, true, false);
  Doc().UpdateAllViews(nullptr, 1, &dreizehn);
  EXPECT_EQ(view.GetBackgroundRepaintCount(), repaints) << "event 13 with an exchange message ends the update too";
  // The same event number 13, but not an exchange message: this time the view repaints, once.
  CTDocMsg andere(13);
  Doc().UpdateAllViews(nullptr, 1, &andere);
  EXPECT_EQ(view.GetBackgroundRepaintCount(), repaints + 1) << "another message goes on to the view";

  GoTo(view, 2);
  // Again changed behind the form; page 2 must go on showing the old 10.000,00.
  Schreinerei().m_FirmenwertStB = 777;
  CTMsgContextDataExchange drei(3, true, false);
  Doc().UpdateAllViews(nullptr, 1, &drei);
  EXPECT_EQ(view.GetXItemText(21020), "10.000,00") << "only page 1 reloads";
}

TEST_F(St12FormViewTest, TheViewKeepsTheAutoUpdateSettingItWasMadeWith) {
  EXPECT_EQ(Open(&Schreinerei()).m_AutoUpdate, 0);
  GetDesk().CloseAll();
  AWriteLocalProfileSetting("ERB", "AutoUpdate", "1", "vavizido.ini", 0);
  EXPECT_EQ(Open(&Schreinerei()).m_AutoUpdate, 1);
  // The one write is the test's own; opening the form twice only reads the profile.
  EXPECT_EQ(LocalProfile::Schreibvorgaenge("vavizido.ini"), 1);
}
