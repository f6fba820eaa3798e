#include "frame/Vermoegensposten.h"

#include "frame/GeholtesElement.h"
#include "records/ERBVermoegensgegenstand.h"

void BerechneVermoegensposten(MapSet& set) {
  GeholtesElement<ERBVermoegensgegenstand> posten(set, 0);
  if (!posten) return;
  posten->Calc();
  posten->Store(1, 0);
}
