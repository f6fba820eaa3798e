/*
 * Drives the report engine with small page routines and checks what lands on which page. A test
 * may declare a layout, then builds a SeitenReport and sets m_seite; Print calls that routine
 * through PgPaint until it neither asks for another page nor leaves something unplaced. Inside the
 * routine, texts are set on objects and PrintObj places them or refuses when the page is full. The
 * transcript then holds pages, placements and errors, which are compared directly or through
 * RepTextRenderer. Counters that say where to go on live outside the lambdas, because the routine
 * starts from its top on each call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kvprint/RepLayouts.h"
#include "kvprint/RepTextRenderer.h"
#include "kvprint/RepZeilen.h"
#include "kvprint/Round.h"
#include "kvprint/ToReport.h"

namespace {
// A report whose page routine the test writes.
class SeitenReport : public ToReport {
 public:
  // The layout name picks the declared layout, so Declare has to run before the report is
  // constructed. An undeclared name gives an open layout, which makes objects when they are first
  // looked up.
  explicit SeitenReport(const char* layout = "*TEST") : ToReport(nullptr, nullptr, 0) {
    trListKopfFussInfo info;
    Init(layout, 0, 19, 0, 0, 1, 3, &info, 1, "Test");
  }
  std::function<bool(SeitenReport&, int)> m_seite;
  int m_nAufrufe = 0;

 protected:
  // The routine gets the number of the call starting at 0, while m_nAufrufe already stands one
  // higher. A report without a routine answers false and asks for no further page.
  bool PgPaint() override { return m_seite ? m_seite(*this, m_nAufrufe++) : false; }
};

// Layout declarations are shared by all reports and outlive them. They are forgotten after each
// test, or a "*TEST" declared in one test would close the layout that another test expects to be
// open.
class KvprintTest : public ::testing::Test {
 protected:
  void TearDown() override { RepLayouts::ForgetAll(); }
};
}  // namespace

TEST_F(KvprintTest, DeclaredLayoutHasOnlyItsObjectsAndLookupsOnMissingOnesAreNull) {
  RepLayouts::Declare("*TEST", {60, false, {{"Liste", 2, {{"Titelzeile", 1, {}}}}}});
  SeitenReport r;
  RepObj* liste = r.FindObj("Liste");
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->GetHoehe(), 2);
  EXPECT_EQ(r.FindObj("Body"), nullptr);
  EXPECT_EQ(liste->FindObj("Summe"), nullptr);
  // Lookups can be chained without checks: searching under a null object gives null, and setting a
  // text on a missing child returns 0 instead of failing.
  EXPECT_EQ(RepObj::FindObj(nullptr, "Titelzeile"), nullptr);
  EXPECT_EQ(RepObj::FindObj(liste, "Titelzeile")->GetPfad(), "Liste/Titelzeile");
  EXPECT_EQ(liste->Set(nullptr, "x", 1), 0);
  EXPECT_EQ(liste->Set("Summe", 5L, 1), 0);
}

TEST_F(KvprintTest, OpenLayoutMakesObjectsOnFirstUseOnce) {
  SeitenReport r;
  RepObj* body = r.FindObj("Body");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(r.FindObj("Body"), body);
  EXPECT_EQ(body->GetHoehe(), 1);
  body->Set("Zahl", -42L, 1);
  EXPECT_EQ(body->FindObj("Zahl")->GetText(), "-42");
  // The formatted text is cut at 1023 characters, so the 5000 x fill it and the "|7" behind them
  // is lost.
  std::string lang(5000, 'x');
  body->Build("Text", "%s|%d", 1, lang.c_str(), 7);
  EXPECT_EQ(body->FindObj("Text")->GetText().size(), 1023u);
}

TEST_F(KvprintTest, PlacingTakesRoomEmptiesTextsAndReportsWhatDoesNotFit) {
  SeitenReport r;
  // Three lines are used up exactly: the spacer takes one, rows "a" and "b" one each, so row "c"
  // is refused.
  r.SetSeitenhoehe(3);
  RepObj* zeile = r.FindObj("Liste")->FindObj("Zeile");
  // Empty content takes no room and leaves no trace.
  EXPECT_TRUE(zeile->PrintObj(1));
  EXPECT_EQ(r.GetFrei(), 3);
  // A spacer takes its room although it holds no text.
  EXPECT_TRUE(r.FindObj("Abstand_Kopf")->PrintObj(0));
  for (const char* t : {"a", "b"}) {
    zeile->Set(zeile->FindObj("Spalte 1"), t, 1);
    EXPECT_TRUE(zeile->PrintObj(1));
    EXPECT_EQ(zeile->FindObj("Spalte 1")->GetText(), "");
  }
  // A refused object keeps its text, unlike a placed one, which is emptied. The caller has to
  // clear it or its text stays for the next attempt.
  zeile->Set(zeile->FindObj("Spalte 1"), "c", 1);
  EXPECT_FALSE(zeile->PrintObj(1));
  EXPECT_FALSE(r.IsComplete());
  EXPECT_EQ(zeile->FindObj("Spalte 1")->GetText(), "c");
  zeile->ClearObj();
  EXPECT_EQ(zeile->FindObj("Spalte 1")->GetText(), "");
  // Passes if SetComplete returns false or the report still counts as incomplete; either way a
  // refused row can't be declared done by the caller.
  EXPECT_FALSE(r.SetComplete(true) && r.IsComplete());
  r.PrintPage(0, 0);
}

TEST_F(KvprintTest, EngineRepeatsPageRoutineWhileAskedOrIncompleteAndDropsEmptyTrailingPage) {
  SeitenReport r;
  r.SetSeitenhoehe(2);
  // Three rows: two fit on page 1, the third on page 2; page 3 is asked for but nothing is left to place.
  int naechste = 0;
  // Call 0 places rows 1 and 2 and returns false, but the refused row 3 makes the engine call
  // again. Call 1 places row 3 and returns true, asking for more. Call 2 finds naechste at 3,
  // places nothing and returns false. That makes three calls and two pages, as the empty last page
  // is dropped.
  r.m_seite = [&naechste](SeitenReport& rep, int aufruf) {
    RepObj* zeile = rep.FindObj("Zeile");
    for (; naechste < 3; ++naechste) {
      // The formatted text is first built on the row object itself, then read back and copied to
      // its child "Text", which is what the transcript is asked for below.
      rep.Build("Zeile", "Zeile %d", 1, naechste + 1);
      zeile->Set(zeile->FindObj("Text"), rep.FindObj("Zeile")->GetText().c_str(), 1);
      if (!zeile->PrintObj(1)) {
        // The break leaves naechste on the refused row, so the next call starts with that same
        // row. Counting on before the break would lose it.
        zeile->ClearObj();
        break;
      }
    }
    rep.PrintPage(0, 0);
    return aufruf == 1;
  };
  ASSERT_TRUE(r.Print());
  EXPECT_EQ(r.m_nAufrufe, 3);
  const RepTranskript& t = r.GetTranskript();
  ASSERT_EQ(t.seiten.size(), 2u);
  EXPECT_EQ(t.seiten[0].Finde("Zeile").size(), 2u);
  EXPECT_EQ(t.seiten[1].Finde("Zeile").at(0)->Text("Text"), "Zeile 3");
  EXPECT_TRUE(t.fertig);
}

TEST_F(KvprintTest, ReportThatNeverFinishesStopsAtThePageLimitWithAnError) {
  SeitenReport r;
  // The routine places something and returns true on each call, so only the limit can end it.
  // After 5 calls the pages printed so far stay in the transcript, with one error beside them.
  r.SetSeitenLimit(5);
  r.m_seite = [](SeitenReport& rep, int aufruf) {
    rep.FindObj("Body")->Build("Text", "Seite %d", 1, aufruf + 1);
    rep.FindObj("Body")->PrintObj(1);
    return true;
  };
  EXPECT_FALSE(r.Print());
  EXPECT_EQ(r.m_nAufrufe, 5);
  EXPECT_EQ(r.GetTranskript().seiten.size(), 5u);
  ASSERT_EQ(r.GetTranskript().fehler.size(), 1u);
  EXPECT_EQ(r.GetTranskript().fehler[0], "Der Ausdruck wurde nach 5 Seiten abgebrochen, weil er nicht endet.");
  EXPECT_TRUE(r.IsStatusNegative());
  EXPECT_FALSE(r.GetTranskript().fertig);
}

TEST_F(KvprintTest, ObjectTallerThanAPageEndsTheReportAtOnce) {
  // The body needs 9 lines and a page has 4, so another page can't help. The engine has to stop
  // after the first call instead of repeating until the page limit.
  RepLayouts::Declare("*TEST", {4, true, {{"Body", 9, {}}}});
  SeitenReport r;
  r.m_seite = [](SeitenReport& rep, int) {
    rep.Build("Body", "zu groß", 1);
    rep.FindObj("Body")->PrintObj(1);
    return false;
  };
  EXPECT_FALSE(r.Print());
  EXPECT_EQ(r.m_nAufrufe, 1);
  EXPECT_EQ(r.GetTranskript().fehler.at(0), "Der Ausdruck wurde abgebrochen, weil ein Objekt auf keine Seite passt.");
  EXPECT_NE(RepTextRenderer::Text(r.GetTranskript()).find("Fehler: Der Ausdruck wurde abgebrochen"), std::string::npos);
}

TEST_F(KvprintTest, RoundGivesTheValueAtTheDecimals) {
  // 2.675 has no exact binary form and is stored slightly below that value, yet it must round up
  // to 2.68. Halves go away from zero, so -2.5 becomes -3.
  EXPECT_DOUBLE_EQ(Round(2.675, 2), 2.68);
  EXPECT_DOUBLE_EQ(Round(-2.5, 0), -3);
  EXPECT_DOUBLE_EQ(Round(0.1 + 0.2, 1), 0.3);
}

TEST_F(KvprintTest, ASectionClearedAfterItsFirstRowsKeepsItsTitleOnThePage) {
  // A page of 4 lines holds the section's title line and three rows. Five rows therefore split
  // into three on the first page and two on the second, with the title on both.
  RepLayouts::Declare("*ABSCHNITT", {4, false, {{"Abschnitt", 1, {{"Titel", 0, {}}, {"Zeile", 1, {{"Spalte 1", 0, {}}}}}}}});
  SeitenReport r("*ABSCHNITT");
  int zeile = 0;
  r.m_seite = [&zeile](SeitenReport& rep, int) {
    RepObj* abschnitt = rep.FindObj("Abschnitt");
    // The title is set again at the start of each call, because the ClearObj at the page break
    // empties it.
    abschnitt->Set(abschnitt->FindObj("Titel"), "Mieteinnahmen", 1);
    RepObj* z = abschnitt->FindObj("Zeile");
    for (; zeile < 5; ++zeile) {
      z->Set(z->FindObj("Spalte 1"), ("Zeile " + std::to_string(zeile)).c_str(), 1);
      if (!z->PrintObj(1)) {
        // The title was placed together with the first row below it, so clearing the section here
        // only drops texts not yet placed, among them the refused row.
        abschnitt->ClearObj();  // the section ends on this page; its rows so far stay printed
        rep.PrintPage(0, 0);
        return true;
      }
    }
    abschnitt->PrintObj(1);
    rep.PrintPage(0, 0);
    return false;
  };
  r.Print();
  const auto& seiten = r.GetTranskript().seiten;
  ASSERT_EQ(seiten.size(), 2u);
  for (const RepSeite& s : seiten) {
    auto titel = s.Finde("Abschnitt");
    ASSERT_EQ(titel.size(), 1u) << "page " << s.nummer;
    EXPECT_EQ(titel[0]->Text("Titel"), "Mieteinnahmen") << "page " << s.nummer;
    EXPECT_EQ(titel[0]->y, 0) << "the title stands above the rows";
  }
  EXPECT_EQ(seiten[0].Finde("Abschnitt/Zeile").size(), 3u);
  EXPECT_EQ(seiten[1].Finde("Abschnitt/Zeile").size(), 2u);
}

namespace {
// The rendered page as the test expects it: the body lines (the test reports print no header).
std::string Gerendert(int /*seite*/, const std::vector<std::string>& rumpf) {
  // A line break also follows the last line, as in the rendered page; joining the lines without it
  // would make the comparisons fail.
  std::string text;
  for (const std::string& z : rumpf) text += z + "\n";
  return text;
}

// No page holds more lines than its height, and the rendering no more lines than the engine gave the page.
void ErwarteSeitenInDerHoehe(const SeitenReport& r) {
  for (const RepSeite& s : r.GetTranskript().seiten) {
    EXPECT_LE(s.Belegt(), r.GetSeitenhoehe()) << "page " << s.nummer;
    int gerendert = 0;
    for (const RepPlatzierung& p : s.objekte) {
      // Placements with flag 0 are left out of the rendered count but still take room in Belegt,
      // which is why the comparison is at most and not equal.
      if (p.flag != 0) gerendert += static_cast<int>(RepZeilen::Zeilen(p.texte).size());
    }
    EXPECT_LE(gerendert, s.Belegt()) << "page " << s.nummer;
  }
}

// A null object is skipped, and a kind that isn't found is handed on as null. A misspelled name
// therefore raises no error here and shows only as a text absent from the rendered page.
void Setze(RepObj* obj, const char* kind, const std::string& text) {
  if (obj) obj->Set(obj->FindObj(kind), text.c_str(), 1);
}

// Sections of a calculation printout: a main section with a title, one "Abschnitt" re-titled for every block, rows
// and a sum in its "Unterabschnitt". A block that does not fit starts again on the next page.
const RepLayoutDecl kAbschnitte{
    7, false,
    {{"Hauptabschnitt", 1,
      {{"Titel", 0},
       {"Abschnitt", 1,
        {{"Titel", 0},
         {"Unterabschnitt", 0,
          {{"Listzeile", 1, {{"Text", 0}, {"Wert", 0}}}, {"Summenzeile", 1, {{"Summentext", 0}, {"Summe", 0}}}}}}}}}}};

// The texts are plain pointers and must outlive the block; the tests fill them with literals.
struct Block {
  const char* titel;
  std::vector<std::pair<const char*, const char*>> zeilen;
  const char* summe;
};

// One block on A: title, rows, sum, then U and A; a row that does not fit prints A and ends the block.
bool DruckeBlock(RepObj* a, const Block& b) {
  Setze(a, "Titel", b.titel);
  RepObj* u = a->FindObj("Unterabschnitt");
  RepObj* l = u->FindObj("Listzeile");
  RepObj* s = u->FindObj("Summenzeile");
  for (const auto& [text, wert] : b.zeilen) {
    Setze(l, "Text", text);
    Setze(l, "Wert", wert);
    // The row's texts are cleared before the section is closed, so the refused row leaves nothing
    // behind. The section is still printed to finish what already stands on this page, and false
    // tells the caller to repeat the whole block.
    if (!l->PrintObj(1)) {
      l->ClearObj();
      a->PrintObj(1);
      return false;
    }
  }
  Setze(s, "Summentext", "Wert des Grund und Bodens");
  Setze(s, "Summe", b.summe);
  // A refused sum ends the block in the same way as a refused row, so title, rows and sum are
  // printed again together on the next page.
  if (!s->PrintObj(1)) {
    s->ClearObj();
    a->PrintObj(1);
    return false;
  }
  // The inner section is closed before the outer one. Its result is kept in a variable so that the
  // outer PrintObj runs even when the inner one was refused; with the operands swapped, the &&
  // would skip it.
  bool ok = u->PrintObj(1);
  return a->PrintObj(1) && ok;
}
}  // namespace

TEST_F(KvprintTest, ReTitledSectionPutsEachTitleAboveItsRowsOnOnePageAndAcrossAPageBreak) {
  const std::vector<Block> bloecke{{"Ermittlung ohne Wertkorrekturen", {{"Grundstücksfläche in qm", "500"}, {"* Bodenrichtwert", "200,00"}}, "100.000"},
                                   {"Selbstermittelter Bodenwert", {{"Bodenwert", "7.000"}, {"Zuschlag", "0"}}, "7.000"}};
  struct Fall {
    int seitenhoehe;
    std::vector<std::vector<std::string>> seiten;
  };
  // Each block needs four lines: title, two rows and sum. With the main title, both fill a page of
  // 9 exactly. On a page of 7, the main title and the first block leave two lines, enough for the
  // second title and one row.
  const std::vector<std::string> block1{"Ermittlung ohne Wertkorrekturen", "Grundstücksfläche in qm  500", "* Bodenrichtwert  200,00",
                                        "Wert des Grund und Bodens  100.000"};
  const std::vector<std::string> block2{"Selbstermittelter Bodenwert", "Bodenwert  7.000", "Zuschlag  0", "Wert des Grund und Bodens  7.000"};
  auto mit = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::string> kopf{"1. Ermittlung des Bodenwerts"};
  for (const Fall& f : {Fall{9, {mit(mit(kopf, block1), block2)}},
                        // The second block's first row fits, the second does not: its title and first row stay on
                        // page 1, and the block prints again from its title on page 2.
                        Fall{7, {mit(mit(kopf, block1), {"Selbstermittelter Bodenwert", "Bodenwert  7.000"}), mit(kopf, block2)}}}) {
    // The shared declaration is copied and only the page height changes, so both cases run on the
    // same tree. Declaring the name again replaces the layout of the previous case.
    RepLayoutDecl layout = kAbschnitte;
    layout.seitenhoehe = f.seitenhoehe;
    RepLayouts::Declare("*ABSCHNITTE", layout);
    SeitenReport r("*ABSCHNITTE");
    size_t block = 0;
    r.m_seite = [&](SeitenReport& rep, int) {
      RepObj* h = rep.FindObj("Hauptabschnitt");
      RepObj* a = h->FindObj("Abschnitt");
      Setze(h, "Titel", "1. Ermittlung des Bodenwerts");
      // The index moves on only after a block printed in full. A block that was broken off keeps
      // its index and starts from its title on the next call.
      for (; block < bloecke.size(); ++block) {
        if (!DruckeBlock(a, bloecke[block])) {
          a->ClearObj();
          break;
        }
      }
      h->PrintObj(1);
      rep.PrintPage(0, 0);
      // Returning false is right even after a break: the refused row leaves the report incomplete,
      // and that alone brings the next call.
      return false;
    };
    ASSERT_TRUE(r.Print()) << f.seitenhoehe;
    const auto& seiten = r.GetTranskript().seiten;
    ASSERT_EQ(seiten.size(), f.seiten.size()) << RepTextRenderer::Text(r.GetTranskript());
    for (size_t i = 0; i < seiten.size(); ++i) EXPECT_EQ(RepTextRenderer::Seite(seiten[i]), Gerendert(static_cast<int>(i) + 1, f.seiten[i]));
    // The second title is its own placement, one line below the first block, not a line of height 0 after the rows.
    auto titel = seiten[0].Finde("Hauptabschnitt/Abschnitt");
    ASSERT_GE(titel.size(), 2u);
    EXPECT_EQ(titel[1]->Text("Titel"), "Selbstermittelter Bodenwert");
    EXPECT_EQ(titel[1]->y, 5);
    EXPECT_EQ(titel[1]->hoehe, 1);
    ErwarteSeitenInDerHoehe(r);
  }
}

// The sub-lists of an annex printout: one "Subliste" object re-titled for every sub-list, with or without a sum, in
// a list whose own sum closes it.
TEST_F(KvprintTest, SubListsReTitledInOneListWithAndWithoutSums) {
  // Both lists are 2 high, one line for the title and one for the sum, while the texts themselves
  // declare height 0 and share their parent's room.
  RepObjDecl subliste{"Subliste", 2, {{"Titel 1", 0}, {"Listzeile", 1, {{"Spalte 1", 0}, {"Spalte 3", 0}}}, {"Text Summe", 0}, {"Summe Sp 3", 0}}};
  RepObjDecl liste{"Liste", 2, {{"Titelzeile", 0}, subliste, {"Text Summe", 0}, {"Summe Sp 3", 0}}};
  struct Sub {
    const char* titel;
    std::vector<std::pair<const char*, const char*>> zeilen;
    const char* summe;  // null: no sum
  };
  const std::vector<Sub> subs{{"Immaterielle Vermögensgegenstände", {{"Konzessionen", "100"}, {"Firmenwert", "50"}}, "150"},
                              {"Technische Anlagen und Maschinen", {{"Maschinen", "7"}}, nullptr}};
  // The same routine runs on the declared tree and on an open layout without objects. The rendered
  // lines must agree; only the room taken differs.
  for (bool offen : {false, true}) {
    RepLayoutDecl layout{40, offen, {}};
    if (!offen) layout.objekte = {liste};
    RepLayouts::Declare("*SUBLISTEN", layout);
    SeitenReport r("*SUBLISTEN");
    r.m_seite = [&](SeitenReport& rep, int) {
      RepObj* l = rep.FindObj("Liste");
      RepObj* sub = l->FindObj("Subliste");
      RepObj* zeile = sub->FindObj("Listzeile");
      Setze(l, "Titelzeile", "Besitzposten");
      for (const Sub& s : subs) {
        Setze(sub, "Titel 1", s.titel);
        for (const auto& [text, wert] : s.zeilen) {
          Setze(zeile, "Spalte 1", text);
          Setze(zeile, "Spalte 3", wert);
          zeile->PrintObj(1);
        }
        // Without a sum both texts stay unset. Printing the previous sub-list emptied them, so its
        // "Summe 150" can't turn up again under the second one.
        if (s.summe) {
          Setze(sub, "Text Summe", "Summe");
          Setze(sub, "Summe Sp 3", s.summe);
        }
        sub->PrintObj(1);
      }
      Setze(l, "Text Summe", "Summe der Besitzposten (Rohbetriebsvermögen)");
      Setze(l, "Summe Sp 3", "157");
      l->PrintObj(1);
      rep.PrintPage(0, 0);
      return false;
    };
    ASSERT_TRUE(r.Print());
    const auto& seiten = r.GetTranskript().seiten;
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_EQ(RepTextRenderer::Seite(seiten[0]),
              Gerendert(1, {"Besitzposten", "Immaterielle Vermögensgegenstände", "Konzessionen  100", "Firmenwert  50", "Summe  150",
                            "Technische Anlagen und Maschinen", "Maschinen  7", "Summe der Besitzposten (Rohbetriebsvermögen)  157"}))
        << (offen ? "open layout" : "declared layout");
    // In an open layout every object is one line high: the sum lines take lines of their own.
    EXPECT_EQ(seiten[0].Belegt(), offen ? 8 : 9);
    ErwarteSeitenInDerHoehe(r);
  }
}

TEST_F(KvprintTest, TextsOfSeveralLinesAndLongLinesTakeTheirLinesAndMoveToTheNextPageWhole) {
  // Only the first column has a width, 20 characters, beyond which its text wraps. A row grows
  // with its tallest text: the first two rows need 1 + 3 lines of the 5, and the third needs 3 and
  // moves on whole.
  RepLayouts::Declare("*ZEILEN", {5, false, {{"Listzeile", 1, {{"Spalte 1", 0, {}, "", 20}, {"Spalte 2", 0}}}}});
  SeitenReport r("*ZEILEN");
  const std::vector<std::pair<std::string, std::string>> zeilen{
      {"Erbe", "50,00 %"}, {"Muster, Max\nHauptstraße 1\n70173  Stuttgart", "25,00 %"}, {"Sehr lange Bezeichnung über die Breite", "1"}};
  size_t naechste = 0;
  r.m_seite = [&](SeitenReport& rep, int) {
    RepObj* z = rep.FindObj("Listzeile");
    for (; naechste < zeilen.size(); ++naechste) {
      Setze(z, "Spalte 1", zeilen[naechste].first);
      Setze(z, "Spalte 2", zeilen[naechste].second);
      if (!z->PrintObj(1)) {
        z->ClearObj();
        break;
      }
    }
    rep.PrintPage(0, 0);
    return false;
  };
  ASSERT_TRUE(r.Print());
  const auto& seiten = r.GetTranskript().seiten;
  ASSERT_EQ(seiten.size(), 2u);
  EXPECT_EQ(RepTextRenderer::Seite(seiten[0]),
            Gerendert(1, {"Erbe  50,00 %", "Muster, Max  25,00 %", "Hauptstraße 1", "70173  Stuttgart"}));
  EXPECT_EQ(seiten[0].objekte[1].hoehe, 3);
  // The page also records the calls made on it, so the cleared row can be traced although it left
  // no placement there.
  EXPECT_EQ(seiten[0].aufrufe.back(), "ClearObj Listzeile");
  // Wrapped at the last blank within 20 characters (umlauts count as one).
  EXPECT_EQ(RepTextRenderer::Seite(seiten[1]), Gerendert(2, {"Sehr lange  1", "Bezeichnung über die", "Breite"}));
  // Wrapping happens only when rendering; the transcript keeps the text in one piece.
  EXPECT_EQ(seiten[1].Finde("Listzeile")[0]->Text("Spalte 1"), "Sehr lange Bezeichnung über die Breite");
  ErwarteSeitenInDerHoehe(r);
  // A word without a blank is cut hard at the width, here into three pieces of 10 characters. A
  // line break at the end of a text adds no empty line.
  EXPECT_EQ(RepZeilen::Umbrechen("Ein_Wort_länger_als_die_Breite", 10),
            (std::vector<std::string>{"Ein_Wort_l", "änger_als_", "die_Breite"}));
  EXPECT_EQ(RepZeilen::Umbrechen("Titel\n", 80), std::vector<std::string>{"Titel"});
}

TEST_F(KvprintTest, ListWhoseFirstRowFitsOnNoPageFailsOnItsFirstPage) {
  // The title line and a row of three lines need 4 lines, and a page has 3. A fresh page would
  // again hold the title and refuse the row, so the engine must give up on the first page although
  // something was placed on it.
  RepLayouts::Declare("*NIE", {3, false, {{"Liste", 1, {{"Titelzeile", 0}, {"Listzeile", 1, {{"Spalte 1", 0}}}}}}});
  SeitenReport r("*NIE");
  r.m_seite = [](SeitenReport& rep, int) {
    RepObj* l = rep.FindObj("Liste");
    RepObj* z = l->FindObj("Listzeile");
    Setze(l, "Titelzeile", "Erwerber");
    Setze(z, "Spalte 1", "Name\nStraße\nOrt");
    if (!z->PrintObj(1)) z->ClearObj();
    l->PrintObj(1);  // the title alone fits: the page is not empty
    rep.PrintPage(0, 0);
    return false;
  };
  EXPECT_FALSE(r.Print());
  EXPECT_EQ(r.m_nAufrufe, 1);
  EXPECT_EQ(r.GetTranskript().fehler, std::vector<std::string>{"Der Ausdruck wurde abgebrochen, weil ein Objekt auf keine Seite passt."});
}

TEST_F(KvprintTest, FixedTextsOfTheLayoutShowWhereThePrintoutSetsNone) {
  RepLayouts::Declare(
      "*FEST", {20, false,
                {{"Body", 1,
                  {{"Titelzeile", 0},
                   {"Bewertungsverfahren", 0, {}, "Bewertungsverfahren: siehe Anlage", 0, 1},
                   {"Liste", 1,
                    {{"Listzeile", 1, {{"Spalte 1", 0}, {"Einheit", 0, {}, "EUR"}}},
                     {"Summenzeile", 1, {{"Summentext", 0, {}, "Summe"}, {"Summe", 0}}}}}}}}});
  struct Fall {
    const char* verfahren;  // null: left as the layout has it
    const char* einheit;    // of the second row; null: the layout's
    std::vector<std::string> rumpf;
  };
  // The first case leaves both layout texts alone; the second replaces the procedure line and the
  // unit of the second row only.
  for (const Fall& f : {Fall{nullptr, nullptr, {"Grundbesitzbewertung", "Bewertungsverfahren: siehe Anlage", "Miete  EUR", "Pacht  EUR", "Summe  12"}},
                        Fall{"Bewertungsverfahren: Ertragswertverfahren", "qm",
                             {"Grundbesitzbewertung", "Bewertungsverfahren: Ertragswertverfahren", "Miete  EUR", "Pacht  qm", "Summe  12"}}}) {
    SeitenReport r("*FEST");
    r.m_seite = [&f](SeitenReport& rep, int) {
      RepObj* body = rep.FindObj("Body");
      RepObj* liste = body->FindObj("Liste");
      RepObj* zeile = liste->FindObj("Listzeile");
      Setze(body, "Titelzeile", "Grundbesitzbewertung");
      if (f.verfahren) Setze(body, "Bewertungsverfahren", f.verfahren);
      for (const char* text : {"Miete", "Pacht"}) {
        Setze(zeile, "Spalte 1", text);
        // The unit is set for "Pacht" alone, so "Miete" shows the layout's "EUR" in both cases.
        // Printing a row must bring the fixed text back and not leave the field empty, or "Pacht"
        // would lose its unit in the first case.
        if (f.einheit && std::string(text) == "Pacht") Setze(zeile, "Einheit", f.einheit);
        zeile->PrintObj(1);
      }
      Setze(liste->FindObj("Summenzeile"), "Summe", "12");
      liste->PrintObj(1);
      body->PrintObj(1);
      rep.PrintPage(0, 0);
      return false;
    };
    ASSERT_TRUE(r.Print());
    const RepSeite& s = r.GetTranskript().seiten.at(0);
    EXPECT_EQ(RepTextRenderer::Seite(s), Gerendert(1, f.rumpf));
    // The transcript tells the layout's texts from those the printout set.
    const RepPlatzierung* body = s.Finde("Body").at(0);
    EXPECT_EQ(body->Text("Bewertungsverfahren"), f.rumpf[1]);
    for (const RepText& t : body->texte) {
      if (t.name == "Bewertungsverfahren") {
        // The flag is true only while the text comes from the layout; once the printout sets its
        // own, it must be false even though the field is the same.
        EXPECT_EQ(t.fest, f.verfahren == nullptr);
      }
    }
  }
}
