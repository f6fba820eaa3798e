/*
 * Binds the shared selection list to m_AuswahlP13_1, where removing the mark means clearing one
 * field and storing the record.
 */
#include "esbbw2/src/ORMIKBBW2P13_1AuswahlDialog.h"

#include "frame/ORMIKApp.h"
#include "mfc/CWinThread.h"
#include "records/ORMIKBBW2.h"

ORMIKBBW2P13_1AuswahlDialog::~ORMIKBBW2P13_1AuswahlDialog() = default;

uint16_t& ORMIKBBW2P13_1AuswahlDialog::Marke(ORMIKBBW2& rec) const { return rec.m_AuswahlP13_1; }

bool ORMIKBBW2P13_1AuswahlDialog::EntferneMarke(ORMIKBBW2& rec) {
  rec.m_AuswahlP13_1 = 0;
  return rec.Store(1, 0) == 0;
}

ORMIKBBW2* ORMIKBBW2P13_1AuswahlDialog::WaehleUnmarkiert() {
  // Mode 0 makes this second dialog list the unmarked records of the same set; any ending other
  // than OK yields null.
  ORMIKBBW2P13_1AuswahlDialog wahl("*ERB12AW.RRC", AfxGetThread()->GetMainWnd(), m_pBBW2Set, 0);
  return wahl.DoModal() == IDOK ? wahl.GetORMIKBBW2() : nullptr;
}

// The open forms show the marks again.
void ORMIKBBW2P13_1AuswahlDialog::VorAbbruch() {
  MeldeAllenDokumenten();
}
