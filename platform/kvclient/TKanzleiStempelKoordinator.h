// The host's firm-stamp coordinator: hands out the lines of a firm stamp for a client.
#pragma once
#include "kvmaster/StammBase.h"

class TKanzleiStempelKoordinator {
 public:
  explicit TKanzleiStempelKoordinator(StammBase* base) : m_pBase(base) {}
  // The stamp of that number for the client; 0 when delivered, -1 when the firm has no such stamp.
  int GetStempel(int stempelNr, long mandantNr, KanzleiStempel& out) const;
  // The host's coordinator is released by its user.
  void Release() { m_pBase = nullptr; }

 private:
  StammBase* m_pBase;
};
