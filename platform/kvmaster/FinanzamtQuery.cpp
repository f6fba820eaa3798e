/*
 * Searches the master data's tax offices by linear scan, either with a set of optional conditions
 * or for one number.
 */
#include "kvmaster/FinanzamtQuery.h"

#include <cstring>

#include "kvmaster/StammBase.h"

// Conditions that were never set are skipped, so an empty query matches every office; those set
// must all hold.
bool FinanzamtQuery::Matches(const Finanzamt& fa) const {
  if (m_nummer && fa.m_FinanzamtsNummer != *m_nummer) return false;
  if (m_kurzName && fa.m_KurzName != *m_kurzName) return false;
  if (m_name1 && fa.m_Name1 != *m_name1) return false;
  return true;
}

long PtAllSet::Make(StammBase* base, const char* className, const FinanzamtQuery& query, FinanzamtIndirectCSet& out) {
  out.RemoveAll();
  if (!base || !className || std::strcmp(className, "Finanzamt") != 0) return 0;
  for (Finanzamt* fa : base->Finanzaemter())
    if (query.Matches(*fa)) out.Append(fa);
  return out.GetNum();
}

int KvmasterStDbTools::GetFinanzamt(StammBase* base, const PtString& nummer, Finanzamt*& out) {
  out = nullptr;
  if (!base || nummer.IsEmpty()) return -1;
  for (Finanzamt* fa : base->Finanzaemter()) {
    if (fa->m_FinanzamtsNummer != nummer) continue;
    // Pinned before it is handed out, so each successful call needs its own Forget.
    fa->Remember();
    out = fa;
    return 0;
  }
  return -1;
}
