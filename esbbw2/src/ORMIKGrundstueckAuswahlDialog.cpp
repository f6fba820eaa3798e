/*
 * Lists the property's parcels and lets the user edit, add and delete them. CreateItem makes the
 * grid, and OnInitDialog then attaches a data object that reads the property's parcel set. Grid
 * row r stands for set index r-1, and row 0 means that no parcel is selected. After each change
 * the cached cells are refreshed before the grid redraws, and adding or deleting also updates the
 * buttons.
 */
#include "esbbw2/src/ORMIKGrundstueckAuswahlDialog.h"

#include "esbbw2/src/ORMIKBBW2Document.h"
#include "esbbw2/src/ORMIKBodenrichtwertDialog.h"
#include "esbbw2/src/ORMIKGrundstueckData.h"
#include "esbbw2/src/ORMIKGrundstueckGrid.h"
#include "frame/GeaenderterSatz.h"
#include "frame/GeholtesElement.h"
#include "frame/grid/GridImItem.h"
#include "mfc/CView.h"
#include "mfc/Messages.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGrundstueck.h"
#include "frame/grid/GridDaten.h"
#include "frame/AnsichtenAustauschen.h"

namespace {
constexpr UINT kGrid = 20010;
constexpr UINT kBearbeiten = 11200;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKGrundstueckAuswahlDialog, CTDialog)

BEGIN_MESSAGE_MAP(ORMIKGrundstueckAuswahlDialog, CTDialog)
ON_COMMAND(kBearbeiten, OnBearbeiten)
ON_CONTROL(2, kGrid, OnBearbeiten)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnOK)
END_MESSAGE_MAP()

ORMIKGrundstueckAuswahlDialog::ORMIKGrundstueckAuswahlDialog() : CTDialog("*C3_1.RRC", nullptr) {}

ORMIKGrundstueckAuswahlDialog::ORMIKGrundstueckAuswahlDialog(ORMIKBBW2Document* document, CWnd* parent)
    : CTDialog("*C3_1.RRC", parent) {
  SetDocument(document);
}

// The dialog owns both objects; either may still be null if initialization did not get that far.
ORMIKGrundstueckAuswahlDialog::~ORMIKGrundstueckAuswahlDialog() {
  delete m_pData;
  delete m_pGrid;
}

ORMIKBBW2Document* ORMIKGrundstueckAuswahlDialog::Dokument() const {
  return dynamic_cast<ORMIKBBW2Document*>(GetDocument());
}

ORMIKBBW2* ORMIKGrundstueckAuswahlDialog::Grundstueck() const {
  ORMIKBBW2Document* doc = Dokument();
  return doc ? doc->GetORMIKBBW2() : nullptr;
}

int ORMIKGrundstueckAuswahlDialog::CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id,
                                              DWORD style) {
  if (id != kGrid) return CTDialog::CreateItem(item, name, rect, parent, id, style);
  // The one place where m_pGrid gets its grid, so the other methods must allow for a null pointer.
  return ErzeugeGridNeu(m_pGrid, m_pData, item, style, rect, parent, id);
}

BOOL ORMIKGrundstueckAuswahlDialog::OnInitDialog() {
  // The views are saved first, so that the list starts from what the form holds.
  UpdateDocViews(TRUE);
  BOOL ok = CTDialog::OnInitDialog();
  FindItemOfKind(kGrid, ItemKind::Grid);
  ORMIKBBW2* b = Grundstueck();
  if (ok && b && m_pGrid) {
    // The data object keeps a pointer to this set, so the property must outlive the dialog.
    m_pData = new ORMIKGrundstueckData(b->m_setGrundstueck);
    m_pGrid->Initialize();
    m_pGrid->SetDefaultColWidth(127, 2, 0);
    ZeigeDatenImGrid(*m_pGrid, m_pData, 0xfd);
    m_pGrid->GetParam()->SetSpecialMode(1);
  }
  SendMessage(DM_SETDEFID, IDOK, 0);
  SetWindowText("Auswahl Grund und Boden");
  // Selecting the first parcel lets Bearbeiten and Löschen work at once; an empty list has no row
  // to select.
  if (m_pGrid && m_pData && m_pData->GetRowCount() > 0) m_pGrid->SelectRange(CGXRange().SetRows(1, 1), TRUE, TRUE);
  EnableListenButtons();
  return FALSE;
}

// Has to run after every change in the number of parcels, because the first one added opens the
// two buttons and the last one deleted closes them.
void ORMIKGrundstueckAuswahlDialog::EnableListenButtons() {
  ORMIKBBW2* b = Grundstueck();
  BOOL voll = b && b->m_setGrundstueck.GetNum() > 0 ? TRUE : FALSE;
  EnableFormItem(kLoeschen, voll);
  EnableFormItem(kBearbeiten, voll);
}

unsigned long ORMIKGrundstueckAuswahlDialog::ErsteZeile() {
  if (!m_pGrid) return 0;
  CRowColArray rows;
  // With several rows selected only the first one reported counts.
  return m_pGrid->GetSelectedRows(rows, FALSE, TRUE) > 0 ? rows.GetAt(0) : 0;
}

void ORMIKGrundstueckAuswahlDialog::OnBearbeiten() {
  ORMIKBBW2* b = Grundstueck();
  unsigned long row = ErsteZeile();
  if (!b || row == 0 || !m_pData) return;
  // Grid rows start at 1 and set indexes at 0, so row 3 fetches index 2.
  GeholtesElement<ORMIKGrundstueck> p(b->m_setGrundstueck, static_cast<long>(row) - 1);
  if (!p) return;
  ORMIKBodenrichtwertDialog blatt(p.get(), this);
  blatt.DoModal();
  // What the pages saved stays, whatever the sheet's answer.
  if (p->Store(1, 0) != 0) {
    AfxMessageBox("Das Grundstück konnte nicht gespeichert werden.", MB_OK | MB_ICONEXCLAMATION);
    // The edits then exist only in memory; the modified mark keeps the document aware of them.
    if (ORMIKBBW2Document* doc = Dokument()) doc->SetModifiedFlag(TRUE);
  }
  // Refresh before redraw, or the grid would paint the cached texts from before the edit.
  m_pData->RefreshBuffer();
  m_pGrid->Redraw(2, 1);
}

void ORMIKGrundstueckAuswahlDialog::OnNew() {
  ORMIKBBW2Document* doc = Dokument();
  ORMIKBBW2* b = Grundstueck();
  // The project base is required because the new record is created on it.
  if (!doc || !b || !m_pData || !doc->GetProjectBase()) return;
  auto* neu = new ORMIKGrundstueck(doc->GetProjectBase());
  ORMIKBodenrichtwertDialog blatt(neu, this);
  if (blatt.DoModal() != IDOK) {
    // Not kept: nothing of the new parcel stays behind.
    neu->Delete();
    neu->Forget();
    delete neu;
    return;
  }
  b->m_setGrundstueck.Append(neu);
  // Calculated only after the sheet has closed, so the result rests on the values entered there
  // and on the case's valuation date.
  neu->Berechnen(doc->m_Stamm.m_Stichtag);
  neu->Forget();
  // Comes after the append, so the stored property includes the new parcel.
  GeaendertenSatzSpeichern(doc, b);
  ZeileAnhaengen(*m_pGrid, *m_pData);
  EnableListenButtons();
}

void ORMIKGrundstueckAuswahlDialog::OnDelete() {
  ORMIKBBW2* b = Grundstueck();
  unsigned long row = ErsteZeile();
  if (!b || row == 0 || !m_pData) return;
  ORMIKGrundstueck* p = nullptr;
  if (m_pData->GetORMIKGrundstueck(p, static_cast<int>(row) - 1) != 0 || !p) return;
  // The get is given back at once, so none of the exits below leaves it outstanding.
  b->m_setGrundstueck.baseUnget(p);
  if (AfxMessageBox("Soll das Grundstück wirklich gelöscht werden?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The record goes first and its place in the set second: if deleting fails, the list still shows
  // the parcel.
  if (p->Delete() != 0) {
    AfxMessageBox("Das Grundstück konnte nicht gelöscht werden.", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  b->m_setGrundstueck.RemoveAt(static_cast<long>(row) - 1);
  // The stored property must never point at the deleted parcel.
  GeaendertenSatzSpeichern(Dokument(), b);
  // The count is lowered before the refresh; otherwise the grid would still ask for a last row
  // that has no parcel.
  m_pData->StoreRowCount(m_pData->GetRowCount() - 1);
  m_pData->RefreshBuffer();
  m_pGrid->Redraw(2, 1);
  EnableListenButtons();
}

int ORMIKGrundstueckAuswahlDialog::UpdateDocViews(int save) {
  return AnsichtenAustauschen(Dokument(), save);
}

void ORMIKGrundstueckAuswahlDialog::OnOK() {
  CTDialog::OnOK();
  // Runs after Cancel too, since that command is mapped to this method and the list's changes are
  // already written by then.
  UpdateDocViews(FALSE);
}
