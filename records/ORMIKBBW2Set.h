// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The case's properties (Anlage Grundstückswert).
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKBBW2;

class ORMIKBBW2Set : public MapSetOf<ORMIKBBW2, MapSet> {
 public:
  using MapSetOf<ORMIKBBW2, MapSet>::MapSetOf;
};
