// A case file of a test in a folder of its own, and another program that can lock it or count what it holds.
#pragma once
#include <filesystem>
#include <string>

struct sqlite3;

class TestFalldatei {
 public:
  explicit TestFalldatei(const std::string& name = "fall.ormik");
  ~TestFalldatei();  // the folder goes, with every file in it
  TestFalldatei(const TestFalldatei&) = delete;
  TestFalldatei& operator=(const TestFalldatei&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path Beside(const std::string& name) const { return m_path.parent_path() / name; }

  // Another program holds the write lock of the file until it lets go.
  bool Sperren();
  void Freigeben();
  // The first column of the first row of a query, as another program reads the file; -1 when it fails.
  long long Zaehlen(const std::string& sql);

 private:
  std::filesystem::path m_path;
  sqlite3* m_db = nullptr;
};
