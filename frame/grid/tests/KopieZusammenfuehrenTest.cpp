#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frame/grid/KopieZusammenfuehren.h"
#include "kvfieldmap/MapSet.h"
#include "ptdb/PtBase.h"
#include "records/ORMIKAussenAnlagen.h"

namespace {
using Zeile = ORMIKAussenAnlagen;
}

// One table for every in-place grid: what the copy set holds on OK is what the record's set holds afterwards.
TEST(KopieZusammenfuehren, DeleteKeepAndAppendByRecordIdentity) {
  struct Case {
    const char* name;
    std::string satz;   // letters of the records the record's set holds
    std::string kopie;  // letters of the copy set on OK; lower case: records created in the dialog
  } cases[] = {
      {"unchanged", "ABC", "ABC"},      {"one deleted in the middle", "ABC", "AC"}, {"the first deleted", "ABC", "BC"},
      {"all deleted", "AB", ""},        {"appended", "AB", "ABx"},                   {"into an empty set", "", "xy"},
      {"deleted and appended", "ABC", "ACx"}, {"the last replaced", "AB", "Ax"},
      {"one made before one already appended", "ABz", "ABxz"},
  };
  for (const Case& c : cases) {
    PtBase base;
    std::map<char, Zeile*> recs;
    MapSet satz, kopie;
    for (char ch : c.satz + c.kopie) {
      if (recs.count(ch)) continue;
      recs[ch] = new Zeile(&base);
      recs[ch]->Store(1, 0);
      recs[ch]->Forget();
    }
    for (char ch : c.satz) satz.Append(recs[ch]);
    for (char ch : c.kopie) kopie.Append(recs[ch]);
    KopieZusammenfuehren(satz, kopie);
    std::string nachher;
    for (auto* e : satz.Elements())
      for (auto& [ch, r] : recs)
        if (r == e) nachher += ch;
    EXPECT_EQ(nachher, c.kopie) << c.name;
    for (char ch : c.satz)
      EXPECT_EQ(recs[ch]->IsDeleted(), c.kopie.find(ch) == std::string::npos) << c.name << " " << ch;
    EXPECT_EQ(MapSet::AllOutstandingGets(), 0) << c.name;
  }
}

// A removed row's record that the database keeps stays in the set, after the rows, until a merge deletes it.
TEST(KopieZusammenfuehren, ARecordTheDatabaseKeepsStaysListedUntilItsDeleteSucceeds) {
  PtBase base;
  std::vector<Zeile*> recs;
  MapSet satz;
  for (int i = 0; i < 3; ++i) {
    recs.push_back(new Zeile(&base));
    recs.back()->Store(1, 0);
    satz.Append(recs.back());
    recs.back()->Forget();
  }
  const std::vector<FormularDimensionMapBase*> zeilen{recs[0], recs[2]};
  base.SetStoreFails(true);
  ZeilenZusammenfuehren(satz, zeilen);
  base.SetStoreFails(false);
  EXPECT_EQ(satz.Elements(), (std::vector<FormularDimensionMapBase*>{recs[0], recs[2], recs[1]}));
  EXPECT_TRUE(recs[1]->IsStored()) << "the database kept it";
  ZeilenZusammenfuehren(satz, zeilen);
  EXPECT_EQ(satz.Elements(), zeilen);
  EXPECT_TRUE(recs[1]->IsDeleted());
  EXPECT_FALSE(recs[1]->IsStored());
}
