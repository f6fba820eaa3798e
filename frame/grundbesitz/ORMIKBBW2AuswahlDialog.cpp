/*
 * Offers the case's properties for choice and, depending on the mode, for creation and deletion. A
 * mode of 1 or more turns managing on, 0 filters the list, and a negative one shows everything
 * without managing. The result is kept in m_objBBW2, which OnOK takes from the list and NewBBW2
 * fills for a new property.
 */
#include "frame/grundbesitz/ORMIKBBW2AuswahlDialog.h"

#include "frame/ORMIKApp.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"

namespace {
constexpr UINT kLoeschfrage = 31220;
}  // namespace

ORMIK_AUSWAHL_MESSAGE_MAP(ORMIKBBW2AuswahlDialog)

ORMIKBBW2AuswahlDialog::ORMIKBBW2AuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW2Set* set, int modus,
                                               CRuntimeClass* dokument)
    : ORMIKDialog(layout, parent), m_pBBW2Set(set), m_nModus(modus), m_listBBW2(10), m_pDokument(dokument),
      m_auswahl(*this, m_listBBW2, [this] { InitListbox(); }) {
  init();
}

ORMIKBBW2AuswahlDialog::ORMIKBBW2AuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW2Set* set, int modus,
                                               CRuntimeClass* dokument)
    : ORMIKDialog(templateId, parent), m_pBBW2Set(set), m_nModus(modus), m_listBBW2(10), m_pDokument(dokument),
      m_auswahl(*this, m_listBBW2, [this] { InitListbox(); }) {
  init();
}

ORMIKBBW2AuswahlDialog::ORMIKBBW2AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                               ORMIKBBW2Set* set, int modus, CRuntimeClass* dokument)
    : ORMIKDialog(frame, document, parent), m_pBBW2Set(set), m_nModus(modus), m_listBBW2(10), m_pDokument(dokument),
      m_auswahl(*this, m_listBBW2, [this] { InitListbox(); }) {
  init();
}

ORMIKBBW2AuswahlDialog::~ORMIKBBW2AuswahlDialog() = default;

// Each constructor calls this because none names m_objBBW2 in its initialisers; without it
// GetORMIKBBW2 would return an undefined pointer before a choice.
void ORMIKBBW2AuswahlDialog::init() { m_objBBW2 = nullptr; }

BOOL ORMIKBBW2AuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  m_auswahl.Starte(m_nModus >= 1, "Auswahl des Grundstücks");
  return result;
}

void ORMIKBBW2AuswahlDialog::InitListbox() {
  m_auswahl.Fuelle(m_pBBW2Set, [this](ORMIKBBW2& rec) -> std::optional<CString> {
    // An empty result leaves the record out of the list. A property with the flag set is dropped
    // in mode 0 but listed in modes 1 and -1.
    if (m_nModus == 0 && rec.m_Betriebsgrundstueck != 0) return std::nullopt;
    return CString(rec.m_Ort.str()) + ", " + rec.m_Strasse.c_str() + " " + rec.m_Hausnummer.c_str();
  });
}

void ORMIKBBW2AuswahlDialog::OnOK() {
  // No line chosen: the dialog hands back no record, whatever was chosen before.
  m_objBBW2 = m_auswahl.Gewaehlt();
  // The property keeps its new Feststellungserklärung and stores it with its next store.
  if (m_objBBW2 && !m_objBBW2->m_objBBW1 && m_objApp) {
    // Created only when the property has none, so an existing one is kept. The assignment comes
    // before Forget, so that the property already holds the object when the creator's reference is
    // given up.
    m_objBBW2->m_objBBW1 = new ORMIKBBW1(m_objApp->GetProjectBase());
    m_objBBW2->m_objBBW1->Forget();
  }
  ORMIKDialog::OnOK();
}

void ORMIKBBW2AuswahlDialog::OnNeu() {
  if (!m_auswahl.Verwalten() || !m_objApp) return;
  // On failure the list stays open. On success the own OnOK is bypassed, since it would fetch the
  // selected line and lose the new property.
  if (m_objApp->NewBBW2(m_objBBW2) != 0) return;
  ORMIKDialog::OnOK();
}

void ORMIKBBW2AuswahlDialog::OnDelete() {
  int zeile = m_auswahl.Frage(kLoeschfrage);
  if (zeile < 0) return;
  m_auswahl.Entferne(zeile);
  m_auswahl.Geloescht(m_objApp ? m_objApp->DeleteBBW2(zeile, m_pDokument) : 0);
}

void ORMIKBBW2AuswahlDialog::OnClose() {
  // Ending as a cancel takes back no deletion made meanwhile, so the open documents are told
  // first.
  MeldeAllenDokumenten();
  ORMIKDialog::OnCancel();
}
