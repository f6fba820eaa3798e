#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/Desk.h"
#include "host/Fall.h"
#include "host/FallModul.h"
#include "host/ModulLader.h"
#include "host/MusterFall.h"
#include "host/SkriptPerson.h"
#include "kvform32/CNLayouts.h"
#include "mfc/Messages.h"
#include "records/ORMIKAussenAnlagen.h"
#include "records/ORMIKBBW2.h"

namespace {

// Four lines, each closed by a newline, so an appended action is reported as "Zeile 5".
const std::string kAussen =
    "open BBW2 1\npress 10904\npress 11176\ndialog Auf dem Grundstück befindliche, besonders werthaltige Aussenanlagen\n";

// Where the dialog's layout is declared, only its items are there: an action on another id, a button that is off,
// a cell the grid does not have end the session with the line and why.
class DeklarierteSeite : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running on a module that did not load.
    ASSERT_TRUE(m_lader.Laden()) << m_lader.GetFehler();
    CNLayouts::Declare("*WP1.RRC", {{{{16100, ItemKind::Grid},
                                      {11201, ItemKind::Button},
                                      {11202, ItemKind::Button},
                                      {IDOK, ItemKind::Button},
                                      {IDCANCEL, ItemKind::Button}}}});
    MusterFall::Fuellen(m_fall);
  }
  // The fixture does not hold the declaration, so it is taken back here to keep it from reaching
  // later tests.
  void TearDown() override { CNLayouts::ForgetAll(); }

  // Plays the script as `ormik run` does; the reason when it went wrong.
  std::string Spiele(const std::string& skript) {
    SkriptPerson person;
    std::istringstream in(skript);
    std::string fehler;
    EXPECT_TRUE(person.Lesen(in, fehler)) << fehler;
    FallModul modul(m_fall);
    Desk desk(&person);
    // Success is reported as an empty string, which the second test compares with.
    if (person.Spielen(modul, desk, fehler)) fehler.clear();
    // Runs after a failed script too, while modul and person still exist.
    desk.DiscardAll();
    return fehler;
  }

  ModulLader m_lader;
  Fall m_fall;
};

}  // namespace

TEST_F(DeklarierteSeite, AnIdThatIsNotOnThePageIsRefused) {
  // This local Fall hides the host's type of that name inside the test body.
  struct Fall {
    const char* aktion;
    const char* fehler;
  } faelle[] = {
      {"type 99999 abc", "Zeile 5: auf der Seite gibt es kein Feld 99999"},
      {"click 99999", "Zeile 5: auf der Seite gibt es kein Feld 99999"},
      {"press 99999", "Zeile 5: auf der Seite gibt es keinen Knopf 99999"},
      {"press 11202", "Zeile 5: das Feld 11202 ist gesperrt"},
      {"click 11202", "Zeile 5: das Feld 11202 ist gesperrt"},
      {"cell 16100 1 1 2", "Zeile 5: die Tabelle im Feld 16100 hat keine Zelle in Zeile 1, Spalte 1"},
      {"cell 99999 1 1 2", "Zeile 5: auf der Seite gibt es kein Feld 99999"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Spiele(kAussen + f.aktion + "\n"), f.fehler) << f.aktion;
  // All cases share m_fall, so one check after the loop covers every refused action.
  EXPECT_EQ(m_fall.m_setBBW2.At(0)->m_setAussenAnlagen.GetNum(), 0);
}

TEST_F(DeklarierteSeite, ItsButtonsAndCellsTakeWhatThePersonDoes) {
  // Pressing 11201 comes first: without it row 1 does not exist, as the refused cell case above
  // shows.
  EXPECT_EQ(Spiele(kAussen + "press 11201\ncell 16100 1 1 3\ncell 16100 1 2 2001\ncell 16100 1 3 12,5\nclick 1\n"
                             "press 10033\n"),
            "");
  ORMIKBBW2& haus = *m_fall.m_setBBW2.At(0);
  ASSERT_EQ(haus.m_setAussenAnlagen.GetNum(), 1);
  EXPECT_EQ(haus.m_setAussenAnlagen.At(0)->m_Bezeichnung, 3);
  EXPECT_EQ(haus.m_setAussenAnlagen.At(0)->m_Baujahr, 2001);
  EXPECT_DOUBLE_EQ(haus.m_setAussenAnlagen.At(0)->m_Groesse, 12.5);
}
