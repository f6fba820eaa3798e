#include "kvmodule/HostLog.h"

#include <cstddef>

namespace {
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}
}

void HostLog::Add(const std::string& entry) {
  auto& log = Log();
  // Bounded: the latest entries stay, the oldest go in one block, so a long session's log costs constant time per
  // call on the average and never grows without end.
  if (log.size() >= 2 * Behalten) log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(log.size() - Behalten));
  log.push_back(entry);
}
const std::vector<std::string>& HostLog::Entries() { return Log(); }
void HostLog::Clear() { Log().clear(); }

std::vector<std::string> HostLog::With(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : Log())
    if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
  return out;
}
