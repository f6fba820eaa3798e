/*
 * Gives a test a path in a temporary folder of its own and opens separate SQLite connections to
 * the file there. The connection in m_db lives as long as the lock; counting opens a read-only one
 * per call. Neither creates the file, so both fail until it exists.
 */
#include "testkit/TestFalldatei.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {
std::filesystem::path Folder() {
  static int n = 0;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "ohne-test";
  // The process id separates parallel runs and the counter separates objects within one: process
  // 41's second folder for test A.B is ormik-41-1-A.B.
  return std::filesystem::temp_directory_path() /
         ("ormik-" + std::to_string(::getpid()) + "-" + std::to_string(n++) + "-" + test);
}
}  // namespace

TestFalldatei::TestFalldatei(const std::string& name) {
  auto dir = Folder();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  m_path = dir / name;
}

TestFalldatei::~TestFalldatei() {
  Freigeben();
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(m_path.parent_path(), ec);
}

bool TestFalldatei::Sperren() {
  Freigeben();
  // SQLite can hand back a handle even when opening fails; it stays in m_db until Freigeben closes
  // it.
  if (sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return false;
  return sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void TestFalldatei::Freigeben() {
  if (!m_db) return;
  sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(m_db);
  m_db = nullptr;
}

long long TestFalldatei::Zaehlen(const std::string& sql) {
  sqlite3* db = nullptr;
  long long n = -1;
  if (sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      n = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return n;
}
