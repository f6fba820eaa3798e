#include "frame/grundbesitz/LandUndForstBis2008Dokument.h"

#include "frame/ORMIKApp.h"
#include "frame/ORMIKDocument.h"
#include "frame/Vermoegensposten.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKBBW20.h"
#include "records/Rechtsstand.h"

namespace {
constexpr const char* kTitel = "Land- und forstw. Grundbesitzwert";
}  // namespace

void MeldeLandUndForstBis2008NichtGespeichert() {
  AfxMessageBox(kLandUndForstBis2008NichtGespeichert, MB_OK | MB_ICONEXCLAMATION);
}

void NachOeffnen(ORMIKDocument& doc, bool gespeichert) {
  if (gespeichert) return;
  MeldeLandUndForstBis2008NichtGespeichert();
  doc.SetModifiedFlag(TRUE);
}

std::string LandUndForstBis2008Abgelehnt(const PtDate& stichtag) {
  return std::string("Der ") + kTitel + " nach dem Recht bis 2008 gilt nicht für den Stichtag " + stichtag.ToString() +
         ". Für Stichtage ab dem " + DatumAb2009.ToString() + " gilt der " + kTitel + " nach dem Recht ab 2009.";
}

bool LandUndForstBis2008Verweigert(const PtDate& stichtag) {
  if (stichtag.IsEmpty() || ORMIKBBW20::Rechtsdatum(stichtag)) return false;
  AfxMessageBox(LandUndForstBis2008Abgelehnt(stichtag).c_str(), MB_OK | MB_ICONEXCLAMATION);
  return true;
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
