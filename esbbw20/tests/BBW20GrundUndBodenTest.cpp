// "Angaben zum Grund und Boden" of the Wohnteil (11165) and the Betriebswohnungen (11167) of the form until 2008: what
// the person types on pages 1 and 2, the land value page 3 shows, what the form shows after OK, and what is refused.
#include <gtest/gtest.h>

#include <string>

#include "frame/grundbesitz/ORMIKBodenrichtwertDialog20.h"
#include "esbbw20/tests/BBW20Fixture.h"
#include "frame/GanzzahlBetrag.h"
#include "frame/ORMIKFormView.h"
#include "kvdoc/TDX.h"
#include "kvform32/CNPropertyPage.h"
#include "kvform32/CNPropertySheet.h"
#include "kvform32/UserInput.h"

namespace {

constexpr const char* kBlatt = "Angaben zum Grund und Boden";
constexpr uint32_t kJa = 1, kNein = 16;

class BBW20GrundUndBodenTest : public BBW20Fixture {
 protected:
  void TearDown() override {
    User().VerifyDone();
    BBW20Fixture::TearDown();
  }
  ORMIKBBW20b& Wohnteil() { return Hof().m_objWohnteil; }

  // Opens the form on the part's page (the 2007 layout: the Wohnteil's land data on page 1, the Betriebswohnungen'
  // on page 2) and the sheet from its button; the script acts in the sheet.
  ORMIKBBW20FormView& View() {
    if (!m_view) m_view = Open(&Hof());
    EXPECT_NE(m_view, nullptr);
    return *m_view;
  }
  ORMIKBBW20FormView& Blatt(int teil, ScriptedUser::DialogScript script) {
    PressButton(View(), teil == 0 ? 10902 : 10903);
    User().ExpectDialog(kBlatt, std::move(script));
    PressButton(*m_view, teil == 0 ? 11165 : 11167);
    return *m_view;
  }
  // The page i of the sheet, as the person clicks its tab.
  static CNPropertyPage& Seite(CDialog& blatt, int i) {
    auto& d = dynamic_cast<ORMIKBodenrichtwertDialog20&>(blatt);
    std::string why;
    EXPECT_TRUE(UserInput::SelectTab(d, ORMIKBodenrichtwertDialog20::kSheet, i, &why)) << why;
    return *d.GetSheet()->GetActivePage();
  }
  static bool Enabled(CNFormBase& f, UINT id) { return f.FindItem(id)->IsEnabled(); }

  ORMIKBBW20FormView* m_view = nullptr;
};

struct Eingabefall {
  const char* name;
  uint32_t verbindung;
  UINT korrektur;  // the mark clicked on page 1
  const char *richtwert, *flaeche, *bebaut;
  const char *koeffBewertung, *koeffRichtwert, *groesse;
  const char *a, *f, *w;
};

}  // namespace

// Both parts by the one rule: the area at most five times the built area while tied to the farm, the corrections of
// the real-estate parcels, the value rounded down to whole euros; the form shows the entries after OK.
TEST_F(BBW20GrundUndBodenTest, PageThreeShowsTheLandValueOfThePartAndTheFormItsEntriesAfterOk) {
  const Eingabefall faelle[] = {
      {"räumliche Verbindung Ja", kJa, 18482, "100", "3000", "500", nullptr, nullptr, nullptr, "100,00", "2.500,00",
       "250.000,00"},
      {"Nein", kNein, 18482, "100", "3000", "500", nullptr, nullptr, nullptr, "100,00", "3.000,00", "300.000,00"},
      {"unanswered", 0, 18482, "100", "3000", "500", nullptr, nullptr, nullptr, "100,00", "3.000,00", "300.000,00"},
      {"Ja without built area", kJa, 18482, "100", "3000", "", nullptr, nullptr, nullptr, "100,00", "3.000,00",
       "300.000,00"},
      {"size factor 0,8", 0, 18486, "50", "1000", "", nullptr, nullptr, "0,8", "40,00", "1.000,00", "40.000,00"},
      {"coefficients 1,25 and 1,0", 0, 18484, "80", "10", "", "1,25", "1,0", nullptr, "100,00", "10,00",
       "1.000,00"},
      {"rounded down", 0, 18482, "1.234,99", "1", "", nullptr, nullptr, nullptr, "1.234,99", "1,00", "1.234,00"},
      {"Richtwert coefficient 0", 0, 18484, "80", "10", "", "1,25", "0", nullptr, ORMIKFormView::kNichtBekannt,
       "10,00", ORMIKFormView::kNichtBekannt},
  };
  for (int teil = 0; teil < 2; ++teil) {
    for (const Eingabefall& f : faelle) {
      SCOPED_TRACE(std::string(f.name) + (teil ? " Betriebswohnungen" : " Wohnteil"));
      Wohnteil().m_RaeumlicheVerbindung[teil] = f.verbindung;
      PressButton(View(), teil == 0 ? 10902 : 10903);
      View().UpdateData(FALSE);
      Doc().SetModifiedFlag(FALSE);
      ORMIKBBW20FormView& view = Blatt(teil, [&](CDialog& blatt) {
        CNPropertyPage& s1 = Seite(blatt, 0);
        TypeInto(s1, 18470, f.richtwert);
        TypeInto(s1, 18180, f.flaeche);
        TypeInto(s1, 22350, f.bebaut);
        ClickOn(s1, f.korrektur);
        CNPropertyPage& s2 = Seite(blatt, 1);
        if (f.koeffBewertung) {
          if (!s2.GetXItemMark(18430)) ClickOn(s2, 18430);
          TypeInto(s2, 18452, f.koeffBewertung);
          TypeInto(s2, 18454, f.koeffRichtwert);
        }
        TypeInto(s2, 18456, f.groesse ? f.groesse : "");
        CNPropertyPage& s3 = Seite(blatt, 2);
        EXPECT_EQ(Text(s3, 18480), f.a);
        EXPECT_EQ(Text(s3, 18180), f.f);
        EXPECT_EQ(Text(s3, 18474), f.w);
        PressButton(blatt, IDOK);
      });
      EXPECT_TRUE(Doc().IsModified());
      EXPECT_EQ(Text(view, teil ? 14501 : 14500), FormatBetrag(Wohnteil().m_Bodenrichtwert[teil], 2).str());
      EXPECT_EQ(Text(view, teil ? 18210 : 18180), FormatBetrag(Wohnteil().m_Grundstuecksflaeche[teil], 2).str());
    }
  }
  EXPECT_DOUBLE_EQ(Wohnteil().m_Grundstuecksflaeche[0], 10) << "the typed area, not the one that counts";
  EXPECT_EQ(Wohnteil().m_Wertkorrektur[1], 1u);
}

// Correction 1 and 2 show their inputs on page 3; 18472 is open only for a land value the person determined; a typed
// Bodenrichtwert of 0 is an answer the form shows by its mark, an empty one none.
TEST_F(BBW20GrundUndBodenTest, TheCorrectionsItemsAndATypedZeroBodenrichtwert) {
  Wohnteil().m_Wertkorrektur[0] = 4;
  Wohnteil().m_Bodenrichtwert[0] = 60;
  Wohnteil().m_KorrekturGroesse[0] = 0.5;
  Blatt(0, [&](CDialog& blatt) {
    CNPropertyPage& s1 = Seite(blatt, 0);
    EXPECT_TRUE(Enabled(s1, 18472));
    EXPECT_FALSE(s1.GetXItemMark(18482) || s1.GetXItemMark(18484) || s1.GetXItemMark(18486));
    ClickOn(s1, 18486);
    CNPropertyPage& s3 = Seite(blatt, 2);
    EXPECT_EQ(Text(s3, 18190), "60,00");
    EXPECT_EQ(Text(s3, 18456), "0,50");
    EXPECT_EQ(Text(s3, 18478), "30,00");
    PressButton(blatt, IDCANCEL);
  });
  EXPECT_EQ(Wohnteil().m_Wertkorrektur[0], 2u) << "page 1 saved when it was left";
  struct Null {
    const char* text;
    UINT korrektur;
    bool mitKorrektur, ohneKorrektur;
  } faelle[] = {{"0", 18482, false, true}, {"0", 18484, true, false}, {"", 18482, false, false}};
  for (const Null& n : faelle) {
    ORMIKBBW20FormView& view = Blatt(0, [&](CDialog& blatt) {
      CNPropertyPage& s1 = Seite(blatt, 0);
      EXPECT_FALSE(Enabled(s1, 18472));
      TypeInto(s1, 18470, n.text);
      ClickOn(s1, n.korrektur);
      PressButton(blatt, IDOK);
    });
    EXPECT_EQ(static_cast<bool>(view.GetXItemMark(18470)), n.mitKorrektur) << n.text << " " << n.korrektur;
    EXPECT_EQ(static_cast<bool>(view.GetXItemMark(18474)), n.ohneKorrektur) << n.text << " " << n.korrektur;
  }
  EXPECT_FALSE(Wohnteil().GetGetippteNullFlag("m_Bodenrichtwert[0]"));
}

// Nein derives the coefficients at once and leaving a Geschossflächenzahl again; none is known without the
// Gutachterausschuss's table. Ja leaves typed coefficients as they are. What reached the part stays through Cancel.
TEST_F(BBW20GrundUndBodenTest, CoefficientsFromTheGfzAreNotKnownAndStayThroughCancel) {
  Wohnteil().m_UmrechnungskoeffizientVorhanden[0] = 1;
  Wohnteil().m_UmrechnungskoeffizientBewertung[0] = 1.1;
  Wohnteil().m_UmrechnungskoeffizientVorhanden[1] = 1;
  Wohnteil().m_UmrechnungskoeffizientBewertung[1] = 1.3;
  Blatt(0, [&](CDialog& blatt) {
    CNPropertyPage& s2 = Seite(blatt, 1);
    EXPECT_EQ(Text(s2, 18452), "1,10");
    EXPECT_TRUE(Enabled(s2, 18452));
    EXPECT_FALSE(Enabled(s2, 18434));
    ClickOn(s2, 18432);
    EXPECT_EQ(Text(s2, 18452), ORMIKFormView::kNichtBekannt);
    EXPECT_EQ(Text(s2, 18454), ORMIKFormView::kNichtBekannt);
    EXPECT_FALSE(Enabled(s2, 18452));
    TypeInto(s2, 18434, "0,8");
    LeaveItem(s2, 18434);
    EXPECT_EQ(Text(s2, 18452), ORMIKFormView::kNichtBekannt);
    PressButton(blatt, IDCANCEL);
  });
  const ORMIKBBW20b& w = Wohnteil();
  EXPECT_EQ(w.m_UmrechnungskoeffizientVorhanden[0], 0);
  EXPECT_DOUBLE_EQ(w.m_GFZBewertung[0], 0.8);
  EXPECT_TRUE(w.IsNichtBekannt(&w.m_UmrechnungskoeffizientBewertung[0]));
  EXPECT_DOUBLE_EQ(w.m_UmrechnungskoeffizientBewertung[1], 1.3) << "the other part keeps its typed coefficient";
  EXPECT_FALSE(w.IsNichtBekannt(&w.m_UmrechnungskoeffizientBewertung[1]));
  EXPECT_FALSE(Doc().IsModified()) << "Cancel";
}

// A negative amount and a text that is no amount are refused, each with its message; OK stays open until the page
// holds what it can take.
TEST_F(BBW20GrundUndBodenTest, NegativeAndMalformedEntriesAreRefusedAndOkStaysOpen) {
  Wohnteil().m_Bodenrichtwert[1] = 150;
  Blatt(1, [&](CDialog& blatt) {
    CNPropertyPage& s1 = Seite(blatt, 0);
    struct Eingabe {
      UINT id;
      const char* text;
      const char* meldung;
    } eingaben[] = {{18470, "-5", kErwartetBetragNichtNegativ},
                    {18180, "-1", kErwartetBetragNichtNegativ},
                    {22350, "-0,5", kErwartetBetragNichtNegativ},
                    {18470, "1e5", kErwartetBetrag}};
    for (const Eingabe& e : eingaben) {
      TypeInto(s1, e.id, e.text);
      User().ExpectMessageBox(e.meldung, IDOK);
      PressButton(blatt, IDOK);
      EXPECT_FALSE(blatt.HasEnded()) << e.text;
      EXPECT_EQ(Text(s1, e.id), e.id == 18470 ? "150,00" : "") << "the field's value again";
    }
    TypeInto(s1, 18180, "2.000,5");
    PressButton(blatt, IDOK);
  });
  EXPECT_DOUBLE_EQ(Wohnteil().m_Bodenrichtwert[1], 150);
  EXPECT_DOUBLE_EQ(Wohnteil().m_Grundstuecksflaeche[1], 2000.5);
  EXPECT_DOUBLE_EQ(Wohnteil().m_BebauteFlaeche[1], 0);
}

// The sheet works on the Grundstück and part it is given, as the Einlageblatt hands it its own; a part the
// Grundstück does not have shows and keeps nothing.
TEST_F(BBW20GrundUndBodenTest, TheSheetEditsTheGrundstueckAndPartItIsGiven) {
  ORMIKBBW20b& blatt = *NeuerDatensatz<ORMIKBBW20b>(GetFall().GetBase());
  blatt.m_Bodenrichtwert[1] = 20;
  for (int teil : {1, 2, -1}) {
    User().ExpectDialog(kBlatt, [&](CDialog& d) {
      CNPropertyPage& s1 = Seite(d, 0);
      if (teil == 1) {
        EXPECT_EQ(Text(s1, 18470), "20,00");
        TypeInto(s1, 18180, "7");
        EXPECT_EQ(Text(Seite(d, 2), 18474), "140,00");
      } else {
        EXPECT_EQ(Text(s1, 18470), "");
        TypeInto(s1, 18180, "9");
      }
      PressButton(d, IDOK);
    });
    ORMIKBodenrichtwertDialog20 dlg(&blatt, teil, &GetDesk().GetMainWnd());
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
  EXPECT_DOUBLE_EQ(blatt.m_Grundstuecksflaeche[1], 7);
  EXPECT_DOUBLE_EQ(blatt.m_Grundstuecksflaeche[0], 0);
}
