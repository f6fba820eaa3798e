// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The rows of a grid of an Anlage Aufteilung.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKVermoegensgegenstand;

class ORMIKVermoegensgegenstandSet : public MapSetOf<ORMIKVermoegensgegenstand, MapSet> {
 public:
  using MapSetOf<ORMIKVermoegensgegenstand, MapSet>::MapSetOf;
};
