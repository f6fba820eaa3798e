#include "ptdb/PtFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

namespace {

std::string Quoted(const std::string& name) {
  std::string out = "\"";
  for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string Named(const std::string& path) { return "Die Falldatei \"" + path + "\""; }

const char* const kSchema =
    "CREATE TABLE objects(id INTEGER PRIMARY KEY, class TEXT NOT NULL);"
    "CREATE TABLE set_members(owner INTEGER NOT NULL, field TEXT NOT NULL, position INTEGER NOT NULL,"
    " member INTEGER NOT NULL, PRIMARY KEY(owner, field, position)) WITHOUT ROWID;"
    "CREATE TABLE field_flags(object INTEGER NOT NULL, part TEXT NOT NULL, field TEXT NOT NULL,"
    " typed_zero INTEGER NOT NULL, not_known INTEGER NOT NULL, PRIMARY KEY(object, part, field)) WITHOUT ROWID;";

// Doubles get no column affinity: a REAL column would keep -0.0 as the integer 0.
const char* DeclaredType(const PtValue& v) {
  switch (v.kind) {
    case PtValue::Kind::Integer: return " INTEGER";
    case PtValue::Kind::Text: return " TEXT";
    default: return "";
  }
}

void Bind(sqlite3_stmt* stmt, int index, const PtValue& v) {
  switch (v.kind) {
    case PtValue::Kind::Null: sqlite3_bind_null(stmt, index); break;
    case PtValue::Kind::Integer: sqlite3_bind_int64(stmt, index, v.integer); break;
    case PtValue::Kind::Real: sqlite3_bind_double(stmt, index, v.real); break;
    case PtValue::Kind::Text:
      sqlite3_bind_text(stmt, index, v.text.data(), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
      break;
  }
}

PtValue ColumnValue(sqlite3_stmt* stmt, int i) {
  switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: return PtValue::Of(static_cast<int64_t>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT: return PtValue::Of(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, i));
      return PtValue::Of(std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt, i))));
    }
    default: return PtValue::Null();
  }
}

std::string Text(sqlite3_stmt* stmt, int i) {
  auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
  return p ? p : "";
}

const std::vector<uint32_t>* MembersOf(const PtRow* row, const std::string& field) {
  if (!row) return nullptr;
  for (const PtMembers& s : row->sets)
    if (s.field == field) return &s.members;
  return nullptr;
}

}  // namespace

PtFile::~PtFile() { Close(); }

void PtFile::ForgetStatements() {
  for (auto& [name, table] : m_tables) sqlite3_finalize(table.upsert);
  m_tables.clear();
  for (auto& [key, stmt] : m_statements) sqlite3_finalize(stmt);
  m_statements.clear();
}

void PtFile::Close() {
  ForgetStatements();
  if (m_db) sqlite3_close(m_db);
  m_db = nullptr;
  m_path.clear();
}

bool PtFile::Refuse(const std::string& why, std::string& error) {
  error = why;
  Close();
  return false;
}

bool PtFile::Fail() {
  m_error = m_db ? sqlite3_errmsg(m_db) : "no case file";
  return false;
}

bool PtFile::Exec(const char* sql) {
  if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  return Fail();
}

sqlite3_stmt* PtFile::Prepare(const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
    Fail();
    return nullptr;
  }
  return stmt;
}

sqlite3_stmt* PtFile::Cached(const char* key, const char* sql) {
  auto it = m_statements.find(key);
  if (it != m_statements.end()) {
    sqlite3_reset(it->second);
    sqlite3_clear_bindings(it->second);
    return it->second;
  }
  sqlite3_stmt* stmt = Prepare(sql);
  if (stmt) m_statements[key] = stmt;
  return stmt;
}

bool PtFile::Step(sqlite3_stmt* stmt) {
  if (!stmt) return false;
  int rc = sqlite3_step(stmt);
  bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok) Fail();
  sqlite3_reset(stmt);
  return ok;
}

bool PtFile::Create(const std::string& path, std::string& error) {
  Close();
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) {
    error = Named(path) + (errno == EEXIST ? " gibt es schon." : " kann nicht angelegt werden: " +
                                                                     std::string(std::strerror(errno)) + ".");
    return false;
  }
  ::close(fd);
  bool ok = sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_busy_timeout(m_db, 100);
    std::string header = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                         "; PRAGMA user_version=" + std::to_string(kFormat) + ";";
    ok = Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;") && Exec("BEGIN") && Exec(header.c_str()) &&
         Exec(kSchema) && Exec("COMMIT");
  }
  if (!ok) {
    error = Named(path) + " kann nicht angelegt werden: " + (m_db ? sqlite3_errmsg(m_db) : "") + ".";
    Close();
    ::unlink(path.c_str());
    return false;
  }
  m_path = path;
  return true;
}

bool PtFile::Open(const std::string& path, std::string& error) {
  Close();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    error = Named(path) + " gibt es nicht.";
    return false;
  }
  if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    return Refuse(Named(path) + " lässt sich nicht öffnen: " + sqlite3_errmsg(m_db) + ".", error);
  sqlite3_busy_timeout(m_db, 100);
  // Only reads until the file has shown itself a case file of a format this build knows.
  auto pragma = [this](const char* sql, int64_t& out) {
    sqlite3_stmt* stmt = Prepare(sql);
    bool ok = stmt && sqlite3_step(stmt) == SQLITE_ROW;
    if (ok) out = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return ok;
  };
  int64_t application = 0, format = 0;
  if (!pragma("PRAGMA application_id", application) || application != kApplicationId ||
      !pragma("PRAGMA user_version", format) || format < 1)
    return Refuse("\"" + path + "\" ist keine Falldatei.", error);
  if (format > kFormat)
    return Refuse(Named(path) + " stammt aus einer neueren Version (Format " + std::to_string(format) +
                      ") und wird nicht geöffnet.",
                  error);
  if (!sqlite3_db_readonly(m_db, "main")) Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
  m_path = path;
  return true;
}

bool PtFile::ReadAll(std::vector<std::pair<uint32_t, PtRow>>& out, std::string& error) {
  out.clear();
  std::map<uint32_t, size_t> index;
  std::set<std::string> classes;
  auto broken = [&](const std::string& what) {
    error = Named(m_path) + " ist beschädigt: " + what + ".";
    out.clear();
    return false;
  };
  sqlite3_stmt* stmt = Prepare("SELECT id, class FROM objects ORDER BY id");
  if (!stmt) return broken(m_error);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    auto id = static_cast<uint32_t>(sqlite3_column_int64(stmt, 0));
    PtRow row;
    row.className = Text(stmt, 1);
    classes.insert(row.className);
    index[id] = out.size();
    out.emplace_back(id, std::move(row));
  }
  sqlite3_finalize(stmt);

  for (const std::string& cls : classes) {
    sqlite3_stmt* exists = Prepare("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?");
    if (!exists) return broken(m_error);
    sqlite3_bind_text(exists, 1, cls.c_str(), -1, SQLITE_TRANSIENT);
    bool has = sqlite3_step(exists) == SQLITE_ROW;
    sqlite3_finalize(exists);
    if (!has) continue;  // objects of the class with no field stored yet
    stmt = Prepare("SELECT * FROM " + Quoted(cls));
    if (!stmt) return broken(m_error);
    int n = sqlite3_column_count(stmt);
    int idColumn = -1;
    for (int i = 0; i < n; ++i)
      if (std::strcmp(sqlite3_column_name(stmt, i), "id") == 0) idColumn = i;
    if (idColumn < 0) {
      sqlite3_finalize(stmt);
      return broken("die Tabelle " + cls + " hat keine Spalte id");
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      auto it = index.find(static_cast<uint32_t>(sqlite3_column_int64(stmt, idColumn)));
      if (it == index.end() || out[it->second].second.className != cls) continue;
      PtRow& row = out[it->second].second;
      for (int i = 0; i < n; ++i)
        if (i != idColumn) row.columns.push_back({sqlite3_column_name(stmt, i), ColumnValue(stmt, i), false});
    }
    sqlite3_finalize(stmt);
  }

  stmt = Prepare("SELECT owner, field, member FROM set_members ORDER BY owner, field, position");
  if (!stmt) return broken(m_error);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    auto it = index.find(static_cast<uint32_t>(sqlite3_column_int64(stmt, 0)));
    if (it == index.end()) continue;
    PtRow& row = out[it->second].second;
    std::string field = Text(stmt, 1);
    if (row.sets.empty() || row.sets.back().field != field) row.sets.push_back({field, {}});
    row.sets.back().members.push_back(static_cast<uint32_t>(sqlite3_column_int64(stmt, 2)));
  }
  sqlite3_finalize(stmt);

  stmt = Prepare("SELECT object, part, field, typed_zero, not_known FROM field_flags ORDER BY object, part, field");
  if (!stmt) return broken(m_error);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    auto it = index.find(static_cast<uint32_t>(sqlite3_column_int64(stmt, 0)));
    if (it == index.end()) continue;
    out[it->second].second.flags.push_back(
        {Text(stmt, 1), Text(stmt, 2), sqlite3_column_int64(stmt, 3) != 0, sqlite3_column_int64(stmt, 4) != 0});
  }
  sqlite3_finalize(stmt);
  return true;
}

bool PtFile::Begin() { return m_db ? Exec("BEGIN IMMEDIATE") : Fail(); }

bool PtFile::Commit() { return m_db ? Exec("COMMIT") : Fail(); }

void PtFile::Rollback() {
  if (m_db && !sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
  // Tables made or widened in the transaction are gone again: learn them anew.
  ForgetStatements();
}

PtFile::ClassTable* PtFile::Table(const std::string& className, const PtRow& row) {
  ClassTable& t = m_tables[className];
  bool same = t.upsert && t.columns.size() == row.columns.size();
  for (size_t i = 0; same && i < row.columns.size(); ++i) same = t.columns[i] == row.columns[i].name;
  if (same) return &t;

  // The table as the file has it: an older file may lack the newest fields.
  std::set<std::string> present;
  sqlite3_stmt* info = Prepare("PRAGMA table_info(" + Quoted(className) + ")");
  if (!info) return nullptr;
  while (sqlite3_step(info) == SQLITE_ROW) present.insert(Text(info, 1));
  sqlite3_finalize(info);
  if (present.empty()) {
    std::string sql = "CREATE TABLE " + Quoted(className) + "(id INTEGER PRIMARY KEY";
    for (const PtColumn& c : row.columns) sql += ", " + Quoted(c.name) + DeclaredType(c.value);
    if (!Exec((sql + ")").c_str())) return nullptr;
  } else {
    for (const PtColumn& c : row.columns)
      if (!present.count(c.name) &&
          !Exec(("ALTER TABLE " + Quoted(className) + " ADD COLUMN " + Quoted(c.name) + DeclaredType(c.value)).c_str()))
        return nullptr;
  }

  std::string names = "id", values = "?", updates;
  for (const PtColumn& c : row.columns) {
    names += ", " + Quoted(c.name);
    values += ", ?";
    updates += (updates.empty() ? "" : ", ") + Quoted(c.name) + "=excluded." + Quoted(c.name);
  }
  std::string sql = "INSERT INTO " + Quoted(className) + "(" + names + ") VALUES(" + values + ") ON CONFLICT(id) DO ";
  sql += updates.empty() ? std::string("NOTHING") : "UPDATE SET " + updates;
  sqlite3_finalize(t.upsert);
  t.upsert = Prepare(sql);
  if (!t.upsert) return nullptr;
  t.columns.clear();
  for (const PtColumn& c : row.columns) t.columns.push_back(c.name);
  return &t;
}

bool PtFile::Write(uint32_t id, const PtRow& row, const PtRow* old) {
  if (!m_db) return Fail();
  // A record stored again as it was (the usual case of a store over a whole case) keeps its row as it is.
  bool gleich = old && old->className == row.className && old->columns == row.columns;
  if (!gleich) {
    ClassTable* t = Table(row.className, row);
    if (!t) return false;
    sqlite3_reset(t->upsert);
    sqlite3_bind_int64(t->upsert, 1, id);
    for (size_t i = 0; i < row.columns.size(); ++i) Bind(t->upsert, static_cast<int>(i) + 2, row.columns[i].value);
    if (!Step(t->upsert)) return false;
  }
  if (!old) {
    sqlite3_stmt* obj = Cached("object", "INSERT OR IGNORE INTO objects(id, class) VALUES(?, ?)");
    if (!obj) return false;
    sqlite3_bind_int64(obj, 1, id);
    sqlite3_bind_text(obj, 2, row.className.c_str(), -1, SQLITE_TRANSIENT);
    if (!Step(obj)) return false;
  }
  return WriteMembers(id, row, old) && WriteFlags(id, row, old);
}

// Only what changed: members behind the first difference of each set are written again.
bool PtFile::WriteMembers(uint32_t id, const PtRow& row, const PtRow* old) {
  std::set<std::string> fields;
  for (const PtMembers& s : row.sets) fields.insert(s.field);
  if (old)
    for (const PtMembers& s : old->sets) fields.insert(s.field);
  static const std::vector<uint32_t> none;
  for (const std::string& field : fields) {
    const std::vector<uint32_t>* before = MembersOf(old, field);
    const std::vector<uint32_t>* now = MembersOf(&row, field);
    if (!before) before = &none;
    if (!now) now = &none;
    size_t same = 0;
    while (same < before->size() && same < now->size() && (*before)[same] == (*now)[same]) ++same;
    if (same < before->size()) {
      sqlite3_stmt* del = Cached("members-tail", "DELETE FROM set_members WHERE owner=? AND field=? AND position>=?");
      if (!del) return false;
      sqlite3_bind_int64(del, 1, id);
      sqlite3_bind_text(del, 2, field.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(del, 3, static_cast<int64_t>(same));
      if (!Step(del)) return false;
    }
    for (size_t pos = same; pos < now->size(); ++pos) {
      sqlite3_stmt* ins =
          Cached("member", "INSERT INTO set_members(owner, field, position, member) VALUES(?, ?, ?, ?)");
      if (!ins) return false;
      sqlite3_bind_int64(ins, 1, id);
      sqlite3_bind_text(ins, 2, field.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(ins, 3, static_cast<int64_t>(pos));
      sqlite3_bind_int64(ins, 4, (*now)[pos]);
      if (!Step(ins)) return false;
    }
  }
  return true;
}

bool PtFile::WriteFlags(uint32_t id, const PtRow& row, const PtRow* old) {
  if (old && old->flags == row.flags) return true;
  if (old && !old->flags.empty()) {
    sqlite3_stmt* del = Cached("flags-clear", "DELETE FROM field_flags WHERE object=?");
    if (!del) return false;
    sqlite3_bind_int64(del, 1, id);
    if (!Step(del)) return false;
  }
  for (const PtFlag& f : row.flags) {
    sqlite3_stmt* ins = Cached(
        "flag", "INSERT OR REPLACE INTO field_flags(object, part, field, typed_zero, not_known) VALUES(?, ?, ?, ?, ?)");
    if (!ins) return false;
    sqlite3_bind_int64(ins, 1, id);
    sqlite3_bind_text(ins, 2, f.part.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(ins, 3, f.field.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(ins, 4, f.typedZero ? 1 : 0);
    sqlite3_bind_int(ins, 5, f.notKnown ? 1 : 0);
    if (!Step(ins)) return false;
  }
  return true;
}

bool PtFile::Erase(uint32_t id, const std::string& className) {
  if (!m_db) return Fail();
  std::string table = "DELETE FROM " + Quoted(className) + " WHERE id=?";
  sqlite3_stmt* own = Prepare(table);
  if (own) {
    sqlite3_bind_int64(own, 1, id);
    bool ok = sqlite3_step(own) == SQLITE_DONE;
    sqlite3_finalize(own);
    if (!ok) return Fail();
  } else if (m_error.find("no such table") == std::string::npos) {
    return false;  // a class whose table was never written has nothing to delete
  }
  for (auto [key, sql] : {std::pair{"erase-object", "DELETE FROM objects WHERE id=?"},
                          std::pair{"erase-members", "DELETE FROM set_members WHERE owner=?"},
                          std::pair{"erase-flags", "DELETE FROM field_flags WHERE object=?"}}) {
    sqlite3_stmt* stmt = Cached(key, sql);
    if (!stmt) return false;
    sqlite3_bind_int64(stmt, 1, id);
    if (!Step(stmt)) return false;
  }
  return true;
}
