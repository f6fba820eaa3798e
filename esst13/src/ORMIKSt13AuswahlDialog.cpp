/*
 * Lists Anlagen Betriebsvermögen and hands back the one chosen in m_objSt12, which the caller
 * reads after IDOK. One flag, m_bOhneAufteilung, decides which owners are listed, and Neu opens a
 * second instance of the same class with the flag set. The list work itself goes through
 * m_auswahl, which calls back into InitListbox to fill the list.
 */
#include "esst13/src/ORMIKSt13AuswahlDialog.h"

#include "esst13/src/ORMIKSt13Document.h"
#include "frame/ORMIKApp.h"
#include "mfc/CWinThread.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt12Set.h"
#include "records/ORMIKSt13.h"

IMPLEMENT_DYNCREATE(ORMIKSt13AuswahlDialog, ORMIKDialog)

namespace {
constexpr UINT kLoeschfrage = 31217;
constexpr const char* kNichtAngelegt = "Die Anlage Aufteilung konnte nicht angelegt werden.";
}  // namespace

ORMIK_AUSWAHL_MESSAGE_MAP(ORMIKSt13AuswahlDialog)

ORMIKSt13AuswahlDialog::ORMIKSt13AuswahlDialog()
    : m_objSt12(nullptr), m_setSt12(nullptr), m_bOhneAufteilung(false), m_listSt12(10), m_auswahl(*this, m_listSt12, [this] { InitListbox(); }) {}

// m_listSt12 is declared before m_auswahl and so is built first; keep that order, since m_auswahl
// receives it here.
ORMIKSt13AuswahlDialog::ORMIKSt13AuswahlDialog(const char* layout, CWnd* parent, ORMIKSt12Set* set,
                                               bool ohneAufteilung)
    : ORMIKDialog(layout, parent), m_objSt12(nullptr), m_setSt12(set), m_bOhneAufteilung(ohneAufteilung),
      m_listSt12(10), m_auswahl(*this, m_listSt12, [this] { InitListbox(); }) {}

ORMIKSt13AuswahlDialog::ORMIKSt13AuswahlDialog(UINT templateId, CWnd* parent, ORMIKSt12Set* set, bool ohneAufteilung)
    : ORMIKDialog(templateId, parent), m_objSt12(nullptr), m_setSt12(set), m_bOhneAufteilung(ohneAufteilung),
      m_listSt12(10), m_auswahl(*this, m_listSt12, [this] { InitListbox(); }) {}

ORMIKSt13AuswahlDialog::ORMIKSt13AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                               ORMIKSt12Set* set, bool ohneAufteilung)
    : ORMIKDialog(frame, document, parent), m_objSt12(nullptr), m_setSt12(set), m_bOhneAufteilung(ohneAufteilung),
      m_listSt12(10), m_auswahl(*this, m_listSt12, [this] { InitListbox(); }) {}

ORMIKSt13AuswahlDialog::~ORMIKSt13AuswahlDialog() = default;

BOOL ORMIKSt13AuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  m_auswahl.Starte(!m_bOhneAufteilung, "Auswahl Anlage AUF");
  // Sent, not posted: the handler has run before OnInitDialog returns.
  SendMessage(WM_ORMIKINIT, 1, 0);
  return result;
}

void ORMIKSt13AuswahlDialog::InitListbox() {
  m_auswahl.Fuelle(m_setSt12, [this](ORMIKSt12& rec) -> std::optional<CString> {
    // Skips a record when having an Anlage equals the flag. With the flag false, an owner with an
    // Anlage gives true == false and is listed; with the flag true it gives true == true and is
    // left out.
    if ((rec.m_objSt13 != nullptr) == m_bOhneAufteilung) return std::nullopt;
    return CString(rec.m_Bezeichnung.str());
  });
}

void ORMIKSt13AuswahlDialog::OnOK() {
  // No line chosen: the dialog hands back no record.
  m_objSt12 = m_auswahl.Gewaehlt();
  ORMIKDialog::OnOK();
}

void ORMIKSt13AuswahlDialog::OnClose() { ORMIKDialog::OnCancel(); }

// The chooser lists the owners without an Anlage Aufteilung; the new one is stored before its owner, and when
// either store fails nothing of it stays and the person is told.
void ORMIKSt13AuswahlDialog::OnNeu() {
  if (!m_auswahl.Verwalten() || !m_objApp) return;
  ORMIKSt13AuswahlDialog chooser("*ERB12AW.RRC", AfxGetThread() ? AfxGetThread()->GetMainWnd() : nullptr,
                                 m_objApp->GetSt12Set(), true);
  if (chooser.DoModal() != IDOK || !chooser.GetORMIKSt12()) return;
  ORMIKSt12* owner = chooser.GetORMIKSt12();
  auto* rec = new ORMIKSt13(m_objApp->GetProjectBase());
  owner->m_objSt13 = rec;
  // The && keeps the owner from being stored with a link to a record whose own store failed.
  bool stored = rec->Store(1, 0) == 0 && owner->Store(1, 0) == 0;
  rec->Forget();
  if (!stored) {
    // The link is cleared before the record is deleted, so the owner never points to freed memory.
    owner->m_objSt13 = nullptr;
    rec->Delete();
    delete rec;
    AfxMessageBox(kNichtAngelegt, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  m_objSt12 = owner;
  // Calls the base directly: this class's OnOK would overwrite m_objSt12 with the line selected in
  // the list, and the new owner would be lost.
  ORMIKDialog::OnOK();
}

void ORMIKSt13AuswahlDialog::OnDelete() {
  int zeile = m_auswahl.Frage(kLoeschfrage);
  if (zeile < 0) return;
  // The owner is fetched before Entferne, because afterwards the row number no longer stands for
  // it.
  ORMIKSt12* owner = m_auswahl.Eintrag(zeile);
  m_auswahl.Entferne(zeile);
  m_auswahl.Geloescht(m_objApp ? m_objApp->DeleteSt13(owner, RUNTIME_CLASS(ORMIKSt13Document)) : 0);
}
