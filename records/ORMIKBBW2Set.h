// The case's properties (Anlage Grundstückswert).
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKBBW2;

class ORMIKBBW2Set : public MapSetOf<ORMIKBBW2, MapSet> {};
