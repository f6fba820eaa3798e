/*
 * Binds the shared selection list to m_AuswahlP13c and, on removal, also clears and stores the
 * dependent data of the acquirers.
 */
#include "esbbw2/src/ORMIKBBW2P13cAuswahlDialog.h"

#include "frame/GeholtesElement.h"
#include "mfc/CWinThread.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKErwerber.h"

ORMIKBBW2P13cAuswahlDialog::~ORMIKBBW2P13cAuswahlDialog() = default;

uint16_t& ORMIKBBW2P13cAuswahlDialog::Marke(ORMIKBBW2& rec) const { return rec.m_AuswahlP13c; }

// With the mark go its value and, in every acquirer of the property's Feststellungserklärung, the mark, texts
// and values that belong to it.
bool ORMIKBBW2P13cAuswahlDialog::EntferneMarke(ORMIKBBW2& rec) {
  rec.m_AuswahlP13c = 0;
  rec.m_WertP13c = 0.0;
  bool gespeichert = true;
  if (rec.m_objBBW1) {
    ORMIKErwerberSet& erwerber = rec.m_objBBW1->m_setErwerber;
    // The number of acquirers is not asked for; the loop ends at the first index that delivers no
    // element.
    for (long i = 0;; ++i) {
      GeholtesElement<ORMIKErwerber> e(erwerber, i);
      if (!e) break;
      e->m_KennzeichenP13c = 0;
      for (PtString& text : e->m_AngabeP13c) text = "";
      for (double& wert : e->m_WertP13c) wert = 0.0;
      // Store stands left of && so that it still runs after an earlier failure; one failed
      // acquirer makes the result false without stopping the others.
      gespeichert = e->Store(1, 0) == 0 && gespeichert;
    }
  }
  return rec.Store(1, 0) == 0 && gespeichert;
}

ORMIKBBW2* ORMIKBBW2P13cAuswahlDialog::WaehleUnmarkiert() {
  ORMIKBBW2P13cAuswahlDialog wahl("*ERB12AW.RRC", AfxGetThread()->GetMainWnd(), m_pBBW2Set, 0);
  return wahl.DoModal() == IDOK ? wahl.GetORMIKBBW2() : nullptr;
}
