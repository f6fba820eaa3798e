// The buildings of a property; element 0 is the main building.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKGebaeude;

class ORMIKGebaeudeSet : public MapSetOf<ORMIKGebaeude, MapSet> {};
