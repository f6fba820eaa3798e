#include "kvfieldmap/MapSet.h"

#include <algorithm>
#include <unordered_map>

namespace {
long g_outstanding = 0;
long g_ungetsWithoutGet = 0;

// For each record, the sets that hold it, once per place it takes in them. Records are only compared, never reached
// through this table, so a set that outlives its elements never touches them.
// Never destroyed: a set that lives in a static object gives its elements back after every other static is gone.
std::unordered_map<const FormularDimensionMapBase*, std::vector<const MapSet*>>& HalterTafel() {
  static auto* tafel = new std::unordered_map<const FormularDimensionMapBase*, std::vector<const MapSet*>>;
  return *tafel;
}
}  // namespace

// A set that dies with gets outstanding stays counted: the get was never given back.
MapSet::~MapSet() {
  for (const FormularDimensionMapBase* elem : m_elems) Abgeben(elem);
}

void MapSet::Aufnehmen(const FormularDimensionMapBase* elem) { HalterTafel()[elem].push_back(this); }

void MapSet::Abgeben(const FormularDimensionMapBase* elem) {
  auto& tafel = HalterTafel();
  auto it = tafel.find(elem);
  if (it == tafel.end()) return;
  auto pos = std::find(it->second.begin(), it->second.end(), this);
  if (pos != it->second.end()) it->second.erase(pos);
  if (it->second.empty()) tafel.erase(it);
}

const std::vector<const MapSet*>& MapSet::Halter(const FormularDimensionMapBase* elem) {
  static const std::vector<const MapSet*> keine;
  auto& tafel = HalterTafel();
  auto it = tafel.find(elem);
  return it == tafel.end() ? keine : it->second;
}

void MapSet::Vergessen(const FormularDimensionMapBase* elem) { HalterTafel().erase(elem); }

void MapSet::RemoveAll() {
  for (const FormularDimensionMapBase* elem : m_elems) Abgeben(elem);
  m_elems.clear();
  m_ids.clear();
  m_lastFetched = m_cursor = -1;
}

void MapSet::AssignElements(std::vector<FormularDimensionMapBase*> elems) {
  // Only what differs behind the common beginning changes holders: a copy of a list that grew by one costs one.
  size_t gleich = 0;
  while (gleich < m_elems.size() && gleich < elems.size() && m_elems[gleich] == elems[gleich]) ++gleich;
  for (size_t i = gleich; i < m_elems.size(); ++i) Abgeben(m_elems[i]);
  for (size_t i = gleich; i < elems.size(); ++i) Aufnehmen(elems[i]);
  m_ids.resize(gleich);
  for (size_t i = gleich; i < elems.size(); ++i) m_ids.push_back(elems[i] ? elems[i]->GetObjectId() : 0);
  m_elems = std::move(elems);
  m_lastFetched = m_cursor = -1;
}

int MapSet::baseGet(FormularDimensionMapBase*& out, long pos, int mode) {
  out = nullptr;
  long index = pos;
  if (mode == SeekRelative) index = m_cursor + pos;
  else if (mode == SeekFromEnd) index = GetNum() - 1 - pos;
  else if (mode != SeekFromStart) return ErrorPastEnd;
  if (index < 0 || index >= GetNum()) return ErrorPastEnd;
  out = m_elems[static_cast<size_t>(index)];
  m_lastFetched = m_cursor = index;
  ++m_outstanding;
  ++g_outstanding;
  return 0;
}

void MapSet::baseUnget(FormularDimensionMapBase* elem) {
  if (!elem) return;
  if (m_outstanding == 0) {
    ++g_ungetsWithoutGet;
    return;
  }
  --m_outstanding;
  --g_outstanding;
}

void MapSet::Append(FormularDimensionMapBase* elem) {
  if (!elem) return;
  m_elems.push_back(elem);
  m_ids.push_back(elem->GetObjectId());
  Aufnehmen(elem);
}

int MapSet::Delete() {
  if (m_lastFetched < 0 || m_lastFetched >= GetNum()) return ErrorPastEnd;
  Abgeben(m_elems[static_cast<size_t>(m_lastFetched)]);
  m_elems.erase(m_elems.begin() + m_lastFetched);
  m_ids.erase(m_ids.begin() + m_lastFetched);
  // The next relative get returns the element that followed the deleted one; nothing is fetched now.
  m_cursor = m_lastFetched - 1;
  m_lastFetched = -1;
  return 0;
}

int MapSet::RemoveAt(long pos) {
  if (pos < 0 || pos >= GetNum()) return ErrorPastEnd;
  Abgeben(m_elems[static_cast<size_t>(pos)]);
  m_elems.erase(m_elems.begin() + pos);
  m_ids.erase(m_ids.begin() + pos);
  if (m_lastFetched == pos) m_lastFetched = -1;
  else if (m_lastFetched > pos) --m_lastFetched;
  if (m_cursor >= pos) --m_cursor;
  return 0;
}

long MapSet::IndexOf(const FormularDimensionMapBase* elem) const {
  auto it = std::find(m_elems.begin(), m_elems.end(), elem);
  return it == m_elems.end() ? -1 : static_cast<long>(it - m_elems.begin());
}

long MapSet::AllOutstandingGets() { return g_outstanding; }
long MapSet::UngetsWithoutGet() { return g_ungetsWithoutGet; }
void MapSet::ResetCounters() {
  g_outstanding = 0;
  g_ungetsWithoutGet = 0;
}
