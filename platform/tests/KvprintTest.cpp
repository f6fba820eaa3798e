#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kvprint/RepLayouts.h"
#include "kvprint/RepTextRenderer.h"
#include "kvprint/Round.h"
#include "kvprint/ToReport.h"

namespace {
// A report whose page routine the test writes.
class SeitenReport : public ToReport {
 public:
  explicit SeitenReport(const char* layout = "*TEST") : ToReport(nullptr, nullptr, 0) {
    trListKopfFussInfo info;
    Init(layout, 0, 19, 0, 0, 1, 3, &info, 1, "Test");
  }
  std::function<bool(SeitenReport&, int)> m_seite;
  int m_nAufrufe = 0;

 protected:
  bool PgPaint() override { return m_seite ? m_seite(*this, m_nAufrufe++) : false; }
};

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
  std::string lang(5000, 'x');
  body->Build("Text", "%s|%d", 1, lang.c_str(), 7);
  EXPECT_EQ(body->FindObj("Text")->GetText().size(), 1023u);
}

TEST_F(KvprintTest, PlacingTakesRoomEmptiesTextsAndReportsWhatDoesNotFit) {
  SeitenReport r;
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
  zeile->Set(zeile->FindObj("Spalte 1"), "c", 1);
  EXPECT_FALSE(zeile->PrintObj(1));
  EXPECT_FALSE(r.IsComplete());
  EXPECT_EQ(zeile->FindObj("Spalte 1")->GetText(), "c");
  zeile->ClearObj();
  EXPECT_EQ(zeile->FindObj("Spalte 1")->GetText(), "");
  EXPECT_FALSE(r.SetComplete(true) && r.IsComplete());
  r.PrintPage(0, 0);
}

TEST_F(KvprintTest, EngineRepeatsPageRoutineWhileAskedOrIncompleteAndDropsEmptyTrailingPage) {
  SeitenReport r;
  r.SetSeitenhoehe(2);
  // Three rows: two fit on page 1, the third on page 2; page 3 is asked for but nothing is left to place.
  int naechste = 0;
  r.m_seite = [&naechste](SeitenReport& rep, int aufruf) {
    RepObj* zeile = rep.FindObj("Zeile");
    for (; naechste < 3; ++naechste) {
      rep.Build("Zeile", "Zeile %d", 1, naechste + 1);
      zeile->Set(zeile->FindObj("Text"), rep.FindObj("Zeile")->GetText().c_str(), 1);
      if (!zeile->PrintObj(1)) {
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
  EXPECT_DOUBLE_EQ(Round(2.675, 2), 2.68);
  EXPECT_DOUBLE_EQ(Round(-2.5, 0), -3);
  EXPECT_DOUBLE_EQ(Round(0.1 + 0.2, 1), 0.3);
}

TEST_F(KvprintTest, ASectionClearedAfterItsFirstRowsKeepsItsTitleOnThePage) {
  RepLayouts::Declare("*ABSCHNITT", {4, false, {{"Abschnitt", 1, {{"Titel", 0, {}}, {"Zeile", 1, {{"Spalte 1", 0, {}}}}}}}});
  SeitenReport r("*ABSCHNITT");
  int zeile = 0;
  r.m_seite = [&zeile](SeitenReport& rep, int) {
    RepObj* abschnitt = rep.FindObj("Abschnitt");
    abschnitt->Set(abschnitt->FindObj("Titel"), "Mieteinnahmen", 1);
    RepObj* z = abschnitt->FindObj("Zeile");
    for (; zeile < 5; ++zeile) {
      z->Set(z->FindObj("Spalte 1"), ("Zeile " + std::to_string(zeile)).c_str(), 1);
      if (!z->PrintObj(1)) {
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
