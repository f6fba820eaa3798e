// A case database: the live objects built on it and the last stored state of each.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class PtObject;

class PtBase {
 public:
  PtBase() = default;
  ~PtBase();  // destroys every object still built on the database
  PtBase(const PtBase&) = delete;
  PtBase& operator=(const PtBase&) = delete;

  // Stored state of an object: its class name and its encoded fields.
  struct Stored {
    std::string className;
    std::string state;
  };

  void Put(const PtObject& obj, std::string state);
  const Stored* Get(uint32_t id) const;
  bool IsStored(uint32_t id) const { return m_stored.count(id) != 0; }
  void Erase(uint32_t id);
  size_t StoredCount() const { return m_stored.size(); }
  // How often any object was written; tests watch it to see that a store happened.
  uint64_t StoreCount() const { return m_storeCount; }

  PtObject* Find(uint32_t id) const;
  size_t LiveCount() const { return m_live.size(); }
  std::vector<PtObject*> LiveObjects() const;

  // A store that fails from now on (as a full disk or a lost lock would make it).
  void SetStoreFails(bool fails) { m_storeFails = fails; }
  bool StoreFails() const { return m_storeFails; }

 private:
  friend class PtObject;
  uint32_t Register(PtObject* obj);
  void Unregister(PtObject* obj);

  std::map<uint32_t, PtObject*> m_live;
  std::map<uint32_t, Stored> m_stored;
  uint32_t m_nextId = 1;
  uint64_t m_storeCount = 0;
  bool m_storeFails = false;
  bool m_closing = false;
};
