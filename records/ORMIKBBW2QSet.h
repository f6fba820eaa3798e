// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// References to properties held in the case's set.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKBBW2;

class ORMIKBBW2QSet : public MapSetOf<ORMIKBBW2, QRefMapSet> {
 public:
  using MapSetOf<ORMIKBBW2, QRefMapSet>::MapSetOf;
};
