// The case's annexes Vermögen und Schulden.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKBBW70;

class ORMIKBBW70Set : public MapSetOf<ORMIKBBW70, MapSet> {};
