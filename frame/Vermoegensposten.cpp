/*
 * Recalculates the asset item before storing it, so that Store writes the fresh values.
 */
#include "frame/Vermoegensposten.h"

#include "frame/GeholtesElement.h"
#include "records/ERBVermoegensgegenstand.h"

bool BerechneVermoegensposten(MapSet& set) {
  GeholtesElement<ERBVermoegensgegenstand> posten(set, 0);
  if (!posten) return true;
  posten->Calc();
  return posten->Store(1, 0) == 0;
}
