// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The acquirers of a return.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKErwerber;

class ORMIKErwerberSet : public MapSetOf<ORMIKErwerber, MapSet> {
 public:
  using MapSetOf<ORMIKErwerber, MapSet>::MapSetOf;
};
