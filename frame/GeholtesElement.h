// An element fetched from a record set with baseGet, given back with baseUnget when it goes out of scope.
#pragma once
#include "kvfieldmap/MapSet.h"

template <class T>
class GeholtesElement {
 public:
  // A position outside the set (also a negative one), or an element that is no T, fetches nothing.
  GeholtesElement(MapSet& set, long pos) : m_set(set) {
    FormularDimensionMapBase* e = nullptr;
    if (pos < 0 || pos >= set.GetNum() || set.baseGet(e, pos, MapSet::SeekFromStart) != 0) return;
    // The set may hold records of another class: such an element is none of this one.
    m_p = dynamic_cast<T*>(e);
    if (!m_p) set.baseUnget(e);
  }
  ~GeholtesElement() {
    if (m_p) m_set.baseUnget(m_p);
  }
  GeholtesElement(const GeholtesElement&) = delete;
  GeholtesElement& operator=(const GeholtesElement&) = delete;

  T* get() const { return m_p; }
  T* operator->() const { return m_p; }
  T& operator*() const { return *m_p; }
  explicit operator bool() const { return m_p != nullptr; }

 private:
  MapSet& m_set;
  T* m_p = nullptr;
};
