/*
 * Fills the document's two header texts from the case or from the return's Feststellungserklärung,
 * with the Stichtag deciding which of them leads.
 */
#include "frame/FinanzamtAktenzeichen.h"

#include "frame/ORMIKDocument.h"
#include "records/ORMIKBBW1.h"
#include "records/Rechtsstand.h"

void UpdateFinanzamtAktenzeichen(ORMIKDocument& doc, ORMIKBBW1* fest, bool festVor2007) {
  const ORMIKStamm& stamm = doc.m_Stamm;
  if (IstRechtAb(stamm.m_Stichtag, DatumAb2007)) {
    if (!fest) return;
    // Each text is checked alone: a typed office stays while an empty file number still takes the
    // case's.
    if (fest->m_Finanzamt.IsEmpty()) fest->m_Finanzamt = stamm.m_Finanzamt;
    if (fest->m_Aktenzeichen.IsEmpty()) fest->m_Aktenzeichen = stamm.m_Aktenzeichen;
    doc.m_Finanzamt = fest->m_Finanzamt;
    doc.m_Aktenzeichen = fest->m_Aktenzeichen;
    return;
  }
  doc.m_Finanzamt = stamm.m_Finanzamt;
  doc.m_Aktenzeichen = stamm.m_Aktenzeichen;
  if (festVor2007 && fest) {
    doc.m_Finanzamt = fest->m_Finanzamt;
    doc.m_Aktenzeichen = fest->m_Aktenzeichen;
  }
}
