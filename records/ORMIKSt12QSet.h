// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// References to Anlagen Betriebsvermögen held in the case's set.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKSt12;

class ORMIKSt12QSet : public MapSetOf<ORMIKSt12, QRefMapSet> {
 public:
  using MapSetOf<ORMIKSt12, QRefMapSet>::MapSetOf;
};
