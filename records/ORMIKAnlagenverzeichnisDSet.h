// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// A dialog's working copy of an asset register.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKAnlagenverzeichnis;

class ORMIKAnlagenverzeichnisDSet : public MapSetOf<ORMIKAnlagenverzeichnis, DependMapSet> {
 public:
  using MapSetOf<ORMIKAnlagenverzeichnis, DependMapSet>::MapSetOf;
};
