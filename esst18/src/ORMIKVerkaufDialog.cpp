/*
 * Edits the sales of a record from opening to storing. The grid is created along with the dialog's
 * items, its data only in OnInitDialog once the record is known, which is why the button handlers
 * check both pointers. OK brings the rows into the record's set, writes and stores each sale, and
 * derives the mean from the same pass. The record is then recalculated and saved before the views
 * load it again.
 */
#include "esst18/src/ORMIKVerkaufDialog.h"

#include "esst18/src/ORMIKSt18Document.h"
#include "esst18/src/ORMIKVerkaufData.h"
#include "esst18/src/ORMIKVerkaufGrid.h"
#include "esst18/src/St18DialogDokument.h"
#include "frame/GeaenderterSatz.h"
#include "frame/grid/GridImItem.h"
#include "kvutil/CTBetrag.h"
#include "mfc/Messages.h"
#include "records/ORMIKSt18.h"
#include "records/ORMIKVerkauf.h"
#include "frame/grid/GridDaten.h"

namespace {
constexpr const char* kLayout = "*ANT3.RRC";
constexpr UINT kGrid = 16100;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;
// Whole rows, single cells and ranges; no columns.
constexpr unsigned kAuswahl = 169;
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKVerkaufDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKVerkaufDialog, CTSteuerDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
END_MESSAGE_MAP()

ORMIKVerkaufDialog::ORMIKVerkaufDialog() : ORMIKDialog(kLayout, nullptr) {}

ORMIKVerkaufDialog::ORMIKVerkaufDialog(ORMIKSt18Document* document, CWnd* parent) : ORMIKDialog(kLayout, parent) {
  SetDocument(document);
}

// The dialog owns the grid and its data, so pointers taken from GetGrid or GetData end with it.
ORMIKVerkaufDialog::~ORMIKVerkaufDialog() {
  delete m_pData;
  delete m_pGrid;
}

// Only item 16100 is made here, as the sales grid; the other items are left to the base class.
int ORMIKVerkaufDialog::CreateItem(CNItemBase* item, const char* className, CRect rect, CWnd* parent, UINT id,
                                   DWORD style) {
  if (id != kGrid) return ORMIKDialog::CreateItem(item, className, rect, parent, id, style);
  return ErzeugeGridNeu(m_pGrid, m_pData, item, style, rect, parent, id);
}

BOOL ORMIKVerkaufDialog::OnInitDialog() {
  // What the open form holds goes into the record before the grid reads it.
  UpdateDocViews(TRUE);
  BOOL ok = CTSteuerDialog::OnInitDialog();
  FindItemOfKind(kGrid, ItemKind::Grid);
  SetWindowText("Wertermittlung aus Verkäufen");
  ORMIKSt18* rec = St18Datensatz(*this);
  // Leaving here keeps m_pData null, and then Neu, Löschen and the storing part of OnOK do
  // nothing.
  if (!ok || !rec || !m_pGrid) return FALSE;
  m_pData = new ORMIKVerkaufData(rec->m_setVerkaeufe);
  m_pGrid->Initialize();
  ZeigeDatenImGrid(*m_pGrid, m_pData, kAuswahl);
  // No row can be moved below the mean row.
  m_pGrid->GetParam()->EnableMoveRows(FALSE);
  // Makes OK the default button, the one that Enter presses.
  SendMessage(DM_SETDEFID, IDOK, 0);
  // FALSE tells Windows not to set the focus to the default control.
  return FALSE;
}

void ORMIKVerkaufDialog::OnNew() {
  if (!m_pData || !m_pGrid) return;
  // The former mean row becomes an empty sale row; the mean row stays last.
  ZeileAnhaengen(*m_pGrid, *m_pData);
}

void ORMIKVerkaufDialog::OnDelete() {
  if (m_pData && m_pGrid) m_pData->AusgewaehlteZeilenLoeschen(*m_pGrid);
}

void ORMIKVerkaufDialog::OnOK() {
  CTDialog::OnOK();
  ORMIKSt18* rec = St18Datensatz(*this);
  ORMIKSt18Document* doc = St18Dokument(*this);
  // A dialog that is still open after the base class's OnOK stores nothing.
  if (!HasEnded() || !rec || !m_pData || !doc) return;
  PtBase* base = doc->GetProjectBase();
  // Must precede the loop, which asks for the sale of each row and skips a row without one. The
  // factory makes the sales for added rows; without a project it gives null.
  m_pData->InSatzUebernehmen([base]() -> FormularDimensionMapBase* { return base ? new ORMIKVerkauf(base) : nullptr; });
  const ROWCOL verkaeufe = m_pData->Elementzeilen();
  double summe = 0;
  for (ROWCOL r = 1; r <= verkaeufe; ++r) {
    ORMIKVerkauf* v = m_pData->Verkauf(r);
    if (!v) continue;
    // ZeileSchreiben writes the row into its sale and returns the amount that enters the mean.
    // Rows count from 1: amounts of 1,000 and 1,501 add up to 2,501, half of that is 1,250.50, and
    // 1,250 is stored.
    summe += m_pData->ZeileSchreiben(r, *v);
    v->Berechnen();
    v->Store(0, 0);
  }
  // Without sales the stored mean stays as it was.
  if (verkaeufe > 0) rec->m_DurchschnittVerkaeufe = AbrundenAufEuro(summe / static_cast<double>(verkaeufe));
  // Calculated after the mean is set and before saving, so that the saved record and the refreshed
  // views hold results that match the sales.
  rec->Berechnen();
  GeaendertenSatzSpeichern(doc, rec);
  UpdateDocViews(FALSE);
}

void ORMIKVerkaufDialog::OnCancel() { CTDialog::OnCancel(); }

int ORMIKVerkaufDialog::UpdateDocViews(int bSaveAndValidate) { return St18AnsichtenAustauschen(*this, bSaveAndValidate); }
