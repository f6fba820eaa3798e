// The Feststellungserklärung of a parent that keeps it by pointer and has none yet: made when the person stores
// something typed into it, with the case's tax office and file number, and stored with the parent's next store.
#pragma once
#include "frame/ORMIKStamm.h"
#include "records/ORMIKBBW1.h"

template <class T>
ORMIKBBW1* FeststellungAnlegen(T& parent, PtBase* base, const ORMIKStamm& stamm) {
  if (parent.m_objBBW1 || !base) return parent.m_objBBW1;
  auto* fest = new ORMIKBBW1(base);
  fest->m_Finanzamt = stamm.m_Finanzamt;
  fest->m_Aktenzeichen = stamm.m_Aktenzeichen;
  // The parent holds it from now on; the creator's pin goes.
  fest->Forget();
  parent.m_objBBW1 = fest;
  return fest;
}
