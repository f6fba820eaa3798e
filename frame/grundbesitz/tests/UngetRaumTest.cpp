/*
 * Pairs each baseGet with UngetRaum on a one-row set: position 0 finds the row, position 1 lies
 * past it, and neither leaves a get outstanding.
 */
#include <gtest/gtest.h>

#include "frame/grundbesitz/UngetRaum.h"
#include "ptdb/PtBase.h"
#include "records/ORMIKRaum.h"
#include "records/ORMIKRaumSet.h"

TEST(UngetRaum, GivesBackTheFetchedRowAndNothingForAGetThatFoundNone) {
  PtBase base;
  ORMIKRaumSet set;
  set.Append(new ORMIKRaum(&base));
  for (long pos : {0L, 1L}) {
    ORMIKRaum* raum = nullptr;
    set.baseGet(raum, pos);
    UngetRaum(set, raum);
    EXPECT_EQ(set.OutstandingGets(), 0) << pos;
  }
  EXPECT_EQ(MapSet::UngetsWithoutGet(), 0);
}
