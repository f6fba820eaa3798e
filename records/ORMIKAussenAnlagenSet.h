// The valuable outdoor facilities of a property.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKAussenAnlagen;

class ORMIKAussenAnlagenSet : public MapSetOf<ORMIKAussenAnlagen, MapSet> {};
