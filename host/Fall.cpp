/*
 * Ties a case to its database and moves it to and from a case file. A static map leads from each
 * database back to its case, from constructor to destructor. Speichern copies the case into one
 * FallDatensatz and stores that; Anlegen saves first and then creates the file, while Oeffnen
 * searches the opened database for that record and lets it fill the case.
 */
#include "host/Fall.h"

#include "host/FallDatensatz.h"
#include "mfc/UserAgent.h"

#include <map>

namespace {
std::map<const PtBase*, Fall*>& Faelle() {
  static std::map<const PtBase*, Fall*> faelle;
  return faelle;
}
}  // namespace

Fall::Fall() : m_base(std::make_unique<PtBase>()), m_stammBase(std::make_unique<StammBase>()) {
  Faelle()[m_base.get()] = this;
  // The form's own message that it was not stored follows; this one says why and what to do.
  m_base->SetOnConflict([](const std::string& text) { AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION); });
}

Fall* Fall::Von(const PtBase* base) {
  auto it = Faelle().find(base);
  return it == Faelle().end() ? nullptr : it->second;
}

Fall::~Fall() {
  // Goes first, while the key still exists, so that Von no longer finds a case being torn down.
  Faelle().erase(m_base.get());
  // The sets point to records the database owns, so they are emptied before it is destroyed.
  for (MapSet* set : std::initializer_list<MapSet*>{&m_setSt12, &m_setSt18, &m_setBBW2, &m_setBBW20, &m_setBV2009,
                                                    &m_setBBW202009, &m_setBBW70})
    set->RemoveAll();
  m_base.reset();
  m_stammBase.reset();
}

int Fall::Speichern() {
  if (!m_pDatensatz) {
    // The case holds its own record: no creator's pin stays on it.
    m_pDatensatz = new FallDatensatz(GetBase());
    m_pDatensatz->Forget();
  }
  m_pDatensatz->Aufnehmen(*this);
  // An unchanged case is not written again.
  const PtRow* stored = GetBase()->Get(m_pDatensatz->GetObjectId());
  if (stored && *stored == m_pDatensatz->SaveRow()) return 0;
  return m_pDatensatz->Store(1, 0);
}

bool Fall::Anlegen(const std::string& path, std::string& error) {
  if (Speichern() != 0) {
    error = "Der Fall kann nicht gespeichert werden: " + GetBase()->LastError() + ".";
    return false;
  }
  return GetBase()->Create(path, error);
}

bool Fall::Oeffnen(const std::string& path, std::string& error) {
  if (m_pDatensatz || !m_base->Open(path, error)) return false;
  // Runs through all live objects, because exactly one case record is allowed: a second ends the
  // search with an error.
  for (PtObject* obj : GetBase()->LiveObjects())
    if (auto* datensatz = dynamic_cast<FallDatensatz*>(obj)) {
      if (m_pDatensatz) {
        error = "Die Falldatei \"" + path + "\" enthält mehr als einen Fall.";
        return false;
      }
      m_pDatensatz = datensatz;
    }
  if (!m_pDatensatz || !m_pDatensatz->Uebergeben(*this)) {
    error = "Die Falldatei \"" + path + "\" enthält keinen Fall.";
    return false;
  }
  return true;
}
