// References to asset items.
#pragma once
#include "kvfieldmap/MapSet.h"

class ERBVermoegensgegenstand;

class ERBVermoegensgegenstandQSet : public MapSetOf<ERBVermoegensgegenstand, QRefMapSet> {};
