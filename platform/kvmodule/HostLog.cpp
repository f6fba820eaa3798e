#include "kvmodule/HostLog.h"

namespace {
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}
}

void HostLog::Add(const std::string& entry) { Log().push_back(entry); }
const std::vector<std::string>& HostLog::Entries() { return Log(); }
void HostLog::Clear() { Log().clear(); }

std::vector<std::string> HostLog::With(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : Log())
    if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
  return out;
}
