// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The land parcels of a property.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKGrundstueck;

class ORMIKGrundstueckSet : public MapSetOf<ORMIKGrundstueck, MapSet> {
 public:
  using MapSetOf<ORMIKGrundstueck, MapSet>::MapSetOf;
};
