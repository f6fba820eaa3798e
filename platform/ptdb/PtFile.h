// The case file: the stored objects of a case database in SQLite, a table per persistent class with a column per
// field element, the ordered members of every set and the flags of every field. Every object carries a version
// that each write raises, so that a write over what another program changed since it was read is refused.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ptdb/PtRow.h"

struct sqlite3;
struct sqlite3_stmt;

class PtFile {
 public:
  // The format this build writes; a file of a higher one is refused.
  static constexpr int kFormat = 1;
  // "ORMK": marks a SQLite file as a case file.
  static constexpr int kApplicationId = 0x4F524D4B;
  // What a person is told when the case was changed elsewhere since it was read.
  static constexpr const char* kAndersGeaendert =
      "Der Fall wurde an anderer Stelle geändert, seit er geöffnet wurde; die Änderungen hier werden nicht "
      "gespeichert. Bitte öffnen Sie den Fall neu.";

  PtFile() = default;
  ~PtFile();
  PtFile(const PtFile&) = delete;
  PtFile& operator=(const PtFile&) = delete;

  // A new, empty case file; refused when something already stands at the path, nothing left behind on failure.
  bool Create(const std::string& path, std::string& error);
  // An existing case file, checked whole (SQLite's own check included). A file that is no case file, of a newer
  // format, damaged, locked or out of reach is refused with its reason and left as it was; nothing is written
  // until Accept.
  bool Open(const std::string& path, std::string& error);
  // Every stored object by id, in id order, each table read once and checked: every class table there, every row
  // belonging to its object, ids unique; a class this build does not know refuses the file. Only once after Open.
  bool ReadAll(std::vector<std::pair<uint32_t, PtRow>>& out, std::string& error);
  // The loaded file passed every check: from now on it is written.
  bool Accept(std::string& error);
  void Close();
  // A file this one created goes again, with SQLite's side files of it that were not there before.
  void Abandon();
  bool IsOpen() const { return m_db != nullptr; }
  const std::string& Path() const { return m_path; }
  // "Die Falldatei "…" ist beschädigt: <what>."
  std::string Damaged(const std::string& what) const;

  // Writing happens between Begin and Commit; a failed step leaves the transaction to be rolled back.
  bool Begin();
  // Writes the object's row; `old` is its row as stored so far (null when new), so unchanged parts stay. Refused
  // (Conflict) when another program changed or made the object since this one read or wrote it.
  bool Write(uint32_t id, const PtRow& row, const PtRow* old);
  bool Erase(uint32_t id, const std::string& className);
  bool Commit();
  void Rollback();
  // What SQLite said about the last failed step.
  const std::string& LastError() const { return m_error; }
  // The last failed step failed because another program changed the case.
  bool Conflict() const { return m_conflict; }

 private:
  struct ClassTable {
    std::vector<std::string> columns;  // in the order the upsert binds them
    sqlite3_stmt* upsert = nullptr;
  };

  bool Exec(const char* sql);
  sqlite3_stmt* Prepare(const std::string& sql);
  sqlite3_stmt* Cached(const char* key, const char* sql);
  bool Step(sqlite3_stmt* stmt);
  bool Fail();
  bool Changed();
  bool Refuse(const std::string& why, std::string& error);
  std::string Unreadable(int rc) const;
  bool Claim(uint32_t id, const std::string& className, bool known);
  bool AtVersion(uint32_t id, const char* key, const char* sql);
  ClassTable* Table(const std::string& className, const PtRow& row);
  bool WriteMembers(uint32_t id, const PtRow& row, const PtRow* old);
  bool WriteFlags(uint32_t id, const PtRow& row, const PtRow* old);
  void ForgetStatements();

  sqlite3* m_db = nullptr;
  std::string m_path;
  std::string m_error;
  bool m_conflict = false;
  bool m_accepted = false;
  bool m_versioned = false;
  std::vector<std::string> m_made;  // what Create made: the file and the side files SQLite may make beside it  // the file's objects carry their versions
  std::map<std::string, ClassTable> m_tables;
  std::map<std::string, sqlite3_stmt*> m_statements;
  // The version of each object as this program last read or wrote it; what the open transaction raised apart.
  std::unordered_map<uint32_t, int64_t> m_versions;
  std::unordered_map<uint32_t, int64_t> m_pendingVersions;
};
