// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The case's Anlagen Anteilsbewertung.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKSt18;

class ORMIKSt18Set : public MapSetOf<ORMIKSt18, MapSet> {
 public:
  using MapSetOf<ORMIKSt18, MapSet>::MapSetOf;
};
