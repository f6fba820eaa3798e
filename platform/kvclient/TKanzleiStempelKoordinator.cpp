/*
 * Copies the stamp found by number into out, which stays untouched on failure.
 */
#include "kvclient/TKanzleiStempelKoordinator.h"

int TKanzleiStempelKoordinator::GetStempel(int stempelNr, long, KanzleiStempel& out) const {
  const KanzleiStempel* s = m_pBase ? m_pBase->FindStempel(stempelNr) : nullptr;
  if (!s) return -1;
  out = *s;
  return 0;
}
