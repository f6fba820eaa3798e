/*
 * Activates an open document through the registry and logs it, while new and close pass straight
 * to the base class.
 */
#include "kvdoc/CTDocument.h"

#include "kvmodule/HostLog.h"
#include "mfc/DocumentRegistry.h"

IMPLEMENT_DYNAMIC(CTDocument, CNDocument)

bool CTDocument::bActivate() {
  // A document that is not open is neither activated nor logged.
  if (!AfxDocumentRegistry().IsOpen(this)) return false;
  AfxDocumentRegistry().Activate(this);
  HostLog::Add(std::string("bActivate ") + GetRuntimeClass()->m_lpszClassName);
  return true;
}

BOOL CTDocument::OnNewDocument() { return CNDocument::OnNewDocument(); }

void CTDocument::OnCloseDocument() { CNDocument::OnCloseDocument(); }
