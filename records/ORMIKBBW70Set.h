// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The case's annexes Vermögen und Schulden.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKBBW70;

class ORMIKBBW70Set : public MapSetOf<ORMIKBBW70, MapSet> {
 public:
  using MapSetOf<ORMIKBBW70, MapSet>::MapSetOf;
};
