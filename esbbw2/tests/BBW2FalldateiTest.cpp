/*
 * Runs storing and deleting against a real case file and judges the result by what the file holds.
 * The fixture writes its case to a temporary file; the tests then work through the form or the
 * module and open the same file as a second case, which knows nothing of the first one's memory. A
 * lock on the file plays the other program that makes a store fail.
 */
#include <set>

#include "esbbw2/tests/BBW2FormViewFixture.h"
#include "testkit/TestFalldatei.h"

namespace {

class BBW2FalldateiTest : public BBW2FormViewFixture {
 protected:
  void SetUp() override {
    BBW2FormViewFixture::SetUp();
    std::string error;
    // The base fixture has filled the case by now, so the new file starts with the property in it.
    ASSERT_TRUE(GetFall().Anlegen(m_datei.Path(), error)) << error;
  }

  // The case as the program finds it again from its file.
  std::unique_ptr<Fall> Wieder() {
    auto fall = std::make_unique<Fall>();
    std::string error;
    // EXPECT and not ASSERT, since ASSERT works only in functions that return void.
    EXPECT_TRUE(fall->Oeffnen(m_datei.Path(), error)) << error;
    return fall;
  }

  TestFalldatei m_datei;
};

// Every record of the base that the case's own record reaches through references and sets, parts included.
void Erreiche(MapBase& rec, std::set<const PtObject*>& seen) {
  for (const FieldDesc* f : rec.GetFieldTable().All())
    for (int i = 0; i < f->count; ++i) {
      // An array field is walked element by element: element i lies i times elemSize behind the
      // first.
      char* p = static_cast<char*>(f->address(rec)) + static_cast<size_t>(i) * f->elemSize;
      std::vector<FormularDimensionMapBase*> next;
      // An embedded part is no record of its own, so it is not counted but only searched for
      // further references.
      if (f->type == FieldType::Embedded) Erreiche(*reinterpret_cast<MapBase*>(p), seen);
      if (f->type == FieldType::Ref && *reinterpret_cast<FormularDimensionMapBase**>(p))
        next.push_back(*reinterpret_cast<FormularDimensionMapBase**>(p));
      if (f->type == FieldType::Set) next = reinterpret_cast<MapSet*>(p)->Elements();
      for (auto* e : next)
        if (seen.insert(e).second) Erreiche(*e, seen);
    }
}

}  // namespace

TEST_F(BBW2FalldateiTest, AStoreTheLockedFileRefusesKeepsTheFormOpenModifiedAndTheUserTold) {
  ORMIKBBW2FormView& view = Open(PtDate(2010, 3, 15));
  TypeInto(view, 10100, "Neustadt");
  ASSERT_TRUE(m_datei.Sperren()) << "another program holds the case file";
  const char* meldung = "Das Grundstück konnte nicht gespeichert werden.";
  User().ExpectMessageBox(meldung, IDOK);
  Store(view);
  EXPECT_TRUE(Doc().IsModified());
  // Closing tries the store again and fails again, so the message comes a second time.
  User().ExpectMessageBox(meldung, IDOK);
  EXPECT_FALSE(GetDesk().Close(&Doc())) << "closing keeps the form open";
  EXPECT_EQ(view.GetXItemText(10100), "Neustadt");
  EXPECT_EQ(Wieder()->m_setBBW2.At(0)->m_Ort, "Musterstadt") << "the file holds the last stored state";

  m_datei.Freigeben();
  EXPECT_TRUE(GetDesk().Close(&Doc()));
  EXPECT_EQ(Wieder()->m_setBBW2.At(0)->m_Ort, "Neustadt");
}

TEST_F(BBW2FalldateiTest, ADeletedPropertyLeavesNothingOfItInTheFile) {
  long objekte = m_datei.Zaehlen("SELECT count(*) FROM objects");
  ORMIKBBW2& haus = Haus();
  // Counted before the deletion, while the sets can still be read: the property itself, its asset
  // items, plots and buildings, and the rent rows of its building.
  size_t eigene = 1 + haus.m_setVermoegensgegenstand.GetNum() + haus.m_setGrundstueck.GetNum() +
                  haus.m_setGebaeude.GetNum() + Gebaeude().m_setRaum.GetNum();
  ASSERT_EQ(GetModul().DeleteBBW2(0, nullptr), 0);
  // The exact difference catches both a record left behind and one too many deleted.
  EXPECT_EQ(m_datei.Zaehlen("SELECT count(*) FROM objects"), objekte - static_cast<long>(eigene));
  for (const char* table : {"ORMIKBBW2", "ORMIKGebaeude", "ORMIKRaum", "ORMIKGrundstueck"})
    EXPECT_EQ(m_datei.Zaehlen(std::string("SELECT count(*) FROM ") + table), 0) << table;

  auto wieder = Wieder();
  EXPECT_EQ(wieder->m_setBBW2.GetNum(), 0);
  std::set<const PtObject*> erreicht;
  for (PtObject* obj : wieder->GetBase()->LiveObjects())
    if (std::string(obj->GetPersistentClassName()) == "FallDatensatz") {
      // The root is entered by hand, because Erreiche adds what a record leads to and not the
      // record it starts from.
      erreicht.insert(obj);
      Erreiche(*dynamic_cast<MapBase*>(obj), erreicht);
    }
  EXPECT_EQ(erreicht.size(), wieder->GetBase()->LiveCount()) << "every record in the file belongs to the case";
}
