// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// A dialog's working copy of a property's outdoor facilities.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKAussenAnlagen;

class ORMIKAussenAnlagenDSet : public MapSetOf<ORMIKAussenAnlagen, DependMapSet> {
 public:
  using MapSetOf<ORMIKAussenAnlagen, DependMapSet>::MapSetOf;
};
