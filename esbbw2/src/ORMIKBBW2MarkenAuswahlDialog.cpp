/*
 * Runs the selection list for records carrying a mark, while derived classes decide which field
 * the mark is and what is cleared with it. InitListbox filters the set by mode, and OnNeu and
 * OnDelete change the mark in the record and store it at once, not on OK. OnOK then takes the
 * result from the chosen line, so m_objBBW2 is final only after it.
 */
#include "esbbw2/src/ORMIKBBW2MarkenAuswahlDialog.h"

#include "frame/grundbesitz/Grundstuecksdokument.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"

namespace {
constexpr UINT kLoeschfrage = 31220;
}  // namespace

ORMIK_AUSWAHL_MESSAGE_MAP(ORMIKBBW2MarkenAuswahlDialog)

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

// Only the result is reset. The list cannot be filled from a constructor, because Marke is still
// pure virtual there.
void ORMIKBBW2MarkenAuswahlDialog::init() { m_objBBW2 = nullptr; }

BOOL ORMIKBBW2MarkenAuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  m_auswahl.Starte(m_nModus != 0, "Auswahl des Grundstücks");
  return result;
}

void ORMIKBBW2MarkenAuswahlDialog::InitListbox() {
  m_auswahl.Fuelle(m_pBBW2Set, [this](ORMIKBBW2& rec) -> std::optional<CString> {
    bool markiert = Marke(rec) != 0;
    // Returning nullopt leaves the record out of the list. Mode 0 drops marked records, mode 1
    // unmarked ones, and any other mode drops none.
    if ((m_nModus == 0 && markiert) || (m_nModus == 1 && !markiert)) return std::nullopt;
    return CString(rec.m_Ort.str()) + ", " + rec.m_Strasse.c_str() + " " + rec.m_Hausnummer.c_str();
  });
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
  // Refilled even after a cancelled choice or a failed store, so the list matches the marks the
  // records now hold.
  InitListbox();
  m_auswahl.KnoepfeFreigeben();
}

void ORMIKBBW2MarkenAuswahlDialog::OnDelete() {
  int zeile = m_auswahl.Frage(kLoeschfrage);
  if (zeile < 0) return;
  // The record is fetched before its line is removed, because the line number no longer leads to
  // it afterwards.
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
