// The host's record of the calls a module makes into it, in order, for tests and the demo to read.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

class HostLog {
 public:
  // At least this many of the latest entries are kept.
  static constexpr size_t Behalten = 4096;

  static void Add(const std::string& entry);
  static const std::vector<std::string>& Entries();
  // Entries that begin with the prefix ("OpenDocumentSpecial").
  static std::vector<std::string> With(const std::string& prefix);
  static void Clear();
};
