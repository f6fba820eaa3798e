// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// An asset register of an agricultural return from 2009.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKAnlagenverzeichnis;

class ORMIKAnlagenverzeichnisSet : public MapSetOf<ORMIKAnlagenverzeichnis, MapSet> {
 public:
  using MapSetOf<ORMIKAnlagenverzeichnis, MapSet>::MapSetOf;
};
