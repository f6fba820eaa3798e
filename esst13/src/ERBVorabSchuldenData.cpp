/*
 * Builds the list data over the caller's set with the columns VorabSchuldenSpalten.
 */
#include "esst13/src/ERBVorabSchuldenData.h"

#include "esst13/src/ERBVorabSchuldenGrid.h"

ERBVorabSchuldenData::ERBVorabSchuldenData(ORMIKVermoegensgegenstandSet& set) : St13ListenData(set, VorabSchuldenSpalten) {}
