#include "esst12/src/ORMIKSt12AuswahlDialog.h"

#include "esst12/src/ORMIKSt12Document.h"
#include "frame/ORMIKApp.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt12Set.h"

IMPLEMENT_DYNCREATE(ORMIKSt12AuswahlDialog, ORMIKDialog)

namespace {
using Liste = Auswahlliste<ORMIKSt12>;
constexpr UINT kListe = Liste::kListe;
constexpr UINT kOK = Liste::kOK;
constexpr UINT kNeu = Liste::kNeu;
constexpr UINT kLoeschen = Liste::kLoeschen;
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
    : m_objSt12(nullptr), m_objAusnahme(nullptr), m_setSt12(nullptr), m_bVerwalten(true), m_listSt12(10),
      m_auswahl(*this, m_listSt12, [this] { InitListbox(); }) {}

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
  if (!m_bVerwalten) SetFormItemText(kOK, "Zuordnen");
  m_auswahl.Starte(m_bVerwalten, "Auswahl Anlage Betriebsvermögen");
  SendMessage(WM_ORMIKINIT, 1, 0);
  return result;
}

void ORMIKSt12AuswahlDialog::InitListbox() {
  if (!m_auswahl.Beginne() || !m_setSt12) return;
  ORMIKSt12* rec = nullptr;
  for (int rc = m_setSt12->baseGet(rec, 0, MapSet::SeekFromStart); rc == 0 && rec;
       rc = m_setSt12->baseGet(rec, 1, MapSet::SeekRelative)) {
    // In link mode a record has at most one owner, and the owner itself is never offered.
    if (m_bVerwalten || (rec->m_ZugeordnetAnteilsbewertung == 0 && rec->m_TeilEinerBeteiligung == 0 &&
                         rec != m_objAusnahme))
      m_auswahl.Fuege(rec, CString(rec->m_Bezeichnung.str()));
    m_setSt12->baseUnget(rec);
  }
  m_auswahl.Ende();
}

void ORMIKSt12AuswahlDialog::OnOK() {
  // No line chosen: the dialog hands back no record.
  m_objSt12 = m_auswahl.Gewaehlt();
  ORMIKDialog::OnOK();
}

void ORMIKSt12AuswahlDialog::OnNeu() {
  if (!m_auswahl.Verwalten() || !m_objApp) return;
  // A record the provider could not create leaves the dialog open.
  if (m_objApp->NewSt12(m_objSt12) != 0 || !m_objSt12) return;
  ORMIKDialog::OnOK();
}

void ORMIKSt12AuswahlDialog::OnDelete() {
  int zeile = m_auswahl.Frage(kLoeschfrage);
  if (zeile < 0) return;
  m_auswahl.Entferne(zeile);
  m_auswahl.Geloescht(m_objApp ? m_objApp->DeleteSt12(zeile, RUNTIME_CLASS(ORMIKSt12Document)) : 0);
}

void ORMIKSt12AuswahlDialog::OnClose() { ORMIKDialog::OnCancel(); }
