/*
 * Exercises the calculation, conversion and storage of a building record with its rent rows. The
 * choice between usual and agreed rent is tested on its own first, because the third rent sum in
 * the Berechnen test follows the same choice. The remaining tests fill fields of the fixture's
 * haus, often adding rows through Miete, then call the method in question and read the results
 * from the same records. Where storage is tested, Store has to come before Revert, since Revert
 * replaces what is in memory with what was stored.
 */
#include "records/Mietansatz.h"
#include "records/tests/ImmobilienFixture.h"

using Gebaeude = ImmobilienFixture;

// From 2007 the agreed rent may differ from the usual one by 20 percent either way: against 1000,
// both 800 and 1200 count, while 799 and 1201 give 1000. Without a usual rent the agreed one
// counts, and an agreed rent of 0 gives the usual one.
TEST(Mietansatz, TheAgreedRentCountsUnlessItDeviatesTooFar) {
  // The two dates meet at the turn of the year where the upper limit sets in. At the end of 2006
  // an agreed 1300 still counts against 1000 and only too low a rent is replaced. The empty date
  // follows the later rule, so 1300 gives 1000.
  const PtDate d2006(2006, 12, 31), d2007(2007, 1, 1), leer;
  struct Case {
    PtDate stichtag;
    double ueblich, vereinbart, angesetzt;
  } cases[] = {
      {d2007, 1000, 800, 800},   {d2007, 1000, 799, 1000}, {d2007, 1000, 1200, 1200}, {d2007, 1000, 1201, 1000},
      {d2007, 1000, 0, 1000},    {d2007, 0, 700, 700},     {leer, 1000, 1300, 1000},  {d2006, 1000, 1300, 1300},
      {d2006, 1000, 799, 1000},  {d2006, 1000, 800, 800},  {d2006, 0, 0, 0},
      // exactly 20 percent in cents is within the limit; one cent beyond is not
      {d2007, 101, 80.80, 80.80}, {d2007, 101, 80.79, 101},   {d2007, 109, 130.80, 130.80}, {d2007, 109, 130.81, 109},
      {d2006, 101, 80.80, 80.80}, {d2006, 101, 80.79, 101},
      // rents far beyond any whole-cent integer: compared without overflow
      {d2007, 1e17, 1e17, 1e17},  {d2007, 1e17, 7e16, 1e17},   {d2007, 2e21, 1e12, 2e21},   {d2006, 1e17, 1e17, 1e17},
  };
  // The comparison is exact on purpose: the result has to be one of the two rents passed in,
  // unchanged, and not a value rounded on the way through cents.
  for (const Case& c : cases)
    EXPECT_EQ(AngesetzteMiete(c.stichtag, c.ueblich, c.vereinbart), c.angesetzt)
        << c.stichtag.ToString() << " " << c.ueblich << " " << c.vereinbart;
}

// Each row's usual rent is area times rate, 80 * 7.5 = 600 and 40 * 10 = 400. The three sums then
// add the usual rents (600 + 400 + 123), the agreed rents (550 + 200 + 0) and the rents that count
// (550 + 400 + 123).
TEST_F(Gebaeude, BerechnenFillsTheUsualRentPerRowAndTheRentAndAreaSums) {
  ORMIKRaum* r1 = Miete(80, 7.5, 550);  // usual 600: agreed within 20 %
  ORMIKRaum* r2 = Miete(40, 10, 200);   // usual 400: agreed too low
  ORMIKRaum* r3 = Miete(0, 0, 0);
  r3->m_objMietermittlung[0].m_UeblicheMiete = 123;  // typed without a rate: kept
  haus->m_GaragenmieteUeblich = 50;
  // 45 is within 20 percent of 50, so the agreed garage rent enters the total. The carport has no
  // agreed rent and enters with its usual 30.
  haus->m_GaragenmieteVereinbart = 45;
  haus->m_CarportmieteUeblich = 30;
  r1->m_objMietermittlung[1].m_UeblicheMiete = 11;
  r2->m_objMietermittlung[2].m_VereinbarteMiete = 22;
  auto* sf = new ORMIKGebaeudeSonderfall(&base);
  sf->m_WertA = 1000;
  sf->m_WertB = 250;
  haus->m_setSonderfall.Append(sf);
  haus->m_Bezugsfertigkeit = PtDate(1990, 1, 1);
  haus->m_BaujahrGarage = 2000;

  // All inputs have to be set before this call, because the sums, ages and the special case's
  // result are fields that it fills.
  haus->Berechnen(PtDate(2010, 3, 15));

  EXPECT_DOUBLE_EQ(r1->m_objMietermittlung[0].m_UeblicheMiete, 600);
  EXPECT_DOUBLE_EQ(r2->m_objMietermittlung[0].m_UeblicheMiete, 400);
  EXPECT_DOUBLE_EQ(r3->m_objMietermittlung[0].m_UeblicheMiete, 123);
  EXPECT_EQ(haus->m_Flaechensumme, 120);
  EXPECT_DOUBLE_EQ(haus->m_Mietsumme[0], 1123);
  EXPECT_DOUBLE_EQ(haus->m_Mietsumme[1], 750);
  EXPECT_DOUBLE_EQ(haus->m_Mietsumme[2], 550 + 400 + 123);
  EXPECT_DOUBLE_EQ(haus->m_SummeMieten, 1073 + 45 + 30);
  // The monthly total of 1073 + 45 + 30 = 1148 is taken twelve times, which gives 13776.
  EXPECT_DOUBLE_EQ(haus->GetAvgJahresmiete2007(), 12 * 1148.0);
  EXPECT_DOUBLE_EQ(haus->m_Seite3Summe[1], 11);
  EXPECT_DOUBLE_EQ(haus->m_Seite3Summe[5], 22);
  EXPECT_DOUBLE_EQ(sf->m_Ergebnis, 750);
  EXPECT_EQ(haus->m_Alter, 20);
  EXPECT_EQ(haus->m_AlterGarage, 10);
  // The query takes the address of the field, because an age of 0 alone cannot tell a new building
  // from one without a year.
  EXPECT_TRUE(haus->IsNichtBekannt(&haus->m_AlterCarport));  // no year given
}

// Until 2008 the age counts the years completed since Bezugsfertigkeit; from 2009 the calendar years. Without a
// valuation date or a date of completion the age is not known.
TEST_F(Gebaeude, AgeOfTheBuildingAndItsGarages) {
  // With completion on 1.7.1990, 30.6.2008 gives 17 years and the next day 18. On 30.6.2010 the
  // plain difference of the years gives 20, although only 19 are completed. Garages have just a
  // year, so theirs is a difference of years throughout, and it stops at 0 when the year lies
  // ahead.
  const PtDate leer;
  struct Case {
    PtDate bezugsfertig, stichtag;
    int32_t baujahrGarage;
    int32_t alter, alterGarage;
    bool bekannt, garageBekannt;
  } cases[] = {
      {PtDate(1990, 7, 1), PtDate(2008, 6, 30), 2000, 17, 8, true, true},
      {PtDate(1990, 7, 1), PtDate(2008, 7, 1), 2000, 18, 8, true, true},
      {PtDate(1990, 7, 1), PtDate(2006, 1, 1), 2006, 15, 0, true, true},
      {PtDate(1990, 7, 1), PtDate(2010, 6, 30), 2000, 20, 10, true, true},
      {PtDate(2008, 9, 1), PtDate(2008, 3, 15), 2009, 0, 0, true, true},  // completed after the valuation date
      {PtDate(1990, 7, 1), leer, 2000, 0, 0, false, false},
      {leer, PtDate(2008, 3, 15), 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    haus->m_Bezugsfertigkeit = c.bezugsfertig;
    haus->m_BaujahrGarage = c.baujahrGarage;
    // One record runs through all cases, so each call has to overwrite the ages of the case
    // before: the fifth case brings 20 and 10 down to 0.
    haus->Berechnen(c.stichtag);
    std::string fall = c.bezugsfertig.ToString() + " " + c.stichtag.ToString();
    EXPECT_EQ(haus->m_Alter, c.alter) << fall;
    EXPECT_EQ(haus->IsNichtBekannt(&haus->m_Alter), !c.bekannt) << fall;
    EXPECT_EQ(haus->m_AlterGarage, c.alterGarage) << fall;
    EXPECT_EQ(haus->IsNichtBekannt(&haus->m_AlterGarage), !c.garageBekannt) << fall;
  }
}

TEST_F(Gebaeude, ConvertOldFormsTo2007RunsOnceAndSurvivesTheStore) {
  ORMIKRaum* ja = Miete(10, 0, 0);
  ORMIKRaum* nein = Miete(20, 0, 0);
  ja->m_Eigengewerblich = 1;
  nein->m_Eigengewerblich = 16;
  // The row is stored with 16 before the conversion. A conversion that changed only the memory
  // would be exposed by the Revert below, which would bring the 16 back.
  ASSERT_EQ(nein->Store(1, 0), 0);
  ASSERT_TRUE(haus->HatFormAlt2007());

  EXPECT_TRUE(haus->ConvertOldFormsTo2007());
  EXPECT_FALSE(haus->HatFormAlt2007());
  EXPECT_EQ(ja->m_Eigengewerblich, 1u);
  EXPECT_EQ(nein->m_Eigengewerblich, 0u);
  nein->Revert();  // the converted row was stored by the conversion
  EXPECT_EQ(nein->m_Eigengewerblich, 0u);

  // The conversion stores the row, and the building is stored here, so the Revert that follows
  // shows that the mark of the new form is kept in the database and not just in memory.
  ASSERT_EQ(haus->Store(1, 0), 0);
  haus->Revert();
  EXPECT_FALSE(haus->HatFormAlt2007());
  nein->m_Eigengewerblich = 1;  // a mark set on the new form stays through a second call
  EXPECT_FALSE(haus->ConvertOldFormsTo2007());
  EXPECT_EQ(nein->m_Eigengewerblich, 1u);
}

TEST_F(Gebaeude, ARowHoldsAnEntryWhenAnythingIsFilledIn) {
  ORMIKRaum* leer = Miete(0, 0, 0);
  EXPECT_FALSE(leer->HatEintrag());
  // The value stays 0 and only the flag for a typed zero is set. HatEintrag has to look at these
  // flags too, and in every rent entry, not just the first.
  leer->m_objMietermittlung[2].SetGetippteNullFlag(&leer->m_objMietermittlung[2].m_UeblicheMiete, true);
  EXPECT_TRUE(leer->HatEintrag());
  ORMIKRaum* text = Miete(0, 0, 0);
  text->m_LageplanNr = "3";
  EXPECT_TRUE(text->HatEintrag());
  EXPECT_TRUE(Miete(0, 0, 1)->HatEintrag());
}

TEST_F(Gebaeude, StoreAndRevertKeepABuildingWithItsRowsAndRents) {
  ORMIKRaum* raum = Miete(75, 8.25, 600);
  raum->m_Angabe1Text = "EG links";
  raum->m_ArtDerAusstattung = 16;
  raum->m_objMietermittlung[0].m_UeblicheMiete = 0;
  // A typed 0 and an empty field hold the same number, so the flag has to be stored with the
  // entry. Entry 1 is left without it to show that flags do not spread between entries.
  raum->m_objMietermittlung[0].SetGetippteNullFlag("m_UeblicheMiete", true);
  raum->m_objMietermittlung[2].m_AngabeText = "Keller";
  haus->m_ArtDerAusstattung[11] = 256;
  haus->m_Mietsumme[2] = 618.75;
  haus->m_Bezugsfertigkeit = PtDate(1998, 1, 1);
  haus->m_Sachwert2016JaNein[2] = 16;
  bbw2->m_objErbbaurecht.m_Ende = PtDate(2035, 3, 15);
  bbw2->m_objErbbaurecht.m_LaufzeitJahre = 25;
  bbw2->m_Seite1Marke[11] = 1;
  bbw2->m_LageText[4] = "Hinterhaus";
  for (FormularDimensionMapBase* r : std::initializer_list<FormularDimensionMapBase*>{bbw2, haus, raum})
    ASSERT_EQ(r->Store(1, 0), 0);

  // Clearing first makes sure that the values checked below come from the database and not from
  // what was left in memory.
  raum->ClearFields();
  haus->ClearFields();
  bbw2->ClearFields();
  raum->Revert();
  haus->Revert();
  bbw2->Revert();

  EXPECT_EQ(raum->m_Angabe1Text, "EG links");
  EXPECT_EQ(raum->m_AngabeZahl, 75);
  EXPECT_EQ(raum->m_ArtDerAusstattung, 16u);
  EXPECT_DOUBLE_EQ(raum->m_objMietermittlung[0].m_AngabeBetrag, 8.25);
  EXPECT_DOUBLE_EQ(raum->m_objMietermittlung[0].m_VereinbarteMiete, 600);
  EXPECT_TRUE(raum->m_objMietermittlung[0].GetGetippteNullFlag("m_UeblicheMiete"));
  EXPECT_FALSE(raum->m_objMietermittlung[1].GetGetippteNullFlag("m_UeblicheMiete"));
  EXPECT_EQ(raum->m_objMietermittlung[2].m_AngabeText, "Keller");
  EXPECT_EQ(haus->m_ArtDerAusstattung[11], 256u);
  EXPECT_DOUBLE_EQ(haus->m_Mietsumme[2], 618.75);
  EXPECT_EQ(haus->m_Bezugsfertigkeit, PtDate(1998, 1, 1));
  EXPECT_EQ(haus->m_Sachwert2016JaNein[2], 16u);
  // The sets still hold the same objects after Revert, compared by pointer, so a reload must not
  // replace or double the linked records.
  ASSERT_EQ(haus->m_setRaum.GetNum(), 1);
  EXPECT_EQ(haus->m_setRaum.At(0), raum);
  ASSERT_EQ(bbw2->m_setGebaeude.GetNum(), 1);
  EXPECT_EQ(bbw2->m_setGebaeude.At(0), haus);
  EXPECT_EQ(bbw2->m_setVermoegensgegenstand.At(0), item);
  EXPECT_EQ(bbw2->m_objErbbaurecht.m_Ende, PtDate(2035, 3, 15));
  EXPECT_EQ(bbw2->m_objErbbaurecht.m_LaufzeitJahre, 25u);
  EXPECT_EQ(bbw2->m_Seite1Marke[11], 1);
  EXPECT_EQ(bbw2->m_LageText[4], "Hinterhaus");

  // A row that was never stored reverts to empty.
  ORMIKRaum* neu = Miete(5, 1, 1);
  neu->Revert();
  EXPECT_FALSE(neu->HatEintrag());
}

// The two schemes differ in more than numbering: type 2 with subtype 4 has a class only in 2016,
// type 5 only in 2009. For type 8 the subtype changes the class of 2009 but not that of 2016. An
// unknown type such as 99 gives an empty text.
TEST_F(Gebaeude, TheClassOfTheBuildingTypeFollowsTypeAndSubType) {
  struct Case {
    uint32_t art, detail;
    const char *klasse2009, *klasse2016;
  } cases[] = {
      {0, 0, "", ""},          {1, 0, "1.", "1."},      {1, 3, "1.13", "1.03"},   {2, 4, "", "1.111"},
      {5, 0, "3.12", ""},      {8, 0, "3.2", "5.2"},    {8, 2, "3.212", "5.2"},   {34, 0, "4.12", "15.2"},
      {99, 0, "", ""},
  };
  for (const Case& c : cases) {
    haus->m_Gebaeudeart = c.art;
    haus->m_GebaeudeartDetail = c.detail;
    PtString klasse;
    haus->GetGebaeudeartenIndex(klasse);
    EXPECT_EQ(klasse, c.klasse2009) << c.art << "/" << c.detail;
    // The same string goes into both calls, so this one has to empty it when there is no class.
    // For type 5 it still holds "3.12" here.
    haus->GetGebaeudeartenIndex2016(klasse);
    EXPECT_EQ(klasse, c.klasse2016) << c.art << "/" << c.detail;
  }
}
