/*
 * Stores a record with a text and a linked asset item, empties both in memory and expects Revert
 * to bring them back.
 */
#include <gtest/gtest.h>

#include "ptdb/PtBase.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"

TEST(Records, AReturnRecordStoresItsAssetItemReferenceAndRevertsIt) {
  PtBase base;
  auto* bbw2 = new ORMIKBBW2(&base);
  auto* item = new ERBVermoegensgegenstand(&base);
  bbw2->m_Ort = "Musterstadt";
  bbw2->m_setVermoegensgegenstand.Append(item);
  ASSERT_EQ(bbw2->Store(1, 0), 0);
  // No Store follows these changes, so the values checked below can come only from Revert.
  bbw2->m_setVermoegensgegenstand.RemoveAll();
  bbw2->m_Ort = "";
  bbw2->Revert();
  EXPECT_EQ(bbw2->m_Ort, "Musterstadt");
  ERBVermoegensgegenstand* got = nullptr;
  ASSERT_EQ(bbw2->m_setVermoegensgegenstand.baseGet(got, 0, MapSet::SeekFromStart), 0);
  EXPECT_EQ(got, item);
  // Gives back the get above; MapSet counts those left outstanding.
  bbw2->m_setVermoegensgegenstand.baseUnget(got);
  EXPECT_STREQ(bbw2->GetPersistentClassName(), "ORMIKBBW2");
  EXPECT_TRUE(bbw2->IsKindOf(RUNTIME_CLASS(FormularDimensionMapBase)));
}
