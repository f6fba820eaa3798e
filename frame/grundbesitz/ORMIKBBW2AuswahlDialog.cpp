#include "frame/grundbesitz/ORMIKBBW2AuswahlDialog.h"

#include "frame/ORMIKApp.h"
#include "kvdoc/CTDocMsg.h"
#include "kvutil/HostStrings.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"

namespace {
constexpr UINT kListe = 20010;
constexpr UINT kOK = 11200;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;
}  // namespace

BEGIN_MESSAGE_MAP(ORMIKBBW2AuswahlDialog, ORMIKDialog)
ON_COMMAND(kOK, OnOK)
ON_LBN_DBLCLK(kListe, OnOK)
ON_COMMAND(kNeu, OnNeu)
ON_COMMAND(kLoeschen, OnDelete)
ON_COMMAND(IDCANCEL, OnClose)
END_MESSAGE_MAP()

ORMIKBBW2AuswahlDialog::ORMIKBBW2AuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW2Set* set, int modus,
                                               CRuntimeClass* dokument)
    : ORMIKDialog(layout, parent), m_pBBW2Set(set), m_nModus(modus), m_listBBW2(10), m_pDokument(dokument) {
  init();
}

ORMIKBBW2AuswahlDialog::ORMIKBBW2AuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW2Set* set, int modus,
                                               CRuntimeClass* dokument)
    : ORMIKDialog(templateId, parent), m_pBBW2Set(set), m_nModus(modus), m_listBBW2(10), m_pDokument(dokument) {
  init();
}

ORMIKBBW2AuswahlDialog::ORMIKBBW2AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                               ORMIKBBW2Set* set, int modus, CRuntimeClass* dokument)
    : ORMIKDialog(frame, document, parent), m_pBBW2Set(set), m_nModus(modus), m_listBBW2(10), m_pDokument(dokument) {
  init();
}

ORMIKBBW2AuswahlDialog::~ORMIKBBW2AuswahlDialog() = default;

void ORMIKBBW2AuswahlDialog::init() { m_objBBW2 = nullptr; }

BOOL ORMIKBBW2AuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  if (m_nModus < 1) {
    HideItem(kNeu);
    HideItem(kLoeschen);
  }
  InitListbox();
  EnableChoiceButtons();
  SetWindowText("Auswahl des Grundstücks");
  return result;
}

void ORMIKBBW2AuswahlDialog::EnableChoiceButtons() {
  CListBox list = GetListBox(kListe);
  if (list.GetCount() > 0) return;
  EnableFormItem(kOK, FALSE);
  EnableFormItem(kLoeschen, FALSE);
}

void ORMIKBBW2AuswahlDialog::InitListbox() {
  CListBox list = GetListBox(kListe);
  if (!list.IsValid()) return;
  list.ResetContent();
  m_listBBW2.RemoveAll();
  if (!m_pBBW2Set) return;
  ORMIKBBW2* rec = nullptr;
  for (int rc = m_pBBW2Set->baseGet(rec, 0, MapSet::SeekFromStart); rc == 0 && rec;
       rc = m_pBBW2Set->baseGet(rec, 1, MapSet::SeekRelative)) {
    if (m_nModus != 0 || rec->m_Betriebsgrundstueck == 0) {
      m_listBBW2.AddTail(rec);
      list.AddString(CString(rec->m_Ort.str()) + ", " + rec->m_Strasse.c_str() + " " + rec->m_Hausnummer.c_str());
    }
    m_pBBW2Set->baseUnget(rec);
  }
  if (list.GetCount() > 0) list.SetCurSel(list.GetCount() - 1);
}

void ORMIKBBW2AuswahlDialog::OnOK() {
  CListBox list = GetListBox(kListe);
  int sel = list.GetCurSel();
  // No line chosen: the dialog hands back no record, whatever was chosen before.
  m_objBBW2 = sel >= 0 ? static_cast<ORMIKBBW2*>(m_listBBW2.GetAt(m_listBBW2.FindIndex(sel))) : nullptr;
  // The property keeps its new Feststellungserklärung and stores it with its next store.
  if (m_objBBW2 && !m_objBBW2->m_objBBW1 && m_objApp) {
    m_objBBW2->m_objBBW1 = new ORMIKBBW1(m_objApp->GetProjectBase());
    m_objBBW2->m_objBBW1->Forget();
  }
  ORMIKDialog::OnOK();
}

void ORMIKBBW2AuswahlDialog::OnNeu() {
  if (!m_objApp) return;
  if (m_objApp->NewBBW2(m_objBBW2) != 0) return;
  ORMIKDialog::OnOK();
}

void ORMIKBBW2AuswahlDialog::OnDelete() {
  CListBox list = GetListBox(kListe);
  int sel = list.GetCurSel();
  if (sel < 0) return;
  CString question;
  question.Format(GetHostString(31220), list.GetText(sel).GetString());
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  list.DeleteString(sel);
  m_listBBW2.RemoveAt(m_listBBW2.FindIndex(sel));
  list.SetCurSel(sel - 1);
  if (m_objApp) m_objApp->DeleteBBW2(sel, m_pDokument);
  EnableChoiceButtons();
}

void ORMIKBBW2AuswahlDialog::OnClose() {
  CTDocMsg msg(15, nullptr, 1);
  if (m_objApp) m_objApp->NotifyAllDocs(&msg);
  ORMIKDialog::OnCancel();
}
