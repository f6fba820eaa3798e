// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The case's agricultural returns from 2009.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKBBW202009;

class ORMIKBBW202009Set : public MapSetOf<ORMIKBBW202009, MapSet> {
 public:
  using MapSetOf<ORMIKBBW202009, MapSet>::MapSetOf;
};
