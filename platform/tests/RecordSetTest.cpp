/*
 * Tests record sets and the records they hold: fetching by position, counting gets and pins, flags
 * on single fields, and storing and reverting. Zimmer, Teil and Haus are sample classes whose
 * field tables list members by name and chain to the base class's table; flags, Store and Revert
 * work on the fields listed there. Gets and pins are counted in static counters, which the fixture
 * resets before each test. A get is to be paired with an unget, and the pin a new record starts
 * with is to be paired with a Forget.
 */
#include <gtest/gtest.h>

#include "kvfieldmap/FormularDimensionMapBase.h"
#include "kvfieldmap/MapSet.h"
#include "ptdb/PtBase.h"

class Zimmer : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(Zimmer)
 public:
  explicit Zimmer(PtBase* base) : FormularDimensionMapBase(base) {}
  // Virtual access to the static table, so code holding only a base pointer still gets the fields
  // of the actual class.
  const FieldTable& GetFieldTable() const override { return StaticFieldTable(); }
  static const FieldTable& StaticFieldTable() {
    // A local static is built once, on the first call, and the base table it points to is made
    // first because its function runs as an argument. A member left out of this list is unknown to
    // the table.
    static const FieldTable t(&FormularDimensionMapBase::StaticFieldTable(),
                              {MAP_FIELD(Zimmer, m_Name), MAP_FIELD(Zimmer, m_Flaeche)});
    return t;
  }
  PtString m_Name;
  double m_Flaeche = 0;
};
IMPLEMENT_DYNAMIC(Zimmer, FormularDimensionMapBase)

class Teil : public MapBase {
 public:
  const FieldTable& GetFieldTable() const override { return StaticFieldTable(); }
  static const FieldTable& StaticFieldTable() {
    // This class chains to MapBase directly and needs no PtBase: Haus holds it by value, and its
    // fields are addressed through the record around it.
    static const FieldTable t(&MapBase::StaticFieldTable(), {MAP_FIELD(Teil, m_Zins), MAP_FIELD(Teil, m_Anteil)});
    return t;
  }
  double m_Zins = 0;
  double m_Anteil = 0;
};

// Brings together fields of different kinds: text, numbers, an array, a date, a pointer to another
// record, a set of records and an embedded part. The revert test changes most of them at once.
class Haus : public FormularDimensionMapBase {
  DECLARE_DYNAMIC(Haus)
 public:
  explicit Haus(PtBase* base) : FormularDimensionMapBase(base) {}
  const FieldTable& GetFieldTable() const override { return StaticFieldTable(); }
  static const FieldTable& StaticFieldTable() {
    static const FieldTable t(&FormularDimensionMapBase::StaticFieldTable(),
                              {MAP_FIELD(Haus, m_Ort), MAP_FIELD(Haus, m_Baujahr), MAP_FIELD(Haus, m_Miete),
                               MAP_FIELD(Haus, m_Art), MAP_FIELD(Haus, m_Stichtag), MAP_FIELD(Haus, m_objHauptraum),
                               MAP_FIELD(Haus, m_setZimmer), MAP_FIELD(Haus, m_objTeil)});
    return t;
  }
  PtString m_Ort;
  int32_t m_Baujahr = 0;
  // Elements are flagged one by one, by a name such as "m_Miete[2]" or by the element's own
  // address.
  double m_Miete[4] = {};
  uint16_t m_Art = 0;
  PtDate m_Stichtag;
  Zimmer* m_objHauptraum = nullptr;
  MapSetOf<Zimmer> m_setZimmer;
  Teil m_objTeil;
};
IMPLEMENT_DYNAMIC(Haus, FormularDimensionMapBase)

namespace {

class RecordSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counters are static, so what an earlier test left behind would shift the numbers
    // expected here.
    MapSet::ResetCounters();
    FormularDimensionMapBase::ResetCounters();
  }
  PtBase base;
};

}  // namespace

TEST_F(RecordSetTest, BaseGetSeekModesAndPastTheEnd) {
  MapSetOf<Zimmer> set;
  Zimmer* z[3];
  for (int i = 0; i < 3; ++i) {
    z[i] = new Zimmer(&base);
    set.Append(z[i]);
  }
  // SeekFromEnd counts backwards from the last element: with three elements, position 0 gives
  // index 2 and position 2 gives index 0. A position outside the set answers -2005.
  struct Case {
    long pos;
    int mode;
    int rc;
    int index;
  } cases[] = {
      {0, MapSet::SeekFromStart, 0, 0},  {2, MapSet::SeekFromStart, 0, 2}, {3, MapSet::SeekFromStart, -2005, -1},
      {-1, MapSet::SeekFromStart, -2005, -1}, {0, MapSet::SeekFromEnd, 0, 2}, {2, MapSet::SeekFromEnd, 0, 0},
      {3, MapSet::SeekFromEnd, -2005, -1},
  };
  for (const Case& c : cases) {
    // The pointer starts out non-null, so the null expected after a failed get must have been
    // written by baseGet.
    Zimmer* got = reinterpret_cast<Zimmer*>(1);
    EXPECT_EQ(set.baseGet(got, c.pos, c.mode), c.rc) << c.pos << " mode " << c.mode;
    EXPECT_EQ(got, c.index < 0 ? nullptr : z[c.index]);
    if (got) set.baseUnget(got);
  }
  Zimmer* got = nullptr;
  ASSERT_EQ(set.baseGet(got, 1), 0);
  set.baseUnget(got);
  // Ungetting does not move the position: index 1 was fetched last, so one step on gives z[2].
  ASSERT_EQ(set.baseGet(got, 1, MapSet::SeekRelative), 0) << "relative to the element fetched last";
  EXPECT_EQ(got, z[2]);
  set.baseUnget(got);
  EXPECT_EQ(MapSet::AllOutstandingGets(), 0);
}

TEST_F(RecordSetTest, DeleteRemovesTheElementFetchedLastAndCountersTellImbalance) {
  MapSetOf<Zimmer> set;
  EXPECT_NE(set.Delete(), 0) << "nothing fetched yet";
  Zimmer* a = new Zimmer(&base);
  Zimmer* b = new Zimmer(&base);
  set.Append(a);
  set.Append(b);
  Zimmer* got = nullptr;
  set.baseGet(got, 0);
  EXPECT_EQ(MapSet::AllOutstandingGets(), 1);
  // Delete works while the get is still outstanding, and the unget after it still balances that
  // get.
  EXPECT_EQ(set.Delete(), 0);
  set.baseUnget(got);
  ASSERT_EQ(set.GetNum(), 1);
  EXPECT_EQ(set.At(0), b);
  // The only get has been given back already, so this one is counted as an unget without a get.
  set.baseUnget(b);
  EXPECT_EQ(MapSet::UngetsWithoutGet(), 1);

  // Two pins are one each for a and b. As b is still in the set, membership adds no pin, and a has
  // kept its own after leaving the set.
  EXPECT_EQ(FormularDimensionMapBase::OutstandingPins(), 2) << "a new record starts with its creator's pin";
  EXPECT_EQ(a->GetPinCount(), 1);
  // b goes to 0; a goes 1, 0, 1, 2, 1, so one pin is left over. A record at zero pins can be
  // pinned again.
  b->Forget();
  a->Forget();
  a->Remember();
  a->Remember();
  a->Forget();
  EXPECT_EQ(FormularDimensionMapBase::OutstandingPins(), 1);
  a->Forget();
  // The Forget before took the last pin, so this one is counted as an over-release and the
  // outstanding count stays at 0.
  a->Forget();
  EXPECT_EQ(FormularDimensionMapBase::OutstandingPins(), 0);
  EXPECT_EQ(FormularDimensionMapBase::OverReleases(), 1);
  Zimmer ohneBase(nullptr);
  EXPECT_EQ(ohneBase.GetPinCount(), 0) << "a record on no database is nobody's to release";
}

TEST_F(RecordSetTest, TypedZeroFlagsAgreeByNameAndAddress) {
  Haus h(&base);
  EXPECT_FALSE(h.GetGetippteNullFlag("m_Baujahr"));
  // A flag set by address must be readable by name and the other way round; both lead to the same
  // field.
  h.SetGetippteNullFlag(&h.m_Baujahr, true);
  EXPECT_TRUE(h.GetGetippteNullFlag("m_Baujahr"));
  h.SetGetippteNullFlag("m_Miete[2]", true);
  EXPECT_TRUE(h.GetGetippteNullFlag(&h.m_Miete[2]));
  EXPECT_FALSE(h.GetGetippteNullFlag(&h.m_Miete[1]));
  h.SetGetippteNullFlag("m_Baujahr", false);
  EXPECT_FALSE(h.GetGetippteNullFlag(&h.m_Baujahr));
  // Names without a field and addresses outside the record are ignored, and asking for them
  // answers false.
  h.SetGetippteNullFlag("m_Unbekannt", true);
  EXPECT_FALSE(h.GetGetippteNullFlag("m_Unbekannt"));
  int fremd = 0;
  h.SetGetippteNullFlag(&fremd, true);
  EXPECT_FALSE(h.GetGetippteNullFlag(&fremd));
}

TEST_F(RecordSetTest, RevertRestoresTheStoredStateAndDiscardIsTheSame) {
  Haus* h = new Haus(&base);
  Zimmer* kueche = new Zimmer(&base);
  Zimmer* bad = new Zimmer(&base);
  h->m_Ort = "Musterstadt\nNord";
  h->m_Baujahr = 1965;
  h->m_Miete[3] = 1234.5;
  h->m_Art = 16;
  h->m_Stichtag = PtDate(2010, 3, 15);
  h->m_objHauptraum = kueche;
  h->m_setZimmer.Append(kueche);
  // The flag belongs to the stored state just like the values, so it is set before Store and must
  // come back with Revert.
  h->SetGetippteNullFlag(&h->m_Miete[0], true);
  ASSERT_EQ(h->Store(1, 0), 0);
  EXPECT_TRUE(h->IsStored());

  // Each change differs from the stored value, so a field that Revert skipped would show up below.
  // The pointer and the set are restored as well: kueche is back and bad is no longer a member.
  h->m_Ort = "Anderswo";
  h->m_Baujahr = 0;
  h->m_Miete[3] = 0;
  h->m_Stichtag = PtDate();
  h->m_objHauptraum = nullptr;
  h->m_setZimmer.Append(bad);
  h->SetGetippteNullFlag(&h->m_Miete[0], false);
  h->Revert();
  EXPECT_EQ(h->m_Ort, "Musterstadt\nNord");
  EXPECT_EQ(h->m_Baujahr, 1965);
  EXPECT_DOUBLE_EQ(h->m_Miete[3], 1234.5);
  EXPECT_EQ(h->m_Stichtag, PtDate(2010, 3, 15));
  EXPECT_EQ(h->m_objHauptraum, kueche);
  EXPECT_EQ(h->m_setZimmer.GetNum(), 1);
  EXPECT_TRUE(h->GetGetippteNullFlag("m_Miete[0]"));

  h->m_Art = 1;
  h->Discard();
  EXPECT_EQ(h->m_Art, 16);

  Haus neu(&base);
  neu.m_Baujahr = 2000;
  neu.Revert();
  EXPECT_EQ(neu.m_Baujahr, 0) << "a record never stored reverts to empty fields";
}

TEST_F(RecordSetTest, FailingStoreIsReportedAndKeepsTheOldState) {
  Haus h(&base);
  h.m_Baujahr = 1900;
  ASSERT_EQ(h.Store(1, 0), 0);
  // The switch makes stores fail from here on. The failed attempt must leave the stored state
  // alone, so Revert brings back 1900 and not 1901.
  base.SetStoreFails(true);
  h.m_Baujahr = 1901;
  EXPECT_NE(h.Store(1, 0), 0);
  h.Revert();
  EXPECT_EQ(h.m_Baujahr, 1900);
  base.SetStoreFails(false);
  h.Delete();
  EXPECT_FALSE(h.IsStored());
  EXPECT_NE(h.Store(1, 0), 0) << "a deleted record is not written again";
}

TEST_F(RecordSetTest, FlagsOfAnEmbeddedPartStayWithTheirField) {
  Haus h(&base);
  h.SetGetippteNullFlag(&h.m_objTeil.m_Zins, true);
  // A field inside a part is named by its path, the member name and the part's field joined by a
  // dot.
  EXPECT_TRUE(h.GetGetippteNullFlag("m_objTeil.m_Zins"));
  EXPECT_FALSE(h.GetGetippteNullFlag(&h.m_objTeil.m_Anteil)) << "the part's other field is not flagged";
  EXPECT_FALSE(h.GetGetippteNullFlag("m_objTeil")) << "the part as a whole is no field to flag";
  h.SetNichtBekannt(&h.m_objTeil.m_Anteil, true);
  ASSERT_EQ(h.Store(1, 0), 0);
  // Both kinds of flag are cleared after storing, so finding them set after Revert proves that
  // they were stored with the record.
  h.SetGetippteNullFlag("m_objTeil.m_Zins", false);
  h.SetNichtBekannt(&h.m_objTeil.m_Anteil, false);
  h.Revert();
  EXPECT_TRUE(h.GetGetippteNullFlag(&h.m_objTeil.m_Zins));
  EXPECT_TRUE(h.IsNichtBekannt(&h.m_objTeil.m_Anteil));
}

TEST_F(RecordSetTest, NotKnownFlagsTakeOnlyFieldElementsAndKeepAStoredKeyThatNamesNoField) {
  Haus h(&base);
  h.SetNichtBekannt(&h.m_Miete[2], true);
  h.SetNichtBekannt(reinterpret_cast<char*>(&h.m_Miete[1]) + 1, true);  // inside an element
  h.SetNichtBekannt(&h.m_objTeil, true);                                  // the part as a whole
  h.SetNichtBekannt(&h + 1, true);                                        // behind the record
  h.SetNichtBekannt(&h.m_Miete[2], true);
  PtRow row;
  h.SaveFields(row);
  // Setting the same flag twice leaves one entry, and the three addresses that are not the start
  // of a field element leave none.
  std::vector<std::string> keys;
  for (const PtFlag& f : row.flags) keys.push_back(f.field);
  EXPECT_EQ(keys, std::vector<std::string>{"m_Miete[2]"});

  row.flags.push_back({"", "m_Entfallen", false, true});  // a field a former version of the class had
  row.flags.push_back({"", "m_objTeil.m_Anteil", false, true});
  Haus wieder(&base);
  wieder.LoadFields(row);
  EXPECT_TRUE(wieder.IsNichtBekannt(&wieder.m_Miete[2]));
  EXPECT_TRUE(wieder.IsNichtBekannt(&wieder.m_objTeil.m_Anteil));
  EXPECT_FALSE(wieder.IsNichtBekannt(&wieder.m_Miete[1]));
  // Clearing one flag removes its entry alone. The key that matches no field is carried from
  // LoadFields to SaveFields, so loading and saving a record does not lose it.
  wieder.SetNichtBekannt(&wieder.m_Miete[2], false);
  PtRow gespeichert;
  wieder.SaveFields(gespeichert);
  keys.clear();
  for (const PtFlag& f : gespeichert.flags) keys.push_back(f.field);
  EXPECT_EQ(keys, (std::vector<std::string>{"m_Entfallen", "m_objTeil.m_Anteil"}));
}

TEST_F(RecordSetTest, AWalkThatDeletesVisitsEveryElementOnceAndLostGetsStayCounted) {
  MapSetOf<Zimmer> set;
  Zimmer* z[4];
  for (auto*& e : z) {
    set.Append(e = new Zimmer(&base));
    // The creator's pin is given back at once, so that the pin count at the end shows only the
    // record pinned there.
    e->Forget();
  }
  std::vector<Zimmer*> seen;
  Zimmer* got = nullptr;
  // The walk goes on by relative steps. After z[1] is deleted, z[2] moves up to index 1, and the
  // next step must give z[2]; a plain index + 1 would skip to z[3].
  for (int rc = set.baseGet(got, 0); rc == 0; rc = set.baseGet(got, 1, MapSet::SeekRelative)) {
    seen.push_back(got);
    set.baseUnget(got);
    if (got == z[1]) {
      EXPECT_EQ(set.Delete(), 0);
      EXPECT_NE(set.Delete(), 0) << "nothing fetched since the delete";
    }
  }
  EXPECT_EQ(seen, (std::vector<Zimmer*>{z[0], z[1], z[2], z[3]}));
  EXPECT_EQ(set.GetNum(), 3);

  {
    MapSetOf<Zimmer> kopie;
    kopie.Append(z[0]);
    // This get is left open on purpose: destroying the set must not lower the count.
    kopie.baseGet(got, 0);
  }
  EXPECT_EQ(MapSet::AllOutstandingGets(), 1) << "a set that died with a get outstanding is still counted";
  {
    Zimmer pinned(&base);
  }
  EXPECT_EQ(FormularDimensionMapBase::OutstandingPins(), 1) << "a record that died pinned is still counted";
  // Clears the imbalance made on purpose above.
  MapSet::ResetCounters();
  FormularDimensionMapBase::ResetCounters();
}
