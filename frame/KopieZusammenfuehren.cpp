#include "frame/KopieZusammenfuehren.h"

#include "kvfieldmap/MapSet.h"

void KopieZusammenfuehren(MapSet& satz, MapSet& kopie) {
  long i = 0, j = 0;
  for (;;) {
    FormularDimensionMapBase* a = nullptr;
    FormularDimensionMapBase* b = nullptr;
    bool hatA = satz.baseGet(a, i, MapSet::SeekFromStart) == 0 && a;
    bool hatB = kopie.baseGet(b, j, MapSet::SeekFromStart) == 0 && b;
    if (hatA) satz.baseUnget(a);
    if (hatB) kopie.baseUnget(b);
    if (!hatA && !hatB) return;
    if (hatA && hatB && a == b) {
      ++i;
      ++j;
      continue;
    }
    if (!hatA) {
      // The appended record stands at the record set's position i now: both walks step past it.
      satz.Append(b);
      ++i;
      ++j;
      continue;
    }
    // The record set's element has no counterpart at this place: it was deleted in the dialog.
    a->Delete();
    satz.RemoveAt(i);
  }
}
