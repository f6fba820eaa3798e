// What a person types into the Anlage Grundstückswert: every kind of item takes its own form and refuses the rest.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "esbbw2/tests/BBW2FormViewFixture.h"
#include "kvutil/StrmFmt.h"
#include "testkit/Eingaben.h"

namespace {

class BBW2EingabeTest : public BBW2FormViewFixture {};

// An item of one kind on the 2012 forms, the field behind it and the value that the field holds before each text.
struct Feldart {
  const char* name;
  int seite;
  UINT item;
  // The text of the message that refuses a wrong entry for this kind.
  const char* erwartet;
  // Sets the field to a known value before each text, so that a refused text can be told from an
  // accepted one.
  std::function<void()> vorher;
  // Reads the field as text, in the same spelling as the expected values in kEingaben.
  std::function<std::string()> feld;
};

}  // namespace

TEST_F(BBW2EingabeTest, EveryKindOfItemTakesItsFormAndRefusesTheRestWithOneMessage) {
  Haus().m_Sonderfall = 4096;
  Haus().m_objErbbaurecht.m_Entschaedigung = 1;
  auto& e = Haus().m_objErbbaurecht;
  // A named local, because the table below keeps only a pointer to its text.
  const CString ganzzahl = ErwartetGanzzahl(INT32_MIN, INT32_MAX);
  // The order must be that of the columns in Eingabe::feld: the loop takes the position in this
  // array as the column, so Prozent, the third row, reads feld[2].
  const Feldart arten[ItemArten] = {
      {"Betrag", 1, 22240, kErwartetBetrag, [this] { Haus().m_Seite1Betrag[0] = 150; },
       [this] { return FormatString("%.2f", Haus().m_Seite1Betrag[0]); }},
      {"Ganzzahl", 2, 22352, ganzzahl.str().c_str(), [this] { Haus().m_Seite2Zahl[0] = 100; },
       [this] { return std::to_string(Haus().m_Seite2Zahl[0]); }},
      {"Prozent", 1, 20604, kErwartetProzent, [this] { Haus().m_LiegenschaftszinsEingabe = 5.5; },
       [this] { return FormatString("%.2f", Haus().m_LiegenschaftszinsEingabe); }},
      {"Datum", 2, 22340, kErwartetDatum, [this] { Gebaeude().m_DatumAbschlussBau = PtDate(2048, 12, 31); },
       [this] { return Gebaeude().m_DatumAbschlussBau.ToString(); }},
      {"Jahr", 1, 22260, kErwartetJahr, [this] { Gebaeude().m_Bezugsfertigkeit = PtDate(1985, 1, 1); },
       [this] { return std::to_string(Gebaeude().m_Bezugsfertigkeit.year); }},
      {"Anteil", 4, 21485, kErwartetAnteil,
       [&e] {
         e.m_AnteilZaehler = 1;
         e.m_AnteilNenner = 4;
         // The percentage is cleared as well, so that nothing of the share from the text before is
         // left.
         e.m_AnteilProzent = 0;
       },
       [&e] { return std::to_string(e.m_AnteilZaehler) + "/" + std::to_string(e.m_AnteilNenner); }},
  };
  for (const Feldart& art : arten) {
    ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
    if (art.seite > 1) GoTo(view, art.seite);
    for (const Eingabe& eingabe : kEingaben) {
      art.vorher();
      // FALSE moves the record into the items. Without it the page would still show the text typed
      // before, and gezeigt would be wrong.
      view.UpdateData(FALSE);
      const std::string vorher = art.feld();
      const CString gezeigt = view.GetXItemText(art.item);
      // A null entry means that this kind refuses the text: one message is expected, and the field
      // keeps its earlier value, 100 for a Ganzzahl. Otherwise the entry is the value to be found
      // in the field.
      const char* erwartet = eingabe.feld[&art - arten];
      if (!erwartet) User().ExpectMessageBox(art.erwartet, IDOK);
      TypeInto(view, art.item, eingabe.text);
      Store(view);
      // Checked after each text, so a message that did not come is reported at the text that
      // should have raised it.
      User().VerifyDone();
      EXPECT_EQ(art.feld(), erwartet ? std::string(erwartet) : vorher) << art.name << " '" << eingabe.text << "'";
      if (!erwartet) {
        EXPECT_EQ(view.GetXItemText(art.item), gezeigt) << art.name << " '" << eingabe.text << "' shows the field again";
      }
    }
    GetDesk().CloseAll();
  }
}
