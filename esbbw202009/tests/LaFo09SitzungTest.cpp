// A session of `ormik run` over the farm: an entry on each page, stored and closed, is there when the form opens
// again.
#include <gtest/gtest.h>

#include <sstream>

#include "esbbw202009/tests/LaFo09Fixture.h"
#include "host/SkriptPerson.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"

namespace {
using LaFo09SitzungTest = LaFo09Fixture;
}  // namespace

TEST_F(LaFo09SitzungTest, AnEntryOnEachPageSurvivesStoreAndReopening) {
  // Typed and shown text differ where the form formats the number: "1.000" has a thousands dot and
  // becomes "1.000,00", and a typed zero comes back as "0,00" instead of an empty item.
  const struct {
    int seite;
    UINT id;
    const char* getippt;
    const char* gezeigt;
  } eintraege[] = {{1, 10100, "Neustadt", "Neustadt"}, {2, 15494, "1,5", "1,50"},      {3, 15622, "4", "4,00"},
                   {4, 15727, "0,5", "0,50"},          {5, 15900, "2", "2,00"},         {6, 14363, "1.000", "1.000,00"},
                   {7, 16117, "0", "0,00"},            {8, 16159, "7", "7,00"}};
  std::string skript;
  // Each entry gets an opening, a store and a close of its own, so every later opening has to keep
  // what the earlier ones stored.
  for (const auto& e : eintraege) {
    skript += "open BBW202009 1\n";
    // The form opens on page 1, so only the other pages need their button, for example 10903 for
    // page 2.
    if (e.seite > 1) skript += "press " + std::to_string(10901 + e.seite) + "\n";
    skript += "type " + std::to_string(e.id) + " " + e.getippt + "\npress 10033\nclose\n";
  }
  SkriptPerson person;
  std::istringstream in(skript);
  std::string fehler;
  ASSERT_TRUE(person.Lesen(in, fehler)) << fehler;
  {
    // The session has a desk of its own that ends with this block, before the fixture's desk opens
    // the same record.
    Desk desk(&person);
    EXPECT_TRUE(person.Spielen(GetModul(), desk, fehler)) << fehler;
  }
  for (const auto& e : eintraege) {
    ORMIKBBW202009FormView& view = Open(&Hof());
    GoTo(view, e.seite);
    EXPECT_EQ(Text(view, e.id), e.gezeigt) << "page " << e.seite;
    GetDesk().CloseAll();
  }
  // Item 15727 is the first Baumart and Ertragsklasse in Altersklasse 1, hence the last index 1.
  EXPECT_EQ(Gespeichert(Hof(), "m_FlaecheBaumart[0][0][1]"), PtValue::Of(0.5));

  // The script counts records from 1 and the sample has two farms. The line is well formed, so
  // reading succeeds and only playing it fails, with the number of the line in the message.
  std::istringstream falsch("open BBW202009 3\n");
  SkriptPerson zweite;
  ASSERT_TRUE(zweite.Lesen(falsch, fehler)) << fehler;
  Desk desk(&zweite);
  EXPECT_FALSE(zweite.Spielen(GetModul(), desk, fehler));
  EXPECT_EQ(fehler, "Zeile 1: der Fall hat keinen land- und forstw. Grundbesitzwert ab 2009 Nummer 3");
}

TEST_F(LaFo09SitzungTest, TheMasterDataTakenInASessionShowWhenTheFormOpensAgain) {
  // The commands after "dialog" go to the dialog that the press of 10441 opens. "press 1" is its
  // OK, and "close" then applies to the form again.
  std::istringstream in(
      "open BBW202009 1\npress 10441\ndialog Auswahl des Grundbesitzes\nselect 15394 10\nselect 15395 1\n"
      "click 15393\ntype 19627 5000\npress 1\nclose\n");
  SkriptPerson person;
  std::string fehler;
  ASSERT_TRUE(person.Lesen(in, fehler)) << fehler;
  {
    Desk desk(&person);
    EXPECT_TRUE(person.Spielen(GetModul(), desk, fehler)) << fehler;
  }
  EXPECT_EQ(Gespeichert(Hof(), "m_Regierungsbezirk"), PtValue::Of(int64_t{1}));
  EXPECT_EQ(Gespeichert(Hof(), "m_Einheitswert"), PtValue::Of(5000.0));
  ORMIKBBW202009FormView& view = Open(&Hof());
  // Registered before the button is pressed, because the dialog runs to its end within that press.
  User().ExpectDialog("Auswahl des Grundbesitzes", [](CDialog& d) {
    auto& f = dynamic_cast<CNFormBase&>(d);
    EXPECT_EQ(f.GetComboBox(15394).GetCurSel(), 10);
    EXPECT_EQ(f.GetComboBox(15395).GetCurSel(), 1) << "Köln";
    EXPECT_EQ(Text(f, 19627), "5.000,00");
    // The dialog is opened only to look at its values, so Cancel leaves the record as the session
    // stored it.
    PressButton(d, IDCANCEL);
  });
  PressButton(view, 10441);
  User().VerifyDone();
}

// The Wohnteil linked anew in a session: the sample's house unlinked, another return chosen in "Auswahl des
// Grundstücks"; reopened, page 1 shows it as the one Wohnteil.
TEST_F(LaFo09SitzungTest, AWohnteilLinkedInASessionShowsWhenTheFormOpensAgain) {
  // The second return has to be stored and in the case before the session starts, since the
  // selection offers the returns of the case.
  auto* dorf = NeuerDatensatz<ORMIKBBW2>(GetFall().GetBase());
  dorf->m_Ort = "Altdorf";
  dorf->Store(1, 0);
  GetFall().m_setBBW2.Append(dorf);
  GetFall().Speichern();
  // 11202 separates the link after the question, 11201 opens the selection, and 11200 takes the
  // chosen line. Lines count from 0, so "select 20010 1" takes the second one, Altdorf. "press 1"
  // ends the link dialog, and 10033 stores the form.
  std::istringstream in(
      "open BBW202009 1\npress 11216\ndialog Verbindungen zu Anlagen Grundstückswert\npress 11202\n"
      "answer yes Wollen sie die Verbindung wirklich trennen?\npress 11201\ndialog Auswahl des Grundstücks\n"
      "select 20010 1\npress 11200\ntype 22392 Altenteil\npress 1\npress 10033\nclose\n");
  SkriptPerson person;
  std::string fehler;
  ASSERT_TRUE(person.Lesen(in, fehler)) << fehler;
  {
    Desk desk(&person);
    EXPECT_TRUE(person.Spielen(GetModul(), desk, fehler)) << fehler;
  }
  ASSERT_EQ(Hof().m_setBBW2Verbindungen.GetNum(), 1);
  EXPECT_EQ(Hof().m_setBBW2Verbindungen.At(0), dorf);
  // Checks the stored link as well: the set in memory could be right while the old link remained
  // in the case.
  EXPECT_EQ(GespeicherteMitglieder(Hof(), "m_setBBW2Verbindungen"), 1u);
  ORMIKBBW202009FormView& view = Open(&Hof());
  EXPECT_TRUE(Mark(view, 18300));
  EXPECT_TRUE(Mark(view, 15458));
  EXPECT_TRUE(Mark(view, 17013));
  EXPECT_EQ(Text(view, 22392), "Altenteil");
}
