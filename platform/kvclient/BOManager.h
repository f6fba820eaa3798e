// The host's business-object manager: the client objects of the master database by number.
#pragma once
#include <memory>
#include "kvclient/TMandant.h"
#include "kvmaster/StammBase.h"

class BOManager {
 public:
  explicit BOManager(StammBase* base) : m_pBase(base) {}
  // The client of that number, null when the master data has none.
  std::unique_ptr<TMandant> GetMandant(long nummer) const {
    Mandant* m = m_pBase ? m_pBase->FindMandant(nummer) : nullptr;
    return m ? std::make_unique<TMandant>(*m) : nullptr;
  }

 private:
  StammBase* m_pBase;
};
