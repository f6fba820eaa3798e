#include "esst18/src/ORMIKSt18AuswahlDialog.h"

#include "esst18/src/ORMIKSt18Document.h"
#include "esst18/src/ORMIKSt18StammDialog.h"
#include "frame/Loeschfrage.h"
#include "frame/ORMIKApp.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKSt18Set.h"

namespace {
constexpr UINT kListe = 20010;
constexpr UINT kOK = 11200;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;
constexpr UINT kLoeschfrage = 31218;
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKSt18AuswahlDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKSt18AuswahlDialog, ORMIKDialog)
ON_COMMAND(kOK, OnOK)
ON_LBN_DBLCLK(kListe, OnOK)
ON_COMMAND(IDCANCEL, OnClose)
ON_COMMAND(kNeu, OnNeu)
ON_COMMAND(kLoeschen, OnDelete)
END_MESSAGE_MAP()

ORMIKSt18AuswahlDialog::ORMIKSt18AuswahlDialog() : m_listSt18(10) {}

ORMIKSt18AuswahlDialog::ORMIKSt18AuswahlDialog(const char* layout, CWnd* parent, ORMIKSt18Set* set, bool bVerwalten,
                                               ORMIKSt12* zuordnungSt12)
    : ORMIKDialog(layout, parent),
      m_setSt18(set),
      m_objZuordnungSt12(zuordnungSt12),
      m_bVerwalten(bVerwalten),
      m_listSt18(10) {}

ORMIKSt18AuswahlDialog::ORMIKSt18AuswahlDialog(UINT templateId, CWnd* parent, ORMIKSt18Set* set, bool bVerwalten,
                                               ORMIKSt12* zuordnungSt12)
    : ORMIKDialog(templateId, parent),
      m_setSt18(set),
      m_objZuordnungSt12(zuordnungSt12),
      m_bVerwalten(bVerwalten),
      m_listSt18(10) {}

ORMIKSt18AuswahlDialog::ORMIKSt18AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                               ORMIKSt18Set* set, bool bVerwalten, ORMIKSt12* zuordnungSt12)
    : ORMIKDialog(frame, document, parent),
      m_setSt18(set),
      m_objZuordnungSt12(zuordnungSt12),
      m_bVerwalten(bVerwalten),
      m_listSt18(10) {}

ORMIKSt18AuswahlDialog::~ORMIKSt18AuswahlDialog() { LeereListe(); }

void ORMIKSt18AuswahlDialog::LeereListe() {
  for (POSITION pos = m_listSt18.GetHeadPosition(); pos;)
    static_cast<ORMIKSt18*>(m_listSt18.GetNext(pos))->Forget();
  m_listSt18.RemoveAll();
}

BOOL ORMIKSt18AuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  if (!m_bVerwalten) {
    HideItem(kNeu);
    HideItem(kLoeschen);
    SetXItemText(kOK, "Zuordnen");
  }
  InitListbox();
  KnoepfeFreigeben();
  SetWindowText("Auswahl Anlage Anteilsbewertung");
  return result;
}

void ORMIKSt18AuswahlDialog::KnoepfeFreigeben() {
  if (GetListBox(kListe).GetCount() > 0) return;
  EnableFormItem(kOK, FALSE);
  EnableFormItem(kLoeschen, FALSE);
}

bool ORMIKSt18AuswahlDialog::NichtZuordenbar(ORMIKSt18& rec) const {
  if (rec.m_TeilEinesAnteils) return true;
  ORMIKSt12* quelle = nullptr;
  if (!rec.m_objBetriebsvermoegen.Holds() || rec.m_objBetriebsvermoegen.baseGet(quelle) != 0) return false;
  bool selbst = quelle && quelle == m_objZuordnungSt12;
  rec.m_objBetriebsvermoegen.baseUnget(quelle);
  return selbst;
}

void ORMIKSt18AuswahlDialog::InitListbox() {
  CListBox list = GetListBox(kListe);
  if (!list.IsValid() || !m_setSt18) return;
  list.ResetContent();
  LeereListe();
  ORMIKSt18* rec = nullptr;
  for (int rc = m_setSt18->baseGet(rec, 0, MapSet::SeekFromStart); rc == 0 && rec;
       rc = m_setSt18->baseGet(rec, 1, MapSet::SeekRelative)) {
    if (m_bVerwalten || !NichtZuordenbar(*rec)) {
      rec->Remember();
      m_listSt18.AddTail(rec);
      list.AddString(rec->m_Bezeichnung.c_str());
    }
    m_setSt18->baseUnget(rec);
  }
  if (list.GetCount() > 0) list.SetCurSel(list.GetCount() - 1);
}

void ORMIKSt18AuswahlDialog::OnOK() {
  int sel = GetListBox(kListe).GetCurSel();
  // No line chosen: the dialog hands back no record.
  m_objSt18 = sel >= 0 ? static_cast<ORMIKSt18*>(m_listSt18.GetAt(m_listSt18.FindIndex(sel))) : nullptr;
  ORMIKDialog::OnOK();
}

void ORMIKSt18AuswahlDialog::OnClose() { ORMIKDialog::OnCancel(); }

void ORMIKSt18AuswahlDialog::OnNeu() {
  if (!m_bVerwalten || !m_objApp) return;
  m_objSt18 = new ORMIKSt18(m_objApp->GetProjectBase());
  ORMIKSt18StammDialog stamm(m_objSt18, this);
  // The case takes the record only after OK; a record it could not take is gone again, as one cancelled.
  if (stamm.DoModal() == IDOK && m_objApp->NewSt18(m_objSt18) == 0) {
    m_objSt18->Forget();
    ORMIKDialog::OnOK();
    return;
  }
  m_objSt18->Forget();
  delete m_objSt18;
  m_objSt18 = nullptr;
}

void ORMIKSt18AuswahlDialog::OnDelete() {
  if (!m_bVerwalten) return;
  CListBox list = GetListBox(kListe);
  int index = list.IsValid() ? list.GetCurSel() : -1;
  if (index < 0) return;
  if (AfxMessageBox(Loeschfrage(kLoeschfrage, list.GetText(index)), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  list.DeleteString(index);
  list.SetCurSel(index - 1);
  POSITION pos = m_listSt18.FindIndex(index);
  // The pin goes before the record does, so that none outlives it.
  if (auto* rec = static_cast<ORMIKSt18*>(m_listSt18.GetAt(pos))) rec->Forget();
  m_listSt18.RemoveAt(pos);
  // A record the case could not delete is listed again: it is still there.
  if (m_objApp && m_objApp->DeleteSt18(index, RUNTIME_CLASS(ORMIKSt18Document)) != 0) InitListbox();
  KnoepfeFreigeben();
}
