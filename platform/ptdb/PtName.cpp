#include "ptdb/PtName.h"

#include <functional>
#include <mutex>
#include <unordered_set>

namespace {
struct Hash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
using Pool = std::unordered_set<std::string, Hash, std::equal_to<>>;

// Never destroyed: a name may be asked for by a static object after every other static is gone.
Pool& Names() {
  static auto* names = new Pool;
  return *names;
}
std::mutex& NamesLock() {
  static auto* lock = new std::mutex;
  return *lock;
}
const std::string* Held(std::string_view name) {
  std::lock_guard<std::mutex> guard(NamesLock());
  auto it = Names().find(name);
  if (it == Names().end()) it = Names().emplace(name).first;
  return &*it;
}
}  // namespace

PtName::PtName() {
  static const std::string* const empty = Held({});
  m_name = empty;
}

PtName::PtName(std::string_view name) : m_name(Held(name)) {}
