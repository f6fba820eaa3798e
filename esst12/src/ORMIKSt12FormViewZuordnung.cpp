// The commands of the Anlage Betriebsvermögen form that open its link dialogs, and what the form shows after them.
#include "esst12/src/ORMIKSt12Document.h"
#include "esst12/src/ORMIKSt12FormView.h"
#include "frame/betrieb/ORMIKSt12ZuordnungBBW2Dialog.h"
#include "frame/betrieb/ORMIKSt12ZuordnungSt12Dialog.h"
#include "frame/betrieb/ORMIKSt12ZuordnungSt18Dialog.h"
#include "mfc/CWinThread.h"
#include "records/ORMIKAnteileKapG.h"
#include "records/ORMIKSt12.h"

namespace {
// The links stand once made, also after Cancel: then the form shows their values as after OK.
bool VerbindungenZeigen(ORMIKSt12ZuordnungDialog& dlg) {
  INT_PTR rc = dlg.DoModal();
  return rc == IDOK || (rc == IDCANCEL && dlg.IsGeaendert());
}
}  // namespace

void ORMIKSt12FormView::OnGrundstueck() {
  ORMIKSt12Document* doc = GetSt12Document();
  ORMIKSt12* rec = GetORMIKSt12();
  ORMIKSt12ZuordnungBBW2Dialog dlg(rec, AfxGetMainWnd());
  if (!VerbindungenZeigen(dlg) || !rec) return;
  rec->BerechnenInlBetriebsgrundstuecke();
  ExchangeInlBetriebsgrundstuecke(m_pDXLaden, doc);
  ZeigeErgebnis(m_pDXLaden, 21045, *rec, rec->m_UnbebauteGrundstuecke);
  ZeigeErgebnis(m_pDXLaden, 21050, *rec, rec->m_BebauteGrundstuecke);
  ZeigeErgebnis(m_pDXLaden, 21055, *rec, rec->m_GrundstueckeImBau);
  ZeigeErgebnis(m_pDXLaden, 21060, *rec, rec->m_Erbbaurecht);
  ZeigeErgebnis(m_pDXLaden, 21065, *rec, rec->m_GebaeudeFremderGrund);
  UpdateSummeSachanlagen();
  doc->SetModifiedFlag(TRUE);
}

void ORMIKSt12FormView::OnZuordnungPersG() {
  ORMIKSt12Document* doc = GetSt12Document();
  if (!doc) return;
  ORMIKSt12* rec = doc->GetORMIKSt12();
  ORMIKSt12ZuordnungSt12Dialog dlg(rec, rec ? &rec->m_setBeteiligungenPersG : nullptr, AfxGetMainWnd());
  if (!VerbindungenZeigen(dlg) || !rec) return;
  rec->BerechnenBeteiligungPersG(doc->m_Stamm.m_Stichtag);
  ZeigeErgebnis(m_pDXLaden, 21160, *rec, rec->m_BeteiligungenPersG);
  UpdateSummeFinanzen();
  doc->SetModifiedFlag(TRUE);
  if (doc->IstAb2007()) ExchangeBeteiligungenPersG(m_pDXLaden, *rec);
}

void ORMIKSt12FormView::OnZuordnungKapG() {
  ORMIKSt12Document* doc = GetSt12Document();
  if (!doc) return;
  ORMIKSt12* rec = doc->GetORMIKSt12();
  // A record that never held a share has no holder yet; one made here and left empty goes again.
  ORMIKAnteileKapG* neuerHalter = nullptr;
  if (rec && !rec->m_objAnteileKapG) {
    neuerHalter = rec->m_objAnteileKapG = new ORMIKAnteileKapG(rec->GetBase());
    neuerHalter->Forget();
  }
  ORMIKSt12ZuordnungSt18Dialog dlg(rec, rec ? &rec->m_objAnteileKapG->m_setSt18 : nullptr, AfxGetMainWnd());
  bool zeigen = VerbindungenZeigen(dlg);
  if (neuerHalter && !dlg.IsGeaendert()) {
    rec->m_objAnteileKapG = nullptr;
    delete neuerHalter;
  }
  if (!zeigen || !rec) return;
  rec->BerechnenAnteileKapG();
  ZeigeErgebnis(m_pDXLaden, 21165, *rec, rec->m_AnteileKapG);
  UpdateSummeFinanzen();
  doc->SetModifiedFlag(TRUE);
  if (doc->IstAb2007()) ExchangeAnteileKapG(m_pDXLaden, *rec);
}
