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
