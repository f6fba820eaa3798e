// The asset item through which a stored return enters the main return.
#pragma once

class MapSet;

// Recalculates the record's asset item (element 0 of its set) from the record and stores it; nothing without one.
// False when its store failed.
bool BerechneVermoegensposten(MapSet& set);
