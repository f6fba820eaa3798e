// A click on a mark of the Anlage Grundstückswert writes the record at once; the buttons open their dialogs.
#include <gtest/gtest.h>

#include <functional>

#include "esbbw2/src/ORMIKBBW22016Document.h"
#include "esbbw2/src/ORMIKBBW22016FormView.h"
#include "esbbw2/tests/BBW2FormViewFixture.h"
#include "frame/grundbesitz/BBW2ItemIds.h"
#include "kvmodule/HostLog.h"
#include "records/Grundstueckscodes.h"

using namespace BBW2ItemIds;

namespace {
// Adds the 2016 form to the fixture. Most checks here read the record straight after a click,
// without storing the page, since the click itself has to write it.
class BBW2MarkenTest : public BBW2FormViewFixture {
 protected:
  // The sample property in a case of 2017 and the 2016 version, on the 2016 form.
  ORMIKBBW22016FormView& Open2016() {
    // Date, edition and current record are set before the form opens, because the form takes its
    // setup from the case at that moment.
    GetFall().m_Stamm.m_Stichtag = PtDate(2017, 3, 15);
    GetFall().m_Edition = {3, 11, 0, 0};
    GetModul().m_objAktBBW2 = &Haus();
    CDocument* doc = GetDesk().Open(RUNTIME_CLASS(ORMIKBBW22016Document), RUNTIME_CLASS(ORMIKBBW22016FormView));
    return *dynamic_cast<ORMIKBBW22016FormView*>(Desk::FirstView(doc));
  }
  void TearDown() override {
    // Runs before the fixture is taken down, so an announced dialog that never opened is reported
    // while the form and the records still exist.
    User().VerifyDone();
    BBW2FormViewFixture::TearDown();
  }
};
using Feld = std::function<uint32_t(ORMIKBBW2&)>;
}  // namespace

TEST_F(BBW2MarkenTest, TogglePairsWriteOneSixteenAndSwapTheirMarks) {
  struct Paar {
    // The answers are stored as 1 for Ja and 16 for Nein, with 0 for a question not yet answered.
    // Code that treats the field as true or false would take a Nein for a Ja.
    UINT ja, nein;
    int seite;
    Feld feld;
  } paare[] = {
      {18160, 18170, 1, [](ORMIKBBW2& b) { return b.m_GrundstueckJaNein; }},
      {18300, 18310, 1, [](ORMIKBBW2& b) { return b.m_Wohnzwecke; }},
      {18320, 18330, 1, [](ORMIKBBW2& b) { return b.m_MehrAls2Wohnungen; }},
      {18340, 18350, 1, [](ORMIKBBW2& b) { return b.m_Gewerbebetrieb; }},
      {18360, 18370, 1, [](ORMIKBBW2& b) { return b.m_Personenges; }},
      {18380, 18390, 1, [](ORMIKBBW2& b) { return b.m_Mitunternehmer; }},
      {22982, 22984, 4, [](ORMIKBBW2& b) { return b.m_Nutzungsrecht; }},
  };
  for (const Paar& p : paare) {
    ORMIKBBW2& b = Haus();
    // All fields start unanswered, so the 16 found after the first click can only come from that
    // click.
    b.m_GrundstueckJaNein = b.m_Wohnzwecke = b.m_MehrAls2Wohnungen = b.m_Gewerbebetrieb = b.m_Personenges = 0;
    b.m_Mitunternehmer = b.m_Nutzungsrecht = b.m_Selbstgenutzt = 0;
    Haus().m_AnsatzVerkehrswert = 1;  // the Nutzungsrecht marks are open only for a claimed Verkehrswert
    ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
    GoTo(view, p.seite);
    ClickOn(view, p.nein);
    EXPECT_EQ(p.feld(Haus()), 16u) << p.nein;
    EXPECT_FALSE(view.GetXItemMark(p.ja));
    EXPECT_FALSE(view.FindItem(p.nein)->IsEnabled()) << "the checked Nein is disabled";
    // The click is tried through UserInput directly because it has to be refused; ClickOn is for
    // clicks that must succeed.
    std::string why;
    EXPECT_FALSE(UserInput::Click(view, p.nein, &why)) << "clicking it again does nothing";
    // The Ja mark has to be still enabled although its partner is checked, otherwise the answer
    // could not be changed.
    ClickOn(view, p.ja);
    EXPECT_EQ(p.feld(Haus()), 1u) << p.ja;
    EXPECT_FALSE(view.GetXItemMark(p.nein));
    EXPECT_TRUE(Doc().IsModified());
    GetDesk().DiscardAll();
  }
}

TEST_F(BBW2MarkenTest, SideEffectsOfSelbstgenutztAndNutzungsrecht) {
  Haus().m_AnsatzVerkehrswert = 1;
  Haus().m_NutzungsrechtText = "Nießbrauch";
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  ClickOn(view, 23305);
  EXPECT_EQ(Haus().m_Selbstgenutzt, 1);
  for (UINT id : {22355u, 22361u, 22362u, 22363u}) EXPECT_TRUE(view.FindItem(id)->IsEnabled()) << id;
  ClickOn(view, 23306);
  // This pair differs from the toggle pairs above, which store 16 for Nein.
  EXPECT_EQ(Haus().m_Selbstgenutzt, 0) << "Nein is 0, as the page stores it";
  for (UINT id : {22355u, 22361u, 22362u, 22363u}) EXPECT_FALSE(view.FindItem(id)->IsEnabled()) << id;
  GoTo(view, 4);
  ClickOn(view, 22982);
  EXPECT_EQ(Haus().m_Nutzungsrecht, 1u);
  EXPECT_EQ(Haus().m_NutzungsrechtText, "Nießbrauch") << "the text stays";
  EXPECT_TRUE(view.FindItem(22986)->IsEnabled());
  ClickOn(view, 22984);
  EXPECT_FALSE(view.FindItem(22986)->IsEnabled());
  // The item is emptied as well as disabled when the right is denied, so the form shows no text
  // that no longer applies.
  EXPECT_EQ(view.GetXItemText(22986), "");
}

TEST_F(BBW2MarkenTest, ExclusiveGroupsClearTheOthersAndWriteTheirField) {
  struct Fall {
    PtDate stichtag;
    int seite;
    // The clicks run in this order, and the marks listed after them are those that must be left.
    // 22205 then 22215 leaves only 22215 and the value 16384, while clicking 22215 twice clears it
    // again and gives 0.
    std::vector<UINT> klicks;
    std::vector<UINT> gesetzt;
    Feld feld;
    uint32_t wert;
  } faelle[] = {
      {PtDate(2008, 3, 15), 3, {22205, 22215}, {22215}, [](ORMIKBBW2& b) { return b.m_Sonderfall; }, 16384},
      {PtDate(2008, 3, 15), 3, {22215, 22215}, {}, [](ORMIKBBW2& b) { return b.m_Sonderfall; }, 0},
      {PtDate(2008, 3, 15), 3, {22270, 22275}, {22275}, [](ORMIKBBW2& b) { return b.m_Erbbaurecht; }, 16},
      {PtDate(2008, 3, 15), 3, {22320}, {22320}, [](ORMIKBBW2& b) { return b.m_TeilErbbaurecht; }, 1},
      {PtDate(2008, 3, 15), 3, {22330, 22335}, {22335}, [](ORMIKBBW2& b) { return b.m_WohnTeilErbbaurecht; }, 16},
      {PtDate(2008, 3, 15), 3, {22290}, {22290}, [](ORMIKBBW2& b) { return b.m_Eigentumsart; }, 0},
      {PtDate(2005, 3, 15), 4, {22950, 22945}, {22945}, [](ORMIKBBW2& b) { return b.m_Zivilschutz; }, 1},
      // Groups that write no field.
      {PtDate(2005, 3, 15), 4, {22945, 22955, 22965}, {22945, 22965}, nullptr, 0},
      {PtDate(2010, 3, 15), 4, {22930, 22940}, {22940}, nullptr, 0},
      {PtDate(2010, 3, 15), 2, {20570, 20571}, {20571}, nullptr, 0},
  };
  for (const Fall& f : faelle) {
    ORMIKBBW2& b = Haus();
    b.m_Sonderfall = b.m_Erbbaurecht = b.m_TeilErbbaurecht = b.m_WohnTeilErbbaurecht = b.m_Zivilschutz = 0;
    b.m_ZivilschutzNutzung = 0;
    ORMIKBBW2FormView& view = Open(f.stichtag);
    GoTo(view, f.seite);
    for (UINT id : f.klicks) ClickOn(view, id);
    std::vector<UINT> gesetzt;
    // The marks are collected in the order of this list, so the expected marks of a case must be
    // listed in the same order. The list covers several pages and laws, and HasItem skips what the
    // open page lacks.
    for (UINT id : {22205u, 22210u, 22215u, 22220u, 22270u, 22275u, 22320u, 22325u, 22330u, 22335u, 22290u, 22295u,
                    22945u, 22950u, 22955u, 22960u, 22965u, 22930u, 22935u, 22940u, 20570u, 20571u})
      if (view.HasItem(id) && view.GetXItemMark(id)) gesetzt.push_back(id);
    EXPECT_EQ(gesetzt, f.gesetzt) << f.klicks[0];
    // A case without a field carries an empty std::function, and calling that would throw.
    if (f.feld) {
      EXPECT_EQ(f.feld(Haus()), f.wert) << f.klicks[0];
    }
    GetDesk().DiscardAll();
  }
}

TEST_F(BBW2MarkenTest, ZivilschutzNeinClearsTheUseAndErbbaurechtOpensItsText) {
  Haus().m_ZivilschutzNutzung = 4;
  ORMIKBBW2FormView& view = Open(PtDate(2005, 3, 15));
  GoTo(view, 4);
  ClickOn(view, 22945);
  EXPECT_TRUE(view.FindItem(22960)->IsEnabled());
  ClickOn(view, 22960);
  // Nein comes last, because it has to take back both the use stored before opening and the mark
  // just clicked. Otherwise the record would hold a use beside a Nein.
  ClickOn(view, 22950);
  EXPECT_EQ(Haus().m_Zivilschutz, 16u);
  EXPECT_EQ(Haus().m_ZivilschutzNutzung, 0u);
  EXPECT_FALSE(view.GetXItemMark(22960));
  EXPECT_FALSE(view.FindItem(22960)->IsEnabled());
}

TEST_F(BBW2MarkenTest, CheckWithNumberItemsTurnOneAndEmpty) {
  // The row has to exist before the form opens, as page 4 is clicked in it further down.
  SonderfallZeilen(1);
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  GoTo(view, 2);
  UINT eigen = MietzeileIds(4)[kEigengewerblich];
  // Ties the row table to the real item number, so a shifted table stops the test here and the
  // clicks do not land on another item.
  ASSERT_EQ(eigen, 22427u);
  ClickOn(view, eigen);
  // These items carry their state as text, "1" or empty, so they are read with GetXItemText and
  // not as marks.
  EXPECT_EQ(view.GetXItemText(eigen), "1");
  ClickOn(view, eigen);
  EXPECT_EQ(view.GetXItemText(eigen), "");
  GoTo(view, 4);
  UINT nutzung = SonderfallzeileIds(1)[kEigennutzung];
  ClickOn(view, nutzung);
  EXPECT_EQ(view.GetXItemText(nutzung), "1");
}

TEST_F(BBW2MarkenTest, EigengewerblichBefore2007IsAPairOnTheRow) {
  ORMIKBBW2FormView& view = Open(PtDate(2005, 3, 15));
  GoTo(view, 2);
  // Before 2007 the row has a separate Nein item, and the room stores 16 or 1. The later form has
  // a single item that turns to "1" or empty.
  ClickOn(view, MietzeileIds(2)[kEigengewerblichNein]);
  EXPECT_EQ(Raum(2).m_Eigengewerblich, 16u);
  ClickOn(view, MietzeileIds(2)[kEigengewerblich]);
  EXPECT_EQ(Raum(2).m_Eigengewerblich, 1u);
}

TEST_F(BBW2MarkenTest, EntschaedigungClearsTheShareOrOpensIt) {
  // A share of 1/2 is stored first, so that the zeros and the empty items after the click show a
  // real clearing.
  Haus().m_objErbbaurecht.m_AnteilZaehler = 1;
  Haus().m_objErbbaurecht.m_AnteilNenner = 2;
  Haus().m_objErbbaurecht.m_Entschaedigung = 1;
  ORMIKBBW2FormView& view = Open(PtDate(2008, 3, 15));
  GoTo(view, 3);
  ClickOn(view, 10012);
  EXPECT_EQ(Haus().m_objErbbaurecht.m_Entschaedigung, 16u);
  EXPECT_EQ(Haus().m_objErbbaurecht.m_AnteilZaehler, 0);
  EXPECT_EQ(Haus().m_objErbbaurecht.m_AnteilNenner, 0);
  EXPECT_FALSE(view.GetXItemMark(10013));
  for (UINT id : {10015u, 21485u, 21490u}) {
    EXPECT_EQ(view.GetXItemText(id), "") << id;
    EXPECT_FALSE(view.FindItem(id)->IsEnabled()) << id;
  }
  // Ja opens the three items for input again. The test does not ask for the old 1/2 to return,
  // since Nein has already set it to 0 in the record.
  ClickOn(view, 10013);
  EXPECT_EQ(Haus().m_objErbbaurecht.m_Entschaedigung, 1u);
  EXPECT_FALSE(view.GetXItemMark(10012));
  for (UINT id : {10015u, 21485u, 21490u}) EXPECT_TRUE(view.FindItem(id)->IsEnabled()) << id;
}

TEST_F(BBW2MarkenTest, ZurFeststellungInvertsAndReloads) {
  Haus().m_ZurFeststellung = 0;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  // The field is a plain 0 or 1 here. The clicked item is disabled and the other one enabled, so
  // the user can only switch to the opposite answer.
  ClickOn(view, 23264);
  EXPECT_EQ(Haus().m_ZurFeststellung, 1);
  EXPECT_FALSE(view.FindItem(23264)->IsEnabled());
  EXPECT_TRUE(view.FindItem(23266)->IsEnabled());
  ClickOn(view, 23266);
  EXPECT_EQ(Haus().m_ZurFeststellung, 0);
}

TEST_F(BBW2MarkenTest, AModernisationMarkShowsThePointsAtOnce) {
  Gebaeude().m_Modernisierungen = 0;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  // No points are shown as "0", not as an empty item.
  EXPECT_EQ(view.GetXItemText(23330), "0");
  ClickOn(view, 23320);
  EXPECT_EQ(view.GetXItemText(23330), "3") << "Dacherneuerung weighs 3 until 2016";
  EXPECT_TRUE(Doc().IsModified());
  // The second click takes the same 3 points off again, so the total has to return to exactly 0.
  ClickOn(view, 23320);
  EXPECT_EQ(view.GetXItemText(23330), "0");
}

TEST_F(BBW2MarkenTest, TheBuildingClassDialogRecalculatesAndMarksModifiedAfterOk) {
  Haus().m_Grundstuecksart = 32;
  Haus().m_Bewertungsverfahren = Bewertungsverfahren::Ertragswert;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  GoTo(view, 2);
  // Cancel is tried before OK: after an OK the document would already be modified, and an
  // unchanged state could no longer be shown.
  User().ExpectDialog("Auswahl der Gebäudeklasse", [](CDialog& d) { PressButton(d, IDCANCEL); });
  PressButton(view, 11177);
  EXPECT_FALSE(Doc().IsModified()) << "Cancel changes nothing";
  User().ExpectDialog("Auswahl der Gebäudeklasse", [](CDialog& d) { PressButton(d, IDOK); });
  // The second button has to open the same dialog as 11177 and lead to the same recalculation.
  PressButton(view, 11178);
  EXPECT_TRUE(Doc().IsModified());
}

TEST_F(BBW2MarkenTest, RegelherstellungskostenNeedAMainBuilding) {
  Haus().m_Bewertungsverfahren = Bewertungsverfahren::Sachwert;
  // The building is removed before the form opens, so the button finds nothing to work on and has
  // to return without a dialog and without marking the document modified.
  Haus().m_setGebaeude.RemoveAll();
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  GoTo(view, 3);
  PressButton(view, 11174);  // no dialog is expected
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(BBW2MarkenTest, The2016FormShowsItsMarksWeightsAndLayer) {
  Haus().m_Grundstuecksart = 16;
  // Bit 64 weighs nothing in the 2016 table, so the 4 points expected below come from bit 16
  // alone; the older table would give 2 + 3 = 5.
  Gebaeude().m_Modernisierungen = 16 | 64;  // Wärmedämmung and Einbau Bäder
  GetFall().m_Stamm.m_Stichtag = PtDate(2017, 3, 15);
  GetFall().m_Edition = {3, 11, 0, 0};
  GetModul().m_objAktBBW2 = &Haus();
  auto* doc = dynamic_cast<ORMIKBBW22016Document*>(
      GetDesk().Open(RUNTIME_CLASS(ORMIKBBW22016Document), RUNTIME_CLASS(ORMIKBBW22016FormView)));
  ASSERT_NE(doc, nullptr);
  auto& view = *dynamic_cast<ORMIKBBW22016FormView*>(Desk::FirstView(doc));
  // The property kind 16 set above is shown by mark 22292, and its neighbour 22291 has to stay
  // off.
  EXPECT_TRUE(view.GetXItemMark(22292));
  EXPECT_FALSE(view.GetXItemMark(22291));
  EXPECT_TRUE(view.IsLayerOn(10)) << "layer 10 is on in a 2016 case";
  EXPECT_EQ(view.GetXItemText(23330), "4");
  EXPECT_EQ(doc->GetFormularKey(), "GRUND16");
}

TEST_F(BBW2MarkenTest, Layer10IsOffInAnOlderCase) {
  // Opening through the fixture puts the 2010 date into the case; the form itself is not needed
  // and is discarded.
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  (void)view;
  GetDesk().DiscardAll();
  GetModul().m_objAktBBW2 = &Haus();
  // Set after the fixture has opened its form, because Open works with an edition of its own, and
  // before the 2016 form opens, which reads this one.
  GetFall().m_Edition = {3, 7, 91, 0};
  CDocument* doc = GetDesk().Open(RUNTIME_CLASS(ORMIKBBW22016Document), RUNTIME_CLASS(ORMIKBBW22016FormView));
  auto& v2016 = *dynamic_cast<ORMIKBBW22016FormView*>(Desk::FirstView(doc));
  EXPECT_FALSE(v2016.IsLayerOn(10));
}

TEST_F(BBW2MarkenTest, TheSachwertPageOf2016KeepsItsPairsAndGarages) {
  Haus().m_Bewertungsverfahren = Bewertungsverfahren::Sachwert;
  Gebaeude().m_Sachwert2016JaNein[0] = 16;
  ORMIKBBW22016FormView& view = Open2016();
  GoTo(view, 3);
  EXPECT_TRUE(view.GetXItemMark(20596)) << "a stored Nein shows";
  EXPECT_FALSE(view.GetXItemMark(20595));
  // Typing into other items and storing rewrites the whole page, so the Nein from the record has
  // to come through unchanged next to the new numbers.
  TypeInto(view, 20671, "2");
  TypeInto(view, 20676, "7");
  Store(view);
  EXPECT_EQ(Gebaeude().m_Sachwert2016JaNein[0], 16u) << "stored unchanged";
  EXPECT_EQ(Gebaeude().m_AnzahlHochgaragen, 2);
  EXPECT_EQ(Gebaeude().m_Sachwert2016Zahl[0], 7);
}

TEST_F(BBW2MarkenTest, TheSachwertPageOf2016ShowsNothingToEditForAnErtragswert) {
  Haus().m_Bewertungsverfahren = Bewertungsverfahren::Ertragswert;
  // The record holds 3 garages, so an empty item shows that the form hides the number; with 0 in
  // the record an empty item would prove less.
  Gebaeude().m_AnzahlHochgaragen = 3;
  ORMIKBBW22016FormView& view = Open2016();
  GoTo(view, 3);
  EXPECT_EQ(view.GetXItemText(20671), "");
  EXPECT_FALSE(view.FindItem(20671)->IsEnabled());
  // The first rent row is closed on this page too, so neither garages nor row can be edited here.
  const UINT zeile1 = MietzeileIds(1)[kLageplanNr];
  EXPECT_FALSE(view.FindItem(zeile1)->IsEnabled());
  EXPECT_EQ(view.GetXItemText(zeile1), "");
}

TEST_F(BBW2MarkenTest, LandValueAndOutdoorFacilitiesOpenTheirDialogsAndMarkModifiedAfterOk) {
  struct Fall {
    UINT knopf;
    int seite;
    const char* titel;
  } faelle[] = {{11165, 1, "Auswahl Grund und Boden"},
                {11176, 3, "Auf dem Grundstück befindliche, besonders werthaltige Aussenanlagen"}};
  for (const Fall& f : faelle) {
    // Set inside the loop, because discarding at the end of a case takes back unsaved changes to
    // the property.
    Haus().m_Bewertungsverfahren = Bewertungsverfahren::Sachwert;
    ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
    GoTo(view, f.seite);
    // Each registered answer serves one dialog, so the same button needs a second one for the OK
    // further down.
    User().ExpectDialog(f.titel, [](CDialog& d) { PressButton(d, IDCANCEL); });
    PressButton(view, f.knopf);
    // The land-value list writes each change at once and marks the document itself.
    if (f.knopf == 11176) {
      EXPECT_FALSE(Doc().IsModified()) << "Cancel changes nothing";
    }
    User().ExpectDialog(f.titel, [](CDialog& d) { PressButton(d, IDOK); });
    PressButton(view, f.knopf);
    EXPECT_TRUE(Doc().IsModified()) << f.knopf;
    GetDesk().DiscardAll();
  }
}
