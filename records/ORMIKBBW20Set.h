// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The case's agricultural returns before 2009.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKBBW20;

class ORMIKBBW20Set : public MapSetOf<ORMIKBBW20, MapSet> {
 public:
  using MapSetOf<ORMIKBBW20, MapSet>::MapSetOf;
};
