// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The sales of shares of a return.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKVerkauf;

class ORMIKVerkaufSet : public MapSetOf<ORMIKVerkauf, MapSet> {
 public:
  using MapSetOf<ORMIKVerkauf, MapSet>::MapSetOf;
};
