/*
 * Stores the owner of a changed set at once, after marking the document modified.
 */
#include "frame/GeaenderterSatz.h"

#include "kvfieldmap/FormularDimensionMapBase.h"
#include "mfc/CDocument.h"
#include "mfc/UserAgent.h"

int GeaendertenSatzSpeichern(CDocument* doc, FormularDimensionMapBase* owner) {
  if (doc) doc->SetModifiedFlag(TRUE);
  if (!owner) return -1;
  if (owner->Store(1, 0) == 0) return 0;
  AfxMessageBox("Die geänderte Liste konnte nicht gespeichert werden.", MB_OK | MB_ICONEXCLAMATION);
  return -1;
}

int GeaenderteVerbindungSpeichern(CDocument* doc, FormularDimensionMapBase* owner, FormularDimensionMapBase* record) {
  bool recordStored = !record || record->Store(1, 0) == 0;
  if (GeaendertenSatzSpeichern(doc, owner) != 0) return -1;
  if (recordStored) return 0;
  // The record's first failure stayed silent; this second try either succeeds or gives the one
  // message. It runs only once the owner is stored.
  return GeaendertenSatzSpeichern(doc, record);
}
