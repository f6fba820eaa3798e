// The case's agricultural returns from 2009.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKBBW202009;

class ORMIKBBW202009Set : public MapSetOf<ORMIKBBW202009, MapSet> {};
