#include "kvfieldmap/FormularDimensionMapBase.h"

#include <set>
#include <vector>

#include "kvfieldmap/MapSet.h"
#include "ptdb/PtBase.h"

namespace {
long g_pins = 0;
long g_overReleases = 0;
}

IMPLEMENT_DYNAMIC(FormularDimensionMapBase, MapBase)

// A new record on a database starts with its creator's pin, which the creator releases once the record is stored
// or appended to its set.
FormularDimensionMapBase::FormularDimensionMapBase(PtBase* base) : PtObject(base) {
  if (!base) return;
  m_pins = 1;
  ++g_pins;
}

FormularDimensionMapBase::FormularDimensionMapBase(EingebettetIn owner) : PtObject(nullptr), m_pOwner(owner.owner) {}

// A record that dies pinned stays counted: the pin was never released.
FormularDimensionMapBase::~FormularDimensionMapBase() { MapSet::Vergessen(this); }

int FormularDimensionMapBase::Store(int commit, int flags) {
  if (m_pOwner) return m_pOwner->Store(commit, flags);
  PtBase* base = GetBase();
  if (!base || m_deleted) return -1;
  return base->Put(*this, SaveRow());
}

PtRow FormularDimensionMapBase::SaveRow() const {
  PtRow row;
  row.className = GetPersistentClassName();
  row.columns.reserve(GetFieldTable().All().size());
  SaveFields(row);
  return row;
}

bool FormularDimensionMapBase::LoadRow(PtRow& row, std::string& why) { return LoadStored(row, why); }

bool FormularDimensionMapBase::IsStored() const {
  if (m_pOwner) return m_pOwner->IsStored();
  return GetBase() && GetBase()->IsStored(GetObjectId());
}

// An embedded record goes back to its stored state with its owner, never on its own.
void FormularDimensionMapBase::Revert() {
  if (m_pOwner) return;
  const PtRow* stored = GetBase() ? GetBase()->Get(GetObjectId()) : nullptr;
  if (stored) LoadFields(*stored);
  else ClearFields();
}

namespace {

// The records a record holds, its embedded parts included: through its own sets (`owned`) or through references
// and reference sets.
void Held(MapBase& rec, std::vector<FormularDimensionMapBase*>& owned,
          std::vector<FormularDimensionMapBase*>& referred) {
  for (const FieldDesc* f : rec.GetFieldTable().All())
    for (int i = 0; i < f->count; ++i) {
      char* p = static_cast<char*>(f->address(rec)) + static_cast<size_t>(i) * f->elemSize;
      if (f->type == FieldType::Embedded) {
        Held(*reinterpret_cast<MapBase*>(p), owned, referred);
      } else if (f->type == FieldType::Ref) {
        if (auto* r = *reinterpret_cast<FormularDimensionMapBase**>(p)) referred.push_back(r);
      } else if (f->type == FieldType::Set) {
        auto* set = reinterpret_cast<MapSet*>(p);
        auto& into = dynamic_cast<QRefMapSet*>(set) ? referred : owned;
        into.insert(into.end(), set->Elements().begin(), set->Elements().end());
      }
    }
}

}  // namespace

int FormularDimensionMapBase::Delete() {
  if (m_pOwner) return 0;
  PtBase* base = GetBase();
  std::vector<FormularDimensionMapBase*> doomed;
  std::set<FormularDimensionMapBase*> seen;
  std::vector<FormularDimensionMapBase*> candidates;
  std::vector<FormularDimensionMapBase*> todo{this};
  // What the record owns goes with it; a record it only refers to goes when nothing else stored holds it.
  for (bool grew = true; grew;) {
    while (!todo.empty()) {
      FormularDimensionMapBase* rec = todo.back();
      todo.pop_back();
      if (!seen.insert(rec).second) continue;
      doomed.push_back(rec);
      Held(*rec, todo, candidates);
    }
    grew = false;
    for (auto*& c : candidates) {
      if (!c || seen.count(c) || c->GetBase() != base) continue;
      bool alone = true;
      if (base)
        for (uint32_t holder : base->Holders(c->GetObjectId()))
          alone = alone && seen.count(dynamic_cast<FormularDimensionMapBase*>(base->Find(holder))) != 0;
      if (!alone) continue;
      todo.push_back(c);
      c = nullptr;
      grew = true;
    }
  }
  if (base) {
    PtBase::Transaction tx(base);
    for (auto* rec : doomed) base->Erase(rec->GetObjectId());
    if (tx.Commit() != 0) return -1;
  }
  for (auto* rec : doomed) rec->m_deleted = true;
  return 0;
}

void FormularDimensionMapBase::Remember() {
  ++m_pins;
  ++g_pins;
}

void FormularDimensionMapBase::Forget() {
  if (m_pins == 0) {
    ++g_overReleases;
    return;
  }
  --m_pins;
  --g_pins;
}

long FormularDimensionMapBase::OutstandingPins() { return g_pins; }
long FormularDimensionMapBase::OverReleases() { return g_overReleases; }
void FormularDimensionMapBase::ResetCounters() {
  g_pins = 0;
  g_overReleases = 0;
}
