#include "ptdb/PtBase.h"

#include "ptdb/PtObject.h"

PtObject::PtObject(PtBase* base) : m_base(base) {
  if (m_base) m_id = m_base->Register(this);
}

PtObject::~PtObject() {
  if (m_base) m_base->Unregister(this);
}

PtBase::~PtBase() {
  m_closing = true;
  auto live = m_live;
  m_live.clear();
  for (auto& [id, obj] : live) {
    obj->m_base = nullptr;
    delete obj;
  }
}

uint32_t PtBase::Register(PtObject* obj) {
  uint32_t id = m_nextId++;
  m_live[id] = obj;
  return id;
}

void PtBase::Unregister(PtObject* obj) {
  if (!m_closing) m_live.erase(obj->m_id);
}

void PtBase::Put(const PtObject& obj, std::string state) {
  m_stored[obj.GetObjectId()] = Stored{obj.GetPersistentClassName(), std::move(state)};
  ++m_storeCount;
}

const PtBase::Stored* PtBase::Get(uint32_t id) const {
  auto it = m_stored.find(id);
  return it == m_stored.end() ? nullptr : &it->second;
}

void PtBase::Erase(uint32_t id) { m_stored.erase(id); }

PtObject* PtBase::Find(uint32_t id) const {
  auto it = m_live.find(id);
  return it == m_live.end() ? nullptr : it->second;
}

std::vector<PtObject*> PtBase::LiveObjects() const {
  std::vector<PtObject*> out;
  for (auto& [id, obj] : m_live) out.push_back(obj);
  return out;
}
