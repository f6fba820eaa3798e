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
  // A set that is a field of the record.
  explicit MapSet(const MapBase* eigner) : m_pEigner(eigner) {}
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
  void RemoveAll();
  long IndexOf(const FormularDimensionMapBase* elem) const;
  const std::vector<FormularDimensionMapBase*>& Elements() const { return m_elems; }
  // The ids of the elements, in set order: kept beside them, so that storing a long set reads no element.
  const std::vector<uint32_t>& Ids() const { return m_ids; }
  void AssignElements(std::vector<FormularDimensionMapBase*> elems);
  // The record whose field the set is; null for a set of its own (a dialog's working copy).
  const MapBase* Eigner() const { return m_pEigner; }
  // The sets that hold the record now, in the order they took it: a record finds who lists it without a walk
  // over the case.
  static const std::vector<const MapSet*>& Halter(const FormularDimensionMapBase* elem);
  // The record goes: no set is named as its holder any more.
  static void Vergessen(const FormularDimensionMapBase* elem);

  long OutstandingGets() const { return m_outstanding; }
  static long AllOutstandingGets();
  static long UngetsWithoutGet();
  static void ResetCounters();

 private:
  void Aufnehmen(const FormularDimensionMapBase* elem);
  void Abgeben(const FormularDimensionMapBase* elem);

  const MapBase* m_pEigner = nullptr;
  std::vector<FormularDimensionMapBase*> m_elems;
  std::vector<uint32_t> m_ids;
  long m_lastFetched = -1;  // the element a Delete removes
  long m_cursor = -1;       // where a relative seek counts from
  long m_outstanding = 0;
};

class QRefMapSet : public MapSet {
 public:
  using MapSet::MapSet;
};
class DependMapSet : public MapSet {
 public:
  using MapSet::MapSet;
};

// Typed access for the set classes of the data library (ORMIKBBW2Set : MapSetOf<ORMIKBBW2>).
template <class T, class SetBase = MapSet>
class MapSetOf : public SetBase {
 public:
  using Element = T;
  using SetBase::SetBase;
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
