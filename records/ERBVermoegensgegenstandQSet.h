// Generated from records/records.def by records/genrecords.py; change the table, not this file.
// References to asset items.
#pragma once
#include "kvfieldmap/MapSet.h"

class ERBVermoegensgegenstand;

class ERBVermoegensgegenstandQSet : public MapSetOf<ERBVermoegensgegenstand, QRefMapSet> {
 public:
  using MapSetOf<ERBVermoegensgegenstand, QRefMapSet>::MapSetOf;
};
