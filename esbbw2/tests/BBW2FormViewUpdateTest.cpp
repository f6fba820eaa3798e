/*
 * Drives the form view the way a user does and checks what one field change sets off. Each test
 * sets up the sample property, opens the form for a Stichtag, moves to a page and types or clicks.
 * It then compares the item texts and marks with the record behind Haus(), Gebaeude() and Raum().
 * The record, the host log and the calculation counter are shared state, so records are filled
 * before the form opens and the log or counter is reset or read just before the step being
 * measured. Loops over cases discard or close the form at the end of each round.
 */
#include <gtest/gtest.h>

#include "frame/grundbesitz/Modernisierungspunkte.h"
#include "esbbw2/tests/BBW2FormViewFixture.h"
#include "kvdoc/CTDocMsg.h"
#include "kvform32/UserInput.h"
#include "kvmodule/HostLog.h"
#include "kvmodule/TModulDll.h"

// The 2016 view weighs the measures by the 2016 table.
class BBW2FormView2016Gewichte : public ORMIKBBW2FormView {
  // The desk creates the view from its RUNTIME_CLASS, so this class needs the dynamic-creation
  // macros here and below; without them it could not be passed to Desk::Open.
  DECLARE_DYNCREATE(BBW2FormView2016Gewichte)
 public:
  // The leading :: reaches the free function with two parameters. Inside the class the member of
  // the same name hides it, and the unqualified call would not compile.
  int GetModernisierungpunkte(int bit) override { return ::GetModernisierungpunkte(Modernisierungspunkte2016, bit); }
};
IMPLEMENT_DYNCREATE(BBW2FormView2016Gewichte, ORMIKBBW2FormView)

namespace {

class BBW2FormViewUpdateTest : public BBW2FormViewFixture {
 protected:
  // Builds the expected text in two steps, first the number with five decimals, then the form's
  // own notation. Results are compared as shown text, so rounding and separators have to match as
  // well.
  static CString Ergebnis(double v) { return MakeFormatString(FormatString("%.5lf", v).c_str()); }
  // Counts the log entries since the log was last cleared, so a test clears the log right before
  // the action whose notices it counts.
  static size_t Auffrischungen() { return HostLog::With("UpdateOpenViews").size(); }
};

}  // namespace

TEST_F(BBW2FormViewUpdateTest, RentRowAreaRecalculatesTheSumsAndTheRowsUsualRent) {
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15), Edition2009());
  GoTo(view, 2);
  // Whatever opening the form and changing the page have logged must not be counted with the
  // typing.
  HostLog::Clear();
  TypeInto(view, 22411, "100");
  EXPECT_EQ(Raum(3).m_AngabeZahl, 100) << "the page went into the record";
  EXPECT_EQ(Raum(3).m_objMietermittlung[0].m_UeblicheMiete, 650.0) << "100 m² at 6,50";
  EXPECT_EQ(view.GetXItemText(22561), Ergebnis(650.0));
  // The three sums stand in every second item: 22644, 22646 and 22648 show m_Mietsumme[0], [1] and
  // [2].
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view.GetXItemText(22644 + 2 * i), Ergebnis(Gebaeude().m_Mietsumme[i])) << i;
  EXPECT_EQ(Auffrischungen(), 1u) << "the other open forms are told";
  EXPECT_TRUE(Doc().IsModified());
}

// Item typed into, on which page, and what it has recalculated.
TEST_F(BBW2FormViewUpdateTest, FieldChangeDispatchByItem) {
  // The two expectations are independent of each other. Item 20108 on page 2 tells the open views
  // and fills 20114, while 22240 on page 1 fills 22255 without telling them.
  struct Fall {
    int seite;
    UINT id;
    const char* text;
    bool summenS2;  // the rent sums were recalculated and the open views told
    UINT ergebnis;  // a result item that shows something afterwards (0: none)
  } faelle[] = {
      {2, 20114, "500", false, 0},                                    // usual rent of row 9: nothing
      {2, 20116, "480", true, 0},                                     // agreed rent of row 9
      {2, 20108, "40", true, 20114},                                  // area of row 9
      {2, 22527, "8", true, 22531},                                   // rate of row 1
      {2, 22537, "600", true, 0},                                     // agreed rent of row 1
      {2, 20562, "70", true, 0},                                      // agreed garage rent
      {2, 22351, "5", false, 0},                                      // no handler
      {1, 22240, "200000", false, 22255}, {1, 22250, "1", false, 0},  // no handler
  };
  for (const Fall& f : faelle) {
    ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
    if (f.seite > 1) GoTo(view, f.seite);
    // Item 22644 is not on every page. Where it is missing the text stays empty here, and the
    // comparison below is skipped by the same HasItem test.
    CString vorher = view.HasItem(22644) ? view.GetXItemText(22644) : CString();
    HostLog::Clear();
    TypeInto(view, f.id, f.text);
    EXPECT_EQ(Auffrischungen(), f.summenS2 ? 1u : 0u) << f.id;
    // Only a case that must leave the sums alone is compared with the earlier text. Where they are
    // recalculated, the notice in the log is the evidence.
    if (view.HasItem(22644) && !f.summenS2) {
      EXPECT_EQ(view.GetXItemText(22644), vorher) << f.id;
    }
    if (f.ergebnis) {
      EXPECT_FALSE(view.GetXItemText(f.ergebnis).IsEmpty()) << f.id;
    }
    GetDesk().DiscardAll();  // every case starts from the sample property
  }
}

using namespace BBW2ItemIds;

// A keystroke calculates the property once, after the whole page is read: its results are those a fresh
// calculation gives.
TEST_F(BBW2FormViewUpdateTest, AKeystrokeCalculatesThePropertyOnceWithThePageRead) {
  const PtDate d2008(2008, 3, 15), d2010(2010, 3, 15);
  struct Fall {
    PtDate stichtag;
    int seite;
    UINT id;
    const char* text;
    // How far the running counter of calculations may rise through the typing: 1 for an item with
    // a handler, 0 for one without.
    unsigned long berechnungen;
  } faelle[] = {
      {d2010, 1, 22240, "200000", 1},                         // Fertigstellungsgrad
      {d2010, 2, 22527, "8", 1},                              // rate of row 1
      {d2010, 2, 20108, "40", 1},                             // area of row 9
      {d2010, 2, 22351, "5", 0},                              // no handler
      {d2010, 4, 22980, "1.000,00", 1},                       // Verkehrswert
      {d2008, 2, MietzeileIds(1)[kAngabeZahl], "120", 1},     // area of row 1, which has a rent
      {d2008, 3, Seite3MietteilIds(1, 1)[6], "1.250,50", 1},  // agreed rent of a rent part
      {d2008, 3, 22980, "1.000,00", 1},                       // Verkehrswert of page 3 until 2008
  };
  Haus().m_AnsatzVerkehrswert = 1;  // the Verkehrswert can be typed
  for (const Fall& f : faelle) {
    ORMIKBBW2FormView& view = Open(f.stichtag);
    if (f.seite > 1) GoTo(view, f.seite);
    // Read after opening and changing the page, so calculations made by those steps do not count
    // towards the keystroke.
    unsigned long vorher = ORMIKBBW2::Berechnungen();
    TypeInto(view, f.id, f.text);
    EXPECT_EQ(ORMIKBBW2::Berechnungen() - vorher, f.berechnungen) << f.id;
    // The results of the keystroke are copied before the next line calculates again and overwrites
    // them in the record.
    double wert = Haus().m_Grundbesitzwert, miete = Gebaeude().m_Mietsumme[2], teil = Gebaeude().m_Seite3Summe[2];
    // The comparison calculation starts from the record as the keystroke left it. Had the handler
    // calculated before the typed text reached the record, the two results would differ. This call
    // may raise the counter too, so the counter is checked before it.
    Haus().Berechnen(f.stichtag);
    EXPECT_EQ(Haus().m_Grundbesitzwert, wert) << f.id;
    EXPECT_EQ(Gebaeude().m_Mietsumme[2], miete) << f.id;
    EXPECT_EQ(Gebaeude().m_Seite3Summe[2], teil) << f.id;
    GetDesk().DiscardAll();
  }
}

TEST_F(BBW2FormViewUpdateTest, CompletionDegreeAndRecalculationNotice) {
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  TypeInto(view, 22240, "200.000,00");
  TypeInto(view, 22245, "50.000,00");
  EXPECT_EQ(view.GetXItemText(22255), Ergebnis(Haus().m_Fertigstellungsgrad));
  EXPECT_NE(Haus().m_Fertigstellungsgrad, 0.0);

  // The record is changed behind the form, and -1 serves as a marker: if it is gone after the
  // message, a calculation has written the field.
  Haus().m_Seite1Betrag[1] = 100000;
  Haus().m_Fertigstellungsgrad = -1;
  // The low word carries the item and the high word the notification code, 0x0414 being 1044.
  // SendMessage returns only after the handler has run, so the result can be read on the next
  // line.
  view.SendMessage(WM_COMMAND, MAKEWPARAM(22240, 0x0414), 0);
  EXPECT_NE(Haus().m_Fertigstellungsgrad, -1.0) << "the host's notice 1044 recalculates";
}

// Without total construction costs the degree of completion is not known: the form says so instead of a 0.
TEST_F(BBW2FormViewUpdateTest, CompletionDegreeWithoutTotalCostsReadsNichtBekannt) {
  const PtDate stichtag(2008, 3, 15);
  Haus().m_Bebauung = 256;
  Haus().m_Seite1Betrag[0] = 50000;
  // Calculated before the form opens, so the form already finds the degree marked as not known and
  // has to show the words from the start.
  Haus().Berechnen(stichtag);
  ORMIKBBW2FormView& view = Open(stichtag);
  EXPECT_EQ(view.GetXItemText(22255), "nicht bekannt");
  TypeInto(view, 22245, "200.000,00");
  // 50 000 from the record out of the typed total of 200 000 gives 25 per cent.
  EXPECT_EQ(view.GetXItemText(22255), Ergebnis(25.0));
  // A total of 0 leaves nothing to divide by, so the form has to go back from a number to the
  // words, not keep the old 25.
  TypeInto(view, 22245, "0");
  EXPECT_EQ(view.GetXItemText(22255), "nicht bekannt");
  Store(view);
  // The not-known state is looked up by the address of the field and kept apart from its number,
  // which stays 0.0. Code that reads only the number cannot tell the two cases apart.
  EXPECT_TRUE(Haus().IsNichtBekannt(&Haus().m_Fertigstellungsgrad));
  EXPECT_EQ(Haus().m_Fertigstellungsgrad, 0.0) << "the text is shown, never read back";
}

// A value counts as entered by its size, not by whether text is present: 0,0005 and -0,0009 count
// as none, 0,001 as entered. Two items follow this rule, 23342 with the marks 23340 and 23341, and
// 20604 with 20592 and 20590.
TEST_F(BBW2FormViewUpdateTest, IndicatorMarksTellAnEnteredValueFromNone) {
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  GoTo(view, 3);  // the 2012 forms hold the Ertragswert section on page 3
  struct Fall {
    const char* text;
    bool eingegeben;
  } faelle[] = {{"0,0005", false}, {"0,001", true}, {"-0,0009", false}, {"1.200,00", true}, {"", false}};
  // All cases run on the same open form and alternate between none and entered, so the marks have
  // to switch in both directions.
  for (const Fall& f : faelle) {
    TypeInto(view, 23342, f.text);
    EXPECT_EQ(view.GetXItemMark(23340), f.eingegeben) << f.text;
    EXPECT_EQ(view.GetXItemMark(23341), !f.eingegeben) << f.text;
    TypeInto(view, 20604, f.text);
    EXPECT_EQ(view.GetXItemMark(20592), f.eingegeben) << f.text;
    EXPECT_EQ(view.GetXItemMark(20590), !f.eingegeben) << f.text;
  }
  GetDesk().CloseAll();

  Haus().m_Bewertungsverfahren = 4;
  ORMIKBBW2FormView& sach = Open(PtDate(2010, 3, 15));
  GoTo(sach, 3);
  // Both marks off is a third state: the question does not arise for this valuation, so the form
  // answers neither way.
  EXPECT_FALSE(sach.GetXItemMark(23340));
  EXPECT_FALSE(sach.GetXItemMark(23341)) << "no Bewirtschaftungskosten outside the Ertragswertverfahren";
  TypeInto(sach, 20588, "1,2");
  EXPECT_TRUE(sach.GetXItemMark(20586));
  EXPECT_FALSE(sach.GetXItemMark(20584));
  GetDesk().CloseAll();

  Haus().m_Sonderfall = 32768;
  ORMIKBBW2FormView& fremd = Open(PtDate(2010, 3, 15));
  GoTo(fremd, 4);
  EXPECT_TRUE(fremd.GetXItemMark(22220));
  EXPECT_TRUE(fremd.GetXItemMark(20591)) << "no Liegenschaftszinssatz entered";
  TypeInto(fremd, 20605, "4,5");
  EXPECT_TRUE(fremd.GetXItemMark(20593));
  EXPECT_FALSE(fremd.GetXItemMark(20591));
  Store(fremd);
  // The typed text 4,5 reaches the record as the number 4.5 once the page is stored.
  EXPECT_EQ(Haus().m_objErbbaurecht.m_LiegenschaftszinsEingabe, 4.5);
  // Storing page 4 also writes back the marked special case, and the value set before opening has
  // to survive that round trip.
  EXPECT_EQ(Haus().m_Sonderfall, 32768u);
}

TEST_F(BBW2FormViewUpdateTest, ModernisationPointsWithBothWeightTables) {
  Gebaeude().m_Modernisierungen = 1 | 64;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  // Bits 1 and 64 weigh 3 points each in the table used before 2016, which gives 6.
  EXPECT_EQ(view.GetXItemText(23330), "6");
  EXPECT_TRUE(view.GetXItemMark(23326));
  // The call changes the shown total by the weight of one bit: 6 + 2 = 8 for bit 16, then 8 - 3 =
  // 5 when bit 64 is taken away. It moves neither the marks nor the record.
  view.UpdateModernisierungpunkte(true, 16);
  EXPECT_EQ(view.GetXItemText(23330), "8");
  view.UpdateModernisierungpunkte(false, 64);
  EXPECT_EQ(view.GetXItemText(23330), "5");
  EXPECT_EQ(Gebaeude().m_Modernisierungen, 65u) << "the building changes only when the page is stored";
  // The clicks change the marks themselves: 23326 goes off and 23324 comes on, so the stored value
  // is 65 - 64 + 16 = 17. Had the two direct calls above touched the marks, another value would be
  // stored.
  ClickOn(view, 23326);
  ClickOn(view, 23324);
  Store(view);
  EXPECT_EQ(Gebaeude().m_Modernisierungen, 17u);
  GetDesk().CloseAll();

  Gebaeude().m_Modernisierungen = 1 | 64;
  // The document takes its record from this pointer when it opens, so it has to be set first.
  GetModul().m_objAktBBW2 = &Haus();
  CDocument* doc = GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(BBW2FormView2016Gewichte));
  // The base type is enough here, because the weights are fetched through the virtual
  // GetModernisierungpunkte.
  auto& v2016 = *dynamic_cast<ORMIKBBW2FormView*>(Desk::FirstView(doc));
  EXPECT_EQ(v2016.GetXItemText(23330), "4");
  // Bit 1 is already set and counted, yet its weight is added again: 4 + 4 = 8. The method keeps a
  // running total and does not check for repeats, so a caller must call it once for each real
  // change.
  v2016.UpdateModernisierungpunkte(true, 1);
  EXPECT_EQ(v2016.GetXItemText(23330), "8") << "Dacherneuerung weighs 4 from 2016";
  v2016.UpdateModernisierungpunkte(true, 64);
  EXPECT_EQ(v2016.GetXItemText(23330), "8") << "Einbau Bäder weighs nothing from 2016";
}

// The points are shown, never typed: the item is display only and follows the ticked marks.
TEST_F(BBW2FormViewUpdateTest, TheModernisationPointsFollowTheTickedMarksAndTakeNoText) {
  Gebaeude().m_Modernisierungen = 1 | 64;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  std::string why;
  // UserInput::Type is called directly because the refusal is the expected result; it comes back
  // as false.
  EXPECT_FALSE(UserInput::Type(view, 23330, "1000abc", &why));
  ClickOn(view, 23324);
  EXPECT_EQ(view.GetXItemText(23330), "8") << "3 + 2 + 3 for the three ticked marks";
  ClickOn(view, 23324);
  EXPECT_EQ(view.GetXItemText(23330), "6");
}

TEST_F(BBW2FormViewUpdateTest, DocumentMessagesReloadPageOne) {
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  Haus().m_Ort = "Altstadt";
  CTDocMsg andere(7);
  GetModul().NotifyAllDocs(&andere);
  // This check has to come before the second message: it shows that message 7 leaves the old text
  // standing, so the new text below can only come from message 3.
  EXPECT_EQ(view.GetXItemText(10100), "Musterstadt");
  CTMsgContextDataExchange kontext(3);
  GetModul().NotifyAllDocs(&kontext);
  EXPECT_EQ(view.GetXItemText(10100), "Altstadt");
  GoTo(view, 2);
  // The 12 would appear in item 22351 if page 2 were loaded again, so the empty text shows that it
  // was not.
  Haus().m_Seite2Betrag = 12;
  CTDocMsg neu(3);
  GetModul().NotifyAllDocs(&neu);
  EXPECT_EQ(view.GetXItemText(22351), "") << "only page 1 reloads";
}

// Every handler of the dispatch, on every page of every law, gives back what it fetched.
TEST_F(BBW2FormViewUpdateTest, EveryHandlerIsBalancedAndSafeWithoutABuilding) {
  struct Recht {
    PtDate stichtag;
    std::vector<int> edition;
  } rechte[] = {{PtDate(2001, 5, 10), Edition2012()},
                {PtDate(2008, 3, 15), Edition2012()},
                {PtDate(2010, 3, 15), Edition2009()},
                {PtDate(2010, 3, 15), Edition2012()}};
  SonderfallZeilen(3);
  // The pass with the building runs first, because removing it is not undone inside the loop. Four
  // laws, four pages and two passes open 32 forms.
  for (bool mitGebaeude : {true, false}) {
    if (!mitGebaeude) Haus().m_setGebaeude.RemoveAll();
    for (const Recht& r : rechte)
      for (int seite = 1; seite <= 4; ++seite) {
        ORMIKBBW2FormView& view = Open(r.stichtag, r.edition);
        if (seite > 1) GoTo(view, seite);
        // Sends the change message for each item in the dispatch table, including items the open
        // page does not have, so a handler must cope with missing items as well as missing
        // records.
        for (const auto& [id, handler] : ORMIKBBW2FormView::FeldAenderungen()) view.SendMessage(7286, id, 0);
        view.UpdateModernisierungpunkte(true, 1);
        // Checked after each form, so a record fetched and not given back is reported with its law
        // and page.
        EXPECT_EQ(MapSet::AllOutstandingGets(), 0) << r.stichtag.ToString() << " page " << seite;
        EXPECT_EQ(FormularDimensionMapBase::OutstandingPins(), 0);
        GetDesk().CloseAll();
      }
  }
}

TEST_F(BBW2FormViewUpdateTest, RecalculatingMarksNothingModifiedAndWithoutARecordNothingHappens) {
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  GoTo(view, 2);
  // The message is sent directly, without typing, so only the recalculation runs and no user edit
  // takes place.
  view.SendMessage(7286, 22527, 0);
  EXPECT_FALSE(Doc().IsModified()) << "only the user's edit marks the document modified";
  GetDesk().CloseAll();

  // With no current record the document opens empty, and the view still has to choose a layout.
  GetModul().m_objAktBBW2 = nullptr;
  CDocument* doc = GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView));
  auto& leer = *dynamic_cast<ORMIKBBW2FormView*>(Desk::FirstView(doc));
  EXPECT_EQ(leer.GetLayoutName(), "*GRUND12_1.RRC");
  HostLog::Clear();
  for (const auto& [id, handler] : ORMIKBBW2FormView::FeldAenderungen()) leer.SendMessage(7286, id, 0);
  leer.UpdateModernisierungpunkte(true, 1);
  // Button 10033 stores the page; here there is no record to store into.
  PressButton(leer, 10033);
  EXPECT_EQ(Auffrischungen(), 0u);
  EXPECT_EQ(leer.GetXItemText(10100), "");
}
