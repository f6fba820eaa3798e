// Queries over the tax offices of the master database: each condition takes a value, compared whole.
#pragma once
#include <optional>
#include "kvfieldmap/MapSet.h"
#include "kvmaster/Finanzamt.h"

class StammBase;

class FinanzamtQuery {
 public:
  // Operator 1: equal. The value is compared as it is, never read as part of a query text.
  void Setm_FinanzamtsNummer(const PtString& value, int op) { Set(m_nummer, value, op); }
  void Setm_KurzName(const PtString& value, int op) { Set(m_kurzName, value, op); }
  void Setm_Name1(const PtString& value, int op) { Set(m_name1, value, op); }
  bool Matches(const Finanzamt& fa) const;

 private:
  static void Set(std::optional<PtString>& slot, const PtString& value, int op) {
    if (op == 1) slot = value;
  }
  std::optional<PtString> m_nummer, m_kurzName, m_name1;
};

// The offices a query found, in the order of the master data.
class FinanzamtIndirectCSet : public MapSetOf<Finanzamt, MapSet> {};

namespace PtAllSet {
// Fills `out` with the objects of the class ("Finanzamt") that meet the query; the number of hits.
long Make(StammBase* base, const char* className, const FinanzamtQuery& query, FinanzamtIndirectCSet& out);
}

// The host's master-data tools.
namespace KvmasterStDbTools {
// The office with that number, pinned (the caller releases it with Forget); 0 when found, -1 otherwise.
int GetFinanzamt(StammBase* base, const PtString& nummer, Finanzamt*& out);
}
