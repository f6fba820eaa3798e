// The Anlage Betriebsvermögen as the person types: leaving an amount recalculates its section and shows the
// results of the current page; AutoUpdate, the manual pro-rata profit and the yes/no pairs.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "esst12/tests/St12FormFixture.h"
#include "kvdoc/TDX.h"
#include "mfc/CCmdUI.h"
#include "records/ORMIKBBW2.h"
#include "testkit/Gezeigt.h"

namespace {

// The tests type into the form of the sample Schreinerei and check which result items are
// rewritten, how often the record is calculated and what it then holds. Zaehle notes the write
// counts of the page's result items and Geschrieben returns what was added since, so both must run
// on the same page with the typing between them. The loops open a fresh form for each row. Where a
// pass must leave no trace, DiscardAll drops the form unsaved and Revert then resets the record.
class St12FormViewUpdateTest : public St12FormFixture {
 protected:
  // Builds the text a result item shows for `v`: 5000 goes in as "5000.00000", and
  // MakeFormatString turns that into the display form.
  static CString Ergebnis(double v) { return MakeFormatString(FormatString("%.5lf", v).c_str()); }
  // How often each result item of the page was written since `Zaehle`.
  void Zaehle(ORMIKSt12FormView& view) {
    // Ids of an earlier page must go, because Geschrieben looks up each noted id without asking
    // whether the page has it.
    m_vorher.clear();
    for (UINT id : kErgebnisse)
      if (view.HasItem(id)) m_vorher[id] = view.FindItem(id)->GetWriteCount();
  }
  // Items not written are left out, so an empty map means that nothing was shown anew. A count
  // that went from 3 to 5 is returned as 2.
  std::map<UINT, int> Geschrieben(ORMIKSt12FormView& view) {
    std::map<UINT, int> out;
    for (auto [id, n] : m_vorher)
      if (int d = view.FindItem(id)->GetWriteCount() - n) out[id] = d;
    return out;
  }
  // Results of pages 2 to 4 together; a page holds only some of them, which is why Zaehle asks
  // HasItem first.
  static constexpr UINT kErgebnisse[] = {21037, 21038, 21067, 21157, 21158, 21182, 21183, 21212, 21213, 21275,
                                         21280, 21300, 21410, 21415, 21417, 21425, 21430, 21470, 21475};
  std::map<UINT, int> m_vorher;
};

}  // namespace

// One row per section handler: the item left, and the results of its page written, each once.
TEST_F(St12FormViewUpdateTest, LeavingAnItemRecalculatesItsSectionAndShowsItsResultsOnThisPage) {
  // The sample's property, linked as a Betriebsgrundstück, with the Grundbesitzwert the sample is stored with.
  const double grundstueck = GetFall().m_setBBW2.At(0)->m_Grundbesitzwert;
  // With a value of 0 the sums below would come out the same whether or not the property is
  // counted.
  ASSERT_GT(grundstueck, 0);
  struct Case {
    const char* handler;
    int seite;
    UINT item;
    const char* text;
    // Exact: an item missing here must not be written at all, and a 2 means written twice.
    std::map<UINT, int> geschrieben;
    // A pointer to the field, so that one loop can read a different sum for each row.
    double ORMIKSt12::*summe;  // a sum of the section the record holds afterwards
    double erwartet;
  } cases[] = {
      {"UpdateSummeAV", 2, 21025, "30000", {{21037, 1}, {21038, 1}}, &ORMIKSt12::m_SummeImmatVGBewG, 30000},
      {"UpdateSummeSachanlagen", 2, 21040, "5000", {{21067, 1}}, &ORMIKSt12::m_SummeInlBetriebsgrundstuecke,
       5000 + grundstueck},
      {"UpdateSummeAusstattung", 2, 21115, "2000", {{21157, 1}, {21158, 1}}, &ORMIKSt12::m_SummeAusstattungBewG,
       20000},
      {"UpdateSummeFinanzen", 2, 21170, "700", {{21182, 1}, {21183, 1}}, &ORMIKSt12::m_SummeFinanzanlagenBewG, 700},
      {"UpdateRohbetriebsvermoegen (page 2: its results are on page 3)", 2, 21095, "62000", {},
       &ORMIKSt12::m_SummeBesitzposten, 164000 + grundstueck},
      {"UpdateRohbetriebsvermoegen", 3, 21282, "1000", {{21300, 1}, {21415, 1}}, &ORMIKSt12::m_SummeBesitzposten,
       155000 + grundstueck},
      {"UpdateSummeVorraete", 3, 21190, "9000", {{21212, 1}, {21213, 1}, {21300, 1}, {21415, 1}},
       &ORMIKSt12::m_SummeVorraeteBewG, 9000},
      {"UpdateSummeForderung (field changed)", 3, 21220, "22000",
       {{21275, 1}, {21280, 1}, {21300, 1}, {21415, 1}}, &ORMIKSt12::m_SummeForderungenBewG, 22000},
      {"UpdateSummeSchuldposten, once although both tables name 21308", 3, 21308, "3000", {{21410, 1}, {21415, 1}},
       &ORMIKSt12::m_SummeSchuldposten, 73000},
      {"UpdateSummeHinzuAbrechnungen", 4, 21435, "1000", {{21425, 1}, {21430, 1}, {21470, 1}, {21475, 1}},
       &ORMIKSt12::m_VermoegensveraenderungenAV, 1000},
      {"UpdateSummeHinzuAbrechnungenA, 21418 changed", 4, 21418, "40000",
       {{21425, 1}, {21430, 2}, {21470, 1}, {21475, 1}}, &ORMIKSt12::m_KorrGewinnVerlust, 40000},
  };
  for (const Case& c : cases) {
    ORMIKSt12FormView& view = Open();
    if (c.seite > 1) GoTo(view, c.seite);
    // Taken after the page change, so that filling the page is not counted as a result of the
    // typing.
    Zaehle(view);
    TypeInto(view, c.item, c.text);
    EXPECT_EQ(Geschrieben(view), c.geschrieben) << c.handler;
    // Sums that include the linked property add its value: 5000 typed into 21040 gives 5000 +
    // grundstueck.
    EXPECT_DOUBLE_EQ(Schreinerei().*c.summe, c.erwartet) << c.handler;
    // Checked only where the page wrote 21415, since on other pages the item may not exist.
    if (c.geschrieben.count(21415)) {
      EXPECT_EQ(view.GetXItemText(21415), Ergebnis(Schreinerei().m_Zwischenwert)) << c.handler;
    }
    if (c.geschrieben.count(21475)) {
      EXPECT_EQ(view.GetXItemText(21475), Ergebnis(Schreinerei().m_WertBetriebsvermoegen)) << c.handler;
    }
    EXPECT_FALSE(view.HasItem(21475) && c.seite != 4) << "a result of another page is not made on this one";
    // The form goes first, without storing; only then is the record reset, so that the next row
    // starts from the sample's amounts.
    GetDesk().DiscardAll();
    Schreinerei().Revert();
  }
}

// One keystroke of each kind calculates the record once, and the page then shows what a full calculation shows
// when the form is stored and opened again.
TEST_F(St12FormViewUpdateTest, AKeystrokeCalculatesTheRecordOnce) {
  struct Case {
    const char* handler;
    int seite;
    UINT item;
    const char* text;
  } cases[] = {
      {"UpdateSummeAV, pages 2 to 4", 2, 21025, "30000"},
      {"UpdateRohbetriebsvermoegen on leaving, pages 3 and 4", 2, 21095, "62000"},
      {"UpdateSummeForderung, field changed", 3, 21220, "22000"},
      {"UpdateSummeVorraete on leaving", 3, 21190, "9000"},
      {"UpdateSummeSchuldposten, named by both tables", 3, 21308, "3000"},
      {"UpdateSummeHinzuAbrechnungen, page 4 only", 4, 21435, "1000"},
      {"UpdateSummeHinzuAbrechnungenA, the corrected profit changed", 4, 21418, "40000"},
      {"the typed pro-rata profit", 4, 21430, "5.000,00"},
  };
  for (const Case& c : cases) {
    ORMIKSt12FormView& view = Open();
    GoTo(view, c.seite);
    // The counter belongs to the class and runs on through all rows, so only the difference tells
    // what this keystroke did.
    unsigned long vorher = ORMIKSt12::Berechnungen();
    TypeInto(view, c.item, c.text);
    // Checked before Store, so that a calculation made while storing is not counted.
    EXPECT_EQ(ORMIKSt12::Berechnungen() - vorher, 1u) << c.handler;
    const std::vector<UINT> ergebnisse(std::begin(kErgebnisse), std::end(kErgebnisse));
    // The texts after the single calculation are kept here and compared with those of the form
    // opened again below. A result the keystroke failed to refresh would differ there.
    std::map<UINT, std::string> gezeigt = Gezeigt(view, ergebnisse);
    Store(view);
    GetDesk().CloseAll();
    ORMIKSt12FormView& wieder = Open();
    GoTo(wieder, c.seite);
    EXPECT_EQ(Gezeigt(wieder, ergebnisse), gezeigt) << c.handler;
    // There is no Revert in this loop: each row starts from the record as the rows before it
    // stored it.
    GetDesk().DiscardAll();
  }
}

TEST_F(St12FormViewUpdateTest, WhatRecalculatesNothing) {
  ORMIKSt12FormView& view = Open();
  GoTo(view, 3);
  Zaehle(view);
  // 21214 and 21431 lie just outside the two ends of the accepted range.
  EXPECT_EQ(view.SendMessage(7286, 21214, 0), 0);
  EXPECT_EQ(view.SendMessage(7286, 21431, 0), 0);
  EXPECT_TRUE(Geschrieben(view).empty()) << "7286 outside 21215 to 21430 is ignored";
  GoTo(view, 4);
  // Counted anew, because page 4 has other result items than page 3.
  Zaehle(view);
  // The item is left without typing, so its amount is the same as before and its section must not
  // be calculated.
  LeaveItem(view, 21418);
  EXPECT_TRUE(Geschrieben(view).empty()) << "the corrected profit did not change";
}

TEST_F(St12FormViewUpdateTest, AResultThatIsNotKnownShowsNichtBekannt) {
  ORMIKBBW2& haus = *GetFall().m_setBBW2.At(0);
  haus.m_Bewertungsverfahren = 16;  // § 147 without the buildings' values
  // The changed procedure takes effect on the property's value only when it is calculated again;
  // the next line makes sure the value is now unknown.
  haus.Berechnen(GetFall().m_Stamm.m_Stichtag);
  ASSERT_TRUE(haus.IsVermoegenswertNichtBekannt());
  Schreinerei().m_setInlBetriebsgrundstuecke.Append(&haus);
  ORMIKSt12FormView& view = Open();
  GoTo(view, 2);
  // A known amount in the same section must not hide the unknown one: the sum stays "nicht
  // bekannt" and does not become 5000.
  TypeInto(view, 21040, "5000");
  EXPECT_EQ(view.GetXItemText(21067), ORMIKFormView::kNichtBekannt);
  EXPECT_EQ(view.GetXItemText(21050), ORMIKFormView::kNichtBekannt) << "the linked line itself";
  Schreinerei().m_setInlBetriebsgrundstuecke.RemoveAll();
}

// With the setting on, a changed StB amount is copied into its BewG item; with it off, or when the
// StB amount is unchanged or unreadable, the BewG item is left alone.
TEST_F(St12FormViewUpdateTest, AutoUpdateCarriesAChangedStbAmountIntoItsBewgItem) {
  struct Case {
    const char* name;
    int autoUpdate;
    int seite;
    // Typed in this order. In the row with three entries 1000 is carried over, 800 replaces it,
    // and the second 1000 is no change, so 800 stays.
    std::vector<std::pair<UINT, const char*>> getippt;
    UINT bewg;
    const char* danach;  // the BewG item's text at the end
    UINT unberuehrt;     // an item that keeps its text (0: none)
  } cases[] = {
      {"off", 0, 2, {{21010, "1000"}}, 21015, "", 0},
      {"on", 1, 2, {{21010, "1000"}}, 21015, "1.000,00", 0},
      {"21305 into 21308", 1, 3, {{21305, "700"}}, 21308, "700,00", 21310},
      {"the same StB again keeps a changed BewG", 1, 2, {{21010, "1000"}, {21015, "800"}, {21010, "1000"}}, 21015,
       "800", 0},
      {"a text that is no amount carries nothing", 1, 2, {{21010, "12abc"}}, 21015, "", 0},
  };
  for (const Case& c : cases) {
    // Open writes the setting only when it is 1, so a 1 left by an earlier row has to be cleared
    // for a row with 0.
    LocalProfile::Leeren();
    ORMIKSt12FormView& view = Open(c.autoUpdate);
    EXPECT_EQ(view.m_AutoUpdate, c.autoUpdate) << c.name;
    GoTo(view, c.seite);
    // Read on the page itself and before the typing, to have the text that must remain.
    CString unberuehrt = c.unberuehrt ? view.GetXItemText(c.unberuehrt) : CString();
    for (auto [id, text] : c.getippt) {
      // The message box has to be announced before the typing that raises it.
      if (std::string(text) == "12abc") User().ExpectMessageBox(kErwartetBetrag, IDOK);
      TypeInto(view, id, text);
    }
    EXPECT_EQ(view.GetXItemText(c.bewg), c.danach) << c.name;
    if (c.unberuehrt) {
      EXPECT_EQ(view.GetXItemText(c.unberuehrt), unberuehrt) << c.name;
    }
    if (c.seite == 2) {
      // The sum has to include the amount carried over, not only the one typed.
      EXPECT_EQ(view.GetXItemText(21038), Ergebnis(Schreinerei().m_SummeImmatVGBewG)) << c.name << ": the page's sums";
    }
    GetDesk().DiscardAll();
    Schreinerei().Revert();
  }
}

TEST_F(St12FormViewUpdateTest, TogglingAutoUpdateWritesTheProfileAndTheCheckMarkFollows) {
  ORMIKSt12FormView& view = Open();
  CCmdUI ui;
  ui.m_nID = 32934;
  // DoUpdate must report that the command is handled; otherwise the unchecked state would prove
  // nothing.
  ASSERT_TRUE(ui.DoUpdate(&view));
  EXPECT_FALSE(ui.m_bChecked);
  PressButton(view, 32934);
  EXPECT_EQ(AGetLocalProfileNum("ERB", "AutoUpdate", 0, "vavizido.ini"), 1);
  ui.DoUpdate(&view);
  EXPECT_TRUE(ui.m_bChecked);
  PressButton(view, 32934);
  EXPECT_EQ(AGetLocalProfileNum("ERB", "AutoUpdate", 0, "vavizido.ini"), 0);
  // One write for each press; asking for the check mark writes nothing.
  EXPECT_EQ(LocalProfile::Schreibvorgaenge("vavizido.ini"), 2);
  ui.DoUpdate(&view);
  EXPECT_FALSE(ui.m_bChecked);
}

TEST_F(St12FormViewUpdateTest, ATypedProRataProfitStaysUntilTheItemIsEmptied) {
  ORMIKSt12FormView& view = Open();
  GoTo(view, 4);
  ORMIKSt12& s = Schreinerei();
  // Kept for the end of the test, where emptying the item must bring this value back.
  double berechnet = s.m_KorrGewinnVerlustAnteilig;
  // If it were 0, the last check could not tell a computed value from an emptied item.
  ASSERT_NE(berechnet, 0.0);

  // The same amount as text: leaving the item with it is no change, so the profit still counts as
  // computed.
  TypeInto(view, 21430, FormatBetrag(berechnet));
  EXPECT_EQ(s.m_KorrGewinnVerlustManuell, 0) << "the stored value typed again keeps the flag";

  TypeInto(view, 21430, "5.000,00");
  EXPECT_EQ(s.m_KorrGewinnVerlustManuell, 1);
  EXPECT_DOUBLE_EQ(s.m_KorrGewinnVerlustAnteilig, 5000);
  EXPECT_EQ(view.GetXItemText(21430), Ergebnis(5000));
  // The typed value replaces only the pro-rata profit; 21425 keeps showing the record's corrected
  // profit.
  EXPECT_EQ(view.GetXItemText(21425), Ergebnis(s.m_KorrGewinnVerlust));
  // Another amount of page 4 makes its section calculate again, which would overwrite the profit
  // if the flag were not respected.
  TypeInto(view, 21435, "100");
  EXPECT_DOUBLE_EQ(s.m_KorrGewinnVerlustAnteilig, 5000) << "BerechnenS4 keeps the typed value";

  TypeInto(view, 21430, "5.000,00");
  EXPECT_EQ(s.m_KorrGewinnVerlustManuell, 1) << "the stored value typed again keeps the flag";

  User().ExpectMessageBox(kErwartetBetrag, IDOK);
  // A text that is no amount must change neither the flag nor the stored 5000.
  TypeInto(view, 21430, "12abc");
  EXPECT_EQ(s.m_KorrGewinnVerlustManuell, 1);
  EXPECT_DOUBLE_EQ(s.m_KorrGewinnVerlustAnteilig, 5000);
  EXPECT_EQ(view.GetXItemText(21430), FormatBetrag(5000)) << "the item shows the stored value again";

  // Emptying the item is the way back: the flag goes to 0 and the profit is computed again, with
  // 21435 now holding 100.
  TypeInto(view, 21430, "");
  EXPECT_EQ(s.m_KorrGewinnVerlustManuell, 0);
  EXPECT_DOUBLE_EQ(s.m_KorrGewinnVerlustAnteilig, berechnet) << "computed again";
}

TEST_F(St12FormViewUpdateTest, YesNoPairsStoreExactlyTheClickedAnswer) {
  struct Paar {
    int seite;
    UINT ja, nein;
    // The two fields differ in width, so each row brings a function that returns its field as 32
    // bits.
    uint32_t (*feld)(ORMIKSt12&);
  } paare[] = {{1, 20985, 20990, [](ORMIKSt12& s) { return s.m_VermoegenBeguenstigt; }},
               {2, 16270, 16275, [](ORMIKSt12& s) { return static_cast<uint32_t>(s.m_LafoInland); }}};
  for (const Paar& p : paare) {
    ORMIKSt12FormView& view = Open();
    if (p.seite > 1) GoTo(view, p.seite);
    struct Klick {
      UINT item, partner;
      uint32_t wort;
    } klicks[] = {{p.ja, p.nein, 1}, {p.nein, p.ja, 16}, {p.ja, p.nein, 1}};
    // Ja, Nein, Ja: each click must replace the word. Were the bits only added, the second click
    // would give 17 instead of 16.
    for (const Klick& k : klicks) {
      ClickOn(view, k.item);
      // Read straight after the click: the answer is in the record without a Store.
      EXPECT_EQ(p.feld(Schreinerei()), k.wort) << k.item;
      EXPECT_TRUE(view.GetXItemMark(k.item));
      EXPECT_FALSE(view.GetXItemMark(k.partner));
      EXPECT_FALSE(view.FindItem(k.item)->IsEnabled()) << "the given answer cannot be clicked again";
      EXPECT_TRUE(view.FindItem(k.partner)->IsEnabled());
      // The clicked item is now disabled, so the focus has to be on the one that can still be
      // clicked.
      EXPECT_EQ(view.GetFocusItemId(), k.partner);
    }
    EXPECT_TRUE(Doc().IsModified());
    GetDesk().DiscardAll();
    Schreinerei().Revert();
  }
}
