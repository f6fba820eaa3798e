// The special-case rows of a building.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKGebaeudeSonderfall;

class ORMIKGebaeudeSonderfallSet : public MapSetOf<ORMIKGebaeudeSonderfall, MapSet> {};
