/*
 * Tracks the live objects of a case and their last stored rows, and keeps the rows in step with an
 * optional case file. A store or erase goes to the file first, then to m_pending; the outermost
 * Commit moves m_pending into m_stored, while Hold updates the index of who holds whom. Nested
 * transactions share one depth counter and one failure mark, so a failing inner part dooms the
 * whole. Open builds all objects before loading their rows, whereas Create writes the stored rows
 * into a new file. Reads through Get see what the open transaction wrote.
 */
#include "ptdb/PtBase.h"

#include <algorithm>

#include "ptdb/PtFactory.h"
#include "ptdb/PtFile.h"
#include "ptdb/PtObject.h"

PtObject::PtObject(PtBase* base) : m_base(base) {
  if (m_base) m_id = m_base->Register(this);
}

PtObject::~PtObject() {
  if (m_base) m_base->Unregister(this);
}

PtRow PtObject::SaveRow() const { return PtRow{GetPersistentClassName(), {}, {}, {}}; }

bool PtObject::LoadRow(PtRow& row, std::string&) {
  row = SaveRow();
  return true;
}

PtBase::PtBase() = default;

PtBase::~PtBase() {
  m_closing = true;
  // The map is emptied first and each m_base cleared, so that ~PtObject does not call Unregister
  // while the copy is walked.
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

bool PtBase::HasFile() const { return m_file && m_file->IsOpen(); }

const std::string& PtBase::FilePath() const {
  static const std::string none;
  return HasFile() ? m_file->Path() : none;
}

bool PtBase::Create(const std::string& path, std::string& error) {
  auto file = std::make_unique<PtFile>();
  if (!file->Create(path, error)) return false;
  bool ok = file->Begin();
  std::map<uint32_t, const PtRow*> ordered;
  // The hash map has no order; sorting pointers by id gives the file its rows in ascending order
  // without copying them.
  for (auto& [id, row] : m_stored) ordered[id] = &row;
  for (auto& [id, row] : ordered) ok = ok && file->Write(id, *row, nullptr);
  ok = ok && file->Commit();
  if (!ok) {
    error = "Die Falldatei \"" + path + "\" kann nicht angelegt werden: " + file->LastError() + ".";
    file->Rollback();
    // Takes away the files made so far; a file attached before stays in m_file.
    file->Abandon();
    return false;
  }
  m_file = std::move(file);
  return true;
}

bool PtBase::Open(const std::string& path, std::string& error) {
  if (!m_live.empty() || !m_stored.empty() || HasFile()) {
    error = "Die Falldatei \"" + path + "\" wird nur in einen leeren Fall geladen.";
    return false;
  }
  auto file = std::make_unique<PtFile>();
  std::vector<std::pair<uint32_t, PtRow>> rows;
  if (!file->Open(path, error) || !file->ReadAll(rows, error)) return false;
  // Every object first, each with its stored id, so that references and sets find their records.
  std::vector<PtObject*> built;
  built.reserve(rows.size());
  for (auto& [id, row] : rows) {
    PtObject* obj = PtFactory::Create(row.className, this);
    obj->OnBuiltByBase();
    // The constructor registered a fresh id; the object is moved to its stored one. Rows come in
    // ascending id order, so a stored id 9 sets m_nextId to 10 and no later temporary id hits a
    // loaded object.
    m_live.erase(obj->m_id);
    obj->m_id = id;
    m_live[id] = obj;
    built.push_back(obj);
    m_nextId = std::max(m_nextId, id + 1);
  }
  std::string why;
  for (size_t i = 0; i < rows.size() && why.empty(); ++i)
    if (!built[i]->LoadRow(rows[i].second, why))
      why = file->Damaged("in der Tabelle " + rows[i].second.className + " " + why + " (Zeile id " +
                          std::to_string(rows[i].first) + ")");
  // Accept comes last because it may write to the file; a file refused before this point is not
  // changed.
  if (why.empty() && !file->Accept(why) && why.empty()) why = "Die Falldatei \"" + path + "\" lässt sich nicht öffnen.";
  if (!why.empty()) {
    // Nothing of the refused file stays: its objects go again, ids start anew.
    for (PtObject* obj : built) {
      // Without m_base the destructor leaves m_live alone, which is cleared as a whole below.
      obj->m_base = nullptr;
      delete obj;
    }
    m_live.clear();
    m_nextId = 1;
    error = why;
    return false;
  }
  // What each object holds now is its stored state (LoadRow left it in its row): fields an older file lacks have
  // their defaults.
  m_stored.reserve(rows.size());
  for (auto& [id, row] : rows) {
    Hold(nullptr, &row, id);
    m_stored.emplace(id, std::move(row));
  }
  m_file = std::move(file);
  return true;
}

void PtBase::Begin() {
  if (m_depth++ > 0) return;
  m_failed = false;
  m_toldConflict = false;
  m_pendingPuts = 0;
  m_pending.clear();
  if (HasFile() && !m_file->Begin()) Fails(m_file->LastError());
}

int PtBase::Commit() {
  if (m_depth == 0) return -1;
  // An inner Commit only reports the state so far; the file and m_stored wait for the outermost
  // one.
  if (--m_depth > 0) return m_failed ? -1 : 0;
  if (!m_failed && HasFile() && !m_file->Commit()) Fails(m_file->LastError());
  if (m_failed) {
    if (HasFile()) m_file->Rollback();
    m_pending.clear();
    return -1;
  }
  // Only after the file has committed do the rows become the stored state.
  for (auto& [id, row] : m_pending) Apply(id, row);
  m_pending.clear();
  m_storeCount += m_pendingPuts;
  return 0;
}

// The person hears once per transaction that the case was changed elsewhere: nothing of it is stored.
bool PtBase::FileFails() {
  Fails(m_file->LastError());
  if (m_file->Conflict() && !m_toldConflict) {
    m_toldConflict = true;
    if (m_onConflict) m_onConflict(m_file->LastError());
  }
  return false;
}

bool PtBase::Fails(const std::string& why) {
  m_failed = true;
  m_lastError = why;
  return false;
}

int PtBase::Put(const PtObject& obj, PtRow row) {
  Transaction tx(this);
  if (m_failed) return -1;
  if (m_storeFails) return Fails("the case database refuses to write"), -1;
  uint32_t id = obj.GetObjectId();
  row.className = obj.GetPersistentClassName();
  // Get gives the row as this transaction last left it, which is what the file holds now; it must
  // be asked before m_pending is overwritten.
  if (HasFile() && !m_file->Write(id, row, Get(id))) return FileFails(), -1;
  m_pending[id] = std::move(row);
  ++m_pendingPuts;
  return tx.Commit();
}

int PtBase::Erase(uint32_t id) {
  const PtRow* stored = Get(id);
  // Erasing what is not stored counts as success.
  if (!stored) return 0;
  Transaction tx(this);
  if (m_failed) return -1;
  if (m_storeFails) return Fails("the case database refuses to write"), -1;
  if (HasFile() && !m_file->Erase(id, stored->className)) return FileFails(), -1;
  // An empty entry marks the erase, so that Get hides the stored row until the commit removes it.
  m_pending[id] = std::nullopt;
  return tx.Commit();
}

const PtRow* PtBase::Get(uint32_t id) const {
  auto p = m_pending.find(id);
  if (p != m_pending.end()) return p->second ? &*p->second : nullptr;
  auto it = m_stored.find(id);
  return it == m_stored.end() ? nullptr : &it->second;
}

size_t PtBase::StoredCount() const { return m_stored.size(); }

void PtBase::Apply(uint32_t id, std::optional<PtRow>& row) {
  auto it = m_stored.find(id);
  const PtRow* old = it == m_stored.end() ? nullptr : &it->second;
  // Hold reads both rows, so it runs before the new one is moved over the old.
  Hold(old, row ? &*row : nullptr, id);
  if (row) m_stored[id] = std::move(*row);
  else if (it != m_stored.end()) m_stored.erase(it);
}

// Keeps who holds whom in step with the stored states; sets count only from their first change on.
void PtBase::Hold(const PtRow* old, const PtRow* now, uint32_t holder) {
  auto change = [&](uint32_t held, int by) {
    auto& holders = m_holders[held];
    if ((holders[holder] += by) <= 0) holders.erase(holder);
    if (holders.empty()) m_holders.erase(held);
  };
  auto refs = [](const PtRow* r) {
    std::vector<uint32_t> ids;
    if (r)
      for (const PtColumn& c : r->columns)
        if (c.reference && c.value.kind == PtValue::Kind::Integer) ids.push_back(static_cast<uint32_t>(c.value.integer));
    return ids;
  };
  for (uint32_t id : refs(old)) change(id, -1);
  for (uint32_t id : refs(now)) change(id, +1);
  static const std::vector<uint32_t> none;
  auto members = [](const PtRow* r, const std::string& field) -> const std::vector<uint32_t>& {
    if (r)
      for (const PtMembers& s : r->sets)
        if (s.field == field) return s.members;
    return none;
  };
  std::vector<std::string> fields;
  for (const PtRow* r : {old, now})
    if (r)
      for (const PtMembers& s : r->sets)
        if (std::find(fields.begin(), fields.end(), s.field) == fields.end()) fields.push_back(s.field);
  for (const std::string& field : fields) {
    const auto& before = members(old, field);
    const auto& after = members(now, field);
    // Members before the first difference are left alone. From 3, 4, 5 to 3, 5 the counts of 4 and
    // 5 fall by one and that of 5 rises again, so only 4 loses this holder.
    size_t same = 0;
    while (same < before.size() && same < after.size() && before[same] == after[same]) ++same;
    for (size_t i = same; i < before.size(); ++i) change(before[i], -1);
    for (size_t i = same; i < after.size(); ++i) change(after[i], +1);
  }
}

// Each holder appears once, in ascending id order, however often it holds the object.
std::vector<uint32_t> PtBase::Holders(uint32_t id) const {
  std::vector<uint32_t> out;
  auto it = m_holders.find(id);
  if (it != m_holders.end())
    for (auto& [holder, n] : it->second) out.push_back(holder);
  return out;
}

PtObject* PtBase::Find(uint32_t id) const {
  auto it = m_live.find(id);
  return it == m_live.end() ? nullptr : it->second;
}

std::vector<PtObject*> PtBase::LiveObjects() const {
  std::vector<PtObject*> out;
  for (auto& [id, obj] : m_live) out.push_back(obj);
  return out;
}
