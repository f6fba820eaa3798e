// A reference to at most one record that the database loads when it is asked for it: held as a one-element
// reference set, fetched with baseGet (element 0) and given back with baseUnget.
#pragma once
#include "kvfieldmap/MapSet.h"

template <class T>
class PtOnDemand : public MapSetOf<T, QRefMapSet> {
 public:
  // It references a record.
  bool Holds() const { return this->GetNum() > 0; }
  // References the record in place of any other; null clears.
  void Set(T* record) {
    this->RemoveAll();
    if (record) this->Append(record);
  }
  void Clear() { this->RemoveAll(); }
};
