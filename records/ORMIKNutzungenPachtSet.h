// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The use rows of an agricultural return before 2009.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKNutzungenPacht;

class ORMIKNutzungenPachtSet : public MapSetOf<ORMIKNutzungenPacht, MapSet> {
 public:
  using MapSetOf<ORMIKNutzungenPacht, MapSet>::MapSetOf;
};
