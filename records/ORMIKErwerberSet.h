// The acquirers of a return.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKErwerber;

class ORMIKErwerberSet : public MapSetOf<ORMIKErwerber, MapSet> {};
