#include "esbbw2/src/ORMIKBBW2MarkenAuswahlDialog.h"

#include "frame/grundbesitz/Grundstuecksdokument.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"

namespace {
using Liste = Auswahlliste<ORMIKBBW2>;
constexpr UINT kListe = Liste::kListe;
constexpr UINT kOK = Liste::kOK;
constexpr UINT kNeu = Liste::kNeu;
constexpr UINT kLoeschen = Liste::kLoeschen;
constexpr UINT kLoeschfrage = 31220;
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
  m_auswahl.Starte(m_nModus != 0, "Auswahl des Grundstücks");
  return result;
}

void ORMIKBBW2MarkenAuswahlDialog::InitListbox() {
  if (!m_auswahl.Beginne() || !m_pBBW2Set) return;
  ORMIKBBW2* rec = nullptr;
  for (int rc = m_pBBW2Set->baseGet(rec, 0, MapSet::SeekFromStart); rc == 0 && rec;
       rc = m_pBBW2Set->baseGet(rec, 1, MapSet::SeekRelative)) {
    bool markiert = Marke(*rec) != 0;
    if ((m_nModus == 0 && !markiert) || (m_nModus == 1 && markiert) || (m_nModus != 0 && m_nModus != 1))
      m_auswahl.Fuege(rec, CString(rec->m_Ort.str()) + ", " + rec->m_Strasse.c_str() + " " + rec->m_Hausnummer.c_str());
    m_pBBW2Set->baseUnget(rec);
  }
  m_auswahl.Ende();
}

// No line chosen: the dialog hands back no record, also after a Löschen.
void ORMIKBBW2MarkenAuswahlDialog::OnOK() {
  m_objBBW2 = m_auswahl.Gewaehlt();
  ORMIKDialog::OnOK();
}

// The record chosen among the unmarked ones gets the mark and is stored; a store that fails is told and the
// record keeps no mark that the case does not hold.
void ORMIKBBW2MarkenAuswahlDialog::OnNeu() {
  if (!m_auswahl.Verwalten()) return;
  ORMIKBBW2* rec = WaehleUnmarkiert();
  if (rec) {
    Marke(*rec) = 1;
    if (rec->Store(1, 0) != 0) {
      Marke(*rec) = 0;
      MeldeGrundstueckNichtGespeichert();
    }
  }
  InitListbox();
  m_auswahl.KnoepfeFreigeben();
}

void ORMIKBBW2MarkenAuswahlDialog::OnDelete() {
  int zeile = m_auswahl.Frage(kLoeschfrage);
  if (zeile < 0) return;
  m_objBBW2 = m_auswahl.Eintrag(zeile);
  m_auswahl.Entferne(zeile);
  bool entfernt = EntferneMarke(*m_objBBW2);
  if (!entfernt) MeldeGrundstueckNichtGespeichert();
  m_auswahl.Geloescht(entfernt ? 0 : 1);
}

void ORMIKBBW2MarkenAuswahlDialog::OnClose() {
  VorAbbruch();
  ORMIKDialog::OnCancel();
}
