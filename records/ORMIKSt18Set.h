// The case's Anlagen Anteilsbewertung.
#pragma once
#include "kvfieldmap/MapSet.h"

class ORMIKSt18;

class ORMIKSt18Set : public MapSetOf<ORMIKSt18, MapSet> {};
