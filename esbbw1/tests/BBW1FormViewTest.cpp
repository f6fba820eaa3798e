/*
 * Drives the form views of the Feststellungserklärung the way a person would, by typing, clicking
 * and pressing buttons, and compares the items on the form with the records behind them. A test
 * prepares the parent, valuation date and edition first, because the layout, marks and enabled
 * items are read from them when a document opens. It then makes the parent the module's current
 * record, opens the document and works on its view. Typed text generally reaches the record with
 * the store button 10033, while some choices, such as a tax office or an EBV mark, are written at
 * once. Message boxes and dialogs have to be queued before the step that raises them.
 */
#include <gtest/gtest.h>

#include "esbbw1/tests/BBW1Fixture.h"
#include "kvdoc/TDX.h"
#include "kvpick/PickDialogs.h"
#include "kvtax/MaskPictEdit.h"
#include "kvutil/HostStrings.h"
#include "mfc/UserAgent.h"

namespace {

// Doc() refers to the document that OeffneView opened last, so it must not be used before
// OeffneView or after that document is closed. Tests that call Oeffne directly keep their own
// pointer.
class BBW1FormViewTest : public BBW1Fixture {
 protected:
  // Opens the old-law form of the parent on page 1; the takeover question is answered No.
  template <class T>
  ORMIKBBW1FormView& OeffneView(T& parent, CRuntimeClass* view = RUNTIME_CLASS(ORMIKBBW1FormView)) {
    // Oeffne passes on only the document and view classes, so the parent must already be the
    // module's current record at this point.
    Waehle(&parent);
    // The question is expected only for an existing Feststellung with no acquirers and no text in
    // m_Seite2Angabe. A fresh one from GibFeststellung therefore gets IDNO; with one acquirer, or
    // a null pointer, the script expects no question.
    bool frage = Feststellung(parent) && Feststellung(parent)->m_setErwerber.GetNum() == 0 &&
                 Feststellung(parent)->m_Seite2Angabe.IsEmpty();
    m_doc = Oeffne(view, frage ? IDNO : 0);
    return View(m_doc);
  }
  template <class T>
  static ORMIKBBW1* Feststellung(T& parent) {
    // Some parents hold the Feststellung by pointer, which can be null, and others embed it, so
    // its address is never null. The branch has to be chosen at compile time because the two
    // returns do not both compile for one parent type.
    if constexpr (std::is_pointer_v<decltype(parent.m_objBBW1)>) return parent.m_objBBW1;
    else return &parent.m_objBBW1;
  }
  static void Store(CWnd& view) { PressButton(view, 10033); }
  static CString Maske(CNFormBase& f, UINT id) { return f.FindItem(id)->GetMaske(); }
  ORMIKBBW1Document& Doc() { return *m_doc; }

 private:
  ORMIKBBW1Document* m_doc = nullptr;
};

}  // namespace

TEST_F(BBW1FormViewTest, TheParentsMarkAndLocationBothWays) {
  GibFeststellung(Haus());
  GibFeststellung(Hof());
  GibFeststellung(St12());
  GibFeststellung(St18());
  // Opens the form for one parent, checks its mark and closes the document again so that the next
  // parent starts from a new one. With `lage` set, the location must also travel both ways: shown
  // from m_Ort, then written back to the parent by the store.
  auto mark = [&](auto& parent, UINT id, bool lage) {
    ORMIKBBW1FormView& v = OeffneView(parent);
    EXPECT_TRUE(Mark(v, id)) << id;
    if (lage) {
      EXPECT_EQ(Text(v, 10100), CString(parent.m_Ort.str()));
      TypeInto(v, 10100, "Neuort");
      Store(v);
      EXPECT_EQ(parent.m_Ort, "Neuort") << "the parent's location is written through page 1";
    }
    GetDesk().Close(&Doc());
  };
  Haus().m_LageText[0] = "Hinterhaus";
  mark(Haus(), 22190, true);
  // Setting m_Bebauung to 1 moves the property's mark from 22190 to 22185. The value stays set,
  // which is why the last view of this test expects 22190 without a mark.
  Haus().m_Bebauung = 1;
  mark(Haus(), 22185, true);
  mark(Hof(), 19850, true);
  mark(Wald(), 19850, true);
  mark(Vermoegen(), 23296, true);
  mark(St12(), 16460, false);
  mark(St18(), 16512, false);
  mark(BV(), 16460, false);
  // The same record changes its mark with m_Art: 16460, as for St12, becomes 16512, as for St18.
  BV().m_Art = 4;
  mark(BV(), 16512, false);

  ORMIKBBW1FormView& v = OeffneView(Haus());
  EXPECT_EQ(Text(v, 18115), "Hinterhaus") << "the first location text of the property";
  EXPECT_EQ(Text(v, 18110), "3");
  EXPECT_FALSE(Mark(v, 22190));
  EXPECT_EQ(Text(v, 10130), "2010") << "the year of the valuation date";
  EXPECT_FALSE(Enabled(v, 10110)) << "the date is shown, not typed";
  EXPECT_FALSE(Enabled(v, 10130));
}

TEST_F(BBW1FormViewTest, TheEBVChoiceComposesItsFieldAndEnablesTheNumbers) {
  ORMIKBBW1& fest = GibFeststellung(Haus());
  // Set on the record, not typed, to show that the number survives a save while the items are open
  // and is cleared once they are locked.
  fest.m_EBVErwerberNr2 = 3;
  ORMIKBBW1FormView& v = OeffneView(Haus());
  // A property's Feststellung without the choice for single acquirers starts with the numbers locked.
  EXPECT_FALSE(Enabled(v, 19682));
  EXPECT_FALSE(Enabled(v, 19852));
  EXPECT_TRUE(Enabled(v, 19854));
  // The click alone writes 16, which is 1 << 4, to the record and opens the number items; no store
  // is needed for that.
  ClickOn(v, 19854);
  EXPECT_EQ(fest.m_EBV, 16u);
  EXPECT_TRUE(Enabled(v, 19682));
  EXPECT_TRUE(Doc().IsModified());
  TypeInto(v, 19682, "2");
  // The store composes m_EBV again from the marks and must arrive at the same 16. It takes over
  // the typed 2 and keeps the 3 that was already there.
  Store(v);
  EXPECT_EQ(fest.m_EBV, 16u) << "Nein mark gives bit 4";
  EXPECT_EQ(fest.m_EBVErwerberNr1, 2);
  EXPECT_EQ(fest.m_EBVErwerberNr2, 3);
  // The other choice replaces the bit instead of adding to it, so 16 becomes 1 and not 17. The
  // form empties its numbers at once; the record's numbers are checked for 0 after the store.
  ClickOn(v, 19852);
  EXPECT_EQ(fest.m_EBV, 1u);
  EXPECT_FALSE(Enabled(v, 19682));
  EXPECT_EQ(Text(v, 19694), "") << "the numbers are emptied";
  Store(v);
  EXPECT_EQ(fest.m_EBV, 1u);
  EXPECT_EQ(fest.m_EBVErwerberNr1, 0);
  EXPECT_EQ(fest.m_EBVErwerberNr2, 0);
  GetDesk().Close(&Doc());

  // Any other parent starts with the numbers open.
  ORMIKBBW1FormView& bv = OeffneView(BV());
  EXPECT_TRUE(Enabled(bv, 19682));
  EXPECT_TRUE(Enabled(bv, 19852));
}

TEST_F(BBW1FormViewTest, TaxOfficesByNumberShortNameOrNameAndThePickerOtherwise) {
  ORMIKBBW1& fest = GibFeststellung(Haus());
  ORMIKBBW1FormView& v = OeffneView(Haus());
  // Cleared so that the check after the loop shows that typing an office marks the document,
  // whatever opening it did.
  Doc().SetModifiedFlag(FALSE);
  struct Case {
    const char* typed;
    const char* office;
  } cases[] = {{"2346", "Finanzamt Neustadt"}, {"Altdorf", "Finanzamt Altdorf"}, {"Finanzamt Musterstadt", "Finanzamt Musterstadt"}};
  // A number, a short name and a full name all end as the office's full name, in the record and in
  // the item, without a store.
  for (const Case& c : cases) {
    TypeInto(v, 10091, c.typed);
    EXPECT_EQ(fest.m_Finanzamt, c.office) << c.typed;
    EXPECT_EQ(Text(v, 10091), c.office);
  }
  EXPECT_TRUE(Doc().IsModified());

  // No hit: the host's selection opens; a choice there marks the document modified, a cancel changes nothing.
  User().ExpectDialog(kFAmtAuswahlTitel, [](CDialog& d) {
    SelectRow(d, 20010, 1);
    PressButton(d, IDOK);
  });
  Doc().SetModifiedFlag(FALSE);
  TypeInto(v, 10091, "Nirgendwo");
  EXPECT_EQ(fest.m_Finanzamt, "Finanzamt Neustadt");
  EXPECT_TRUE(Doc().IsModified());
  User().ExpectDialog(kFAmtAuswahlTitel, [](CDialog& d) { PressButton(d, IDCANCEL); });
  TypeInto(v, 10091, "");
  EXPECT_EQ(fest.m_Finanzamt, "Finanzamt Neustadt") << "an empty text is looked up as a number and finds none";

  // The residence office brings its tax-number mask; the previous owner's tax number must fit it.
  EXPECT_EQ(Maske(v, 10175), "999/999/99999") << "the sample's residence office 2345";
  // One entry sets both the number and the name of the office and changes the mask from 3/3/5
  // digits to 2/3/5, so the tax number typed next has to follow the new form.
  TypeInto(v, 10165, "2346");
  EXPECT_EQ(fest.m_WohnsitzFinanzamtNr, "2346");
  EXPECT_EQ(fest.m_WohnsitzFinanzamt, "Finanzamt Neustadt");
  EXPECT_EQ(Maske(v, 10175), "99/999/99999");
  TypeInto(v, 10175, "12/345/67890");
  Store(v);
  EXPECT_EQ(fest.m_Steuernummer, "12/345/67890");
  // Typing the wrong form is accepted; the check comes with the store, so the message is queued
  // only after this line. 12345 has five digits where the mask wants 2 + 3 + 5 = 10.
  TypeInto(v, 10175, "12345");
  User().ExpectMessageBox("Bitte geben Sie die Steuernummer in der Form 99/999/99999 ein (9 steht für eine Ziffer).",
                          IDOK);
  Store(v);
  EXPECT_EQ(fest.m_Steuernummer, "12/345/67890") << "a text that does not fit the mask is refused";
  EXPECT_EQ(Text(v, 10175), "12/345/67890");

  // An office without a mask of its own, or none found, gives the standard mask.
  User().ExpectDialog(kFAmtAuswahlTitel, [](CDialog& d) {
    SelectRow(d, 20010, 2);
    PressButton(d, IDOK);
  });
  PressButton(v, 10522);
  EXPECT_EQ(fest.m_WohnsitzFinanzamtNr, "2399");
  EXPECT_EQ(Maske(v, 10175), "999 999 999 999");
  // Written to the record past the form, so the view that is open does not react to it. The
  // document is opened again to make a new view choose its mask for 7777.
  fest.m_WohnsitzFinanzamtNr = "7777";
  GetDesk().Close(&Doc());
  ORMIKBBW1FormView& w = OeffneView(Haus());
  EXPECT_EQ(Maske(w, 10175), "999 999 999 999");
}

TEST_F(BBW1FormViewTest, PreviousOwnerFirmStampAndShareFromTheButtons) {
  ORMIKBBW1& fest = GibFeststellung(Haus());
  fest.m_VoreigentuemerName = "Anders";
  ORMIKBBW1FormView& v = OeffneView(Haus());
  EXPECT_EQ(Text(v, 10093), "Anders") << "no default over a filled name";
  Doc().SetModifiedFlag(FALSE);
  // Unlike opening the form, this button replaces a filled name: "Anders" gives way to the
  // sample's person, together with the office, tax number and date of birth.
  PressButton(v, 11100);
  EXPECT_EQ(Text(v, 10093), "Muster");
  EXPECT_EQ(Text(v, 10094), "Max");
  EXPECT_EQ(Text(v, 10165), "Finanzamt Musterstadt");
  EXPECT_EQ(Text(v, 10175), "123/456/78901");
  EXPECT_EQ(Text(v, 18730), "01.06.1940");
  EXPECT_TRUE(Doc().IsModified());

  EXPECT_EQ(Text(v, 11014), "Steuerberatung Beispiel\nDr. Berta Beispiel\nRingstraße 7\n54321 Beispielstadt\n"
                            "Tel. 0123 4567\nkanzlei@beispiel.de");
  EXPECT_EQ(Text(v, 23343), "30.09.2010") << "the project's form date";
  // The stamp has six lines and nothing for this item. The old text must be emptied, or it would
  // remain beneath the new stamp.
  TypeInto(v, 10081, "alt");
  PressButton(v, 10106);
  EXPECT_EQ(Text(v, 10069), "Steuerberatung Beispiel");
  EXPECT_EQ(Text(v, 10073), "Ringstraße 7");
  EXPECT_EQ(Text(v, 10083), "kanzlei@beispiel.de");
  EXPECT_EQ(Text(v, 10081), "");
  EXPECT_TRUE(fest.m_EBVZeile1.IsEmpty()) << "the stamp fills the form; the save takes it over";
  Store(v);
  EXPECT_EQ(fest.m_EBVZeile1, "Steuerberatung Beispiel");
  EXPECT_EQ(fest.m_EBVZeile7, "");

  // A share is a percentage from 0 to 100 or a fraction up to its denominator; 0 / 0 leaves the percentage.
  TypeInto(v, 14580, "12,5");
  Store(v);
  EXPECT_DOUBLE_EQ(fest.m_AnteilProzent, 12.5);
  // 5 / 3 is more than the whole, so the store refuses the pair and both fields stay 0. The
  // percentage of 12.5 saved before is not touched, as the end of the test shows.
  TypeInto(v, 21485, "5");
  TypeInto(v, 21490, "3");
  User().ExpectMessageBox(kErwartetAnteil, IDOK);
  Store(v);
  EXPECT_EQ(fest.m_AnteilZaehler, 0);
  EXPECT_EQ(fest.m_AnteilNenner, 0);
  EXPECT_EQ(Text(v, 21490), "") << "both items show their fields again";
  TypeInto(v, 21485, "1");
  TypeInto(v, 21490, "3");
  Store(v);
  EXPECT_EQ(fest.m_AnteilZaehler, 1);
  EXPECT_EQ(fest.m_AnteilNenner, 3);
  // 101 lies just above the upper limit; the record keeps 12.5 beside the fraction 1 / 3 that was
  // accepted.
  TypeInto(v, 14580, "101");
  User().ExpectMessageBox(kErwartetProzent, IDOK);
  Store(v);
  EXPECT_DOUBLE_EQ(fest.m_AnteilProzent, 12.5);
}

TEST_F(BBW1FormViewTest, AcquirerRowsFourUntil2006OneFromThenWithTheOverflowLine) {
  ORMIKBBW1& fest = GibFeststellung(Haus());
  GibErwerber(fest, "Erste", "2346");
  GibErwerber(fest, "Zweite");
  GibErwerber(fest, "Dritte");
  // The date has to be set before opening, since the layout and with it the number of rows follow
  // from it. Three acquirers fit the four rows of 2006 but not the single row of 2007.
  SetStichtag(PtDate(2006, 3, 15));
  ORMIKBBW1FormView& alt = OeffneView(Haus());
  EXPECT_EQ(alt.GetLayoutName(), "*BBW1_1.RRC");
  GoTo(alt, 2);
  // The name items of the rows lie 12 apart: 19684, 19696, 19708 and 19720 for rows one to four.
  EXPECT_EQ(Text(alt, 19684), "Erste");
  EXPECT_EQ(Text(alt, 19682), "1");
  EXPECT_EQ(Text(alt, 19696), "Zweite");
  EXPECT_EQ(Text(alt, 19708), "Dritte");
  EXPECT_EQ(Text(alt, 19720), "") << "the fourth row is empty";
  EXPECT_EQ(Text(alt, 19690), "50,00");
  EXPECT_EQ(Text(alt, 10092), "11/222/33333");
  EXPECT_EQ(Maske(alt, 10092), "99/999/99999") << "the first acquirer's tax office gives the mask";
  std::string why;
  // UserInput::Type reports a refusal as false, which is the result wanted here, so it is used in
  // place of TypeInto.
  EXPECT_FALSE(UserInput::Type(alt, 19684, "Neu", &why)) << "the acquirers are edited in the acquirer list only";
  TypeInto(alt, 19170, "siehe Anlage");
  Store(alt);
  EXPECT_EQ(fest.m_Seite2Angabe, "siehe Anlage");
  EXPECT_EQ(fest.m_setErwerber.At(0)->m_Name, "Erste") << "saving page 2 never changes an acquirer";
  GetDesk().Close(&Doc());

  SetStichtag(PtDate(2007, 3, 15));
  ORMIKBBW1FormView& neu = OeffneView(Haus());
  EXPECT_EQ(neu.GetLayoutName(), "*FEST_1.RRC");
  GoTo(neu, 2);
  // When the acquirers do not fit, the row shows no acquirer at all: the host's text 31222 stands
  // in the name item and the number, share and mark stay empty.
  EXPECT_EQ(Text(neu, 19684), GetHostString(31222)) << "three acquirers do not fit the one row";
  EXPECT_EQ(Text(neu, 19682), "");
  EXPECT_EQ(Text(neu, 19690), "");
  EXPECT_FALSE(Mark(neu, 19693));
}

TEST_F(BBW1FormViewTest, LayoutsAndLayer10ByEdition) {
  GibFeststellung(Haus());
  // The date and the edition list change together from case to case. The last case has a
  // default-constructed date and must still get the 2012 layout.
  struct Case {
    PtDate stichtag;
    std::vector<int> edition;
    const char* layout;
  } cases[] = {{PtDate(2009, 5, 1), Edition2009(), "*FEST09_1.RRC"},
               {PtDate(2010, 3, 15), Edition2012(), "*FESTSTELLUNGSERKLAERUNG12_1.RRC"},
               {PtDate(), Edition2012(), "*FESTSTELLUNGSERKLAERUNG12_1.RRC"}};
  for (const Case& c : cases) {
    SetStichtag(c.stichtag);
    GetFall().m_Edition = c.edition;
    ORMIKBBW1FormView& v = OeffneView(Haus());
    EXPECT_EQ(v.GetLayoutName(), c.layout);
    EXPECT_FALSE(v.IsLayerOn(10)) << "no earlier edition shows the 2016 items";
    GetDesk().Close(&Doc());
  }
  // The valuation date is still the default one from the last case, so the 2016 layout appears
  // here without a date of that period.
  GetFall().m_Edition = Edition2016();
  Waehle(&Haus());
  // Opened directly, because OeffneView returns the old-law view. The answer IDNO must be given by
  // hand: the Feststellung has no acquirers, so the question comes.
  auto* doc = Oeffne<ORMIKBBW12016Document>(RUNTIME_CLASS(ORMIKBBW12016FormView), IDNO);
  auto& v = View<ORMIKBBW12016FormView>(doc);
  EXPECT_EQ(v.GetLayoutName(), "*FESTSTELLUNGSERKLAERUNG16_1.RRC");
  EXPECT_TRUE(v.IsLayerOn(10));
}

TEST_F(BBW1FormViewTest, The2016FormShowsTwoAcquirersWithTheirOwnMasksAndTheNameReadOnly) {
  GetFall().m_Edition = Edition2016();
  SetStichtag(PtDate(2017, 4, 1));
  // BV embeds its Feststellung, so it is filled in place and needs no GibFeststellung.
  ORMIKBBW1& fest = BV().m_objBBW1;
  fest.m_VoreigentuemerName = "Muster";
  fest.m_VoreigentuemerVorname = "Max";
  fest.m_VoreigentuemerOrt = "Musterstadt";
  GibErwerber(fest, "Erste", "2345");
  GibErwerber(fest, "Zweite", "2346");
  Waehle(&BV());
  auto* doc = Oeffne<ORMIKBBW12016Document>(RUNTIME_CLASS(ORMIKBBW12016FormView));
  auto& v = View<ORMIKBBW12016FormView>(doc);
  EXPECT_EQ(Text(v, 10093), "Muster, Max");
  EXPECT_FALSE(Enabled(v, 10093)) << "the name is shown, not typed";
  EXPECT_EQ(Text(v, 10100), "Musterstadt") << "page 1 shows the previous owner's address";
  EXPECT_TRUE(Mark(v, 16460));
  // The store may write back only the place. Were the joined text "Muster, Max" saved as well, it
  // would end up in the name field, so name and first name are checked separately afterwards.
  TypeInto(v, 10100, "Neustadt");
  Store(v);
  EXPECT_EQ(fest.m_VoreigentuemerOrt, "Neustadt");
  EXPECT_EQ(fest.m_VoreigentuemerName, "Muster");
  EXPECT_EQ(fest.m_VoreigentuemerVorname, "Max");
  GoTo(v, 2);
  EXPECT_EQ(Text(v, 19684), "Erste");
  EXPECT_EQ(Text(v, 19696), "Zweite");
  // Office 2345 gives the first acquirer 3/3/5 digits and 2346 gives the second 2/3/5. Item 10175
  // belongs to the second acquirer here, while on page 1 of the old-law form it holds the previous
  // owner's tax number.
  EXPECT_EQ(Maske(v, 10092), "999/999/99999");
  EXPECT_EQ(Maske(v, 10175), "99/999/99999");
  TypeInto(v, 10151, "Zusatz");
  Store(v);
  EXPECT_EQ(fest.m_Seite2Zusatz5, "Zusatz");
  GetDesk().Close(doc);

  // The third acquirer exceeds the two rows of this form, so the overflow text replaces the first
  // row and the second is left blank.
  GibErwerber(fest, "Dritte");
  doc = Oeffne<ORMIKBBW12016Document>(RUNTIME_CLASS(ORMIKBBW12016FormView));
  auto& w = View<ORMIKBBW12016FormView>(doc);
  GoTo(w, 2);
  EXPECT_EQ(Text(w, 19684), GetHostString(31222));
  EXPECT_EQ(Text(w, 10092), "");
  EXPECT_EQ(Text(w, 19696), "") << "the second row stays empty";
  GetDesk().Close(doc);

  // A parent of the old law carries no Feststellungserklärung of this edition: page 1 shows only the date.
  GibFeststellung(St12()).m_Aktenzeichen = "1/2";
  Waehle(&St12());
  doc = Oeffne<ORMIKBBW12016Document>(RUNTIME_CLASS(ORMIKBBW12016FormView), IDNO);
  auto& st = View<ORMIKBBW12016FormView>(doc);
  EXPECT_EQ(Text(st, 16210), "");
  EXPECT_EQ(Text(st, 10130), "2017");
}

// A parent without a Feststellungserklärung gets one when the person stores something typed into its form, with
// the case's tax office and file number; a form opened and closed untouched makes none.
TEST_F(BBW1FormViewTest, TypingForAParentWithoutOneMakesItsFeststellungserklaerungOnStore) {
  ASSERT_EQ(St12().m_objBBW1, nullptr);
  Waehle(&St12());
  // No answer is passed, because a parent without a Feststellung raises no takeover question.
  CDocument* doc = Oeffne(RUNTIME_CLASS(ORMIKBBW1FormView));
  GetDesk().Close(doc);
  EXPECT_EQ(St12().m_objBBW1, nullptr) << "nothing typed, nothing made";

  doc = Oeffne(RUNTIME_CLASS(ORMIKBBW1FormView));
  // The tax number shows the mask its store checks before there is a Feststellungserklärung to keep it.
  EXPECT_EQ(Maske(View(doc), 10175), kSteuerNrStandardMaske);
  TypeInto(View(doc), 10093, "Vorbesitzer");
  TypeInto(View(doc), 10175, "123 456 789 012");
  PressButton(View(doc), 10033);
  ASSERT_NE(St12().m_objBBW1, nullptr);
  EXPECT_EQ(St12().m_objBBW1->m_VoreigentuemerName, "Vorbesitzer");
  EXPECT_EQ(St12().m_objBBW1->m_Steuernummer, "123 456 789 012");
  EXPECT_EQ(St12().m_objBBW1->m_Aktenzeichen, GetFall().m_Stamm.m_Aktenzeichen);
  GetDesk().Close(doc);
  // The question comes this time, since the store has made a Feststellung and it has no acquirers
  // yet.
  doc = Oeffne(RUNTIME_CLASS(ORMIKBBW1FormView), IDNO);
  EXPECT_EQ(Text(View(doc), 10093), "Vorbesitzer");
  EXPECT_EQ(Text(View(doc), 10175), "123 456 789 012");
  GetDesk().Close(doc);

  // An office chosen before there is one goes into the new one with its mask, and what the page held with it.
  ASSERT_EQ(Haus().m_objBBW1, nullptr);
  Waehle(&Haus());
  doc = Oeffne(RUNTIME_CLASS(ORMIKBBW1FormView));
  TypeInto(View(doc), 19628, "EW 7");
  // Choosing the office creates the record straight away, before any store. The "EW 7" typed
  // earlier has to go into it too, or it would be lost when the document closes.
  TypeInto(View(doc), 10165, "2346");
  ASSERT_NE(Haus().m_objBBW1, nullptr);
  EXPECT_EQ(Haus().m_objBBW1->m_WohnsitzFinanzamtNr, "2346");
  EXPECT_EQ(Haus().m_objBBW1->m_EinheitswertAktenzeichen, "EW 7");
  EXPECT_EQ(Maske(View(doc), 10175), "99/999/99999");
  GetDesk().Close(doc);
  doc = Oeffne(RUNTIME_CLASS(ORMIKBBW1FormView), IDNO);
  EXPECT_EQ(Text(View(doc), 10165), "Finanzamt Neustadt");
  EXPECT_EQ(Text(View(doc), 19628), "EW 7");
  GetDesk().Close(doc);

  // The previous owner that a new one takes from the master data is shown at once and kept by the next store.
  ORMIKSt12& zweite = *GetFall().m_setSt12.At(1);
  ASSERT_EQ(zweite.m_objBBW1, nullptr);
  Waehle(&zweite);
  doc = Oeffne(RUNTIME_CLASS(ORMIKBBW1FormView));
  TypeInto(View(doc), 19628, "EW 8");
  PressButton(View(doc), 10033);
  EXPECT_EQ(Text(View(doc), 10093), GetFall().m_Stamm.m_Name.c_str());
  // The second store writes the name item back. If the name taken from the master data were only
  // in the record and not on the form, this store would blank it.
  TypeInto(View(doc), 19628, "EW 9");
  PressButton(View(doc), 10033);
  ASSERT_NE(zweite.m_objBBW1, nullptr);
  EXPECT_EQ(zweite.m_objBBW1->m_VoreigentuemerName, GetFall().m_Stamm.m_Name);
  EXPECT_EQ(zweite.m_objBBW1->m_EinheitswertAktenzeichen, "EW 9");
}
