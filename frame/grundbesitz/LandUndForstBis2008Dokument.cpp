#include "frame/grundbesitz/LandUndForstBis2008Dokument.h"

#include "frame/ORMIKApp.h"
#include "frame/ORMIKDocument.h"
#include "frame/Vermoegensposten.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKBBW20.h"

void MeldeLandUndForstBis2008NichtGespeichert() {
  AfxMessageBox(kLandUndForstBis2008NichtGespeichert, MB_OK | MB_ICONEXCLAMATION);
}

void NachOeffnen(ORMIKDocument& doc, bool gespeichert) {
  if (gespeichert) return;
  MeldeLandUndForstBis2008NichtGespeichert();
  doc.SetModifiedFlag(TRUE);
}

int SpeichereLandUndForstBis2008(ORMIKDocument& doc, ORMIKBBW20* r) {
  ORMIKApp* app = doc.GetORMIKApp();
  if (!r || !app) return 0;
  // The provider stores the return in one transaction; a store that failed keeps the document modified and leaves
  // the asset item alone.
  if (app->StoreBBW20(r) != 0 || !BerechneVermoegensposten(r->m_setVermoegensgegenstand)) {
    MeldeLandUndForstBis2008NichtGespeichert();
    return 0;
  }
  doc.SetModifiedFlag(FALSE);
  return 1;
}
