// The two pages of the Grundstück Einlageblatt at the desk: the rows of the Stichtag's layout, where the answers are
// kept, the construction block, rents and sums with the return recalculated, the Zivilschutz and Erbbaurecht marks,
// and what a failed store does.
#include <gtest/gtest.h>

#include "esbbw20b/tests/BBW20bFixture.h"
#include "frame/grundbesitz/LandUndForstBis2008Dokument.h"
#include "frame/grundbesitz/ORMIKBodenrichtwertDialog20.h"
#include "kvform32/CNPropertyPage.h"
#include "kvform32/CNPropertySheet.h"

namespace {

using BBW20bFormViewTest = BBW20bFixture;

// The scripted message box compares against this text, so it has to match the form's wording.
constexpr const char* kBetrag = "Bitte geben Sie einen Betrag ein, zum Beispiel 1.234,56 (höchstens 999.999.999.999,99).";

}  // namespace

// Five rows stay five in the old layout. From 2007 an empty row goes in after W2, which moves B3
// and B4 to places 5 and 6, and two more empty rows fill up to eight.
TEST_F(BBW20bFormViewTest, FromTwoThousandSevenOrWithoutAStichtagTheSheetHasEightRowsTheNewFourthEmpty) {
  struct Fall {
    PtDate stichtag;
    const char* layout;
    std::vector<std::string> zeilen;
  } faelle[] = {
      {PtDate(2006, 1, 1), "*BBW20b_1.RRC", {"W0", "W1", "W2", "B3", "B4"}},
      {PtDate(2007, 1, 1), "*BBW20bN_1.RRC", {"W0", "W1", "W2", "", "B3", "B4", "", ""}},
      {PtDate(), "*BBW20bN_1.RRC", {"W0", "W1", "W2", "", "B3", "B4", "", ""}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.layout);
    ORMIKBBW20b* blatt = NeuesBlatt(Hof(), {"W0", "W1", "W2", "B3", "B4"});
    // Each case appends its own sheet to the same farm, so the count is also the number of the
    // newest sheet: 1, 2, then 3.
    const long k = Hof().m_setEinlageblaetter.GetNum();
    ORMIKBBW20bFormView* view = Open(&Hof(), static_cast<int>(k), f.stichtag);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetLayoutName(), f.layout);
    EXPECT_EQ(Zeilen(*blatt), f.zeilen);
    EXPECT_EQ(GespeicherteMitglieder(*blatt, "m_setRaum"), f.zeilen.size()) << "the rows it added are stored";
    // The link to a row could be stored without the row itself, so the text of each row is looked
    // up too; an empty text must not read back as null.
    for (auto* raum : blatt->m_setRaum.Elements()) EXPECT_NE(Gespeichert(*raum, "m_Angabe1Text"), PtValue::Null());
    // Completing the rows is part of opening and must not count as an edit by the user.
    EXPECT_FALSE(Doc().IsModified());
    GetDesk().CloseAll();
  }
}

// The page that asks moves with the layout: page 2 for 2006, page 1 for 2007 and for a case
// without Stichtag. The other page is visited first to show that the item is missing there.
TEST_F(BBW20bFormViewTest, TheAnswersOfTheBetriebswohnungenAreKeptFromPageTwoUntil2006AndFromPageOneAfter) {
  struct Fall {
    PtDate stichtag;
    int seite, andere;
  } faelle[] = {{PtDate(2006, 1, 1), 2, 1}, {PtDate(2007, 1, 1), 1, 2}, {PtDate(), 1, 2}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.stichtag.ToString());
    ORMIKBBW20b* blatt = NeuesBlatt(Hof());
    ORMIKBBW20bFormView* view = Open(&Hof(), static_cast<int>(Hof().m_setEinlageblaetter.GetNum()), f.stichtag);
    ASSERT_NE(view, nullptr);
    Seite(*view, f.andere);
    EXPECT_EQ(view->FindItem(17011), nullptr) << "page " << f.andere << " does not ask";
    Seite(*view, f.seite);
    ClickOn(*view, 17011);
    ClickOn(*view, 18312);
    TypeInto(*view, 17019, "Lager");
    PressButton(*view, 10033);
    // The two clicks and the text land at index 1 of their arrays. One answer is also read back
    // from the store, which shows that button 10033 saved it.
    EXPECT_EQ(blatt->m_RaeumlicheVerbindung[1], 1u);
    EXPECT_EQ(Gespeichert(*blatt, "m_RaeumlicheVerbindung[1]"), PtValue::Of(int64_t{1}));
    EXPECT_EQ(blatt->m_Wohnzwecke[1], 16u);
    EXPECT_EQ(blatt->m_NutzungText[1].str(), "Lager");
    GetDesk().CloseAll();
  }
}

// The kind of land comes from the return's Bebauung, so the same farm gets another title once that
// value changes and the form is opened again.
TEST_F(BBW20bFormViewTest, TheTitleNamesTheReturnItsKindOfLandAndTheSheetsNumber) {
  NeuesBlatt(Hof());
  NeuesBlatt(Hof());
  ORMIKBBW20bFormView* view = Open(&Hof(), 2);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Doc().GetTitle(), "Grundstück Einlageblatt - Musterhausen, Hauptweg 3 - Bebautes Grundstück Nr. 2");
  EXPECT_EQ(view->m_objEinlageblatt, Blatt(Hof(), 2));
  EXPECT_EQ(Text(*view, 19762), "2");
  EXPECT_FALSE(view->FindItem(19762)->IsEnabled());
  GetDesk().CloseAll();
  Hof().m_Bebauung = Bebauung::Unbebaut;
  Open(&Hof(), 1);
  EXPECT_EQ(Doc().GetTitle(), "Grundstück Einlageblatt - Musterhausen, Hauptweg 3 - Unbebautes Grundstück Nr. 1");
  GetDesk().CloseAll();
  // Without such a sheet the form opens empty and stores nothing.
  ORMIKBBW20bFormView* leer = Open(&Hof(), 5);
  ASSERT_NE(leer, nullptr);
  EXPECT_EQ(leer->m_objEinlageblatt, nullptr);
  Seite(*leer, 2);
  ClickOn(*leer, 22945);
  GetDesk().CloseAll();
}

TEST_F(BBW20bFormViewTest, ASheetOfAReturnNotInConstructionLosesItsConstructionMarksAndBlock) {
  ORMIKBBW20b* blatt = NeuesBlatt(Hof());
  // The value 3 carries two marks at once, so both 18422 and 18424 are expected to show. With 0 it
  // is 18426 that is marked.
  blatt->m_InBebauung = 3;
  blatt->m_InBebauungBetrag1[0] = 1000;
  blatt->m_InBebauungZahl[1] = 2;
  Speichere(Hof());
  // The order matters: opening under Bebaut empties the block in the record, so the case in
  // construction has to come first while the values are still there.
  for (uint32_t bebauung : {Bebauung::InBebauung, Bebauung::Bebaut}) {
    Hof().m_Bebauung = bebauung;
    ORMIKBBW20bFormView* view = Open(&Hof(), 1);
    Seite(*view, 2);
    const bool imBau = bebauung == Bebauung::InBebauung;
    SCOPED_TRACE(imBau ? "im Zustand der Bebauung" : "bebaut");
    EXPECT_EQ(static_cast<bool>(view->GetXItemMark(18422)), imBau);
    EXPECT_EQ(static_cast<bool>(view->GetXItemMark(18424)), imBau);
    EXPECT_EQ(static_cast<bool>(view->GetXItemMark(18426)), !imBau);
    EXPECT_EQ(view->FindItem(18422)->IsEnabled(), imBau);
    EXPECT_EQ(Text(*view, 22240), imBau ? "1.000,00" : "");
    EXPECT_EQ(Text(*view, 22262), imBau ? "2" : "");
    EXPECT_EQ(view->FindItem(22262)->IsEnabled(), imBau);
    // Checks the record as well as the items: the marks are reset in the sheet, not just hidden.
    EXPECT_EQ(blatt->m_InBebauung, imBau ? 3u : 0u);
    GetDesk().CloseAll();
  }
}

TEST_F(BBW20bFormViewTest, ARentTypedFrom2007ShowsItsProductAndRecalculatesTheReturnOnce) {
  NeuesBlatt(Hof());
  ORMIKBBW20bFormView* view = Open(&Hof(), 1, PtDate(2007, 1, 1));
  // The counter belongs to the class and runs on across tests, so the checks compare against its
  // value before typing.
  unsigned long vorher = ORMIKBBW20::Berechnungen();
  TypeInto(*view, 22431, "80");
  EXPECT_EQ(ORMIKBBW20::Berechnungen(), vorher + 1);
  TypeInto(*view, 22572, "6,5");
  EXPECT_EQ(ORMIKBBW20::Berechnungen(), vorher + 2);
  // 80 times 6,5 is 520. The result has five decimals while the form is open and two after it is
  // opened again, as the checks further down expect.
  EXPECT_EQ(Text(*view, 22576), "520,00000");
  // The fourth row of page 1 and the first of page 2 exist only on demand: typing there makes them.
  Seite(*view, 2);
  TypeInto(*view, 22511, "40");
  TypeInto(*view, 22632, "5");
  TypeInto(*view, 22642, "180");
  // 40 times 5 is 200, shown in the row's own result item and, after reopening, in the sum 22644
  // as well.
  EXPECT_EQ(Text(*view, 22636), "200,00000");
  PressButton(*view, 10033);
  GetDesk().CloseAll();
  view = Open(&Hof(), 1, PtDate(2007, 1, 1));
  EXPECT_EQ(Text(*view, 22576), "520,00");
  EXPECT_EQ(Text(*view, 22646), "520,00") << "the page's sum adds the row";
  Seite(*view, 2);
  EXPECT_EQ(Text(*view, 22642), "180,00");
  EXPECT_EQ(Text(*view, 22644), "200,00");
  GetDesk().CloseAll();
}

TEST_F(BBW20bFormViewTest, UntilTwoThousandSixARentAddsToThePageSumsAndARowIsMadeWhenTypedInto) {
  ORMIKBBW20b* blatt = NeuesBlatt(Hof());
  ORMIKBBW20bFormView* view = Open(&Hof(), 1, PtDate(2006, 1, 1));
  EXPECT_EQ(blatt->m_setRaum.GetNum(), 0) << "the old layout completes nothing";
  unsigned long vorher = ORMIKBBW20::Berechnungen();
  // The item belongs to the second row of a sheet that has none. Rows are kept by position, so the
  // first row has to be made along with it.
  TypeInto(*view, 22546, "300");
  EXPECT_EQ(ORMIKBBW20::Berechnungen(), vorher + 1);
  EXPECT_EQ(Text(*view, 22646), "300,00000");
  EXPECT_EQ(blatt->m_setRaum.GetNum(), 2) << "the second row and the one before it";
  EXPECT_EQ(GespeicherteMitglieder(*blatt, "m_setRaum"), 2u);
  EXPECT_TRUE(Doc().IsModified());
  // A refused entry is told once and changes nothing.
  User().ExpectMessageBox(kBetrag, IDOK);
  // The exponent form is not a valid amount. The item is emptied and the sum stays at 300, so the
  // refused text reaches neither the record nor the calculation.
  TypeInto(*view, 22531, "1e5");
  EXPECT_EQ(Text(*view, 22646), "300,00000");
  EXPECT_EQ(Text(*view, 22531), "");
  User().VerifyDone();
  GetDesk().DiscardAll();
}

TEST_F(BBW20bFormViewTest, GeringWithoutZivilschutzJaIsTheOnlyUseMarkEnabledAfterReload) {
  ORMIKBBW20b* blatt = NeuesBlatt(Hof());
  ORMIKBBW20bFormView* view = Open(&Hof(), 1);
  Seite(*view, 2);
  EXPECT_FALSE(view->FindItem(22965)->IsEnabled()) << "Zivilschutz is not answered";
  // Gering marked while Zivilschutz Ja, then the Ja taken back by a second click (no Stichtag).
  GetDesk().CloseAll();
  // Opened without a Stichtag so that a second click on Ja can take the answer back. This leaves a
  // sheet with no answer but with 256 still set as its use.
  view = Open(&Hof(), 1, PtDate());
  Seite(*view, 2);
  ClickOn(*view, 22945);
  ClickOn(*view, 22965);
  ClickOn(*view, 22945);
  PressButton(*view, 10033);
  EXPECT_EQ(blatt->m_Zivilschutz, 0u);
  EXPECT_EQ(blatt->m_ZivilschutzNutzung, 256u);
  GetDesk().CloseAll();
  // Reopened for 2008 with that state: the mark that is set stays enabled, while the two others
  // wait for a Ja.
  view = Open(&Hof(), 1);
  Seite(*view, 2);
  EXPECT_TRUE(view->GetXItemMark(22965));
  EXPECT_TRUE(view->FindItem(22965)->IsEnabled());
  EXPECT_FALSE(view->FindItem(22955)->IsEnabled());
  EXPECT_FALSE(view->FindItem(22960)->IsEnabled());
  // Ja enables the three, Nein clears them.
  ClickOn(*view, 22945);
  EXPECT_TRUE(view->FindItem(22955)->IsEnabled());
  ClickOn(*view, 22950);
  EXPECT_FALSE(view->GetXItemMark(22965));
  EXPECT_EQ(blatt->m_ZivilschutzNutzung, 0u);
  GetDesk().CloseAll();
}

// Percent and fraction are two ways to state one share, and the later entry wins: 50 empties 1/4,
// then 1/3 empties the 50.
TEST_F(BBW20bFormViewTest, APercentEmptiesTheFractionAndAFractionThePercentOfTheSheetsErbbaurecht) {
  ORMIKBBW20b* blatt = NeuesBlatt(Hof());
  ORMIKBBW20bFormView* view = Open(&Hof(), 1);
  Seite(*view, 2);
  EXPECT_FALSE(view->FindItem(10015)->IsEnabled()) << "a share only with a full claim";
  // Until the full claim is marked the share items are disabled, so this click has to come before
  // the typing. It is stored as m_Entschaedigung 1.
  ClickOn(*view, 10013);
  TypeInto(*view, 21485, "1");
  TypeInto(*view, 21490, "4");
  TypeInto(*view, 10015, "50");
  EXPECT_EQ(Text(*view, 21485), "");
  EXPECT_EQ(Text(*view, 21490), "");
  EXPECT_EQ(blatt->m_objErbbaurecht.m_AnteilProzent, 50.0);
  TypeInto(*view, 21485, "1");
  TypeInto(*view, 21490, "3");
  EXPECT_EQ(Text(*view, 10015), "");
  PressButton(*view, 10033);
  // The emptied percent is kept as 0, so the record does not hold two shares at once.
  EXPECT_EQ(blatt->m_objErbbaurecht.m_AnteilProzent, 0.0);
  EXPECT_EQ(blatt->m_objErbbaurecht.m_AnteilNenner, 3);
  EXPECT_EQ(blatt->m_objErbbaurecht.m_Entschaedigung, 1u);
  EXPECT_EQ(Hof().m_objErbbaurecht.m_AnteilNenner, 0) << "the return's own Erbbaurecht is another";
  GetDesk().CloseAll();
}

TEST_F(BBW20bFormViewTest, AFailedStoreIsToldKeepsTheSheetModifiedAndOpenAndLeavesTheAssetItem) {
  NeuesBlatt(Hof());
  ORMIKBBW20bFormView* view = Open(&Hof(), 1);
  TypeInto(*view, 17006, "Altenteil");
  GetModul().SetStoreFails(true);
  const uint64_t vorher = GetFall().GetBase()->StoreCount();
  // The answer is queued before the call that brings up the box. Closing tries the store again and
  // tells the failure again, hence the second expectation below.
  User().ExpectMessageBox(kLandUndForstBis2008NichtGespeichert, IDOK);
  EXPECT_EQ(Doc().OnStoreObject(), 0);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(GetFall().GetBase()->StoreCount(), vorher) << "nor the asset item";
  User().ExpectMessageBox(kLandUndForstBis2008NichtGespeichert, IDOK);
  EXPECT_FALSE(GetDesk().Close(&Doc())) << "closing keeps what was typed";
  GetModul().SetStoreFails(false);
  // Emptied here so that the single StoreBBW20 counted below can come only from the close that
  // succeeds.
  HostLog::Clear();
  EXPECT_TRUE(GetDesk().Close(&Doc()));
  EXPECT_EQ(HostLog::With("Provider StoreBBW20").size(), 1u);
  EXPECT_EQ(Gespeichert(*Blatt(Hof(), 1), "m_Angabe1Text[0]"), PtValue::Of(std::string("Altenteil")));
  User().VerifyDone();
}

TEST_F(BBW20bFormViewTest, TheLandValueOfEachPartIsEnteredInItsSheetAndShownAfterOk) {
  ORMIKBBW20b* blatt = NeuesBlatt(Hof());
  ORMIKBBW20bFormView* view = Open(&Hof(), 1);
  struct Fall {
    int seite;
    UINT knopf;
    const char* richtwert;
    UINT gezeigt, flaeche;
  } faelle[] = {{1, 11165, "100", 14500, 18180}, {2, 11167, "80", 14501, 18210}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.knopf);
    Seite(*view, f.seite);
    unsigned long vorher = ORMIKBBW20::Berechnungen();
    // The callback has to be registered before the button is pressed, because the dialog is run
    // from inside that press. The values go to the active property page, but OK belongs to the
    // dialog around it.
    User().ExpectDialog("Angaben zum Grund und Boden", [&f](CDialog& d) {
      CNPropertyPage& seite = *dynamic_cast<ORMIKBodenrichtwertDialog20&>(d).GetSheet()->GetActivePage();
      TypeInto(seite, 18470, f.richtwert);
      TypeInto(seite, 18180, "3000");
      PressButton(d, IDOK);
    });
    PressButton(*view, f.knopf);
    // A dialog closed with OK recalculates once, although two values were entered in it.
    EXPECT_EQ(ORMIKBBW20::Berechnungen(), vorher + 1);
    EXPECT_EQ(Text(*view, f.gezeigt), std::string(f.richtwert) + ",00");
    EXPECT_EQ(Text(*view, f.flaeche), "3.000,00");
  }
  EXPECT_EQ(blatt->m_Bodenrichtwert[0], 100.0);
  EXPECT_EQ(blatt->m_Bodenrichtwert[1], 80.0);
  EXPECT_EQ(Hof().m_objWohnteil.m_Bodenrichtwert[0], 0.0) << "the return's own Wohnteil is another";
  EXPECT_TRUE(Doc().IsModified());
  User().VerifyDone();
  GetDesk().CloseAll();
}
