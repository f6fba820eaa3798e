// The case file: the stored objects of a case database in SQLite, a table per persistent class with a column per
// field element, the ordered members of every set and the flags of every field.
#pragma once
#include <cstdint>
#include <map>
#include <string>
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

  PtFile() = default;
  ~PtFile();
  PtFile(const PtFile&) = delete;
  PtFile& operator=(const PtFile&) = delete;

  // A new, empty case file; refused when something already stands at the path.
  bool Create(const std::string& path, std::string& error);
  // An existing case file. A file that is no case file or of a newer format is refused and left as it was.
  bool Open(const std::string& path, std::string& error);
  void Close();
  bool IsOpen() const { return m_db != nullptr; }
  const std::string& Path() const { return m_path; }

  // Every stored object by id, in id order.
  bool ReadAll(std::vector<std::pair<uint32_t, PtRow>>& out, std::string& error);

  // Writing happens between Begin and Commit; a failed step leaves the transaction to be rolled back.
  bool Begin();
  // Writes the object's row; `old` is its row as stored so far (null when new), so unchanged set members stay.
  bool Write(uint32_t id, const PtRow& row, const PtRow* old);
  bool Erase(uint32_t id, const std::string& className);
  bool Commit();
  void Rollback();
  // What SQLite said about the last failed step.
  const std::string& LastError() const { return m_error; }

 private:
  struct ClassTable {
    std::vector<std::string> columns;  // in the order the upsert binds them
    sqlite3_stmt* upsert = nullptr;
    bool exists = false;
  };

  bool Exec(const char* sql);
  sqlite3_stmt* Prepare(const std::string& sql);
  sqlite3_stmt* Cached(const char* key, const char* sql);
  bool Step(sqlite3_stmt* stmt);
  bool Fail();
  ClassTable* Table(const std::string& className, const PtRow& row);
  bool WriteMembers(uint32_t id, const PtRow& row, const PtRow* old);
  bool WriteFlags(uint32_t id, const PtRow& row, const PtRow* old);
  void ForgetStatements();
  bool Refuse(const std::string& why, std::string& error);

  sqlite3* m_db = nullptr;
  std::string m_path;
  std::string m_error;
  std::map<std::string, ClassTable> m_tables;
  std::map<std::string, sqlite3_stmt*> m_statements;
};
