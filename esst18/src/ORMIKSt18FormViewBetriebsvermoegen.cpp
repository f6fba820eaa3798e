// Button 10221 of the Anlage Anteilsbewertung: the Anlage Betriebsvermögen whose value feeds page 2.
#include "esst18/src/ORMIKST18Zuordnung12Dialog.h"
#include "esst18/src/ORMIKSt18Document.h"
#include "esst18/src/ORMIKSt18FormView.h"
#include "mfc/CWinThread.h"
#include "records/Ergebnisfeld.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"

void ORMIKSt18FormView::OnBetriebsvermoegen() {
  ORMIKSt18* r = GetSt18();
  ORMIKST18Zuordnung12Dialog dlg(r, AfxGetMainWnd());
  INT_PTR rc = dlg.DoModal();
  if (!r || (rc != IDOK && !dlg.IsGeaendert())) return;
  ORMIKSt12* st12 = nullptr;
  if (r->m_objBetriebsvermoegen.baseGet(st12, 0, MapSet::SeekFromStart) == 0 && st12) {
    Schreibe(*r, r->m_WertBetriebsvermoegen, LiesWert(*st12, st12->m_WertBetriebsvermoegen));
    r->m_objBetriebsvermoegen.baseUnget(st12);
  }
  // The page shows the record again before it is read: the value with its item locked while linked, and the name
  // and address the link took over, which an old text on the page would otherwise overwrite.
  UpdateData(FALSE);
  UpdateSummenS2();
  GetSt18Document()->SetModifiedFlag(TRUE);
}
