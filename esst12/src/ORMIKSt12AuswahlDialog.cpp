/*
 * Lets the person pick a record from the set, or create or delete one in manage mode, and hands
 * the result back in m_objSt12. The list work lies in m_auswahl, which gets a callback to
 * InitListbox in each constructor so that it can have the list filled. OnOK and OnNeu both set
 * m_objSt12 and then end the dialog with OK, so a caller treats a new record like a chosen one.
 */
#include "esst12/src/ORMIKSt12AuswahlDialog.h"

#include "esst12/src/ORMIKSt12Document.h"
#include "frame/ORMIKApp.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt12Set.h"

IMPLEMENT_DYNCREATE(ORMIKSt12AuswahlDialog, ORMIKDialog)

namespace {
using Liste = Auswahlliste<ORMIKSt12>;
constexpr UINT kLoeschfrage = 31215;
}  // namespace

ORMIK_AUSWAHL_MESSAGE_MAP(ORMIKSt12AuswahlDialog)

ORMIKSt12AuswahlDialog::ORMIKSt12AuswahlDialog()
    : m_objSt12(nullptr), m_objAusnahme(nullptr), m_setSt12(nullptr), m_bVerwalten(true), m_listSt12(10),
      m_auswahl(*this, m_listSt12, [this] { InitListbox(); }) {}

// m_auswahl takes a reference to m_listSt12, which therefore has to stay declared before it in the
// class. Its callback holds this, so the helper is tied to this one dialog object.
ORMIKSt12AuswahlDialog::ORMIKSt12AuswahlDialog(UINT templateId, CWnd* parent, ORMIKSt12Set* set, bool verwalten,
                                               ORMIKSt12* ausnahme)
    : ORMIKDialog(templateId, parent), m_objSt12(nullptr), m_objAusnahme(ausnahme), m_setSt12(set),
      m_bVerwalten(verwalten), m_listSt12(10), m_auswahl(*this, m_listSt12, [this] { InitListbox(); }) {}

ORMIKSt12AuswahlDialog::ORMIKSt12AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                               ORMIKSt12Set* set, bool verwalten, ORMIKSt12* ausnahme)
    : ORMIKDialog(frame, document, parent), m_objSt12(nullptr), m_objAusnahme(ausnahme), m_setSt12(set),
      m_bVerwalten(verwalten), m_listSt12(10), m_auswahl(*this, m_listSt12, [this] { InitListbox(); }) {}

ORMIKSt12AuswahlDialog::ORMIKSt12AuswahlDialog(const char* layout, CWnd* parent, ORMIKSt12Set* set, bool verwalten,
                                               ORMIKSt12* ausnahme)
    : ORMIKDialog(layout, parent), m_objSt12(nullptr), m_objAusnahme(ausnahme), m_setSt12(set),
      m_bVerwalten(verwalten), m_listSt12(10), m_auswahl(*this, m_listSt12, [this] { InitListbox(); }) {}

ORMIKSt12AuswahlDialog::~ORMIKSt12AuswahlDialog() = default;

void ORMIKSt12AuswahlDialog::init() { m_objSt12 = nullptr; }

BOOL ORMIKSt12AuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  // In link mode the button attaches the record to an owner instead of opening it, hence the other
  // caption.
  if (!m_bVerwalten) SetFormItemText(Liste::kOK, "Zuordnen");
  m_auswahl.Starte(m_bVerwalten, "Auswahl Anlage Betriebsvermögen");
  SendMessage(WM_ORMIKINIT, 1, 0);
  return result;
}

void ORMIKSt12AuswahlDialog::InitListbox() {
  // The callback returns the line's text, or nullopt to leave the record out. Manage mode skips
  // the filter, so records already linked can still be opened or deleted.
  m_auswahl.Fuelle(m_setSt12, [this](ORMIKSt12& rec) -> std::optional<CString> {
    // In link mode a record has at most one owner, and the owner itself is never offered.
    if (!m_bVerwalten &&
        (rec.m_ZugeordnetAnteilsbewertung != 0 || rec.m_TeilEinerBeteiligung != 0 || &rec == m_objAusnahme))
      return std::nullopt;
    return CString(rec.m_Bezeichnung.str());
  });
}

void ORMIKSt12AuswahlDialog::OnOK() {
  // No line chosen: the dialog hands back no record.
  m_objSt12 = m_auswahl.Gewaehlt();
  ORMIKDialog::OnOK();
}

void ORMIKSt12AuswahlDialog::OnNeu() {
  // New records are created in manage mode alone; in link mode the call has no effect.
  if (!m_auswahl.Verwalten() || !m_objApp) return;
  // A record the provider could not create leaves the dialog open.
  if (m_objApp->NewSt12(m_objSt12) != 0 || !m_objSt12) return;
  ORMIKDialog::OnOK();
}

void ORMIKSt12AuswahlDialog::OnDelete() {
  int zeile = m_auswahl.Frage(kLoeschfrage);
  // A negative number means there is no line to delete, and nothing has been changed so far.
  if (zeile < 0) return;
  // The line goes before the record, because a listed record is pinned. The same number is then
  // given to DeleteSt12; it agrees with the position in the set as long as the filter leaves
  // nothing out, as in manage mode.
  m_auswahl.Entferne(zeile);
  m_auswahl.Geloescht(m_objApp ? m_objApp->DeleteSt12(zeile, RUNTIME_CLASS(ORMIKSt12Document)) : 0);
}

void ORMIKSt12AuswahlDialog::OnClose() { ORMIKDialog::OnCancel(); }
