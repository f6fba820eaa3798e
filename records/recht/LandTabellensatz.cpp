#include "records/recht/LandTabellensatz.h"

#include <iterator>

#include "records/recht/Standarddeckungsbeitraege.h"

namespace {
// The set of each Bundesland index 1 to 16 among the fourteen: Berlin, Bremen and Hamburg share the Stadtstaaten.
constexpr size_t kSatzDesLandes[] = {0, 1, 2, 2, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
}  // namespace

const LandTabellensatz* LandTabellensatzFuer(const PtDate& stichtag, int bundesland) {
  if (stichtag.IsEmpty() || bundesland < 1 || bundesland > static_cast<int>(std::size(kSatzDesLandes))) return nullptr;
  const StandarddeckungsbeitraegeFassung* f = StandarddeckungsbeitraegeFassungAm(stichtag);
  size_t satz = kSatzDesLandes[bundesland - 1];
  return f && satz < f->m_Saetze.size() ? &f->m_Saetze[satz] : nullptr;
}
