// What a person types into the Anlage Grundstückswert: every kind of item takes its own form and refuses the rest.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "esbbw2/tests/BBW2FormViewFixture.h"
#include "kvutil/StrmFmt.h"

namespace {

class BBW2EingabeTest : public BBW2FormViewFixture {};

enum Art { Betrag, Ganzzahl, Prozent, Datum, Jahr, Anteil, Arten };

// One hostile or ordinary text and what each kind of item makes of it: the field's value, or nullptr when refused.
struct Eingabe {
  const char* text;
  const char* feld[Arten];
};

constexpr const char* R = nullptr;

const Eingabe kEingaben[] = {
    {"12abc", {R, R, R, R, R, R}},
    {"0x10", {R, R, R, R, R, R}},
    {".234", {R, R, R, R, R, R}},
    {"nan", {R, R, R, R, R, R}},
    {"∞", {R, R, R, R, R, R}},
    {"-inf", {R, R, R, R, R, R}},
    {"1e400", {R, R, R, R, R, R}},
    {"1e308", {R, R, R, R, R, R}},
    {"abc", {R, R, R, R, R, R}},
    {"15.03.4294969306", {R, R, R, R, R, R}},
    {"1.1.0099", {R, R, R, R, R, R}},
    {"15.03.2010 x", {R, R, R, R, R, R}},
    {"1.000.000.000.000", {R, R, R, R, R, R}},
    {"1234.56", {R, R, R, R, R, R}},
    {"1,2,3", {R, R, R, R, R, R}},
    {"99999", {"99999.00", "99999", R, R, R, R}},
    {"1.234,56", {"1234.56", R, R, R, R, R}},
    {"1.234", {"1234.00", "1234", R, R, R, R}},
    {"-1", {"-1.00", "-1", R, R, R, R}},
    {"2147483648", {"2147483648.00", R, R, R, R, R}},
    {"999.999.999.999,99", {"999999999999.99", R, R, R, R, R}},
    {"12,5", {"12.50", R, "12.50", R, R, R}},
    {"100,01", {"100.01", R, R, R, R, R}},
    {"3", {"3.00", "3", "3.00", R, R, "3/4"}},
    {"5", {"5.00", "5", "5.00", R, R, R}},
    {"4,00", {"4.00", "4", "4.00", R, R, "4/4"}},
    {"", {"0.00", "0", "0.00", "", "0", "0/4"}},
    {"29.02.2011", {R, R, R, "28.02.2011", R, R}},
    {"31.04.2010", {R, R, R, R, R, R}},
    {"1.1.2201", {R, R, R, R, R, R}},
    {"1.1.05", {R, R, R, "01.01.2005", R, R}},
    {"1.1.85", {R, R, R, "01.01.1985", R, R}},
    {"1.1.09", {R, R, R, "01.01.2009", R, R}},  // two-digit years as the host reads them: below 10 from 2000,
    {"1.1.10", {R, R, R, "01.01.1910", R, R}},  // from 10 on from 1900
    {"09", {"9.00", "9", "9.00", R, "2009", R}},
    {" 2010 ", {"2010.00", "2010", R, R, "2010", R}},
    {"85", {"85.00", "85", "85.00", R, "1985", R}},
    {"1799", {"1799.00", "1799", R, R, R, R}},
};

// An item of one kind on the 2012 forms, the field behind it and the value that the field holds before each text.
struct Feldart {
  const char* name;
  int seite;
  UINT item;
  const char* erwartet;
  std::function<void()> vorher;
  std::function<std::string()> feld;
};

}  // namespace

TEST_F(BBW2EingabeTest, EveryKindOfItemTakesItsFormAndRefusesTheRestWithOneMessage) {
  Haus().m_Sonderfall = 4096;
  Haus().m_objErbbaurecht.m_Entschaedigung = 1;
  auto& e = Haus().m_objErbbaurecht;
  const CString ganzzahl = ErwartetGanzzahl(INT32_MIN, INT32_MAX);
  const Feldart arten[Arten] = {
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
         e.m_AnteilProzent = 0;
       },
       [&e] { return std::to_string(e.m_AnteilZaehler) + "/" + std::to_string(e.m_AnteilNenner); }},
  };
  for (const Feldart& art : arten) {
    ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
    if (art.seite > 1) GoTo(view, art.seite);
    for (const Eingabe& eingabe : kEingaben) {
      art.vorher();
      view.UpdateData(FALSE);
      const std::string vorher = art.feld();
      const CString gezeigt = view.GetXItemText(art.item);
      const char* erwartet = eingabe.feld[&art - arten];
      if (!erwartet) User().ExpectMessageBox(art.erwartet, IDOK);
      TypeInto(view, art.item, eingabe.text);
      Store(view);
      User().VerifyDone();
      EXPECT_EQ(art.feld(), erwartet ? std::string(erwartet) : vorher) << art.name << " '" << eingabe.text << "'";
      if (!erwartet) {
        EXPECT_EQ(view.GetXItemText(art.item), gezeigt) << art.name << " '" << eingabe.text << "' shows the field again";
      }
    }
    GetDesk().CloseAll();
  }
}
