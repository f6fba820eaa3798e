/*
 * Holds the table of typed texts with the value each kind of field makes of them, and drives those
 * texts through grid cells. A test describes its cell in a Zellenfeld; its soll picks the expected
 * value from a table row, usually by way of the lookup functions at the end. The field is reset,
 * the dialog opened and the text typed, and after OK the field is compared with the expected
 * value, or with its old one when the text is refused. No value means refused, while an empty
 * string is a value like any other.
 */
#include "testkit/Eingaben.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "kvgrid/CGXGridCore.h"
#include "kvform32/CNFormBase.h"
#include "testkit/Hands.h"
#include "testkit/ScriptedUser.h"

namespace {
// Stands for a refusal in the table. It is a null pointer and not "", because an empty text is a
// valid result: a date field that takes it holds the empty date.
constexpr const char* R = nullptr;
}  // namespace

// Columns: Betrag, Ganzzahl, Prozent, Datum, Jahr, Anteil (items); ZellenBetrag, ZellenDatum (cells).
const std::vector<Eingabe> kEingaben = {
    {"12abc", {R, R, R, R, R, R, R, R}},
    {"0x10", {R, R, R, R, R, R, R, R}},
    {".234", {R, R, R, R, R, R, R, R}},
    {"nan", {R, R, R, R, R, R, R, R}},
    {"∞", {R, R, R, R, R, R, R, R}},
    {"-inf", {R, R, R, R, R, R, R, R}},
    {"1e400", {R, R, R, R, R, R, R, R}},
    {"1e308", {R, R, R, R, R, R, R, R}},
    {"1e5", {R, R, R, R, R, R, R, R}},
    {"abc", {R, R, R, R, R, R, R, R}},
    {"15.03.4294969306", {R, R, R, R, R, R, R, R}},
    {"1.1.0099", {R, R, R, R, R, R, R, R}},
    {"1.1.0010", {R, R, R, R, R, R, R, R}},
    {"1.2.085", {R, R, R, R, R, R, R, R}},
    {"15.03.2010 x", {R, R, R, R, R, R, R, R}},
    {"1.000.000.000.000", {R, R, R, R, R, R, R, R}},
    {"1234.56", {R, R, R, R, R, R, "1234.56", R}},
    {"1234.567", {R, R, R, R, R, R, "1234.567", R}},
    {"12.34", {R, R, R, R, R, R, "12.34", R}},
    {"1.2345", {R, R, R, R, R, R, "1.2345", R}},
    {"1,2,3", {R, R, R, R, R, R, R, R}},
    {"1.2.3", {R, R, R, "01.02.2003", R, R, R, "01.02.2003"}},
    {"12.3.4", {R, R, R, "12.03.2004", R, R, R, "12.03.2004"}},
    {"7..57", {R, R, R, R, R, R, R, R}},
    {"1.2.3,50", {R, R, R, R, R, R, R, R}},
    {"0....", {R, R, R, R, R, R, R, R}},
    {"1.234.", {R, R, R, R, R, R, R, R}},
    {"12,", {R, R, R, R, R, R, R, R}},
    {"1 234", {R, R, R, R, R, R, R, R}},
    {"1 0", {R, R, R, R, R, R, R, R}},
    {"1\n0", {R, R, R, R, R, R, R, R}},
    {"99999", {"99999.00", "99999", R, R, R, R, "99999", R}},
    {"1.234,56", {"1234.56", R, R, R, R, R, "1234.56", R}},
    {"1.234", {"1234.00", "1234", R, R, R, R, "1234", R}},
    {"-1", {"-1.00", "-1", R, R, R, R, "-1", R}},
    {"-0", {"0.00", "0", "0.00", R, R, "0/4", "0", R}},
    {"+7", {"7.00", "7", "7.00", R, R, R, "7", R}},
    {"2147483648", {"2147483648.00", R, R, R, R, R, "2147483648", R}},
    {"999.999.999.999,99", {"999999999999.99", R, R, R, R, R, "999999999999.99", R}},
    {"12,5", {"12.50", R, "12.50", R, R, R, "12.5", R}},
    {"100,01", {"100.01", R, R, R, R, R, "100.01", R}},
    {"3", {"3.00", "3", "3.00", R, R, "3/4", "3", R}},
    {"5", {"5.00", "5", "5.00", R, R, R, "5", R}},
    {"4,00", {"4.00", "4", "4.00", R, R, "4/4", "4", R}},
    {"", {"0.00", "0", "0.00", "", "0", "0/4", "0", ""}},
    {"0.0.0", {R, R, R, R, R, R, R, ""}},
    {"29.02.2011", {R, R, R, "28.02.2011", R, R, R, "28.02.2011"}},
    {"1.3.2009", {R, R, R, "01.03.2009", R, R, R, "01.03.2009"}},
    {"31.04.2010", {R, R, R, R, R, R, R, R}},
    {"32.13.5", {R, R, R, R, R, R, R, R}},
    {"0.13.2009", {R, R, R, R, R, R, R, R}},
    {"32.0.2009", {R, R, R, R, R, R, R, R}},
    {"1. 2.2009", {R, R, R, R, R, R, R, R}},
    {"1.1.\n85", {R, R, R, R, R, R, R, R}},
    {"1.1.\v85", {R, R, R, R, R, R, R, R}},
    {"1.1.\f85", {R, R, R, R, R, R, R, R}},
    {"1.1.2201", {R, R, R, R, R, R, R, R}},
    {"1.1.05", {R, R, R, "01.01.2005", R, R, R, "01.01.2005"}},
    {"1.1.85", {R, R, R, "01.01.1985", R, R, R, "01.01.1985"}},
    {"1.1.09", {R, R, R, "01.01.2009", R, R, R, "01.01.2009"}},  // two-digit years as the host reads them: below
    {"1.1.10", {R, R, R, "01.01.1910", R, R, R, "01.01.1910"}},  // 10 from 2000, from 10 on from 1900
    {"09", {"9.00", "9", "9.00", R, "2009", R, "9", R}},
    {" 2010 ", {"2010.00", "2010", R, R, "2010", R, "2010", R}},
    {"85", {"85.00", "85", "85.00", R, "1985", R, "85", R}},
    {"1799", {"1799.00", "1799", R, R, R, R, "1799", R}},
};

namespace {
// Types the text into the cell and leaves it; the cell then shows the text as typed, or, when it is refused, what it
// showed before.
void TippeInZelle(CWnd& wnd, UINT grid, unsigned long row, unsigned long col, const char* text, bool angenommen) {
  // A window that is not a form throws here, while an item without a grid behind it gives null and
  // ends this function only; the session then goes on with the next text.
  auto* g = dynamic_cast<CGXGridCore*>(dynamic_cast<CNFormBase&>(wnd).FindItem(grid)->GetLinkedWnd());
  ASSERT_NE(g, nullptr);
  // Has to be read before typing, since a refused text must give way to exactly this one.
  const CString vorher = g->GetValueRowCol(row, col);
  TypeIntoCell(wnd, grid, row, col, text);
  EXPECT_EQ(g->GetValueRowCol(row, col), angenommen ? CString(text) : vorher)
      << "'" << text << "' " << (angenommen ? "taken" : "refused") << " in cell " << row << "/" << col;
}

// One session in the grid: each text typed and the cell left, a refused one answered, then OK.
void Sitzung(ScriptedUser& user, const Zellenfeld& zelle, const std::vector<std::pair<const char*, bool>>& texte) {
  // The script refers to the caller's texts and user by reference, so oeffne must run it before it
  // returns.
  zelle.oeffne([&](CDialog& d) {
    for (const auto& [text, angenommen] : texte) {
      // The answer is laid ready before the text is typed, because the message comes up while the
      // cell is being left, inside the next call.
      if (!angenommen) user.ExpectMessageBox(zelle.meldung, IDOK);
      TippeInZelle(d, zelle.grid, zelle.row, zelle.col, text, angenommen);
    }
    PressButton(d, IDOK);
  });
  user.VerifyDone();
}
}  // namespace

// For "12,5" an amount cell must end with 12.5 in the field; for "12abc" the field must still hold
// what vorher gave it.
void JedeEingabe(ScriptedUser& user, const Zellenfeld& zelle) {
  for (const Eingabe& e : kEingaben) {
    // Without the reset, a value taken from the text before would still be in the field, and a
    // refusal would be measured against it.
    zelle.vorher();
    const std::string vorher = zelle.feld();
    std::optional<std::string> soll = zelle.soll(e);
    Sitzung(user, zelle, {{e.text, soll.has_value()}});
    EXPECT_EQ(zelle.feld(), soll ? *soll : vorher) << zelle.name << " '" << e.text << "'";
  }
}

// The first text must be in the table and be taken by this cell, which is checked. The second is
// not looked up, so the caller has to choose one the cell refuses.
void AngenommenDannAbgelehnt(ScriptedUser& user, const Zellenfeld& zelle, const char* angenommen,
                             const char* abgelehnt) {
  zelle.vorher();
  const std::string vorher = zelle.feld();
  std::optional<std::string> soll;
  // The texts are compared as strings, since comparing the pointers would tell nothing about their
  // content. A text that is not in the table leaves soll empty.
  for (const Eingabe& e : kEingaben)
    if (std::string(e.text) == angenommen) soll = zelle.soll(e);
  ASSERT_TRUE(soll) << angenommen << " is a text of the table that the " << zelle.name << " takes";
  // If the field already held the expected value, the test would pass even when OK wrote nothing.
  ASSERT_NE(*soll, vorher) << "the field holds another value before";
  Sitzung(user, zelle, {{angenommen, true}, {abgelehnt, false}});
  EXPECT_EQ(zelle.feld(), *soll) << zelle.name << ": '" << angenommen << "' then '" << abgelehnt << "'";
}

// The null check comes first because a std::string must not be built from a null pointer. An empty
// entry comes back as an empty string, not as a refusal.
std::optional<std::string> Spalte(const Eingabe& e, EingabeArt art) {
  if (!e.feld[art]) return std::nullopt;
  return std::string(e.feld[art]);
}

// Fifteen significant digits are enough for the largest amount in the table, 999999999999.99, and
// trailing zeros are dropped, so 12.50 becomes 12.5.
std::string Zahltext(double wert) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", wert);
  return buf;
}

// Both limits are still allowed: with 0 to 100 the entry 100.00 passes, while 100.01 and -1 count
// as refused although the table has a value for them. Use it with number kinds only, as an empty
// date entry would make std::stod throw.
std::optional<std::string> ZellenZahl(const Eingabe& e, EingabeArt art, double lo, double hi) {
  const char* wert = e.feld[art];
  if (!wert) return std::nullopt;
  double v = std::stod(wert);
  if (v < lo || v > hi) return std::nullopt;
  // Written anew so that an entry with two decimals, such as 12.50, compares equal to a cell's
  // 12.5.
  return Zahltext(v);
}
