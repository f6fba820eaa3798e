// The land parcels of a property.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKGrundstueck;

class ORMIKGrundstueckSet : public MapSetOf<ORMIKGrundstueck, MapSet> {};
