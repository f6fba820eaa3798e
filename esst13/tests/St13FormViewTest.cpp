// The two pages of the Anlage Aufteilung as a person works them: the working page by Stichtag and balance date,
// recalculation on leaving an input, the owner's Zwischenwert, the tax offices and the host's exchange messages.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "esst13/tests/St13Fixture.h"
#include "kvdoc/CTDocMsg.h"
#include "kvmaster/MandantenProjektVj.h"
#include "kvpick/PickDialogs.h"
#include "mfc/CDialog.h"
#include "testkit/Gezeigt.h"

namespace {

// Adds an opening by two dates. This Oeffne hides the fixture's one with a single owner, so tests
// that need that one call it as St13Fixture::Oeffne.
class St13FormViewTest : public St13Fixture {
 protected:
  // The sample's Anlage with the Stichtag and the owner's balance date of a case.
  ORMIKSt13FormView& Oeffne(const PtDate& stichtag, const PtDate& abschluss) {
    // Both dates must be set before the form opens, because they decide on opening which of the
    // two pages can be edited.
    GetFall().m_Stamm.m_Stichtag = stichtag;
    Schreinerei().m_Abschlusszeitpunkt = abschluss;
    return St13Fixture::Oeffne(&Schreinerei());
  }
  static std::string Maske(CNFormBase& f, UINT id) { return f.FindItem(id)->GetMaske().str(); }
};

// These inputs are enabled on page 1 only when both dates are equal, and those of the next list on
// page 2 only when they differ.
constexpr UINT kEingabenS1[] = {21510, 21520, 21530, 11130, 11135};
constexpr UINT kEingabenS2[] = {21512, 21418, 21440, 21545, 21445, 21550, 21522, 21532, 21575, 11140, 11145};
// Shown only on either page: results, the amounts of the grids and of the owner, the header.
constexpr UINT kAngezeigtS1[] = {21475, 21500, 21505, 21515, 21525, 21535, 21540, 16210, 10091, 19210, 10170, 20948};
// Stays disabled in every case below, even while page 2 is the working page.
constexpr UINT kAngezeigtS2[] = {21475, 21570, 21555, 21560, 21525, 21500, 21505, 21515, 21535, 21540, 21565};

}  // namespace

// Each case names what it expects: `differ` moves the work from page 1 to page 2, `ab2007` enables
// one further input on the working page. Two empty dates count as equal, and an empty Stichtag as
// from 2007.
TEST_F(St13FormViewTest, TheWorkingPageFollowsStichtagAndBalanceDate) {
  struct Fall {
    const char* name;
    PtDate stichtag, abschluss;
    bool differ, ab2007;
  } faelle[] = {
      {"equal before 2007", PtDate(2005, 12, 31), PtDate(2005, 12, 31), false, false},
      {"a day later before 2007", PtDate(2006, 1, 1), PtDate(2005, 12, 31), true, false},
      {"equal from 2007", PtDate(2008, 6, 30), PtDate(2008, 6, 30), false, true},
      {"a day later from 2007", PtDate(2008, 7, 1), PtDate(2008, 6, 30), true, true},
      {"both empty", PtDate(), PtDate(), false, true},
      {"Stichtag empty", PtDate(), PtDate(2008, 6, 30), true, true},
  };
  for (const Fall& f : faelle) {
    ORMIKSt13FormView& view = Oeffne(f.stichtag, f.abschluss);
    for (UINT id : kEingabenS1) EXPECT_EQ(Aktiv(view, id), !f.differ) << f.name << " page 1, " << id;
    // Needs both conditions, a Stichtag from 2007 and equal dates. Its counterpart on page 2,
    // 21543, needs the same law but different dates.
    EXPECT_EQ(Aktiv(view, 21542), f.ab2007 && !f.differ) << f.name;
    // These inputs of page 1 stay enabled even when page 2 is the working page.
    for (UINT id : {21485u, 21490u, 10093u, 10092u, 10165u}) EXPECT_TRUE(Aktiv(view, id)) << f.name << " " << id;
    for (UINT id : kAngezeigtS1) EXPECT_FALSE(Aktiv(view, id)) << f.name << " page 1, " << id;
    // The share appears only on the working page; the other page leaves it empty.
    EXPECT_EQ(Text(view, 21540), f.differ ? "" : "163.500,00") << f.name;
    // The carried-forward capital accounts are computed exactly when the dates differ, on opening and on leaving.
    EXPECT_DOUBLE_EQ(Aufteilung().m_SummeAbgeleiteteKapitalkonten, f.differ ? 65500 : 0) << f.name;
    // Leaving this input recalculates, which must neither drop the carried-forward sum of 65,500
    // nor create one when the dates are equal.
    TypeInto(view, 21485, "1");
    EXPECT_DOUBLE_EQ(Aufteilung().m_SummeAbgeleiteteKapitalkonten, f.differ ? 65500 : 0) << f.name;

    GoTo(view, 2);
    for (UINT id : kEingabenS2) EXPECT_EQ(Aktiv(view, id), f.differ) << f.name << " page 2, " << id;
    EXPECT_EQ(Aktiv(view, 21543), f.ab2007 && f.differ) << f.name;
    for (UINT id : kAngezeigtS2) EXPECT_FALSE(Aktiv(view, id)) << f.name << " page 2, " << id;
    EXPECT_EQ(Text(view, 21512), f.differ ? "60.000,00" : "") << f.name;
    // 5,000 - 4,000 + 31,750 = 32,750, plus half of the remaining 259,500, gives 162,500.
    EXPECT_EQ(Text(view, 21540), f.differ ? "162.500,00" : "") << f.name;
    GetDesk().DiscardAll();
  }
}

TEST_F(St13FormViewTest, LeavingAnInputRecalculatesTheAnlageAndTheOwnersPage4) {
  // The Stichtag lies after the balance date, so page 2 is the working page.
  ORMIKSt13FormView& view = Oeffne(PtDate(2010, 3, 15), PtDate(2009, 12, 31));
  // Set directly in the record, which calculates nothing yet. Only leaving the input below may
  // carry it into the owner's results.
  Schreinerei().m_GewinnVerlust = 72000;  // changed in the owner's form meanwhile
  GoTo(view, 2);
  TypeInto(view, 21512, "70.000");
  EXPECT_DOUBLE_EQ(Aufteilung().m_SummeKapitalkonten, 70000);
  // The input held 60,000 before; 10,000 more lifts the sum of the capital accounts from 65,500 to
  // 75,500.
  EXPECT_EQ(Text(view, 21565), "75.500,00");
  // 5 000 - 4 000 + 31 750 + (326 000 - 5 000 + 4 000 - 75 500) / 2: the Zwischenwert holds the linked house
  EXPECT_EQ(Text(view, 21540), "157.500,00");
  EXPECT_DOUBLE_EQ(Schreinerei().m_KorrGewinnVerlust, 72000) << "the owner's page 4 recalculated";
  EXPECT_TRUE(Doc().IsModified());
  GetDesk().DiscardAll();
  // Goes back to the stored values, so that the 70,000 typed above does not reach the second half
  // of the test.
  Aufteilung().Revert();

  // With equal dates the Ansätze of page 1 enter the share at once.
  ORMIKSt13FormView& gleich = Oeffne(PtDate(2009, 12, 31), PtDate(2009, 12, 31));
  TypeInto(gleich, 21520, "6.000");
  // With equal dates the unedited sample shows 163,500 here, so the typed amount has raised the
  // share by 1,000.
  EXPECT_EQ(Text(gleich, 21540), "164.500,00");
}

// Leaving an input calculates the Anlage once and the owner's page 4 once, on either page, and the page then shows
// what it shows when the form is stored and opened again.
TEST_F(St13FormViewTest, AKeystrokeCalculatesTheAnlageAndItsOwnerOnce) {
  const PtDate abschluss(2009, 12, 31), spaeter(2010, 3, 15);
  struct Fall {
    const char* name;
    PtDate stichtag;
    int seite;
    UINT item;
    const char* text;
  } faelle[] = {
      {"page 1 working, equal dates", abschluss, 1, 21520, "6.000"},
      {"the key on page 1, dates differ", spaeter, 1, 21485, "1"},
      {"page 2 working", spaeter, 2, 21512, "70.000"},
      {"a profit of page 2", spaeter, 2, 21418, "1.000"},
  };
  for (const Fall& f : faelle) {
    ORMIKSt13FormView& view = Oeffne(f.stichtag, abschluss);
    // The page is changed before the counters are read, so that a calculation caused by turning
    // the page is not counted.
    if (f.seite > 1) GoTo(view, f.seite);
    // The counters are running totals over the records, so the test compares differences and not
    // absolute numbers.
    unsigned long anlage = ORMIKSt13::Berechnungen(), eigentuemer = ORMIKSt12::Berechnungen();
    TypeInto(view, f.item, f.text);
    EXPECT_EQ(ORMIKSt13::Berechnungen() - anlage, 1u) << f.name;
    EXPECT_EQ(ORMIKSt12::Berechnungen() - eigentuemer, 1u) << f.name;
    const std::vector<UINT> angezeigt = f.seite == 1
                                            ? std::vector<UINT>(std::begin(kAngezeigtS1), std::end(kAngezeigtS1))
                                            : std::vector<UINT>(std::begin(kAngezeigtS2), std::end(kAngezeigtS2));
    // Remembers what the page shows right after the edit, before the form is stored, closed and
    // opened again for the comparison.
    std::map<UINT, std::string> gezeigt = Gezeigt(view, angezeigt);
    Store(view);
    GetDesk().CloseAll();
    ORMIKSt13FormView& wieder = Oeffne(f.stichtag, abschluss);
    if (f.seite > 1) GoTo(wieder, f.seite);
    EXPECT_EQ(Gezeigt(wieder, angezeigt), gezeigt) << f.name;
    // The stored edits stay for the later cases. This does no harm, since a case compares only
    // with its own counters and its own remembered texts.
    GetDesk().DiscardAll();
  }
}

TEST_F(St13FormViewTest, TheBetriebsvermoegenIsTheOwnersZwischenwertOnOpening) {
  // Changed before opening, because the form takes the Zwischenwert over into the Anlage when it
  // opens.
  Schreinerei().m_Zwischenwert = 90000;
  ORMIKSt13FormView& view = Oeffne(PtDate(2010, 3, 15), PtDate(2009, 12, 31));
  EXPECT_DOUBLE_EQ(Aufteilung().m_BetriebsvermoegenPersG, 90000);
  GoTo(view, 2);
  EXPECT_EQ(Text(view, 21475), "90.000,00");
  // 90,000 - 5,000 + 4,000 - 65,500 of capital accounts leaves 23,500.
  EXPECT_EQ(Text(view, 21515), "23.500,00");
  GetDesk().DiscardAll();

  // The flag belongs to one field, named by its address. It must reach every result that rests on
  // the Zwischenwert, while the sum of the capital accounts keeps its amount.
  Schreinerei().SetNichtBekannt(&Schreinerei().m_Zwischenwert, true);
  ORMIKSt13FormView& unbekannt = Oeffne(PtDate(2010, 3, 15), PtDate(2009, 12, 31));
  GoTo(unbekannt, 2);
  for (UINT id : {21475u, 21515u, 21535u, 21540u}) EXPECT_EQ(Text(unbekannt, id), "nicht bekannt") << id;
  EXPECT_EQ(Text(unbekannt, 21565), "65.500,00") << "the capital accounts do not rest on it";
}

TEST_F(St13FormViewTest, TheResidenceTaxOfficeIsLookedUp) {
  ORMIKSt13FormView& view = St13Fixture::Oeffne(&Schreinerei());
  EXPECT_EQ(Text(view, 10170), "Finanzamt Musterstadt");
  EXPECT_EQ(Text(view, 19210), "Muster, Max");
  EXPECT_EQ(Text(view, 10175), "123/456/78901");
  GetDesk().DiscardAll();
  // No tax office is found for this number, so the field stays empty and does not keep the earlier
  // name. The form is opened anew because the lookup is checked on opening.
  GetFall().m_Stamm.m_WohnsitzFinanzamtNr = "7777";
  EXPECT_EQ(Text(St13Fixture::Oeffne(&Schreinerei()), 10170), "");
}

// 10521 chooses the tax office of the client's project year and gives the tax number its mask.
TEST_F(St13FormViewTest, TheProjectYearsTaxOfficeIsChosen) {
  MandantenProjektVj& jahr = GetFall().m_ProjektVj;
  // A known name that differs from the one chosen later, so that a Cancel that changed something
  // would be noticed.
  jahr.m_Finanzamt = "Finanzamt Altdorf";
  ORMIKSt13FormView& view = St13Fixture::Oeffne(&Schreinerei());
  TypeInto(view, 10092, "12/345/67890");
  // The first round ends with Cancel: the typed tax number has already reached the project year,
  // but its tax office must stay.
  User().ExpectDialog(kFAmtAuswahlTitel, [](CDialog& d) { PressButton(d, IDCANCEL); });
  PressButton(view, 10521);
  EXPECT_EQ(jahr.m_Steuernummer, "12/345/67890") << "the tax number is read before the choice";
  EXPECT_EQ(jahr.m_Finanzamt, "Finanzamt Altdorf");

  User().ExpectDialog(kFAmtAuswahlTitel, [](CDialog& d) {
    // Row 1 is Finanzamt Neustadt; choosing it sets both the name and the number of the office.
    SelectRow(d, 20010, 1);
    PressButton(d, IDOK);
  });
  PressButton(view, 10521);
  EXPECT_EQ(jahr.m_Finanzamt, "Finanzamt Neustadt");
  EXPECT_EQ(jahr.m_FinanzamtsNummer, "2346");
  // The choice changes the mask of the tax number, while the number typed before stays as it is.
  EXPECT_EQ(Maske(view, 10092), "99/999/99999");
  EXPECT_EQ(Text(view, 10092), "12/345/67890");
  EXPECT_EQ(Text(view, 10091), "Finanzamt Neustadt");
}

// The exchange works in two directions: a message either loads the project year into the form or
// stores the form into it, and only with its flag set.
TEST_F(St13FormViewTest, TheHostsExchangeMessagesMoveTheProjectYearBothWays) {
  MandantenProjektVj& jahr = GetFall().m_ProjektVj;
  jahr.m_Steuernummer = "11/222/33333";
  jahr.m_Finanzamt = "Finanzamt Neustadt";
  ORMIKSt13FormView& view = St13Fixture::Oeffne(&Schreinerei());
  // The first flag asks for the exchange and the second gives its direction: false loads into the
  // form, true stores from it.
  CTMsgContextDataExchange laden(13, true, false);
  Doc().UpdateAllViews(nullptr, 1, &laden);
  EXPECT_EQ(Text(view, 10092), "11/222/33333");
  EXPECT_EQ(Text(view, 10091), "Finanzamt Neustadt");

  TypeInto(view, 10092, "22/333/44444");
  CTMsgContextDataExchange ohne(13, false, true);
  Doc().UpdateAllViews(nullptr, 1, &ohne);
  // The form already shows 22/333/44444, so the old number proves that this message stored
  // nothing.
  EXPECT_EQ(jahr.m_Steuernummer, "11/222/33333") << "a message without the flag exchanges nothing";
  CTMsgContextDataExchange speichern(13, true, true);
  Doc().UpdateAllViews(nullptr, 1, &speichern);
  EXPECT_EQ(jahr.m_Steuernummer, "22/333/44444");

  // Event 3 reloads page 1 first, also when it carries the exchange.
  Aufteilung().m_GewinnverteilungZaehler = 5;
  CTDocMsg neu(3);
  Doc().UpdateAllViews(nullptr, 1, &neu);
  EXPECT_EQ(Text(view, 21485), "5,00");
  Aufteilung().m_GewinnverteilungZaehler = 6;
  jahr.m_Finanzamt = "Finanzamt Altdorf";
  // Event 3 together with the loading exchange: both the share's 6 from the record and the tax
  // office from the project year must appear after the one message.
  CTMsgContextDataExchange beides(3, true, false);
  Doc().UpdateAllViews(nullptr, 1, &beides);
  EXPECT_EQ(Text(view, 21485), "6,00");
  EXPECT_EQ(Text(view, 10091), "Finanzamt Altdorf");
}
