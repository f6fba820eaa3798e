/*
 * Keeps print entries in the order of their arrival and logs the class names of those it is given.
 */
#include "kvtax/CTFormularHandler.h"

#include <string>

#include "kvmodule/HostLog.h"
#include "mfc/CRuntimeClass.h"

namespace {
std::string Name(const CRuntimeClass* c) { return c ? c->m_lpszClassName : "-"; }
}  // namespace

int CTFormularHandler::Add(FormularPrintInfo* info) {
  if (!info) {
    HostLog::Add("FormularHandler::Add null");
    return -1;
  }
  HostLog::Add("FormularHandler::Add " + Name(info->m_pDokument) + " " + Name(info->m_pView) + " " +
               Name(info->m_pFrame));
  m_Entries.emplace_back(info);
  // The result is the entry's index, 0 for the first, or -1 for null.
  return static_cast<int>(m_Entries.size()) - 1;
}

// The pointers are only borrowed; the registry goes on owning the entries.
std::vector<const FormularPrintInfo*> CTFormularHandler::Entries() const {
  std::vector<const FormularPrintInfo*> out;
  for (const auto& e : m_Entries) out.push_back(e.get());
  return out;
}
