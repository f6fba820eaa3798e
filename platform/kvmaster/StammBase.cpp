/*
 * Fills and searches the master data: offices, clients and stamps sit in vectors in the order they
 * were added, and lookups scan from the front.
 */
#include "kvmaster/StammBase.h"

Finanzamt* StammBase::AddFinanzamt(const char* nummer, const char* kurzName, const char* name1, const char* maske) {
  auto* fa = new Finanzamt(this);
  fa->m_FinanzamtsNummer = nummer;
  fa->m_KurzName = kurzName;
  fa->m_Name1 = name1;
  fa->m_SteuerNrFormat = maske;
  fa->Store(1, 0);
  // The master data holds the office; its creator's pin goes.
  fa->Forget();
  m_finanzaemter.push_back(fa);
  return fa;
}

// Each client is allocated on its own, so the returned reference stays valid when the vector
// grows. Numbers are not checked for duplicates; FindMandant returns the first match.
Mandant& StammBase::AddMandant(long nummer, const char* name, const char* vorname) {
  auto m = std::make_unique<Mandant>();
  m->m_Nummer = nummer;
  m->m_Name = name;
  m->m_Vorname = vorname;
  m_mandanten.push_back(std::move(m));
  return *m_mandanten.back();
}

Mandant* StammBase::FindMandant(long nummer) const {
  for (const auto& m : m_mandanten)
    if (m->m_Nummer == nummer) return m.get();
  return nullptr;
}

void StammBase::SetStempel(int nummer, const KanzleiStempel& stempel) {
  // A known number is overwritten in place; a new one may move the vector's elements and
  // invalidate pointers from FindStempel.
  for (auto& [n, s] : m_stempel)
    if (n == nummer) {
      s = stempel;
      return;
    }
  m_stempel.emplace_back(nummer, stempel);
}

const KanzleiStempel* StammBase::FindStempel(int nummer) const {
  for (const auto& [n, s] : m_stempel)
    if (n == nummer) return &s;
  return nullptr;
}
