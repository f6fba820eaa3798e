// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// A dialog's rows of an agricultural return before 2009 that have leased areas.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKNutzungenPacht;

class ORMIKNutzungenPachtDSet : public MapSetOf<ORMIKNutzungenPacht, DependMapSet> {
 public:
  using MapSetOf<ORMIKNutzungenPacht, DependMapSet>::MapSetOf;
};
