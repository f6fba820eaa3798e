/*
 * Renames a form document, reporting real changes to an embedding platform, and stores a modified
 * one on closing.
 */
#include "frame/Dokumentname.h"

#include "frame/AnsichtenAustauschen.h"
#include "frame/ORMIKDocument.h"
#include "plivon/PlivonIntegration.h"

void BenenneDokument(CDocument& doc, const CString& titel) {
  CString alt = doc.GetTitle();
  doc.SetTitle(titel);
  if (KVUTIL::IsEmbedded() && titel.Compare(alt) != 0)
    Tavrel::CLI::PlivonIntegration::DocumentNameChanged(GetCurrentPlivonDocumentInfo().m_DocumentId, alt, titel);
}

BOOL SchliesseMitSpeichern(ORMIKDocument& doc, const void* record) {
  if (!doc.IsModified() || !record) return TRUE;
  // The views save first, so that entries still in their items reach the store.
  AnsichtenAustauschen(&doc, TRUE);
  return doc.OnStoreObject() == 1 ? TRUE : FALSE;
}
