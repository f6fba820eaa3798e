// Walks a record set element by element, each fetched with baseGet and given back with baseUnget.
#pragma once
#include "kvfieldmap/MapSet.h"

template <class T, class Set, class F>
void FuerJedesElement(Set& set, F f) {
  for (long i = 0;; ++i) {
    FormularDimensionMapBase* e = nullptr;
    if (set.baseGet(e, i, MapSet::SeekFromStart) != 0) return;
    f(*static_cast<T*>(e));
    set.baseUnget(e);
  }
}
