// A set of records: the case's records of a family, a record's list, or a dialog's working copy.
#pragma once
#include <vector>
#include "kvfieldmap/FormularDimensionMapBase.h"

class MapSet : public CObject {
 public:
  // Seek modes of baseGet.
  static constexpr int SeekFromStart = 0;  // position counted from the first element
  static constexpr int SeekRelative = 1;   // position relative to the element fetched last
  static constexpr int SeekFromEnd = 2;    // position counted back from the last element
  static constexpr int ErrorPastEnd = -2005;

  MapSet() = default;
  MapSet(const MapSet&) = delete;
  MapSet& operator=(const MapSet&) = delete;
  ~MapSet() override;

  long GetNum() const { return static_cast<long>(m_elems.size()); }
  // 0 and the element at the position, or -2005 and null when nothing stands there.
  int baseGet(FormularDimensionMapBase*& out, long pos = 0, int mode = SeekFromStart);
  void baseUnget(FormularDimensionMapBase* elem);
  void Append(FormularDimensionMapBase* elem);
  // Removes the element fetched last from the set (not from the database); 0 on success.
  int Delete();
  // Removes the element at the position from the set; 0 on success.
  int RemoveAt(long pos);
  void RemoveAll() { m_elems.clear(); m_lastFetched = m_cursor = -1; }
  long IndexOf(const FormularDimensionMapBase* elem) const;
  const std::vector<FormularDimensionMapBase*>& Elements() const { return m_elems; }
  void AssignElements(std::vector<FormularDimensionMapBase*> elems) {
    m_elems = std::move(elems);
    m_lastFetched = m_cursor = -1;
  }

  long OutstandingGets() const { return m_outstanding; }
  static long AllOutstandingGets();
  static long UngetsWithoutGet();
  static void ResetCounters();

 private:
  std::vector<FormularDimensionMapBase*> m_elems;
  long m_lastFetched = -1;  // the element a Delete removes
  long m_cursor = -1;       // where a relative seek counts from
  long m_outstanding = 0;
};

class QRefMapSet : public MapSet {};
class DependMapSet : public MapSet {};

// Typed access for the set classes of the data library (ORMIKBBW2Set : MapSetOf<ORMIKBBW2>).
template <class T, class SetBase = MapSet>
class MapSetOf : public SetBase {
 public:
  using Element = T;
  using SetBase::baseGet;
  int baseGet(T*& out, long pos = 0, int mode = MapSet::SeekFromStart) {
    FormularDimensionMapBase* e = nullptr;
    int rc = SetBase::baseGet(e, pos, mode);
    out = static_cast<T*>(e);
    return rc;
  }
  // The element at the position without a get to give back (for code that only looks).
  T* At(long pos) const {
    return (pos >= 0 && pos < this->GetNum()) ? static_cast<T*>(this->Elements()[static_cast<size_t>(pos)]) : nullptr;
  }
};
