#include "kvfieldmap/FormularDimensionMapBase.h"

#include "ptdb/PtBase.h"

namespace {
long g_pins = 0;
long g_overReleases = 0;
}

IMPLEMENT_DYNAMIC(FormularDimensionMapBase, MapBase)

FormularDimensionMapBase::FormularDimensionMapBase(PtBase* base) : PtObject(base) {}

FormularDimensionMapBase::FormularDimensionMapBase(EingebettetIn owner) : PtObject(nullptr), m_pOwner(owner.owner) {}

// A record that dies pinned stays counted: the pin was never released.
FormularDimensionMapBase::~FormularDimensionMapBase() = default;

int FormularDimensionMapBase::Store(int commit, int flags) {
  if (m_pOwner) return m_pOwner->Store(commit, flags);
  PtBase* base = GetBase();
  if (!base || m_deleted || base->StoreFails()) return -1;
  base->Put(*this, EncodeFields());
  return 0;
}

bool FormularDimensionMapBase::IsStored() const {
  if (m_pOwner) return m_pOwner->IsStored();
  return GetBase() && GetBase()->IsStored(GetObjectId());
}

// An embedded record goes back to its stored state with its owner, never on its own.
void FormularDimensionMapBase::Revert() {
  if (m_pOwner) return;
  const PtBase::Stored* stored = GetBase() ? GetBase()->Get(GetObjectId()) : nullptr;
  if (stored) DecodeFields(stored->state);
  else ClearFields();
}

void FormularDimensionMapBase::Delete() {
  if (m_pOwner) return;
  if (GetBase()) GetBase()->Erase(GetObjectId());
  m_deleted = true;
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
