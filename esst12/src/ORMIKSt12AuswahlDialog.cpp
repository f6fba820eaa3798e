#include "esst12/src/ORMIKSt12AuswahlDialog.h"

#include "esst12/src/ORMIKSt12Document.h"
#include "frame/Loeschfrage.h"
#include "frame/ORMIKApp.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt12Set.h"

IMPLEMENT_DYNCREATE(ORMIKSt12AuswahlDialog, ORMIKDialog)

namespace {
constexpr UINT kListe = 20010;
constexpr UINT kOK = 11200;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;
constexpr UINT kLoeschfrage = 31215;
}  // namespace

BEGIN_MESSAGE_MAP(ORMIKSt12AuswahlDialog, ORMIKDialog)
ON_COMMAND(kOK, OnOK)
ON_LBN_DBLCLK(kListe, OnOK)
ON_COMMAND(IDCANCEL, OnClose)
ON_COMMAND(kNeu, OnNeu)
ON_COMMAND(kLoeschen, OnDelete)
END_MESSAGE_MAP()

ORMIKSt12AuswahlDialog::ORMIKSt12AuswahlDialog()
    : m_objSt12(nullptr), m_objAusnahme(nullptr), m_setSt12(nullptr), m_bVerwalten(true), m_listSt12(10) {}

ORMIKSt12AuswahlDialog::ORMIKSt12AuswahlDialog(UINT templateId, CWnd* parent, ORMIKSt12Set* set, bool verwalten,
                                               ORMIKSt12* ausnahme)
    : ORMIKDialog(templateId, parent), m_objSt12(nullptr), m_objAusnahme(ausnahme), m_setSt12(set),
      m_bVerwalten(verwalten), m_listSt12(10) {}

ORMIKSt12AuswahlDialog::ORMIKSt12AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                               ORMIKSt12Set* set, bool verwalten, ORMIKSt12* ausnahme)
    : ORMIKDialog(frame, document, parent), m_objSt12(nullptr), m_objAusnahme(ausnahme), m_setSt12(set),
      m_bVerwalten(verwalten), m_listSt12(10) {}

ORMIKSt12AuswahlDialog::ORMIKSt12AuswahlDialog(const char* layout, CWnd* parent, ORMIKSt12Set* set, bool verwalten,
                                               ORMIKSt12* ausnahme)
    : ORMIKDialog(layout, parent), m_objSt12(nullptr), m_objAusnahme(ausnahme), m_setSt12(set),
      m_bVerwalten(verwalten), m_listSt12(10) {}

ORMIKSt12AuswahlDialog::~ORMIKSt12AuswahlDialog() {
  while (POSITION head = m_listSt12.GetHeadPosition()) {
    auto* rec = static_cast<ORMIKSt12*>(m_listSt12.GetAt(head));
    m_listSt12.RemoveAt(head);
    rec->Forget();
  }
}

void ORMIKSt12AuswahlDialog::init() { m_objSt12 = nullptr; }

BOOL ORMIKSt12AuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  if (!m_bVerwalten) {
    HideItem(kNeu);
    HideItem(kLoeschen);
    SetFormItemText(kOK, "Zuordnen");
  }
  InitListbox();
  EnableChoiceButtons();
  SetWindowText("Auswahl Anlage Betriebsvermögen");
  SendMessage(WM_ORMIKINIT, 1, 0);
  return result;
}

void ORMIKSt12AuswahlDialog::EnableChoiceButtons() {
  if (GetListBox(kListe).GetCount() > 0) return;
  EnableFormItem(kOK, FALSE);
  EnableFormItem(kLoeschen, FALSE);
}

void ORMIKSt12AuswahlDialog::InitListbox() {
  CListBox list = GetListBox(kListe);
  if (!list.IsValid() || !m_setSt12) return;
  list.ResetContent();
  ORMIKSt12* rec = nullptr;
  for (int rc = m_setSt12->baseGet(rec, 0, MapSet::SeekFromStart); rc == 0 && rec;
       rc = m_setSt12->baseGet(rec, 1, MapSet::SeekRelative)) {
    // In link mode a record has at most one owner, and the owner itself is never offered.
    if (m_bVerwalten || (rec->m_ZugeordnetAnteilsbewertung == 0 && rec->m_TeilEinerBeteiligung == 0 &&
                         rec != m_objAusnahme)) {
      rec->Remember();
      m_listSt12.AddTail(rec);
      list.AddString(CString(rec->m_Bezeichnung.str()));
    }
    m_setSt12->baseUnget(rec);
  }
  if (list.GetCount() > 0) list.SetCurSel(list.GetCount() - 1);
}

void ORMIKSt12AuswahlDialog::OnOK() {
  int sel = GetListBox(kListe).GetCurSel();
  if (sel >= 0) m_objSt12 = static_cast<ORMIKSt12*>(m_listSt12.GetAt(m_listSt12.FindIndex(sel)));
  ORMIKDialog::OnOK();
}

void ORMIKSt12AuswahlDialog::OnNeu() {
  if (!m_objApp) return;
  // A record the provider could not create leaves the dialog open.
  if (m_objApp->NewSt12(m_objSt12) != 0 || !m_objSt12) return;
  ORMIKDialog::OnOK();
}

void ORMIKSt12AuswahlDialog::OnDelete() {
  CListBox list = GetListBox(kListe);
  int sel = list.GetCurSel();
  if (sel < 0) return;
  if (AfxMessageBox(Loeschfrage(kLoeschfrage, list.GetText(sel)), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  list.DeleteString(sel);
  list.SetCurSel(sel - 1);
  POSITION pos = m_listSt12.FindIndex(sel);
  auto* rec = static_cast<ORMIKSt12*>(m_listSt12.GetAt(pos));
  m_listSt12.RemoveAt(pos);
  if (rec) rec->Forget();
  if (m_objApp) m_objApp->DeleteSt12(sel, RUNTIME_CLASS(ORMIKSt12Document));
  EnableChoiceButtons();
}

void ORMIKSt12AuswahlDialog::OnClose() { ORMIKDialog::OnCancel(); }
