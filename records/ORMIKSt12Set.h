// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// The case's Anlagen Betriebsvermögen.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKSt12;

class ORMIKSt12Set : public MapSetOf<ORMIKSt12, MapSet> {
 public:
  using MapSetOf<ORMIKSt12, MapSet>::MapSetOf;
};
