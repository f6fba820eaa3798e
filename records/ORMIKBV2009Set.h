// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The case's business-asset returns from 2009.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKBV2009;

class ORMIKBV2009Set : public MapSetOf<ORMIKBV2009, MapSet> {
 public:
  using MapSetOf<ORMIKBV2009, MapSet>::MapSetOf;
};
