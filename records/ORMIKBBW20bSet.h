// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The further Grundstücke (Einlageblätter) of an agricultural return before 2009.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKBBW20b;

class ORMIKBBW20bSet : public MapSetOf<ORMIKBBW20b, MapSet> {
 public:
  using MapSetOf<ORMIKBBW20b, MapSet>::MapSetOf;
};
