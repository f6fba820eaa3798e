/*
 * Keeps the embedded flag and the current document id as process-wide state that setters overwrite
 * and getters read back, and writes a document's renaming to the host log as one line with both
 * names in quotes.
 */
#include "plivon/PlivonIntegration.h"

#include "kvmodule/HostLog.h"

namespace {
bool g_embedded = false;
CString g_documentId;
}  // namespace

namespace KVUTIL {
bool IsEmbedded() { return g_embedded; }
void SetEmbedded(bool embedded) { g_embedded = embedded; }
}  // namespace KVUTIL

PlivonDocumentInfo GetCurrentPlivonDocumentInfo() { return PlivonDocumentInfo{g_documentId}; }

void SetCurrentPlivonDocumentId(const CString& id) { g_documentId = id; }

namespace Tavrel::CLI::PlivonIntegration {
void DocumentNameChanged(const CString& documentId, const CString& oldName, const CString& newName) {
  HostLog::Add("DocumentNameChanged " + documentId.str() + " \"" + oldName.str() + "\" \"" + newName.str() + "\"");
}
}  // namespace Tavrel::CLI::PlivonIntegration
