/*
 * Reads and writes a case as an SQLite database: one table lists the objects with class and
 * version, one table per class holds the fields, and two more hold set members and field flags.
 * Opening runs in steps: Open checks the file, ReadAll loads and cross-checks the rows, and Accept
 * makes it ready for writing. Writing runs between Begin and Commit or Rollback; Write and Erase
 * check the object's version before changing it, so that a change by another program is noticed
 * and refused. Raised versions enter m_versions only after a successful commit.
 */
#include "ptdb/PtFile.h"

#include "ptdb/PtFactory.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <string_view>

namespace {

// Names of classes and fields are spliced into SQL, where parameters can stand only for values. A
// quote inside a name is doubled: a"b becomes "a""b".
std::string Quoted(const std::string& name) {
  std::string out = "\"";
  for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string Named(const std::string& path) { return "Die Falldatei \"" + path + "\""; }

// Class tables are not made here; Table makes each at its first write. The key of set_members
// keeps the rows sorted by owner, field and position, the order in which ReadAll asks for them and
// WriteMembers cuts off a tail.
const char* const kSchema =
    "CREATE TABLE objects(id INTEGER PRIMARY KEY, class TEXT NOT NULL, version INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE set_members(owner INTEGER NOT NULL, field TEXT NOT NULL, position INTEGER NOT NULL,"
    " member INTEGER NOT NULL, PRIMARY KEY(owner, field, position)) WITHOUT ROWID;"
    "CREATE TABLE field_flags(object INTEGER NOT NULL, part TEXT NOT NULL, field TEXT NOT NULL,"
    " typed_zero INTEGER NOT NULL, not_known INTEGER NOT NULL, PRIMARY KEY(object, part, field)) WITHOUT ROWID;";

// Doubles get no column affinity: a REAL column would keep -0.0 as the integer 0.
const char* DeclaredType(const PtValue& v) {
  switch (v.kind) {
    case PtValue::Kind::Integer: return " INTEGER";
    case PtValue::Kind::Text: return " TEXT";
    // A null value gives no type either, so a column first written as null takes later values in
    // the form they are bound.
    default: return "";
  }
}

void Bind(sqlite3_stmt* stmt, int index, const PtValue& v) {
  switch (v.kind) {
    case PtValue::Kind::Null: sqlite3_bind_null(stmt, index); break;
    case PtValue::Kind::Integer: sqlite3_bind_int64(stmt, index, v.integer); break;
    case PtValue::Kind::Real: sqlite3_bind_double(stmt, index, v.real); break;
    case PtValue::Kind::Text:
      // The length is passed, so the text may contain zero bytes; SQLITE_TRANSIENT makes SQLite
      // copy it, so v need not outlive the call.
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
      // SQLite returns a null pointer for an empty blob; that becomes an empty string and not a
      // null value.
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

// A column as SQLite hands it, without a copy.
std::string_view View(sqlite3_stmt* stmt, int i) {
  // The view holds only until the statement is stepped, reset or finalized, so callers copy what
  // they keep.
  auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, i));
  return p ? std::string_view(p, static_cast<size_t>(sqlite3_column_bytes(stmt, i))) : std::string_view();
}

bool IsId(sqlite3_stmt* stmt, int i) {
  if (sqlite3_column_type(stmt, i) != SQLITE_INTEGER) return false;
  // Ids are 1 to 4294967295; 0 is left free, and ReadAll uses it for a row without a valid id.
  sqlite3_int64 id = sqlite3_column_int64(stmt, i);
  return id > 0 && id <= static_cast<sqlite3_int64>(UINT32_MAX);
}

// An id of a table's row for a message: its value, or what stands there instead.
std::string IdText(sqlite3_stmt* stmt, int i) {
  switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL: return "NULL";
    case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(stmt, i));
    default: return "\"" + std::string(View(stmt, i)) + "\"";
  }
}

// Where a file shorter than its own header says it is cut off; empty when it is not.
std::string Cut(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char h[100] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  auto got = static_cast<uint64_t>(in.gcount());
  // Without the 16 bytes of SQLite's signature, its closing zero included, the sizes in the header
  // mean nothing and no cut is reported.
  if (got < 16 || std::memcmp(h, "SQLite format 3", 16) != 0) return {};
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  auto size = static_cast<uint64_t>(st.st_size);
  // The header holds the page size at byte 16 and the page count at byte 28, high byte first; a
  // stored size of 1 means 65536. With pages of 4096 bytes and a count of 10 the file should have
  // 40960 bytes, so one of 20480 is reported as cut off.
  uint64_t page = got < 18 ? 0 : (uint64_t{h[16]} << 8 | h[17]);
  if (page == 1) page = 65536;
  uint64_t pages = got < 32 ? 0 : (uint64_t{h[28]} << 24 | uint64_t{h[29]} << 16 | uint64_t{h[30]} << 8 | h[31]);
  uint64_t want = std::max<uint64_t>({100, page, page * pages});
  if (size >= want) return {};
  return "sie ist abgeschnitten (" + std::to_string(size) + " von " + std::to_string(want) + " Bytes)";
}

std::string Folder(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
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
  // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
  // ones.
  ForgetStatements();
  if (m_db) sqlite3_close(m_db);
  m_db = nullptr;
  m_path.clear();
  m_accepted = false;
  m_made.clear();
  m_versions.clear();
  m_pendingVersions.clear();
}

// The message must be complete before this is called, because Close clears the path and the
// connection that Damaged and Unreadable draw on.
bool PtFile::Refuse(const std::string& why, std::string& error) {
  error = why;
  Close();
  return false;
}

bool PtFile::Fail() {
  m_error = m_db ? sqlite3_errmsg(m_db) : "no case file";
  // A full disk says so, not just "disk I/O error".
  int code = m_db ? sqlite3_extended_errcode(m_db) & 0xff : SQLITE_OK;
  if ((code == SQLITE_IOERR || code == SQLITE_FULL) && sqlite3_system_errno(m_db) != 0)
    m_error += std::string(" (") + std::strerror(sqlite3_system_errno(m_db)) + ")";
  // Clears the mark of an earlier conflict: this failure is not a change by another program.
  m_conflict = false;
  return false;
}

bool PtFile::Changed() {
  m_error = kAndersGeaendert;
  m_conflict = true;
  return false;
}

std::string PtFile::Damaged(const std::string& what) const {
  return Named(m_path) + " ist beschädigt: " + what + ".";
}

// The true reason a step of reading failed: no case file, damaged, cut off, locked, out of reach.
std::string PtFile::Unreadable(int rc) const {
  std::string said = m_db ? sqlite3_errmsg(m_db) : "";
  // The low byte is the primary code; the extended ones, such as the kinds of I/O error, fall
  // under the same case.
  switch (rc & 0xff) {
    case SQLITE_NOTADB: return "\"" + m_path + "\" ist keine Falldatei.";
    case SQLITE_CORRUPT: {
      std::string cut = Cut(m_path);
      return Damaged(cut.empty() ? "ihr Inhalt ist zerstört (SQLite: " + said + ")" : cut);
    }
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Named(m_path) + " ist gesperrt: ein anderes Programm arbeitet gerade mit ihr. Bitte versuchen Sie es "
                             "später noch einmal.";
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      // SQLite puts its journal, -wal and -shm files beside the database, so a folder without
      // write access can stop it even when the file itself is in order.
      if (::access(Folder(m_path).c_str(), W_OK) != 0)
        return Named(m_path) + " lässt sich nicht öffnen: der Ordner \"" + Folder(m_path) +
               "\" ist schreibgeschützt, SQLite kann dort nicht arbeiten.";
      return Named(m_path) + " lässt sich nicht öffnen: " + said + ".";
    case SQLITE_IOERR: return Named(m_path) + " lässt sich nicht lesen: " + said + ".";
    default: return Named(m_path) + " lässt sich nicht öffnen: " + said + ".";
  }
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

// The key alone finds the statement, so a key must always go with the same SQL. The statement
// stays owned by m_statements; a reused one is reset and loses its old bindings, as otherwise the
// binding would fail or an old value would remain.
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

// Runs a statement whose rows are not wanted. A null statement means that Prepare failed and has
// already left the reason in m_error. The reset lets the statement be bound again.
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
  std::vector<std::string> side;
  // Side files that stand there already must not be deleted later, so only the names free now are
  // noted for Abandon. lstat also sees a dangling link.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    struct stat st {};
    if (::lstat((path + suffix).c_str(), &st) != 0) side.push_back(path + suffix);
  }
  // O_EXCL makes the creation fail when the path exists, so an existing file is never overwritten;
  // that return leaves m_made empty and nothing is deleted.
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
    // The journal mode cannot change inside a transaction, so it is set before BEGIN. The file's
    // marks and tables then appear together or not at all.
    ok = Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;") && Exec("BEGIN") && Exec(header.c_str()) &&
         Exec(kSchema) && Exec("COMMIT");
  }
  m_path = path;
  m_made = std::move(side);
  m_made.push_back(path);
  if (!ok) {
    // Asks the connection again, because a failed sqlite3_open_v2 has not gone through Exec and
    // left no reason in m_error.
    Fail();
    error = Named(path) + " kann nicht angelegt werden: " + m_error + ".";
    Abandon();
    return false;
  }
  m_accepted = true;
  return true;
}

void PtFile::Abandon() {
  // The list is taken out before Close clears it, and the files are deleted after SQLite has let
  // go of them. After Open the list is empty, so an opened file is not deleted.
  std::vector<std::string> made = std::move(m_made);
  Close();
  for (const std::string& p : made) ::unlink(p.c_str());
}

bool PtFile::Open(const std::string& path, std::string& error) {
  Close();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    error = Named(path) + " gibt es nicht.";
    return false;
  }
  m_path = path;
  // SQLite falls back to read-only access for a write-protected file; Accept deals with that.
  if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    return Refuse(Unreadable(sqlite3_extended_errcode(m_db)), error);
  sqlite3_busy_timeout(m_db, 100);
  // Only reads until the file has shown itself a sound case file of a format this build knows.
  int rc = SQLITE_OK;
  auto pragma = [&](const char* sql, int64_t& out) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) out = sqlite3_column_int64(stmt, 0);
    else rc = sqlite3_extended_errcode(m_db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_ROW;
  };
  int64_t application = 0, format = 0;
  if (!pragma("PRAGMA application_id", application) || !pragma("PRAGMA user_version", format))
    return Refuse(Unreadable(rc), error);
  // A plain SQLite database has 0 in both places unless a program set them, so it is turned away
  // here.
  if (application != kApplicationId || format < 1) return Refuse("\"" + path + "\" ist keine Falldatei.", error);
  if (format > kFormat)
    return Refuse(Named(path) + " stammt aus einer neueren Version (Format " + std::to_string(format) +
                      ") und wird nicht geöffnet.",
                  error);
  // SQLite's own check of every page and index, once.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check(3)", -1, &check, nullptr);
  std::string found;
  if (rc == SQLITE_OK)
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
      std::string line(View(check, 0));
      if (line != "ok") found += (found.empty() ? "" : "; ") + line;
    }
  if (rc != SQLITE_DONE) rc = sqlite3_extended_errcode(m_db);
  sqlite3_finalize(check);
  if (rc != SQLITE_DONE) return Refuse(Unreadable(rc), error);
  if (!found.empty()) {
    std::string cut = Cut(path);
    return Refuse(Damaged(cut.empty() ? "ihr Inhalt ist zerstört (SQLite: " + found + ")" : cut), error);
  }
  // m_accepted is still false, so Begin refuses to write until Accept has run.
  return true;
}

bool PtFile::Accept(std::string& error) {
  if (!m_db) return false;
  if (sqlite3_db_readonly(m_db, "main")) {
    // A store then fails with the reason, and the person is told.
    m_accepted = true;
    return true;
  }
  bool ok = Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
  // A file of an earlier build gets the versions of its objects (another program may just have given them).
  if (ok && !m_versioned) {
    // The write lock is taken before the column is looked for, so two programs cannot both find it
    // missing and add it. m_versioned comes from ReadAll, which must have run before.
    ok = Exec("BEGIN IMMEDIATE");
    sqlite3_stmt* info = ok ? Prepare("SELECT 1 FROM pragma_table_info('objects') WHERE name='version'") : nullptr;
    int rc = info ? sqlite3_step(info) : SQLITE_ERROR;
    sqlite3_finalize(info);
    ok = rc == SQLITE_ROW || (rc == SQLITE_DONE && Exec("ALTER TABLE objects ADD COLUMN version INTEGER NOT NULL DEFAULT 0"));
    ok = ok && Exec("COMMIT");
  }
  if (!ok) {
    // Taken before ROLLBACK, which would replace the connection's error.
    std::string why = Unreadable(sqlite3_extended_errcode(m_db));
    if (!sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return Refuse(why, error);
  }
  m_accepted = true;
  return true;
}

bool PtFile::ReadAll(std::vector<std::pair<uint32_t, PtRow>>& out, std::string& error) {
  out.clear();
  m_versions.clear();
  int rc = SQLITE_OK;
  auto fail = [&](const std::string& why) {
    error = why;
    out.clear();
    m_versions.clear();
    return false;
  };
  // A step that ended a table other than with its end.
  auto broken = [&](sqlite3_stmt* stmt, const std::string& table) {
    int code = sqlite3_extended_errcode(m_db);
    std::string said = sqlite3_errmsg(m_db);
    sqlite3_finalize(stmt);
    if ((code & 0xff) != SQLITE_CORRUPT) return fail(Unreadable(code));
    std::string cut = Cut(m_path);
    return fail(Damaged(cut.empty() ? "die Tabelle " + table + " lässt sich nicht lesen (" + said + ")" : cut));
  };
  auto prepare = [&](const std::string& sql, const std::string& table) -> sqlite3_stmt* {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) == SQLITE_OK) return stmt;
    std::string said = sqlite3_errmsg(m_db);
    int code = sqlite3_extended_errcode(m_db);
    // SQLITE_ERROR here means that the SQL does not fit the file, so the text decides between a
    // missing table and one with other columns; other codes are left to Unreadable.
    if (code == SQLITE_ERROR && said.find("no such table") != std::string::npos)
      fail(Damaged("es fehlt die Tabelle " + table));
    else if (code == SQLITE_ERROR)
      fail(Damaged("die Tabelle " + table + " ist nicht wie eine Falldatei sie hat (" + said + ")"));
    else
      fail(Unreadable(code));
    return nullptr;
  };
  // The row of the object with the id, found among the rows read in id order; null for none.
  auto find = [&](sqlite3_int64 id) -> std::pair<uint32_t, PtRow>* {
    // The binary search relies on out being sorted by id, as the ORDER BY of the objects query
    // leaves it.
    auto it = std::lower_bound(out.begin(), out.end(), id,
                               [](const std::pair<uint32_t, PtRow>& r, sqlite3_int64 v) { return r.first < v; });
    return it != out.end() && it->first == id ? &*it : nullptr;
  };

  bool& versioned = m_versioned;
  versioned = false;
  {
    // A missing objects table gives no row here and is reported by the query after this.
    sqlite3_stmt* info = prepare("SELECT 1 FROM pragma_table_info('objects') WHERE name='version'", "objects");
    if (!info) return false;
    rc = sqlite3_step(info);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return broken(info, "objects");
    versioned = rc == SQLITE_ROW;
    sqlite3_finalize(info);
  }
  sqlite3_stmt* stmt =
      prepare(versioned ? "SELECT id, class, version FROM objects ORDER BY id" : "SELECT id, class FROM objects ORDER BY id",
              "objects");
  if (!stmt) return false;
  // The objects of each class, in id order.
  std::map<std::string, std::vector<size_t>, std::less<>> classes;
  for (size_t n = 1; (rc = sqlite3_step(stmt)) == SQLITE_ROW; ++n) {
    std::string_view cls = View(stmt, 1);
    if (!IsId(stmt, 0) || sqlite3_column_type(stmt, 1) != SQLITE_TEXT || cls.empty() ||
        (versioned && sqlite3_column_type(stmt, 2) != SQLITE_INTEGER)) {
      std::string what = !IsId(stmt, 0) ? "keine gültige id (" + IdText(stmt, 0) + ")" : cls.empty() ? "keine Art" : "keine gültige Version";
      sqlite3_finalize(stmt);
      return fail(Damaged("die Zeile " + std::to_string(n) + " der Tabelle objects hat " + what));
    }
    auto id = static_cast<uint32_t>(sqlite3_column_int64(stmt, 0));
    // Rows come sorted by id, so a duplicate stands next to its twin.
    if (!out.empty() && out.back().first == id) {
      sqlite3_finalize(stmt);
      return fail(Damaged("die id " + std::to_string(id) + " steht zweimal in der Tabelle objects"));
    }
    auto it = classes.find(cls);
    if (it == classes.end()) it = classes.emplace(std::string(cls), std::vector<size_t>()).first;
    it->second.push_back(out.size());
    PtRow row;
    row.className = it->first;
    out.emplace_back(id, std::move(row));
    // Without the column the version counts as 0, the default that Accept gives the column when it
    // adds it, so the first write matches.
    m_versions[id] = versioned ? sqlite3_column_int64(stmt, 2) : 0;
  }
  if (rc != SQLITE_DONE) return broken(stmt, "objects");
  sqlite3_finalize(stmt);

  // Checked before a class table is read, so that PtBase::Open finds a registered maker in
  // PtFactory::Create for each row.
  for (auto& [cls, members] : classes)
    if (!PtFactory::Knows(cls))
      return fail(Named(m_path) + " enthält Datensätze der unbekannten Art " + cls + " und wird nicht geöffnet.");
  for (auto& entry : classes) {
    const std::string& cls = entry.first;
    const std::vector<size_t>& members = entry.second;
    stmt = prepare("SELECT * FROM " + Quoted(cls) + " ORDER BY id", cls);
    if (!stmt) return false;
    int n = sqlite3_column_count(stmt);
    int idColumn = -1;
    std::vector<PtName> names;
    for (int i = 0; i < n; ++i) {
      names.emplace_back(sqlite3_column_name(stmt, i));
      if (names.back() == "id") idColumn = i;
    }
    if (idColumn < 0) {
      sqlite3_finalize(stmt);
      return fail(Damaged("die Tabelle " + cls + " hat keine Spalte id"));
    }
    // Rows and objects both in id order: each row is the next object's, or it belongs to none.
    size_t next = 0;
    auto missing = [&](size_t at) {
      sqlite3_finalize(stmt);
      return fail(Damaged("dem Datensatz id " + std::to_string(out[at].first) + " fehlt seine Zeile in der Tabelle " + cls));
    };
    // Walks rows and objects together. With objects 3 and 7, a first row 7 means that 3 lacks its
    // row; a row 5 after 3 belongs to no object; a second row 3 is a duplicate. An invalid id
    // becomes 0, which equals no object's id and so ends in the refusal below.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      sqlite3_int64 id = IsId(stmt, idColumn) ? sqlite3_column_int64(stmt, idColumn) : 0;
      if (next < members.size() && out[members[next]].first < id) return missing(members[next]);
      if (next == members.size() || out[members[next]].first != id) {
        std::string what = id == 0 ? "hat eine Zeile ohne gültige id (" + IdText(stmt, idColumn) + ")"
                           : next > 0 && out[members[next - 1]].first == id
                               ? "hat die id " + std::to_string(id) + " zweimal"
                               : "hat eine Zeile id " + std::to_string(id) + ", die zu keinem Datensatz der Art gehört";
        sqlite3_finalize(stmt);
        return fail(Damaged("die Tabelle " + cls + " " + what));
      }
      PtRow& row = out[members[next++]].second;
      row.columns.reserve(static_cast<size_t>(n));
      for (int i = 0; i < n; ++i)
        if (i != idColumn) row.columns.push_back({names[static_cast<size_t>(i)], ColumnValue(stmt, i), false});
    }
    if (rc != SQLITE_DONE) return broken(stmt, cls);
    if (next < members.size()) return missing(members[next]);
    sqlite3_finalize(stmt);
  }

  stmt = prepare("SELECT owner, field, member FROM set_members ORDER BY owner, field, position", "set_members");
  if (!stmt) return false;
  std::pair<uint32_t, PtRow>* owner = nullptr;
  for (size_t n = 1; (rc = sqlite3_step(stmt)) == SQLITE_ROW; ++n) {
    // Rows of one owner follow each other, so the search runs again just when the owner changes.
    if (!owner || !IsId(stmt, 0) || owner->first != sqlite3_column_int64(stmt, 0))
      owner = IsId(stmt, 0) ? find(sqlite3_column_int64(stmt, 0)) : nullptr;
    std::string_view field = View(stmt, 1);
    if (!owner || !IsId(stmt, 2) || sqlite3_column_type(stmt, 1) != SQLITE_TEXT) {
      std::string what = !owner ? "nennt den Datensatz id " + IdText(stmt, 0) + ", den es nicht gibt"
                                : "hat kein gültiges Element (" + IdText(stmt, 2) + ")";
      sqlite3_finalize(stmt);
      return fail(Damaged("die Zeile " + std::to_string(n) + " der Tabelle set_members " + what));
    }
    PtRow& row = owner->second;
    // The sort puts the members of a field together, so a new set begins when the field differs
    // from the last one; members end up in the order of their positions.
    if (row.sets.empty() || row.sets.back().field != field) row.sets.push_back({std::string(field), {}});
    row.sets.back().members.push_back(static_cast<uint32_t>(sqlite3_column_int64(stmt, 2)));
  }
  if (rc != SQLITE_DONE) return broken(stmt, "set_members");
  sqlite3_finalize(stmt);

  stmt = prepare("SELECT object, part, field, typed_zero, not_known FROM field_flags ORDER BY object, part, field",
                 "field_flags");
  if (!stmt) return false;
  owner = nullptr;
  for (size_t n = 1; (rc = sqlite3_step(stmt)) == SQLITE_ROW; ++n) {
    if (!owner || !IsId(stmt, 0) || owner->first != sqlite3_column_int64(stmt, 0))
      owner = IsId(stmt, 0) ? find(sqlite3_column_int64(stmt, 0)) : nullptr;
    if (!owner || sqlite3_column_type(stmt, 3) != SQLITE_INTEGER || sqlite3_column_type(stmt, 4) != SQLITE_INTEGER) {
      std::string what = !owner ? "nennt den Datensatz id " + IdText(stmt, 0) + ", den es nicht gibt"
                                : "hat keine gültige Markierung";
      sqlite3_finalize(stmt);
      return fail(Damaged("die Zeile " + std::to_string(n) + " der Tabelle field_flags " + what));
    }
    owner->second.flags.push_back({std::string(View(stmt, 1)), std::string(View(stmt, 2)),
                                   sqlite3_column_int64(stmt, 3) != 0, sqlite3_column_int64(stmt, 4) != 0});
  }
  if (rc != SQLITE_DONE) return broken(stmt, "field_flags");
  sqlite3_finalize(stmt);
  return true;
}

bool PtFile::Begin() {
  m_pendingVersions.clear();
  // BEGIN IMMEDIATE takes the write lock at once, so a second writer is met here, after up to 100
  // milliseconds of waiting, and not in the middle of the writes.
  return m_db && m_accepted ? Exec("BEGIN IMMEDIATE") : Fail();
}

bool PtFile::Commit() {
  if (!m_db || !Exec("COMMIT")) return m_db ? false : Fail();
  // Only now are the versions true of the file; -1 marks an erased object, which is forgotten.
  for (auto [id, version] : m_pendingVersions)
    if (version < 0) m_versions.erase(id);
    else m_versions[id] = version;
  m_pendingVersions.clear();
  return true;
}

void PtFile::Rollback() {
  // SQLite may have rolled back by itself after a grave error, and a second ROLLBACK would fail;
  // autocommit tells. Not using Exec keeps the reason in m_error.
  if (m_db && !sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
  m_pendingVersions.clear();
  // Tables made or widened in the transaction are gone again: learn them anew.
  ForgetStatements();
}

// The object's version is raised, when it still is the one this program knows; a new object takes its id.
bool PtFile::Claim(uint32_t id, const std::string& className, bool known) {
  // A new object starts at version 1. The statement is stepped by hand to tell a taken id from
  // other failures.
  if (!known) {
    sqlite3_stmt* ins = Cached("object", "INSERT INTO objects(id, class, version) VALUES(?, ?, 1)");
    if (!ins) return false;
    sqlite3_bind_int64(ins, 1, id);
    sqlite3_bind_text(ins, 2, className.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(ins);
    sqlite3_reset(ins);
    if ((rc & 0xff) == SQLITE_CONSTRAINT) return Changed();  // another program gave the id to an object of its own
    if (rc != SQLITE_DONE) return Fail();
    m_pendingVersions[id] = 1;
    return true;
  }
  if (!AtVersion(id, "version", "UPDATE objects SET version=version+1 WHERE id=? AND version=?")) return false;
  // AtVersion has just entered the version it matched, and the SQL raised it by one: 4 here and 4
  // in the file become 5 in both. If the file already says 5, no row matches and the write is
  // refused as a conflict.
  ++m_pendingVersions[id];
  return true;
}

// The statement on the object's row in objects, bound to its id and the version this program knows; refused when
// the row is no longer at that version.
bool PtFile::AtVersion(uint32_t id, const char* key, const char* sql) {
  auto p = m_pendingVersions.find(id);
  int64_t version = 0;
  // A write earlier in this transaction has raised the version already, so the pending one comes
  // before the committed one.
  if (p != m_pendingVersions.end()) version = p->second;
  else if (auto v = m_versions.find(id); v != m_versions.end()) version = v->second;
  sqlite3_stmt* stmt = Cached(key, sql);
  if (!stmt) return false;
  sqlite3_bind_int64(stmt, 1, id);
  sqlite3_bind_int64(stmt, 2, version);
  if (!Step(stmt)) return false;
  // No row changed means that the object is gone or at another version.
  if (sqlite3_changes(m_db) != 1) return Changed();
  m_pendingVersions[id] = version;
  return true;
}

PtFile::ClassTable* PtFile::Table(const std::string& className, const PtRow& row) {
  ClassTable& t = m_tables[className];
  // Values are bound by position, so the prepared upsert is reused only for the same columns in
  // the same order.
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
    // Columns that only the file has are left as they are; the new ones are null in older rows.
    for (const PtColumn& c : row.columns)
      if (!present.count(c.name) &&
          !Exec(("ALTER TABLE " + Quoted(className) + " ADD COLUMN " + Quoted(c.name) + DeclaredType(c.value)).c_str()))
        return nullptr;
  }

  // For columns A and B of a class K this yields INSERT INTO "K"(id, "A", "B") VALUES(?, ?, ?) ON
  // CONFLICT(id) DO UPDATE SET "A"=excluded."A", "B"=excluded."B"; without columns there is
  // nothing to update.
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
  if (gleich && old->sets == row.sets && old->flags == row.flags) return true;
  // The version is claimed before a row is touched, and also when only sets or flags differ, so
  // that other programs notice the change.
  if (!Claim(id, row.className, old != nullptr)) return false;
  if (!gleich) {
    ClassTable* t = Table(row.className, row);
    if (!t) return false;
    sqlite3_reset(t->upsert);
    sqlite3_bind_int64(t->upsert, 1, id);
    // Parameters count from 1 and the first is the id, so column 0 goes to parameter 2.
    for (size_t i = 0; i < row.columns.size(); ++i) Bind(t->upsert, static_cast<int>(i) + 2, row.columns[i].value);
    if (!Step(t->upsert)) return false;
  }
  return WriteMembers(id, row, old) && WriteFlags(id, row, old);
}
// Only what changed: members behind the first difference of each set are written again.
bool PtFile::WriteMembers(uint32_t id, const PtRow& row, const PtRow* old) {
  // Fields of both states, so that a set the new row lacks is deleted too.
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
    // From 3, 4, 5 to 3, 5 one member is the same: positions 1 and up are deleted and 5 is
    // inserted at position 1. The tail must go first, as the key allows a position once.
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
  // Flags are replaced as a whole: the old ones are deleted, then the row's are inserted.
  if (old && !old->flags.empty()) {
    sqlite3_stmt* del = Cached("flags-clear", "DELETE FROM field_flags WHERE object=?");
    if (!del) return false;
    sqlite3_bind_int64(del, 1, id);
    if (!Step(del)) return false;
  }
  for (const PtFlag& f : row.flags) {
    // OR REPLACE lets the later of two flags for the same part and field win instead of failing on
    // the key.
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
  // Only what this program knows goes: an object another program changed since stays, and the erase is refused.
  if (!AtVersion(id, "erase-object", "DELETE FROM objects WHERE id=? AND version=?")) return false;
  // Tells Commit to drop the known version.
  m_pendingVersions[id] = -1;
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
  for (auto [key, sql] : {std::pair{"erase-members", "DELETE FROM set_members WHERE owner=?"},
                          std::pair{"erase-flags", "DELETE FROM field_flags WHERE object=?"}}) {
    sqlite3_stmt* stmt = Cached(key, sql);
    if (!stmt) return false;
    sqlite3_bind_int64(stmt, 1, id);
    if (!Step(stmt)) return false;
  }
  return true;
}
