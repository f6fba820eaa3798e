// A property with a main building, rent rows, a special case and land parcels, on a fresh case database.
#pragma once
#include <gtest/gtest.h>

#include "ptdb/PtBase.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGebaeudeSonderfall.h"
#include "records/ORMIKGrundstueck.h"
#include "records/ORMIKRaum.h"

class ImmobilienFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    MapSet::ResetCounters();
    bbw2 = new ORMIKBBW2(&base);
    item = new ERBVermoegensgegenstand(&base);
    bbw2->m_setVermoegensgegenstand.Append(item);
    haus = new ORMIKGebaeude(&base);
    bbw2->m_setGebaeude.Append(haus);
  }
  void TearDown() override {
    EXPECT_EQ(MapSet::AllOutstandingGets(), 0);
    EXPECT_EQ(MapSet::UngetsWithoutGet(), 0);
  }

  // A rent row of area `flaeche` m² at `satz` EUR per m² and an agreed rent.
  ORMIKRaum* Miete(int32_t flaeche, double satz, double vereinbart, ORMIKGebaeude* g = nullptr) {
    auto* raum = new ORMIKRaum(&base);
    raum->m_AngabeZahl = flaeche;
    raum->m_objMietermittlung[0].m_AngabeBetrag = satz;
    raum->m_objMietermittlung[0].m_VereinbarteMiete = vereinbart;
    (g ? g : haus)->m_setRaum.Append(raum);
    return raum;
  }

  ORMIKGrundstueck* Parzelle(int32_t flaeche, double bodenrichtwert) {
    auto* p = new ORMIKGrundstueck(&base);
    p->m_Grundstuecksflaeche = flaeche;
    p->m_Bodenrichtwert = bodenrichtwert;
    bbw2->m_setGrundstueck.Append(p);
    return p;
  }

  PtBase base;
  ORMIKBBW2* bbw2 = nullptr;
  ERBVermoegensgegenstand* item = nullptr;
  ORMIKGebaeude* haus = nullptr;
};
