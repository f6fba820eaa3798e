/*
 * Compares the case's Stichtag with the change of law before an agricultural form opens, and words
 * the refusal that names the law in force instead.
 */
#include "frame/grundbesitz/LandUndForstBis2008.h"

#include "frame/ORMIKApp.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKBBW20.h"
#include "records/Rechtsstand.h"

namespace {
constexpr const char* kTitel = "Land- und forstw. Grundbesitzwert";
}  // namespace

std::string LandUndForstBis2008::Abgelehnt(const PtDate& stichtag) {
  return std::string("Der ") + kTitel + " nach dem Recht bis 2008 gilt nicht für den Stichtag " + stichtag.ToString() +
         ". Für Stichtage ab dem " + DatumAb2009.ToString() + " gilt der " + kTitel + " nach dem Recht ab 2009.";
}

bool LandUndForstBis2008::Verweigert(ORMIKApp& app) {
  ORMIKStamm stamm;
  app.GetFallDaten(stamm);
  // An empty Stichtag returns before any message, so from here Abgelehnt only formats a date that
  // is set.
  if (stamm.m_Stichtag.IsEmpty() || ORMIKBBW20::Rechtsdatum(stamm.m_Stichtag)) return false;
  AfxMessageBox(Abgelehnt(stamm.m_Stichtag).c_str(), MB_OK | MB_ICONEXCLAMATION);
  return true;
}
