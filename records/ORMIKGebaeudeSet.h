// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The buildings of a property; element 0 is the main building.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKGebaeude;

class ORMIKGebaeudeSet : public MapSetOf<ORMIKGebaeude, MapSet> {
 public:
  using MapSetOf<ORMIKGebaeude, MapSet>::MapSetOf;
};
