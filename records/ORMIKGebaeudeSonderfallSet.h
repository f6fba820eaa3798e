// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The special-case rows of a building.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKGebaeudeSonderfall;

class ORMIKGebaeudeSonderfallSet : public MapSetOf<ORMIKGebaeudeSonderfall, MapSet> {
 public:
  using MapSetOf<ORMIKGebaeudeSonderfall, MapSet>::MapSetOf;
};
