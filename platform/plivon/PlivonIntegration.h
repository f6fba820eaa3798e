// The host running embedded in the Plivon document platform: the current document and name changes.
#pragma once
#include <string>
#include <vector>
#include "mfc/CString.h"

namespace KVUTIL {
// True when the host runs embedded in the document platform.
bool IsEmbedded();
void SetEmbedded(bool embedded);
}  // namespace KVUTIL

struct PlivonDocumentInfo {
  CString m_DocumentId;
};

// The platform document that the host shows now.
PlivonDocumentInfo GetCurrentPlivonDocumentInfo();
void SetCurrentPlivonDocumentId(const CString& id);

namespace Tavrel::CLI::PlivonIntegration {
// Tells the document platform that a document was renamed (logged as the host's call).
void DocumentNameChanged(const CString& documentId, const CString& oldName, const CString& newName);
}  // namespace Tavrel::CLI::PlivonIntegration
