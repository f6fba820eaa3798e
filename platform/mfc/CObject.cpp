/*
 * Class records enter themselves in one list when constructed and leave it when destroyed.
 * FromName searches that list, while IsDerivedFrom climbs from record to record through the base
 * getters.
 */
#include "mfc/CObject.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
std::vector<CRuntimeClass*>& Classes() {
  // Made on first use, because records are static objects in several source files and may be
  // constructed in an unspecified order. It also outlives the records, whose destructors still
  // need it.
  static std::vector<CRuntimeClass*> classes;
  return classes;
}
}  // namespace

CRuntimeClass::CRuntimeClass(LPCSTR name, int size, CObject* (*create)(), CRuntimeClass* (*getBase)())
    : m_lpszClassName(name), m_nObjectSize(size), m_pfnCreateObject(create), m_pfnGetBaseClass(getBase) {
  Classes().push_back(this);
}

CRuntimeClass::~CRuntimeClass() {
  auto& c = Classes();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

// Compares record addresses, and a class counts as derived from itself.
bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  if (!base) return false;
  for (const CRuntimeClass* c = this; c; c = c->GetBaseClass())
    if (c == base) return true;
  return false;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR className) {
  if (!className) return nullptr;
  for (CRuntimeClass* c : Classes())
    if (std::strcmp(c->m_lpszClassName, className) == 0) return c;
  return nullptr;
}

CRuntimeClass CObject::classCObject("CObject", sizeof(CObject), nullptr, nullptr);
CRuntimeClass* CObject::GetThisClass() { return &classCObject; }
CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

bool CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }
