/*
 * Checks the form as a whole: which layout and title a case gets, which blocks are exchanged on
 * which page, and how entries on pages 1 and 2 travel between items and records. Values go into
 * the sample records before the form opens, since opening and changing pages load the items.
 * Storing, or UpdateData(TRUE), carries the items back, and UpdateData(FALSE) loads them again.
 * Texts set with SetXItemText go straight into an item, so the tests can offer a value that the
 * form must not take over.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "esbbw2/src/ORMIKBBW22016Document.h"
#include "esbbw2/src/ORMIKBBW22016FormView.h"
#include "esbbw2/tests/BBW2FormViewFixture.h"
#include "kvutil/HostStrings.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW1.h"
#include "testkit/NeuerDatensatz.h"

namespace {

class BBW2FormViewTest : public BBW2FormViewFixture {};

// One legal situation: the valuation date and the case edition together select the layout expected
// on opening.
struct Rechtsfall {
  const char* name;
  PtDate stichtag;
  std::vector<int> edition;
  const char* layout;
};

// The last two rows share their date and differ in the edition alone, which decides between the
// 2009 and the 2012 layout. The order of the rows matters, because the page-by-page test below
// finds its expected blocks by the same index.
const Rechtsfall kRechte[] = {
    {"alt D", PtDate(2001, 5, 10), {3, 7, 91, 0}, "*BBW2D_1.RRC"},
    {"alt E", PtDate(2002, 5, 10), {3, 7, 91, 0}, "*BBW2E_1.RRC"},
    {"2007", PtDate(2008, 3, 15), {3, 7, 91, 0}, "*GRUND_1.RRC"},
    {"2009", PtDate(2010, 3, 15), {3, 1, 0, 0}, "*GRUND09_1.RRC"},
    {"2012", PtDate(2010, 3, 15), {3, 7, 91, 0}, "*GRUND12_1.RRC"},
};

}  // namespace

TEST_F(BBW2FormViewTest, OpensTheLayoutOfTheCasesLawWithTheWindowTitle) {
  for (const Rechtsfall& r : kRechte) {
    ORMIKBBW2FormView& view = Open(r.stichtag, r.edition);
    EXPECT_EQ(view.GetLayoutName(), r.layout) << r.name;
    EXPECT_TRUE(view.IsDeclared()) << r.name;
    EXPECT_EQ(Doc().GetTitle(), "Grundstück - Musterstadt, Gartenweg 5 - Bebautes Grundstück - Ertragswertverfahren");
    EXPECT_EQ(view.GetFormularPages(), 4);
    // The command of page n is 10901 + n, so four pages give 10902 to 10905; GoTo in the fixture
    // presses the same numbers.
    EXPECT_EQ(view.GetFormularPageCommands(), (std::vector<UINT>{10902, 10903, 10904, 10905}));
    EXPECT_FALSE(Doc().IsModified()) << "opening changes nothing";
    GetDesk().CloseAll();
  }
  // The edition is left at the fixture's 2012 default, so only the date is missing here.
  ORMIKBBW2FormView& leer = Open(PtDate());
  EXPECT_EQ(leer.GetLayoutName(), "*GRUND12_1.RRC") << "an empty date counts as the newest law";
  GetDesk().CloseAll();

  // Method 4 is set on purpose: the title must leave it out for this kind of property, although
  // the record holds one.
  Haus().m_Bebauung = 1;
  Haus().m_Bewertungsverfahren = 4;
  Open(PtDate(2010, 3, 15));
  EXPECT_EQ(Doc().GetTitle(), "Grundstück - Musterstadt, Gartenweg 5 - Unbebautes Grundstück")
      << "no method for kind 1";
  GetDesk().CloseAll();
  Haus().m_Bebauung = 4096;
  Haus().m_Bewertungsverfahren = 16;
  Open(PtDate(2008, 3, 15));
  EXPECT_EQ(Doc().GetTitle(), "Grundstück - Musterstadt, Gartenweg 5 - Anderes Grundstück - Bewertung in Sonderfällen");
}

// Which exchange runs on which page under which law; every exchange leaves a value of its own in one item.
TEST_F(BBW2FormViewTest, EachLawExchangesItsOwnBlocksPageByPage) {
  // The amounts all differ, so a text found in an item tells which field filled it and thus which
  // exchange ran.
  ORMIKBBW2& b = Haus();
  b.m_Seite2Betrag = 11;
  b.m_Seite3Betrag = 33;
  b.m_SachwertfaktorEingabe = 1.5;
  b.m_ZivilschutzNutzung = 1;
  b.m_Seite1Betrag[0] = 44;
  b.m_Verkehrswert = 55;
  b.m_objErbbaurecht.m_Erbbauzins = 66;
  b.m_ErtragswertBetrag = 77;
  b.m_Sonderfall = 16384;
  b.m_objErbbaurecht.m_EntgeltNutzungsrecht = 88;

  // Collects the names of the exchanges that left their value on the current page. Layouts differ
  // in their items, so presence is asked before reading. An item that exists but shows something
  // else does not count, which separates a block that is merely drawn from one that is exchanged.
  auto laufen = [](ORMIKBBW2FormView& v) {
    std::set<std::string> s;
    auto text = [&](UINT id, const char* wert, const char* name) {
      if (v.HasItem(id) && v.GetXItemText(id) == wert) s.insert(name);
    };
    text(10100, "Musterstadt", "S1");
    text(22351, "11,00", "S2");
    text(22277, "33,00", "S3");
    text(20588, "1,50", "S32009");
    // This block is recognised by a mark instead of an amount: m_ZivilschutzNutzung = 1 sets item
    // 22955.
    if (v.HasItem(22955) && v.GetXItemMark(22955)) s.insert("S4");
    // Page 1 and, from 2009, page 2 hold these items too.
    if (v.GetPage() >= 3) text(22240, "44,00", "S42009");
    text(22980, "55,00", "Verkehrswert");
    text(20600, "66,00", "Erbbaurecht");
    if (v.GetPage() >= 3) text(22350, "77,00", "Ertragswert");
    text(20602, "88,00", "FremderGrund");
    return s;
  };
  using S = std::set<std::string>;
  // One row per entry of kRechte, in the same order. Verkehrswert stands on page 3 in the 2007 row
  // alone, and Erbbaurecht moves from page 3 in the 2009 row to page 4 in the 2012 row, where
  // Ertragswert takes its place.
  struct Zeile {
    S seite3, seite4;
  } erwartet[] = {
      {{"S3"}, {"S4", "Verkehrswert"}},
      {{"S3"}, {"S4", "Verkehrswert"}},
      {{"S3", "Verkehrswert"}, {"S4"}},
      {{"S32009", "Erbbaurecht"}, {"S42009", "FremderGrund", "Verkehrswert"}},
      {{"S32009", "Ertragswert"}, {"S42009", "Erbbaurecht", "FremderGrund", "Verkehrswert"}},
  };
  for (size_t i = 0; i < std::size(kRechte); ++i) {
    const Rechtsfall& r = kRechte[i];
    ORMIKBBW2FormView& view = Open(r.stichtag, r.edition);
    // The form opens on page 1, so no GoTo is needed. Whole sets are compared, which makes a block
    // on a wrong page fail just as a missing one does.
    EXPECT_EQ(laufen(view), S{"S1"}) << r.name << " page 1";
    GoTo(view, 2);
    EXPECT_EQ(laufen(view), S{"S2"}) << r.name << " page 2";
    GoTo(view, 3);
    EXPECT_EQ(laufen(view), erwartet[i].seite3) << r.name << " page 3";
    GoTo(view, 4);
    EXPECT_EQ(laufen(view), erwartet[i].seite4) << r.name << " page 4";
    GetDesk().CloseAll();
  }
}

TEST_F(BBW2FormViewTest, JaNeinMasksRoundTripThroughTheirTwoMarks) {
  // 1 sets the first mark, 16 the second, and 0 leaves both empty.
  for (uint32_t mask : {1u, 16u, 0u}) {
    Haus().m_Wohnzwecke = mask;
    ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
    EXPECT_EQ(view.GetXItemMark(18300), mask == 1) << mask;
    EXPECT_EQ(view.GetXItemMark(18310), mask == 16) << mask;
    // Overwrites the field behind the loaded view. If the store skipped the field, 99 would
    // remain, so getting the mask back proves that it was written from the two marks.
    Haus().m_Wohnzwecke = 99;
    Store(view);
    EXPECT_EQ(Haus().m_Wohnzwecke, mask) << "stored back as loaded";
    GetDesk().CloseAll();
  }
  // The loop ended with the mask 0, so this view starts with neither mark set.
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  ClickOn(view, 18310);
  Store(view);
  EXPECT_EQ(Haus().m_Wohnzwecke, 16u);
  std::string why;
  // A set mark cannot be clicked away. The answer changes through its partner, so once given it
  // cannot return to 0 by clicking.
  EXPECT_FALSE(UserInput::Click(view, 18310, &why)) << "the checked Nein is disabled";
  ClickOn(view, 18300);
  Store(view);
  EXPECT_EQ(Haus().m_Wohnzwecke, 1u);
}

TEST_F(BBW2FormViewTest, PageOneStoresAddressMarksAndTheAssetItemName) {
  ERBVermoegensgegenstand* posten = Haus().m_setVermoegensgegenstand.At(0);
  ASSERT_NE(posten, nullptr);
  // Entry 8 of the marks belongs to item 18442. It starts set so that the click further down has
  // something to clear.
  Haus().m_Seite1Marke[8] = 1;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  EXPECT_TRUE(view.GetXItemMark(18442));
  EXPECT_TRUE(view.GetXItemMark(22288)) << "Mietwohngrundstück";
  EXPECT_TRUE(view.GetXItemMark(18426)) << "not in the state of building";
  TypeInto(view, 10100, "Neustadt");
  TypeInto(view, 10098, "Ringstraße");
  // The first click clears a set mark and the second sets an empty one, which covers both
  // directions in one store.
  ClickOn(view, 18442);
  ClickOn(view, 23264);
  Store(view);
  EXPECT_EQ(Haus().m_Ort, "Neustadt");
  EXPECT_EQ(Haus().m_Seite1Marke[8], 0);
  EXPECT_EQ(Haus().m_ZurFeststellung, 1);
  // The name is put together anew from the changed town and street and the unchanged house number
  // 5. The two blanks after the comma are part of the expected text.
  EXPECT_EQ(posten->m_Bezeichnung, "Grundvermögen - Neustadt,  Ringstraße 5");
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(BBW2FormViewTest, PageOneShowsTheFeststellungserklaerung) {
  auto* fest = NeuerDatensatz<ORMIKBBW1>(GetFall().GetBase());
  fest->m_Aktenzeichen = "99/001";
  fest->m_Finanzamt = "Finanzamt Musterstadt";
  fest->m_EinheitswertAktenzeichen = "EW 12";
  fest->Store(1, 0);
  // The link must exist before the form opens, since the items checked below take their texts from
  // the linked record.
  Haus().m_objBBW1 = fest;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  EXPECT_EQ(view.GetXItemText(16210), "99/001");
  EXPECT_EQ(view.GetXItemText(10091), "Finanzamt Musterstadt");
  EXPECT_EQ(view.GetXItemText(19628), "EW 12");
  TypeInto(view, 19628, "EW 13");
  // Put straight into the item, so that the store meets a changed file number and has to ignore
  // it.
  view.SetXItemText(16210, "00/000");
  Store(view);
  EXPECT_EQ(fest->m_EinheitswertAktenzeichen, "EW 13");
  EXPECT_EQ(fest->m_Aktenzeichen, "99/001") << "the file number is shown, not stored";
}

TEST_F(BBW2FormViewTest, ParcelsOnPage1AreShownDisabledAndMoreThanTwoShowTheOverflowLine) {
  // The areas are 100, 200 and 300. Page 1 has room for two parcels, so with three it leaves both
  // rows empty and shows the overflow line instead.
  Parzellen(3);
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  EXPECT_EQ(view.GetXItemText(10160), GetHostString(31222));
  // Without this check the comparison above would also pass if the host string itself were empty.
  EXPECT_FALSE(view.GetXItemText(10160).IsEmpty());
  // The parcels are typed in the land-value sheet: page 1 shows them and takes no typing.
  for (UINT id : {18180u, 18182u, 18190u, 18200u, 18202u, 18210u, 18212u, 18220u, 18230u, 18232u}) {
    EXPECT_EQ(view.GetXItemText(id), "") << id;
    EXPECT_FALSE(view.FindItem(id)->IsEnabled()) << id;
  }
  Store(view);
  // The rows on the page are empty at this point, so a store that wrote them back would wipe the
  // areas.
  for (long i = 0; i < 3; ++i) EXPECT_EQ(Haus().m_setGrundstueck.At(i)->m_Grundstuecksflaeche, 100 * (i + 1));
  GetDesk().CloseAll();

  // Parzellen removes the earlier three first, which leaves a single parcel with area 100 and rate
  // 150.
  Parzellen(1);
  ORMIKBBW2FormView& zwei = Open(PtDate(2010, 3, 15));
  EXPECT_EQ(zwei.GetXItemText(10160), "");
  EXPECT_EQ(zwei.GetXItemText(18180), "100");
  EXPECT_EQ(zwei.GetXItemText(18190), "150,00");
  EXPECT_EQ(zwei.GetXItemText(18210), "") << "a row without a parcel shows an empty one";
  EXPECT_FALSE(zwei.FindItem(18210)->IsEnabled());
  Store(zwei);
  // The empty second row must not turn into a record when the page is stored.
  EXPECT_EQ(Haus().m_setGrundstueck.GetNum(), 1) << "page 1 creates no parcel";
}

TEST_F(BBW2FormViewTest, EachGfzOfAParcelRowShowsInItsOwnItem) {
  Parzellen(1);
  Haus().m_setGrundstueck.At(0)->m_GfzBewertungsgrundstueck = 1.2;
  Haus().m_setGrundstueck.At(0)->m_Gfz2 = 0.8;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  EXPECT_EQ(view.GetXItemText(18200), "1,20");
  EXPECT_EQ(view.GetXItemText(18202), "0,80");
}

TEST_F(BBW2FormViewTest, YearOfCompletionOnThe2012Forms) {
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  EXPECT_EQ(view.GetXItemText(22260), "1985");
  // A year is stored as the first of January of that year. An empty text and 0 both give an empty
  // date. Two digits are completed to a nearby century: 05 becomes 2005 and 85 becomes 1985.
  // Refused are years too early or too late, letters, three digits and a thousands point.
  struct Fall {
    const char* text;
    PtDate stored;
    const char* shown;
    bool refused;
  } faelle[] = {
      {"1998", PtDate(1998, 1, 1), "1998", false},  {" 2010 ", PtDate(2010, 1, 1), " 2010 ", false},
      {"", PtDate(), "", false},                    {"0", PtDate(), "0", false},
      {"05", PtDate(2005, 1, 1), "05", false},      {"85", PtDate(1985, 1, 1), "85", false},
      {"1799", PtDate(2010, 1, 1), "2010", true},   {"2201", PtDate(2010, 1, 1), "2010", true},
      {"19x8", PtDate(2010, 1, 1), "2010", true},   {"198", PtDate(2010, 1, 1), "2010", true},
      {"1.998", PtDate(2010, 1, 1), "2010", true},
  };
  for (const Fall& f : faelle) {
    // Each round starts from 2010 in the record and on the form. A refused text must leave exactly
    // this value, which is why the refused rows expect 2010.
    Gebaeude().m_Bezugsfertigkeit = PtDate(2010, 1, 1);
    view.UpdateData(FALSE);
    TypeInto(view, 22260, f.text);
    if (f.refused) User().ExpectMessageBox(kErwartetJahr, IDOK);
    // Calls UpdateData directly instead of storing, because its result tells whether the entry was
    // accepted.
    EXPECT_EQ(view.UpdateData(TRUE), !f.refused) << f.text;
    EXPECT_EQ(Gebaeude().m_Bezugsfertigkeit, f.stored) << f.text;
    // An accepted text stays as typed, blanks included, while a refused one is replaced by the
    // year from the record.
    EXPECT_EQ(view.GetXItemText(22260), f.shown) << f.text;
  }
  GetDesk().CloseAll();
  Gebaeude().m_Bezugsfertigkeit = PtDate(1985, 1, 1);
  ORMIKBBW2FormView& v2009 = Open(PtDate(2010, 3, 15), Edition2009());
  EXPECT_EQ(v2009.GetXItemText(22260), "01.01.1985") << "the 2009 forms take a date";
}

TEST_F(BBW2FormViewTest, RentLetterOfThe2009Forms) {
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  GoTo(view, 2);
  const UINT buchstabe = BBW2ItemIds::MietzeileIds(1)[BBW2ItemIds::kAusstattungBuchstabe];
  EXPECT_EQ(view.GetXItemText(buchstabe), "M");
  // G stands for 1, M for 16 and E for 256. Blanks around the letter and small letters are
  // accepted; an unknown letter, two letters or an empty text give 0.
  struct Fall {
    const char* text;
    uint32_t art;
  } faelle[] = {{"G", 1}, {" m ", 16}, {"e", 256}, {"x", 0}, {"GM", 0}, {"", 0}};
  for (const Fall& f : faelle) {
    TypeInto(view, buchstabe, f.text);
    view.UpdateData(TRUE);
    EXPECT_EQ(Raum(1).m_ArtDerAusstattung, f.art) << "'" << f.text << "'";
  }
  // The other direction: the record is changed and loaded into the page, and 256 has to appear as
  // the letter E.
  Raum(2).m_ArtDerAusstattung = 256;
  view.UpdateData(FALSE);
  EXPECT_EQ(view.GetXItemText(BBW2ItemIds::MietzeileIds(2)[BBW2ItemIds::kAusstattungBuchstabe]), "E");
}

TEST_F(BBW2FormViewTest, SachwertRecordExchangesNoRentsOnPageTwoFrom2009) {
  Haus().m_Bewertungsverfahren = 4;
  // A value in the record that would show in item 20560 if the garage rents were exchanged. An
  // empty item therefore means that the block was left out, and not that there was nothing to
  // show.
  Gebaeude().m_GaragenmieteUeblich = 60;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  GoTo(view, 2);
  const UINT lage = BBW2ItemIds::MietzeileIds(1)[BBW2ItemIds::kAngabe1Text];
  EXPECT_EQ(view.GetXItemText(lage), "");
  EXPECT_FALSE(view.FindItem(lage)->IsEnabled());
  EXPECT_EQ(view.GetXItemText(20560), "") << "no garage rents";
  // The reverse check: with foreign texts in the items, the store must still leave 60, 0 and the
  // text of row 1 in the records.
  view.SetXItemText(20560, "99");
  view.SetXItemText(22521, "7");
  Store(view);
  EXPECT_EQ(Gebaeude().m_GaragenmieteUeblich, 60);
  EXPECT_EQ(Gebaeude().m_GarageAngabe, 0);
  EXPECT_EQ(Raum(1).m_Angabe1Text, "EG links");
}

TEST_F(BBW2FormViewTest, OldLawRowsUseMarksAndTheRecordsCounts) {
  // 16 is the No mark of this question and 256 the simple fittings; both must appear as marks,
  // since this law uses no letter item.
  Raum(1).m_Eigengewerblich = 16;
  Raum(1).m_ArtDerAusstattung = 256;
  ORMIKBBW2FormView& view = Open(PtDate(2005, 6, 1));
  GoTo(view, 2);
  const auto& ids = BBW2ItemIds::MietzeileIds(1);
  EXPECT_TRUE(view.GetXItemMark(ids[BBW2ItemIds::kEigengewerblichNein]));
  EXPECT_TRUE(view.GetXItemMark(ids[BBW2ItemIds::kAusstattungEinfach]));
  // The set No is clicked away before Yes is set. The fittings below need one click, because
  // choosing one clears the other there.
  ClickOn(view, ids[BBW2ItemIds::kEigengewerblichNein]);
  ClickOn(view, ids[BBW2ItemIds::kEigengewerblich]);
  ClickOn(view, ids[BBW2ItemIds::kAusstattungGut]);
  // Under this law item 22521 belongs to the property's own count and not to the building's garage
  // field.
  TypeInto(view, 22521, "3");
  Store(view);
  EXPECT_EQ(Raum(1).m_Eigengewerblich, 1u);
  EXPECT_EQ(Raum(1).m_ArtDerAusstattung, 1u) << "gut clears einfach";
  EXPECT_EQ(Haus().m_ZahlangabeAlt1, 3);
  EXPECT_EQ(Gebaeude().m_Bruttogrundflaeche, 420) << "22350 is the Bruttogrundfläche before 2009";
  EXPECT_EQ(Haus().m_ErtragswertBetrag, 0.0);
}

TEST_F(BBW2FormViewTest, ComputedItemsAreShownButNeverStored) {
  Haus().m_Seite1Betrag[0] = 100000;
  Haus().m_Seite1Betrag[1] = 50000;
  // Calculates with the same date as the form uses, so that the degree noted here is the one the
  // open form works with.
  Haus().Berechnen(PtDate(2010, 3, 15));
  double grad = Haus().m_Fertigstellungsgrad;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  // The item is given a value that differs from the calculated one; a store that took it over
  // would change the record.
  view.SetXItemText(22255, "12,00");
  Store(view);
  EXPECT_EQ(Haus().m_Fertigstellungsgrad, grad);
  GoTo(view, 2);
  double summe = Gebaeude().m_Mietsumme[1];
  EXPECT_EQ(view.GetXItemText(22646), FormatBetrag(summe, 2));
  view.SetXItemText(22646, "1,00");
  // Reads the page back without a full store, which is enough to show that the sum is not taken
  // from its item.
  view.UpdateData(TRUE);
  EXPECT_EQ(Gebaeude().m_Mietsumme[1], summe);
}

TEST_F(BBW2FormViewTest, RegelherstellungskostenWithoutAnEntryShowTheComputedRate) {
  Haus().m_Bewertungsverfahren = 4;
  Gebaeude().m_Gebaeudeart = 1;  // Einfamilienhaus, Dachgeschoss ausgebaut mit Keller: class 1.11
  Gebaeude().m_GebaeudeartDetail = 1;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  GoTo(view, 2);
  // Read after page 2 is open, as the comparison needs the rate the page was filled with. A rate
  // of zero is expected to show as an empty item.
  double satz = Gebaeude().m_Regelherstellungskosten;
  ASSERT_FALSE(Gebaeude().IsNichtBekannt(&Gebaeude().m_Regelherstellungskosten));
  EXPECT_EQ(view.GetXItemText(20608), satz == 0.0 ? CString() : FormatBetrag(satz, 2));
  // Reading the page back is the critical moment: the item holds a calculated text that looks like
  // an entry. If it were kept as one, later changes of the building type would no longer show in
  // the rate.
  view.UpdateData(TRUE);
  EXPECT_EQ(Gebaeude().m_RegelherstellungskostenEingabe, 0.0) << "the shown rate is no entry";

  // A Mietwohngrundstück has no class of Anlage 24: its rate is not known, and that is no entry either.
  Gebaeude().m_Gebaeudeart = 2;
  // The type was changed behind the view, so the page is left and entered again to load the new
  // rate.
  GoTo(view, 1);
  GoTo(view, 2);
  EXPECT_EQ(view.GetXItemText(20608), CString("nicht bekannt"));
  view.UpdateData(TRUE);
  EXPECT_EQ(Gebaeude().m_RegelherstellungskostenEingabe, 0.0) << "the shown rate is no entry";
  // Announced before the faulty text is typed, and VerifyDone below makes sure that the message
  // really came.
  User().ExpectMessageBox(kErwartetBetrag, IDOK);
  TypeInto(view, 20608, "12abc");
  view.UpdateData(TRUE);
  User().VerifyDone();
  EXPECT_EQ(view.GetXItemText(20608), CString("nicht bekannt")) << "a refused text shows what the item showed";
  EXPECT_EQ(Gebaeude().m_RegelherstellungskostenEingabe, 0.0);
  // A well-formed amount replaces the placeholder text and is kept as an entry, apart from the
  // calculated rate.
  TypeInto(view, 20608, "1.234,00");
  view.UpdateData(TRUE);
  EXPECT_EQ(Gebaeude().m_RegelherstellungskostenEingabe, 1234.0) << "a typed rate is an entry";
}

TEST_F(BBW2FormViewTest, SelbstnutzungAndAbbruchItemsFollowTheirMarks) {
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  EXPECT_FALSE(view.FindItem(22355)->IsEnabled());
  EXPECT_FALSE(view.FindItem(23337)->IsEnabled());
  GetDesk().CloseAll();
  // Both flags are set while no form is open, since the locks are checked right after opening and
  // without a click.
  Haus().m_Selbstgenutzt = 1;
  Gebaeude().m_Abbruchverpflichtung = 1;
  ORMIKBBW2FormView& an = Open(PtDate(2010, 3, 15));
  EXPECT_TRUE(an.FindItem(22362)->IsEnabled());
  EXPECT_TRUE(an.FindItem(23337)->IsEnabled());
  EXPECT_TRUE(an.GetXItemMark(23335));
}

// Page 2 of the 2016 form takes the usual rents and the counts of Tiefgarage, Carport and Garage for the
// Ertragswert and keeps them with the main building.
TEST_F(BBW2FormViewTest, The2016Page2KeepsTheGarageCountsAndUsualRents) {
  // The form is opened by hand, because Open in the fixture names the older document and view
  // classes. Date, edition and current record have to be set here in its place.
  Haus().m_Bebauung = 16;
  Haus().m_Bewertungsverfahren = 1;
  GetFall().m_Stamm.m_Stichtag = PtDate(2017, 6, 1);
  GetFall().m_Edition = {3, 11, 0, 0};
  GetModul().m_objAktBBW2 = &Haus();
  // Returns a pointer so that the variable can be moved to the new view after the first document
  // is closed.
  auto oeffne = [this] {
    CDocument* doc = GetDesk().Open(RUNTIME_CLASS(ORMIKBBW22016Document), RUNTIME_CLASS(ORMIKBBW22016FormView));
    auto& view = *dynamic_cast<ORMIKBBW2FormView*>(Desk::FirstView(doc));
    GoTo(view, 2);
    return &view;
  };
  // The texts are written as the form shows them, amounts with two decimals and counts without, so
  // the same strings serve as entries and as the expected display after reopening.
  const struct {
    UINT id;
    const char* text;
  } eingaben[] = {{20563, "45,00"}, {20561, "30,00"}, {20610, "2"}, {20627, "3"}, {20612, "4"}, {20565, "5"}};
  ORMIKBBW2FormView* view = oeffne();
  for (const auto& e : eingaben) TypeInto(*view, e.id, e.text);
  Store(*view);
  EXPECT_DOUBLE_EQ(Gebaeude().m_TiefgaragenmieteUeblich, 45);
  EXPECT_EQ(Gebaeude().m_AnzahlCarports, 4);
  GetDesk().CloseAll();
  view = oeffne();
  for (const auto& e : eingaben) EXPECT_EQ(view->GetXItemText(e.id), e.text) << e.id;
}
