/*
 * Hands the set to St13ListenData, with SonderbilanzSpalten as the grid's columns.
 */
#include "esst13/src/ERBSonderbilanzData.h"

#include "esst13/src/ERBSonderbilanzGrid.h"

ERBSonderbilanzData::ERBSonderbilanzData(ORMIKVermoegensgegenstandSet& set) : St13ListenData(set, SonderbilanzSpalten) {}
