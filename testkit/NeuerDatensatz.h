// A record a test builds as the case's data: the database holds it, so the test's pin as its creator goes at once.
#pragma once
#include "ptdb/PtBase.h"

template <class T>
T* NeuerDatensatz(PtBase* base) {
  auto* rec = new T(base);
  rec->Forget();
  return rec;
}
