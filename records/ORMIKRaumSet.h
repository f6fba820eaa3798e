// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The rent rows of a building.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKRaum;

class ORMIKRaumSet : public MapSetOf<ORMIKRaum, MapSet> {
 public:
  using MapSetOf<ORMIKRaum, MapSet>::MapSetOf;
};
