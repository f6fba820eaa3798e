/*
 * Returns a fetched row to its set, skipping a null pointer.
 */
#include "frame/grundbesitz/UngetRaum.h"

#include "records/ORMIKRaum.h"
#include "records/ORMIKRaumSet.h"

void UngetRaum(ORMIKRaumSet& set, ORMIKRaum* raum) {
  if (raum) set.baseUnget(raum);
}
