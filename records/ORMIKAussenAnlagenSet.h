// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The valuable outdoor facilities of a property.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKAussenAnlagen;

class ORMIKAussenAnlagenSet : public MapSetOf<ORMIKAussenAnlagen, MapSet> {
 public:
  using MapSetOf<ORMIKAussenAnlagen, MapSet>::MapSetOf;
};
