/*
 * Serves the property forms: it chooses their header texts, stores a property together with its
 * first asset entry, and fills up a building's rent rows. Failures come back as false; only
 * storing the property also tells the person.
 */
#include "frame/Grundstuecksdokument.h"

#include "frame/GeholtesElement.h"
#include "frame/ORMIKApp.h"
#include "frame/ORMIKDocument.h"
#include "mfc/UserAgent.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"
#include "records/Rechtsstand.h"

void MeldeGrundstueckNichtGespeichert() { AfxMessageBox(kGrundstueckNichtGespeichert, MB_OK | MB_ICONEXCLAMATION); }

void UpdateFinanzamtAktenzeichen(ORMIKDocument& doc, ORMIKBBW2* bbw2) {
  ORMIKBBW1* fest = bbw2 ? bbw2->m_objBBW1 : nullptr;
  const ORMIKStamm& stamm = doc.m_Stamm;
  if (IstRechtAb(stamm.m_Stichtag, DatumAb2007)) {
    if (!fest) return;
    if (fest->m_Finanzamt.IsEmpty()) fest->m_Finanzamt = stamm.m_Finanzamt;
    if (fest->m_Aktenzeichen.IsEmpty()) fest->m_Aktenzeichen = stamm.m_Aktenzeichen;
    doc.m_Finanzamt = fest->m_Finanzamt;
    doc.m_Aktenzeichen = fest->m_Aktenzeichen;
    return;
  }
  doc.m_Finanzamt = stamm.m_Finanzamt;
  doc.m_Aktenzeichen = stamm.m_Aktenzeichen;
  // Before 2007 the Feststellungserklärung replaces the case's texts only when the property is
  // marked for it, and it is not changed itself.
  if (bbw2 && bbw2->m_ZurFeststellung && fest) {
    doc.m_Finanzamt = fest->m_Finanzamt;
    doc.m_Aktenzeichen = fest->m_Aktenzeichen;
  }
}

bool SpeichereGrundstueck(ORMIKApp& app, ORMIKBBW2& bbw2) {
  if (app.StoreBBW2(&bbw2) != 0) {
    MeldeGrundstueckNichtGespeichert();
    return false;
  }
  GeholtesElement<ERBVermoegensgegenstand> posten(bbw2.m_setVermoegensgegenstand, 0);
  if (posten) {
    // Calculated only after the property was stored, and the answer does not depend on this second
    // Store.
    posten->Calc();
    posten->Store(1, 0);
  }
  return true;
}

bool ErgaenzeMietzeilen(ORMIKGebaeude& haus, long zeilen, PtBase* base) {
  bool gespeichert = true;
  // Adds only what is lacking: with 2 rows present and 5 wanted, 3 are made; surplus rows stay.
  while (haus.m_setRaum.GetNum() < zeilen) {
    auto* raum = new ORMIKRaum(base);
    // Store stands left of && so that it runs for every row, even after an earlier one failed.
    gespeichert = raum->Store(1, 0) == 0 && gespeichert;
    haus.m_setRaum.Append(raum);
    raum->Forget();
  }
  return gespeichert;
}
