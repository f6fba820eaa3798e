// A case database: the live objects built on it and the last stored state of each, kept in a case file once one is
// attached (Create or Open), so that the case survives the program.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ptdb/PtRow.h"

class PtObject;
class PtFile;

class PtBase {
 public:
  PtBase();
  ~PtBase();  // destroys every object still built on the database
  PtBase(const PtBase&) = delete;
  PtBase& operator=(const PtBase&) = delete;

  // A new case file at the path, holding everything stored so far; false with the reason, nothing left behind.
  bool Create(const std::string& path, std::string& error);
  // Loads a case file into this empty database: every object is built by its class name with its id. A file that
  // is no case file, of a newer format, damaged (a value its field cannot hold, a member or reference of another
  // class than its field declares among them), out of reach or holds a class this build does not know is refused
  // with the reason and left untouched; the database stays empty.
  bool Open(const std::string& path, std::string& error);
  bool HasFile() const;
  const std::string& FilePath() const;
  // Why the last store failed, as the case file said it.
  const std::string& LastError() const { return m_lastError; }

  // Writes from Begin to the outermost Commit form one transaction: all of them are stored, or none.
  void Begin();
  // 0 when the transaction (or, nested, this part of it) went through so far; non-zero when nothing of it is stored.
  int Commit();
  // The transaction of one scope: commits when asked, rolls back when left without.
  class Transaction {
   public:
    explicit Transaction(PtBase* base) : m_base(base) { if (m_base) m_base->Begin(); }
    ~Transaction() { if (m_base) { m_base->Abort(); m_base->Commit(); } }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    int Commit() { PtBase* b = m_base; m_base = nullptr; return b ? b->Commit() : -1; }
   private:
    PtBase* m_base;
  };

  // Stores the object's state; 0 on success. Within a transaction it counts once the transaction commits.
  int Put(const PtObject& obj, PtRow row);
  const PtRow* Get(uint32_t id) const;
  bool IsStored(uint32_t id) const { return Get(id) != nullptr; }
  int Erase(uint32_t id);
  size_t StoredCount() const;
  // How often any object was written; tests watch it to see that a store happened.
  uint64_t StoreCount() const { return m_storeCount; }
  // The stored objects that hold the object through a reference or a set.
  std::vector<uint32_t> Holders(uint32_t id) const;

  PtObject* Find(uint32_t id) const;
  size_t LiveCount() const { return m_live.size(); }
  std::vector<PtObject*> LiveObjects() const;

  // How the person is told that a store was refused because another program changed the case since it was read.
  void SetOnConflict(std::function<void(const std::string&)> tell) { m_onConflict = std::move(tell); }

  // A store that fails from now on (as a full disk or a lost lock would make it).
  void SetStoreFails(bool fails) { m_storeFails = fails; }
  bool StoreFails() const { return m_storeFails; }

 private:
  friend class PtObject;
  uint32_t Register(PtObject* obj);
  void Unregister(PtObject* obj);
  // The open transaction fails: nothing of it will be stored.
  void Abort() { if (m_depth > 0) m_failed = true; }
  bool Fails(const std::string& why);
  bool FileFails();
  void Apply(uint32_t id, std::optional<PtRow>& row);
  void Hold(const PtRow* old, const PtRow* now, uint32_t holder);

  std::map<uint32_t, PtObject*> m_live;
  std::unordered_map<uint32_t, PtRow> m_stored;
  // Held id -> holder id -> how often it holds it.
  std::unordered_map<uint32_t, std::map<uint32_t, int>> m_holders;
  // What the open transaction wrote (no row: erased).
  std::map<uint32_t, std::optional<PtRow>> m_pending;
  std::unique_ptr<PtFile> m_file;
  int m_depth = 0;
  bool m_failed = false;
  uint64_t m_pendingPuts = 0;
  std::string m_lastError;
  uint32_t m_nextId = 1;
  uint64_t m_storeCount = 0;
  bool m_storeFails = false;
  bool m_closing = false;
  bool m_toldConflict = false;
  std::function<void(const std::string&)> m_onConflict;
};
