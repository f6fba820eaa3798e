#include "esbbw2/src/ORMIKBBW2MarkenAuswahlDialog.h"

#include "frame/grundbesitz/Grundstuecksdokument.h"
#include "kvutil/HostStrings.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"

namespace {
constexpr UINT kListe = 20010;
constexpr UINT kOK = 11200;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;
}  // namespace

BEGIN_MESSAGE_MAP(ORMIKBBW2MarkenAuswahlDialog, ORMIKDialog)
ON_COMMAND(kOK, OnOK)
ON_LBN_DBLCLK(kListe, OnOK)
ON_COMMAND(kNeu, OnNeu)
ON_COMMAND(kLoeschen, OnDelete)
ON_COMMAND(IDCANCEL, OnClose)
END_MESSAGE_MAP()

ORMIKBBW2MarkenAuswahlDialog::ORMIKBBW2MarkenAuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW2Set* set,
                                                           int modus)
    : ORMIKDialog(layout, parent), m_pBBW2Set(set), m_nModus(modus), m_listBBW2(10) {
  init();
}

ORMIKBBW2MarkenAuswahlDialog::ORMIKBBW2MarkenAuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW2Set* set, int modus)
    : ORMIKDialog(templateId, parent), m_pBBW2Set(set), m_nModus(modus), m_listBBW2(10) {
  init();
}

ORMIKBBW2MarkenAuswahlDialog::ORMIKBBW2MarkenAuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                                           ORMIKBBW2Set* set, int modus)
    : ORMIKDialog(frame, document, parent), m_pBBW2Set(set), m_nModus(modus), m_listBBW2(10) {
  init();
}

ORMIKBBW2MarkenAuswahlDialog::~ORMIKBBW2MarkenAuswahlDialog() = default;

void ORMIKBBW2MarkenAuswahlDialog::init() { m_objBBW2 = nullptr; }

BOOL ORMIKBBW2MarkenAuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  if (m_nModus == 0) {
    HideItem(kNeu);
    HideItem(kLoeschen);
  }
  InitListbox();
  SetWindowText("Auswahl des Grundstücks");
  return result;
}

void ORMIKBBW2MarkenAuswahlDialog::EnableChoiceButtons() {
  BOOL zeilen = GetListBox(kListe).GetCount() > 0;
  EnableFormItem(kOK, zeilen);
  EnableFormItem(kLoeschen, zeilen);
}

void ORMIKBBW2MarkenAuswahlDialog::InitListbox() {
  CListBox list = GetListBox(kListe);
  if (!list.IsValid()) return;
  list.ResetContent();
  m_listBBW2.RemoveAll();
  ORMIKBBW2* rec = nullptr;
  for (int rc = m_pBBW2Set ? m_pBBW2Set->baseGet(rec, 0, MapSet::SeekFromStart) : -1; rc == 0 && rec;
       rc = m_pBBW2Set->baseGet(rec, 1, MapSet::SeekRelative)) {
    bool markiert = Marke(*rec) != 0;
    if ((m_nModus == 0 && !markiert) || (m_nModus == 1 && markiert) || (m_nModus != 0 && m_nModus != 1)) {
      m_listBBW2.AddTail(rec);
      list.AddString(CString(rec->m_Ort.str()) + ", " + rec->m_Strasse.c_str() + " " + rec->m_Hausnummer.c_str());
    }
    m_pBBW2Set->baseUnget(rec);
  }
  if (list.GetCount() > 0) list.SetCurSel(list.GetCount() - 1);
  EnableChoiceButtons();
}

// No line chosen: the dialog hands back no record, also after a Löschen.
void ORMIKBBW2MarkenAuswahlDialog::OnOK() {
  POSITION pos = m_listBBW2.FindIndex(GetListBox(kListe).GetCurSel());
  m_objBBW2 = pos ? static_cast<ORMIKBBW2*>(m_listBBW2.GetAt(pos)) : nullptr;
  ORMIKDialog::OnOK();
}

// The record chosen among the unmarked ones gets the mark and is stored; a store that fails is told and the
// record keeps no mark that the case does not hold.
void ORMIKBBW2MarkenAuswahlDialog::OnNeu() {
  ORMIKBBW2* rec = WaehleUnmarkiert();
  if (rec) {
    Marke(*rec) = 1;
    if (rec->Store(1, 0) != 0) {
      Marke(*rec) = 0;
      MeldeGrundstueckNichtGespeichert();
    }
  }
  InitListbox();
}

void ORMIKBBW2MarkenAuswahlDialog::OnDelete() {
  CListBox list = GetListBox(kListe);
  int sel = list.GetCurSel();
  if (sel < 0) return;
  CString question;
  question.Format(GetHostString(31220), list.GetText(sel).GetString());
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  POSITION pos = m_listBBW2.FindIndex(sel);
  if (!pos) return;
  m_objBBW2 = static_cast<ORMIKBBW2*>(m_listBBW2.GetAt(pos));
  if (!EntferneMarke(*m_objBBW2)) MeldeGrundstueckNichtGespeichert();
  list.DeleteString(sel);
  m_listBBW2.RemoveAt(pos);
  list.SetCurSel(sel - 1);
  EnableChoiceButtons();
}

void ORMIKBBW2MarkenAuswahlDialog::OnClose() {
  VorAbbruch();
  ORMIKDialog::OnCancel();
}
