// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// References to Anlagen Anteilsbewertung held in the case's set.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKSt18;

class ORMIKSt18QSet : public MapSetOf<ORMIKSt18, QRefMapSet> {
 public:
  using MapSetOf<ORMIKSt18, QRefMapSet>::MapSetOf;
};
