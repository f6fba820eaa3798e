// The four pages of the Anlage Anteilsbewertung as a person fills them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "esst18/tests/St18Fixture.h"
#include "kvdoc/CTDocMsg.h"
#include "kvdoc/TDX.h"
#include "kvform32/UserInput.h"
#include "records/Anteilscodes.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt12Set.h"
#include "records/ORMIKVerkauf.h"
#include "testkit/Gezeigt.h"

using namespace St18ItemIds;

namespace {
// Fills sample records, opens the form on them and checks the item texts, marks and typing locks
// of its four pages. Typed input goes through the view and is compared with both the record and
// the other items. Where a test writes to the record directly instead, the open page does not
// follow by itself, so the test leaves the page and comes back, or closes and reopens the form,
// before it reads the items. The two helpers replace a record's acquirers or sales with a known
// number of rows, and the expected texts are built from the same formulas.
class St18FormViewTest : public St18Fixture {
 protected:
  // Row i+1 gets 10 * (i+1) percent, so three acquirers hold 10, 20 and 30. The second and fourth
  // are without influence, and only the first has a Vorname, which covers names with and without
  // the comma.
  void Erwerber(ORMIKSt18& rec, int anzahl) {
    rec.m_setErwerber.RemoveAll();
    for (int i = 0; i < anzahl; ++i) {
      auto* e = NeuerDatensatz<ORMIKErwerber>(GetFall().GetBase());
      e->m_Name = "Erbe " + std::to_string(i + 1);
      e->m_Vorname = i == 0 ? "Eva" : "";
      e->m_Ort = "Musterstadt";
      e->m_AnteilProzent = 10 * (i + 1);
      e->m_OhneEinfluss = i % 2;
      e->Store(1, 0);
      rec.m_setErwerber.Append(e);
    }
  }
  // The index is also the month, so at most 12 sales give valid dates. Prices rise by 100 from
  // 1200, which makes every row distinguishable.
  void Verkaeufe(ORMIKSt18& rec, int anzahl) {
    rec.m_setVerkaeufe.RemoveAll();
    for (int i = 0; i < anzahl; ++i) {
      auto* v = NeuerDatensatz<ORMIKVerkauf>(GetFall().GetBase());
      v->m_Zeitpunkt = PtDate(2009, static_cast<uint8_t>(i + 1), 15);
      v->m_Nennwert = 1000;
      v->m_Kaufpreis = 1200 + 100 * i;
      v->Berechnen();
      v->Store(1, 0);
      rec.m_setVerkaeufe.Append(v);
    }
  }
  // What the person would type into a disabled item is refused by the form.
  static bool Tippbar(CWnd& view, UINT id) { return UserInput::Type(view, id, "1"); }
};
}  // namespace

// The form before 2007 has three rows, the later one a single row. If the acquirers do not all
// fit, none is listed: with four in 2006, row 1 carries the notice and rows 2 and 3 stay blank.
TEST_F(St18FormViewTest, TheAcquirerRowsOfPageOneByLaw) {
  struct Fall {
    PtDate stichtag;
    int anzahl;
    std::vector<std::string> namen;
  } faelle[] = {
      {PtDate(2006, 6, 1), 3, {"Erbe 1, Eva", "Erbe 2", "Erbe 3"}},
      {PtDate(2006, 6, 1), 4, {"Weitere Angaben siehe gesonderte Aufstellung", "", ""}},
      {PtDate(2007, 6, 1), 1, {"Erbe 1, Eva"}},
      {PtDate(2007, 6, 1), 2, {"Weitere Angaben siehe gesonderte Aufstellung"}},
  };
  for (const Fall& f : faelle) {
    Erwerber(Holz(), f.anzahl);
    ORMIKSt18FormView& view = Open(&Holz(), f.stichtag);
    for (size_t i = 0; i < f.namen.size(); ++i) {
      const Erwerberzeile& z = ErwerberzeileIds(static_cast<int>(i) + 1);
      SCOPED_TRACE(f.stichtag.ToString() + " " + std::to_string(f.anzahl) + " row " + std::to_string(i + 1));
      EXPECT_EQ(Text(view, z[kName]), f.namen[i]);
      // The notice sits in the name item but is no acquirer, so its place and percentage must be
      // empty and both influence marks off.
      bool gezeigt = f.namen[i].rfind("Erbe", 0) == 0;
      EXPECT_EQ(Text(view, z[kOrt]), gezeigt ? "Musterstadt" : "");
      EXPECT_EQ(Text(view, z[kProzent]), gezeigt ? FormatBetrag(10.0 * static_cast<double>(i + 1), 2).str() : "");
      EXPECT_EQ(view.GetXItemMark(z[kOhneEinfluss]) != 0, gezeigt && i % 2 == 1);
      EXPECT_EQ(view.GetXItemMark(z[kMitEinfluss]) != 0, gezeigt && i % 2 == 0);
      EXPECT_FALSE(Enabled(view, z[kName])) << "the rows only show the acquirers";
    }
    // Counted while page 1 is already shown, so the round trip through page 2 measures just the
    // rebuilding of the rows.
    const size_t lebend = GetFall().GetBase()->LiveCount();
    GoTo(view, 2);
    GoTo(view, 1);
    EXPECT_EQ(GetFall().GetBase()->LiveCount(), lebend) << "the blank rows leave no record behind";
    GetDesk().CloseAll();
  }
}

// Either value can be typed and the other is derived from the Nennkapital: 25 percent of 50.000 is
// 12.500, and below, 10.000 of 40.000 is 25 percent.
TEST_F(St18FormViewTest, TheParticipationKeepsNominalValueAndPercentageConsistent) {
  ORMIKSt18FormView& view = Open(&Holz());
  TypeInto(view, 21580, "50.000");
  TypeInto(view, 21605, "25");
  EXPECT_EQ(Text(view, 21595), "12.500,00000");
  EXPECT_EQ(Holz().m_NennwertBeteiligung, 12500);
  EXPECT_EQ(view.m_bBeteiligungGeaendert, 0);

  // The view's own write into 21595 is no typing: leaving it changes nothing.
  Holz().m_BeteiligungProzent = 99;
  // 99 deliberately contradicts 12.500 of 50.000. A recalculation on leaving either item would
  // overwrite one side of the pair, so the surviving 99 proves that none ran.
  LeaveItem(view, 21595);
  LeaveItem(view, 21605);
  EXPECT_EQ(Holz().m_BeteiligungProzent, 99);
  EXPECT_EQ(view.m_bBeteiligungGeaendert, 0);
  Holz().m_BeteiligungProzent = 25;

  TypeInto(view, 21580, "40.000");
  TypeInto(view, 21595, "10.000");
  EXPECT_EQ(Holz().m_BeteiligungProzent, 25);
  EXPECT_EQ(Text(view, 21605), "25,00000");

  // Without a Nennkapital the percentage stays 0.
  TypeInto(view, 21580, "");
  // With an empty capital there is nothing to divide by, so the 5.000 must not produce a
  // percentage.
  TypeInto(view, 21595, "5.000");
  EXPECT_EQ(Holz().m_BeteiligungProzent, 0);
  EXPECT_EQ(Text(view, 21605), "0,00000");
  PressButton(view, 10033);
  EXPECT_FALSE(Doc().IsModified()) << "the shown 0 is stored without a refusal";
}

// The two marks exclude each other: the record starts on 21615, and clicking 21610 clears that
// one. The chosen item is then disabled, so a second click cannot leave the pair without an
// answer.
TEST_F(St18FormViewTest, TheNennkapitalPairSetsTheCapitalUsedAndThePagesFollow) {
  Holz().m_NennkapitalEingezahlt = 50000;
  Holz().Berechnen();
  ORMIKSt18FormView& view = Open(&Holz());
  EXPECT_TRUE(view.GetXItemMark(21615));
  ClickOn(view, 21610);
  EXPECT_EQ(Holz().m_NennkapitalJaNein, JaNein::Ja);
  EXPECT_FALSE(view.GetXItemMark(21615));
  EXPECT_FALSE(Enabled(view, 21610));
  EXPECT_EQ(Holz().m_NennkapitalMassgeblich, 50000);
  // Page 2 must show the 50.000 paid in as the capital used, and changing pages must not store the
  // form, so the document is still modified afterwards.
  GoTo(view, 2);
  EXPECT_EQ(Text(view, 21740), "50.000,00");
  EXPECT_TRUE(Doc().IsModified());
}

// Three sales fill the rows exactly and leave the notice empty; a fourth empties the rows and sets
// the notice, as with the acquirers on page 1.
TEST_F(St18FormViewTest, PageTwoShowsTheSalesAndTheVermoegenswert) {
  Verkaeufe(Holz(), 3);
  ORMIKSt18FormView& view = Open(&Holz());
  GoTo(view, 2);
  EXPECT_EQ(Text(view, 10160), "");
  for (int row = 1; row <= 3; ++row) {
    const Verkaufszeile& z = VerkaufszeileIds(row);
    EXPECT_EQ(Text(view, z[kTag]), "15");
    EXPECT_EQ(Text(view, z[kMonat]), std::to_string(row));
    EXPECT_EQ(Text(view, z[kJahr]), "2009");
    // Rows count from 1 and the helper from 0, hence 1100: row 1 expects 1.200,00 and row 3
    // expects 1.400,00.
    EXPECT_EQ(Text(view, z[kKaufpreis]), FormatBetrag(1100.0 + 100 * row, 2).str());
  }
  GetDesk().CloseAll();

  Verkaeufe(Holz(), 4);
  ORMIKSt18FormView& voll = Open(&Holz());
  // Taken before page 2 is first shown, so records made while filling its blank rows would be
  // counted.
  const size_t lebend = GetFall().GetBase()->LiveCount();
  GoTo(voll, 2);
  EXPECT_EQ(GetFall().GetBase()->LiveCount(), lebend) << "the blank rows leave no record behind";
  EXPECT_EQ(Text(voll, 10160), "Weitere Angaben siehe gesonderte Aufstellung");
  EXPECT_EQ(Text(voll, VerkaufszeileIds(1)[kJahr]), "");
  GetDesk().CloseAll();

  // The capital of the formulas: always for the Stuttgarter Verfahren, otherwise only with a Vermögen.
  struct Fall {
    int32_t art;
    double vermoegen;
    const char* kapital;
  } faelle[] = {{ArtDerErmittlung::Neugruendung, 0, "0,00"},
                {ArtDerErmittlung::Neugruendung, 1000, "100.000,00"},
                {ArtDerErmittlung::Schaetzung, 0, "100.000,00"}};
  // Schaetzung counts as Stuttgarter Verfahren and keeps the 100.000,00 even with a Vermögen of 0,
  // whereas Neugruendung needs the 1000 to show it. The form is reopened for each case because the
  // values are set on the record behind its back.
  for (const Fall& f : faelle) {
    Holz().m_ArtDerErmittlung = f.art;
    Holz().m_Vermoegen = f.vermoegen;
    ORMIKSt18FormView& v = Open(&Holz());
    GoTo(v, 2);
    EXPECT_EQ(Text(v, 21740), f.kapital) << f.art << " " << f.vermoegen;
    EXPECT_EQ(Text(v, 21770), f.kapital);
    GetDesk().CloseAll();
  }
}

TEST_F(St18FormViewTest, TheWertDesBetriebsvermoegensIsTypedOrTakenFromTheLinkedAnnex) {
  ORMIKSt18FormView& view = Open(&Holz());
  GoTo(view, 2);
  TypeInto(view, 21475, "400.000");
  EXPECT_EQ(Holz().m_WertBetriebsvermoegen, 400000);
  // The expected text is read from the record, so this checks that the page is refreshed after the
  // input, not the arithmetic itself.
  EXPECT_EQ(Text(view, 21730), FormatBetrag(Holz().m_Vermoegen, 2).str()) << "leaving recalculates page 2";
  GetDesk().CloseAll();

  ORMIKSt12* st12 = GetFall().m_setSt12.At(0);
  st12->m_WertBetriebsvermoegen = 321000;
  Holz().m_objBetriebsvermoegen.Set(st12);
  ORMIKSt18FormView& verbunden = Open(&Holz());
  GoTo(verbunden, 2);
  EXPECT_EQ(Holz().m_WertBetriebsvermoegen, st12->m_WertBetriebsvermoegen);
  EXPECT_EQ(Text(verbunden, 21475), FormatBetrag(st12->m_WertBetriebsvermoegen, 2).str());
  EXPECT_FALSE(Tippbar(verbunden, 21475)) << "the linked value refuses typing";
  // The mark is set on the linked annex, not on this record; page 2 has to pick it up through the
  // link when it is shown again.
  st12->SetNichtBekannt(&st12->m_WertBetriebsvermoegen, true);
  GoTo(verbunden, 1);
  GoTo(verbunden, 2);
  EXPECT_EQ(Text(verbunden, 21475), "nicht bekannt");
  // The value itself shows as unknown without this call, but the Vermögen is a calculated result
  // and takes over the unknown state only through a calculation.
  Holz().Berechnen();
  GoTo(verbunden, 1);
  GoTo(verbunden, 2);
  EXPECT_EQ(Text(verbunden, 21730), "nicht bekannt") << "the Vermögen rests on it";
  st12->SetNichtBekannt(&st12->m_WertBetriebsvermoegen, false);
  Holz().m_objBetriebsvermoegen.Clear();
}

// The years are the three before the Stichtag, so 2006 gives 2003 to 2005. Their item ids do not
// ascend with the years.
TEST_F(St18FormViewTest, PageThreeNamesTheYearsAndLeavingAnInputOfAYearShowsItsResults) {
  ORMIKSt18FormView& view = Open(&Holz(), PtDate(2006, 3, 15));
  GoTo(view, 3);
  EXPECT_EQ(Text(view, 21778), "2003");
  EXPECT_EQ(Text(view, 22017), "2004");
  EXPECT_EQ(Text(view, 21938), "2005");
  const Jahresspalte& jahr3 = JahrIds(3);
  // The sample's other entries for this year add 14.000, giving 114.000; the 10.000 in row 13 is
  // deducted after the Zwischensumme, leaving 104.000. Weighted three times, that is 312.000.
  TypeInto(view, jahr3[0], "100.000");
  TypeInto(view, jahr3[13], "10.000");  // KSt-Tarifbelastung
  EXPECT_EQ(Text(view, 21985), "114.000,00") << "Zwischensumme of the third year";
  EXPECT_EQ(Text(view, 22015), "104.000,00");
  EXPECT_EQ(Text(view, 22030), "104.000,00");
  EXPECT_EQ(Text(view, 22045), FormatBetrag(3 * 104000.0, 2).str()) << "the weighted result follows";
  EXPECT_FALSE(Tippbar(view, 21985));
  EXPECT_FALSE(Tippbar(view, 22030));

  // A typed 0 shows "0,00", an untouched 0 stays empty.
  TypeInto(view, jahr3[4], "0");
  GoTo(view, 1);
  GoTo(view, 3);
  EXPECT_EQ(Text(view, jahr3[4]), "0,00");
  EXPECT_EQ(Text(view, jahr3[5]), "");

  Holz().m_ArtDerErmittlung = ArtDerErmittlung::Verkaeufe;
  GoTo(view, 1);
  GoTo(view, 3);
  EXPECT_EQ(Text(view, 21778), "") << "the years are named only for the Stuttgarter Verfahren";
}

// The first checks make sure that 22110 and 22145 are not zero beforehand; otherwise the zeros
// expected after setting the two flags would prove nothing. 22120 and 22125 keep their values in
// spite of the flags.
TEST_F(St18FormViewTest, PageFourShowsZerosWhereTheMasterFlagsSaySo) {
  ORMIKSt18FormView& view = Open(&Holz());
  GoTo(view, 4);
  EXPECT_EQ(Text(view, 22125), "679,00");
  EXPECT_NE(Text(view, 22110), "0,00");
  EXPECT_NE(Text(view, 22145), "0,00");
  for (UINT id : {21725u, 22125u, 22145u}) EXPECT_FALSE(Tippbar(view, id)) << id;

  Holz().m_Angabe1 = 1;
  Holz().m_AngabeEinfluss = 1;
  GoTo(view, 1);
  GoTo(view, 4);
  for (UINT id : {21725u, 21770u, 21745u, 21775u, 22075u, 22080u, 22082u, 22085u, 22090u, 22095u, 22100u, 22105u,
                  22110u, 22115u, 22130u, 22135u, 22140u, 22145u})
    EXPECT_EQ(Text(view, id), "0,00") << id;
  EXPECT_EQ(Text(view, 22120), FormatBetrag(Holz().m_WertMitZuschlag, 2).str());
  EXPECT_EQ(Text(view, 22125), "679,00");
}

// The items that do accept typing are the counter-check: without them, a page that refused all
// input would pass too.
TEST_F(St18FormViewTest, ItemsThatOnlyShowRefuseTyping) {
  ORMIKSt18FormView& view = Open(&Holz());
  for (UINT id : {16210u, 10091u, 19210u}) EXPECT_FALSE(Tippbar(view, id)) << id;
  EXPECT_TRUE(Tippbar(view, 10093));
  GoTo(view, 2);
  for (UINT id : {21725u, 21730u, 21745u, 21770u, VerkaufszeileIds(1)[kNennwert]})
    EXPECT_FALSE(Tippbar(view, id)) << id;
  for (UINT id : {21715u, 21475u}) EXPECT_TRUE(Tippbar(view, id)) << id;
  GoTo(view, 3);
  for (UINT id : {22035u, 22050u, 22075u, 21825u, 21855u, 22020u}) EXPECT_FALSE(Tippbar(view, id)) << id;
  EXPECT_TRUE(Tippbar(view, 22065));
}

TEST_F(St18FormViewTest, TheHostsEventsReloadPageOneAndExchangeTheProjectYear) {
  ORMIKSt18FormView& view = Open(&Holz());
  // This empties the item on the screen while the record keeps its name, so the text can only come
  // back through a reload.
  view.SetFormItemText(10093, "");
  CTDocMsg drei(3);
  Doc().UpdateAllViews(nullptr, 3, &drei);
  EXPECT_EQ(Text(view, 10093), "Muster Holz GmbH") << "event 3 reloads page 1";

  GetFall().m_ProjektVj.m_Steuernummer = "123 456 789 012";
  // The first flag decides whether anything is exchanged, the second the direction: false brings
  // the project year into the item, true writes the item back to it.
  CTMsgContextDataExchange ohne(13, false, false);
  Doc().UpdateAllViews(nullptr, 13, &ohne);
  EXPECT_EQ(Text(view, 10092), "") << "a message without the exchange flag exchanges nothing";
  CTMsgContextDataExchange laden(13, true, false);
  Doc().UpdateAllViews(nullptr, 13, &laden);
  EXPECT_EQ(Text(view, 10092), "123 456 789 012");
  TypeInto(view, 10092, "987 654 321 098");
  CTMsgContextDataExchange speichern(13, true, true);
  Doc().UpdateAllViews(nullptr, 13, &speichern);
  EXPECT_EQ(GetFall().m_ProjektVj.m_Steuernummer, "987 654 321 098");
}

// Each kind of input calculates the record once, and the page then shows what it shows when the form is stored
// (which calculates again) and opened again.
TEST_F(St18FormViewTest, AnInputCalculatesTheRecordOnce) {
  // The handler name is only a label for failure messages. The cases share one record and each is
  // stored, so the 5.000 of the second is entered against the 120.000 of the first.
  struct Fall {
    const char* handler;
    int seite;
    UINT item;
    const char* text;  // null: the item is clicked
  } faelle[] = {
      {"UpdateSummenS1", 1, 21580, "120.000"},
      {"UpdateBeteiligung", 1, 21595, "5.000"},
      {"the Nennkapital pair", 1, 21610, nullptr},
      {"UpdateSummenS2", 2, 21715, "1.000"},
      {"UpdateSummeWj", 3, JahrIds(2)[0], "100.000"},
      {"UpdateSummenS3", 3, 22065, "50.000"},
  };
  for (const Fall& f : faelle) {
    ORMIKSt18FormView& view = Open(&Holz());
    if (f.seite > 1) GoTo(view, f.seite);
    // The counter keeps running across forms, so it is read after opening and changing pages; only
    // the calculations caused by the input are in the difference.
    unsigned long vorher = ORMIKSt18::Berechnungen();
    if (f.text) TypeInto(view, f.item, f.text);
    else ClickOn(view, f.item);
    EXPECT_EQ(ORMIKSt18::Berechnungen() - vorher, 1u) << f.handler;
    std::vector<UINT> ids = view.GetItemIds();
    // The item acted on is left out, so the comparison covers what the form shows in response to
    // the input.
    std::erase(ids, f.item);
    std::map<UINT, std::string> gezeigt = Gezeigt(view, ids);
    PressButton(view, 10033);
    GetDesk().CloseAll();
    ORMIKSt18FormView& wieder = Open(&Holz());
    if (f.seite > 1) GoTo(wieder, f.seite);
    EXPECT_EQ(Gezeigt(wieder, ids), gezeigt) << f.handler;
    GetDesk().DiscardAll();
  }
}
