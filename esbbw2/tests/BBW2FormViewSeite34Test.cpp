/*
 * Plays a person working on pages 3 and 4 of the form and checks both what the items show and what
 * reaches the records. The tests put values into the sample records, open the form under a
 * valuation date and an edition, go to a page, then type, click and store. The date and edition
 * decide which blocks a page holds, so the same item can sit on page 3 under one law and on page 4
 * under another. Where a test opens the form again, it closes the old document first, so that the
 * new view loads what the record now holds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "esbbw2/tests/BBW2FormViewFixture.h"

namespace {
class BBW2FormViewSeite34Test : public BBW2FormViewFixture {};
}  // namespace

// Until 2008 the four special cases exclude each other: a click clears the other marks.
TEST_F(BBW2FormViewSeite34Test, SpecialCaseMarksUntil2008WriteAllFourBits) {
  // Bit 16384 belongs to item 22215, 8192 to 22210 and 4096 to 22205. A click on a set mark clears
  // it (16384 to 0), and a click on another one moves the choice (4096 to 8192). The exclusion
  // works on clicks alone: a record loaded with two bits, 4096 + 8192 = 12288, is stored back with
  // both.
  struct Fall {
    uint32_t geladen;
    std::vector<UINT> klicks;
    uint32_t gespeichert;
  } faelle[] = {{0, {22215}, 16384}, {16384, {22215}, 0}, {12288, {}, 12288}, {4096, {22210}, 8192}};
  for (const Fall& f : faelle) {
    Haus().m_Sonderfall = f.geladen;
    ORMIKBBW2FormView& view = Open(PtDate(2008, 3, 15));
    GoTo(view, 3);
    for (UINT id : f.klicks) ClickOn(view, id);
    Store(view);
    EXPECT_EQ(Haus().m_Sonderfall, f.gespeichert) << f.geladen;
    GetDesk().CloseAll();
  }
}

TEST_F(BBW2FormViewSeite34Test, ErbbaurechtBlockFrom2009ComposesTheSpecialCase) {
  Haus().m_Sonderfall = 16384;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15), Edition2009());
  GoTo(view, 3);
  // The loaded bit 16384 is not one of the two this page's block shows here, so both its marks
  // start empty and the first store must leave the mask as it is.
  EXPECT_FALSE(view.GetXItemMark(22205));
  Store(view);
  EXPECT_EQ(Haus().m_Sonderfall, 16384u) << "no mark checked: unchanged";
  ClickOn(view, 22205);
  ClickOn(view, 22210);
  Store(view);
  // The two marks give 4096 + 8192, and the old 16384 is gone: once a mark is set, the block
  // replaces the mask instead of adding to it.
  EXPECT_EQ(Haus().m_Sonderfall, 12288u);
  GetDesk().CloseAll();
  ORMIKBBW2FormView& wieder = Open(PtDate(2010, 3, 15), Edition2009());
  GoTo(wieder, 3);
  EXPECT_TRUE(wieder.GetXItemMark(22205));
  EXPECT_TRUE(wieder.GetXItemMark(22210));
  TypeInto(wieder, 20604, "4,5");
  Store(wieder);
  EXPECT_DOUBLE_EQ(Haus().m_LiegenschaftszinsEingabe, 4.5) << "both cases at once still show the Erbbaurecht rate";
}

TEST_F(BBW2FormViewSeite34Test, ShareIsHeldAsPercentOrAsFractionAndRefusedOutsideItsRange) {
  ORMIKErbbaurecht& e = Haus().m_objErbbaurecht;
  // The value 16 locks the share items, while the value 1 used further down opens them. The form
  // is opened anew between the two, since the record is changed behind the view.
  e.m_Entschaedigung = 16;
  ORMIKBBW2FormView& gesperrt = Open(PtDate(2010, 3, 15), Edition2009());
  GoTo(gesperrt, 3);
  EXPECT_FALSE(gesperrt.FindItem(10015)->IsEnabled()) << "no share without voller Entschädigungsanspruch";
  GetDesk().CloseAll();

  e.m_Entschaedigung = 1;
  e.m_AnteilZaehler = 1;
  e.m_AnteilNenner = 2;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15), Edition2009());
  GoTo(view, 3);
  EXPECT_EQ(view.GetXItemText(21485), "1,00");
  // Percentage and fraction are two ways to state one share, so entering one empties the other.
  // This happens on typing: the record already holds 25 and 0/0 here, without a store.
  TypeInto(view, 10015, "25");
  EXPECT_EQ(view.GetXItemText(21485), "");
  EXPECT_EQ(view.GetXItemText(21490), "");
  EXPECT_EQ(e.m_AnteilZaehler, 0);
  EXPECT_EQ(e.m_AnteilNenner, 0);
  EXPECT_EQ(e.m_AnteilProzent, 25.0);

  // The way back: the fraction 1/3 clears the 25 percent on the form and in the record.
  TypeInto(view, 21485, "1");
  TypeInto(view, 21490, "3");
  EXPECT_EQ(view.GetXItemText(10015), "");
  EXPECT_EQ(e.m_AnteilProzent, 0.0);
  EXPECT_EQ(e.m_AnteilZaehler, 1);
  EXPECT_EQ(e.m_AnteilNenner, 3);

  // Denominators that must be refused: one too large for a 32-bit integer, zero, and a negative
  // one. The message comes while typing, so it is announced before TypeInto, and the item falls
  // back to the last good value, 3.
  for (const char* kein : {"99.999.999.999", "0", "-3"}) {
    User().ExpectMessageBox(kErwartetAnteil, IDOK);
    TypeInto(view, 21490, kein);
    EXPECT_EQ(view.GetXItemText(21490), "3,00") << kein;
  }
  // Numerators are checked against the denominator 3: 5 is larger, 2,7 is smaller but not whole,
  // and -1 is negative. The item returns to 1 after each.
  for (const char* kein : {"5", "2,7", "-1"}) {
    User().ExpectMessageBox(kErwartetAnteil, IDOK);
    TypeInto(view, 21485, kein);
    EXPECT_EQ(view.GetXItemText(21485), "1,00") << kein;
  }
  // The upper limit is inclusive: a numerator equal to the denominator, 3/3, is accepted.
  TypeInto(view, 21485, "3");
  Store(view);
  EXPECT_EQ(e.m_AnteilZaehler, 3) << "the whole right";
  EXPECT_EQ(e.m_AnteilNenner, 3);
  TypeInto(view, 20572, "31.12.2060");
  EXPECT_EQ(e.m_Ende, PtDate(2060, 12, 31)) << "the end date goes in at once";
}

TEST_F(BBW2FormViewSeite34Test, SachwertPageFrom2009ShowsTypeAndAreas) {
  Haus().m_Bewertungsverfahren = 4;
  // Type 1 with sub-type 3 leads to the class 1.13 below. The record must use method 4, or the
  // page's items stay empty and locked.
  Gebaeude().m_Gebaeudeart = 1;
  Gebaeude().m_GebaeudeartDetail = 3;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15), Edition2009());
  GoTo(view, 3);
  EXPECT_EQ(view.GetXItemText(20622), "Flachdach mit Keller");
  EXPECT_EQ(view.GetXItemText(20620), "Einfamilien- und Zweifamilienhaus");
  EXPECT_EQ(view.GetXItemText(20621), "1.13") << "the class of Anlage 24 for the type and sub-type";
  EXPECT_EQ(view.GetXItemText(22370), "420,00");
  EXPECT_EQ(view.GetXItemText(22360),
            MakeFormatString(FormatString("%.5lf", double(Gebaeude().m_Flaechensumme)).c_str()));
  EXPECT_TRUE(view.GetXItemMark(20580)) << "no outdoor facilities";
  TypeInto(view, 22370, "512,9");
  TypeInto(view, 20610, "2");
  // The whole-number check runs on storing and not on typing, so the message is announced after
  // both entries and just before Store.
  User().ExpectMessageBox("Bitte geben Sie eine ganze Zahl von -2.147.483.648 bis 2.147.483.647 ein.", IDOK);
  Store(view);
  EXPECT_EQ(view.GetXItemText(22370), "420,00") << "a fraction of a square metre is refused";
  // Just the area is typed again. The garage count 2, entered before the refusal, must still reach
  // the record with this store.
  TypeInto(view, 22370, "512,00");
  Store(view);
  EXPECT_EQ(Gebaeude().m_Bruttogrundflaeche, 512);
  EXPECT_EQ(Gebaeude().m_AnzahlGaragen, 2);
  GetDesk().CloseAll();

  // Stored indexes outside the tables read as nothing chosen.
  Gebaeude().m_GebaeudeartDetail = 99;
  ORMIKBBW2FormView& aus = Open(PtDate(2010, 3, 15), Edition2009());
  GoTo(aus, 3);
  EXPECT_EQ(aus.GetXItemText(20622), "");
  EXPECT_EQ(aus.GetXItemText(20621), "1.") << "a type without its sub-type still has its section";
  GetDesk().CloseAll();
  Gebaeude().m_Gebaeudeart = 999;
  ORMIKBBW2FormView& typ = Open(PtDate(2010, 3, 15), Edition2009());
  GoTo(typ, 3);
  EXPECT_EQ(typ.GetXItemText(20620), "");
  EXPECT_EQ(typ.GetXItemText(20622), "");
  EXPECT_EQ(typ.GetXItemText(20621), "") << "no type chosen";
  GetDesk().CloseAll();
  // The sub-type is still 99 from above, yet the class appears whole: this type needs no valid
  // sub-type, unlike type 1, which showed just "1." with it.
  Gebaeude().m_Gebaeudeart = 22;
  ORMIKBBW2FormView& tiefgarage = Open(PtDate(2013, 3, 15));
  GoTo(tiefgarage, 3);
  EXPECT_EQ(tiefgarage.GetXItemText(20621), "3.353");
}

TEST_F(BBW2FormViewSeite34Test, ErtragswertRecordOnTheSachwertPageShowsNothingToEdit) {
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15), Edition2009());
  GoTo(view, 3);
  EXPECT_EQ(view.GetXItemText(22360), "0,00000");
  for (UINT id : {22370u, 20610u, 20588u, 11174u}) EXPECT_FALSE(view.FindItem(id)->IsEnabled()) << id;
  // Row 1 of the sample holds a text in this field, so an empty item shows that the rent rows are
  // not exchanged on this page.
  const UINT lage = BBW2ItemIds::MietzeileIds(1)[BBW2ItemIds::kAngabe1Text];
  EXPECT_EQ(view.GetXItemText(lage), "");
  EXPECT_FALSE(view.FindItem(lage)->IsEnabled());
}

TEST_F(BBW2FormViewSeite34Test, VerkehrswertEnablingAndStoringBeforeAndFrom2007) {
  // The block sits on page 4 under the law of 2005, on page 3 under that of 2008 and on page 4
  // again in 2010. The last column is what a loaded 16 becomes on storing: it stays 16 under the
  // oldest law and turns into 0 under the two later ones.
  struct Fall {
    PtDate stichtag;
    int seite;
    uint32_t gespeichert;
  } faelle[] = {{PtDate(2005, 6, 1), 4, 16}, {PtDate(2008, 3, 15), 3, 0}, {PtDate(2010, 3, 15), 4, 0}};
  for (const Fall& f : faelle) {
    // Set anew in each round, because storing may have turned the 16 into 0.
    Haus().m_AnsatzVerkehrswert = 16;
    ORMIKBBW2FormView& view = Open(f.stichtag);
    GoTo(view, f.seite);
    EXPECT_TRUE(view.FindItem(22970)->IsEnabled()) << f.stichtag.ToString();
    // The mark that is set is locked and its partner is open, so the choice changes by clicking
    // the other one. The amount, item 22980, stays locked until the value is 1.
    EXPECT_FALSE(view.FindItem(22975)->IsEnabled()) << f.stichtag.ToString();
    EXPECT_FALSE(view.FindItem(22980)->IsEnabled());
    EXPECT_TRUE(view.GetXItemMark(22975));
    Store(view);
    EXPECT_EQ(Haus().m_AnsatzVerkehrswert, f.gespeichert) << f.stichtag.ToString();
    GetDesk().CloseAll();
  }
  Haus().m_AnsatzVerkehrswert = 1;
  Haus().m_Nutzungsrecht = 1;
  ORMIKBBW2FormView& ja = Open(PtDate(2005, 6, 1));
  GoTo(ja, 4);
  EXPECT_FALSE(ja.FindItem(22970)->IsEnabled());
  EXPECT_TRUE(ja.FindItem(22980)->IsEnabled());
  EXPECT_FALSE(ja.FindItem(22982)->IsEnabled()) << "Nutzungsrecht Ja is set, its partner not";
  EXPECT_TRUE(ja.FindItem(22984)->IsEnabled());
  EXPECT_TRUE(ja.FindItem(22986)->IsEnabled());
  // Typing is possible here because the value 1 set above unlocks the amount.
  TypeInto(ja, 22980, "250.000,00");
  EXPECT_EQ(Haus().m_Verkehrswert, 250000.0) << "taken at once";
  ClickOn(ja, 22935);
  Store(ja);
  EXPECT_EQ(Haus().m_AnsatzArt, 16u);
  EXPECT_EQ(Haus().m_AnsatzVerkehrswert, 1u);
}

TEST_F(BBW2FormViewSeite34Test, SpecialCaseRowsShowTheDifference) {
  // The building starts with two rows. Item numbers grow by 10 per row: amount A is 23004 in row
  // 2, 23034 in row 5 and 23054 in row 7.
  SonderfallZeilen(2);
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  GoTo(view, 4);
  TypeInto(view, 23004, "1000");
  TypeInto(view, 23006, "250");
  // 1000 - 250 = 750 appears as soon as both amounts are typed, and the record holds the result
  // before any store.
  EXPECT_EQ(view.GetXItemText(23008), "750,00000");
  ORMIKGebaeudeSonderfall& zeile2 = *Gebaeude().m_setSonderfall.At(1);
  EXPECT_EQ(zeile2.m_Ergebnis, 750.0);
  TypeInto(view, 23002, "Nießbrauch");
  TypeInto(view, 23009, "x");
  view.SetXItemText(23008, "5");  // a result item takes no entry
  Store(view);
  EXPECT_EQ(zeile2.m_Ergebnis, 750.0);
  EXPECT_EQ(zeile2.m_Bezeichnung, "Nießbrauch");
  EXPECT_EQ(zeile2.m_Eigennutzung, 1);

  // A row the building does not hold yet comes into being when typed into, with the rows before it.
  TypeInto(view, 23034, "400");  // row 5, amount A
  // Two rows existed and row 5 was typed into, so rows 3, 4 and 5 were added. Position in the set
  // stands for the row on the form, which is why no gap may be left.
  ASSERT_EQ(Gebaeude().m_setSonderfall.GetNum(), 5);
  EXPECT_EQ(view.GetXItemText(23038), "400,00000");
  EXPECT_TRUE(Doc().IsModified());
  TypeInto(view, 23054, "");  // clearing row 7 creates nothing
  EXPECT_EQ(Gebaeude().m_setSonderfall.GetNum(), 5);
  Store(view);
  EXPECT_EQ(Gebaeude().m_setSonderfall.At(4)->m_WertA, 400.0);
  EXPECT_EQ(Gebaeude().m_setSonderfall.At(2)->m_WertA, 0.0) << "rows 3 and 4 stand empty before it";
  GetDesk().Close(&Doc());
  ORMIKBBW2FormView& wieder = Open(PtDate(2010, 3, 15));
  GoTo(wieder, 4);
  EXPECT_EQ(wieder.GetXItemText(23034), "400,00");
  // A freshly calculated result is shown with five decimals, the same value loaded from the record
  // with two.
  EXPECT_EQ(wieder.GetXItemText(23038), "400,00");
}

TEST_F(BBW2FormViewSeite34Test, ZivilschutzUntil2008AndFrom2009) {
  Haus().m_Zivilschutz = 16;
  ORMIKBBW2FormView& alt = Open(PtDate(2008, 3, 15));
  GoTo(alt, 4);
  EXPECT_FALSE(alt.FindItem(22955)->IsEnabled());
  ClickOn(alt, 22950);
  ClickOn(alt, 22945);
  Store(alt);
  // The loaded 16 must be gone: a result of 17 would mean that the new bit was added to the old
  // one.
  EXPECT_EQ(Haus().m_Zivilschutz, 1u);
  GetDesk().CloseAll();

  Haus().m_Zivilschutz = 16;
  ORMIKBBW2FormView& neu = Open(PtDate(2010, 3, 15));
  GoTo(neu, 4);
  EXPECT_FALSE(neu.GetXItemMark(22945));
  Store(neu);
  EXPECT_EQ(Haus().m_Zivilschutz, 0u) << "from 2009 the page keeps bit 0 only";
  ClickOn(neu, 22945);
  Store(neu);
  EXPECT_EQ(Haus().m_Zivilschutz, 1u);
}

TEST_F(BBW2FormViewSeite34Test, RentPartsOfPageThreeUntil2008) {
  ORMIKBBW2FormView& view = Open(PtDate(2008, 3, 15));
  GoTo(view, 3);
  TypeInto(view, 22672, "8,5");  // row 1, second part, rate
  TypeInto(view, 22808, "3");    // row 1, third part, third integer
  TypeInto(view, 22680, "Keller");
  Store(view);
  // The parts of a row are counted from 0 in the record, so the second part is index 1 and the
  // third is index 2.
  EXPECT_EQ(Raum(1).m_objMietermittlung[1].m_AngabeBetrag, 8.5);
  EXPECT_EQ(Raum(1).m_objMietermittlung[1].m_AngabeText, "Keller");
  EXPECT_EQ(Raum(1).m_objMietermittlung[2].m_Angabe3Zahl, 3);
  EXPECT_EQ(view.GetXItemText(22787), MakeFormatString(FormatString("%.5lf", Gebaeude().m_Seite3Summe[0]).c_str()));
  // Guards the comparison above, which would also hold if the sum had never been calculated and
  // both sides were zero.
  EXPECT_NE(Gebaeude().m_Seite3Summe[0], 0.0);
}

TEST_F(BBW2FormViewSeite34Test, BothFremderGrundCasesShowWhatWasStoredWhenOpenedAgain) {
  Haus().m_Sonderfall = 0;
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  GoTo(view, 4);
  ClickOn(view, 22215);
  ClickOn(view, 22220);
  Store(view);
  // 16384 for item 22215 plus 32768 for item 22220. Under this law the two marks stand side by
  // side, where a click until 2008 would have cleared the first.
  ASSERT_EQ(Haus().m_Sonderfall, 49152u);
  GetDesk().CloseAll();

  ORMIKBBW2FormView& zwei = Open(PtDate(2010, 3, 15));
  GoTo(zwei, 4);
  TypeInto(zwei, 20602, "88");
  TypeInto(zwei, 20573, "31.12.2040");
  // The mark comes before its date, because item 23337 is locked until the obligation is marked.
  ClickOn(zwei, 23335);
  TypeInto(zwei, 23337, "30.06.2039");
  TypeInto(zwei, 20605, "5");
  Store(zwei);
  GetDesk().CloseAll();

  // The third opening reads back what the second one stored, so these checks cover loading with
  // both bits set and not just the state left in the old view.
  ORMIKBBW2FormView& wieder = Open(PtDate(2010, 3, 15));
  GoTo(wieder, 4);
  EXPECT_TRUE(wieder.GetXItemMark(22215));
  EXPECT_TRUE(wieder.GetXItemMark(22220));
  EXPECT_EQ(wieder.GetXItemText(20602), "88,00");
  EXPECT_EQ(wieder.GetXItemText(20573), "31.12.2040");
  EXPECT_TRUE(wieder.GetXItemMark(23335));
  EXPECT_EQ(wieder.GetXItemText(23337), "30.06.2039");
  EXPECT_EQ(wieder.GetXItemText(20605), "5,00");
  EXPECT_TRUE(wieder.GetXItemMark(20593)) << "the second rate indicator: a rate is given";
}
