/*
 * Edits the outdoor facilities of one property on a separate list and carries the result over only
 * when the dialog ends with OK. OnInitDialog copies the entries of the property's list into
 * m_setAussenAnlagen, and the grid shows them through m_pData. OnNew and OnDelete change that
 * copy, while m_neue remembers the records created meanwhile. OnOK merges the copy into the
 * property and then writes the cell contents into the records; OnCancel and the destructor discard
 * whatever is still in m_neue.
 */
#include "esbbw2/src/ORMIKAussenAnlagenDialog.h"

#include <algorithm>

#include "esbbw2/src/ORMIKAussenAnlagenData.h"
#include "esbbw2/src/ORMIKAussenAnlagenGrid.h"
#include "esbbw2/src/ORMIKBBW2Document.h"
#include "frame/GeaenderterSatz.h"
#include "frame/grid/GridImItem.h"
#include "frame/grid/KopieZusammenfuehren.h"
#include "kvgrid/CGXGridCombo.h"
#include "mfc/CView.h"
#include "mfc/Messages.h"
#include "records/ORMIKAussenAnlagen.h"
#include "records/ORMIKBBW2.h"
#include "frame/grid/GridDaten.h"
#include "frame/AnsichtenAustauschen.h"

namespace {
constexpr UINT kGrid = 16100;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKAussenAnlagenDialog, CTDialog)

BEGIN_MESSAGE_MAP(ORMIKAussenAnlagenDialog, CTDialog)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

ORMIKAussenAnlagenDialog::ORMIKAussenAnlagenDialog() : CTDialog("*WP1.RRC", nullptr) {}

ORMIKAussenAnlagenDialog::ORMIKAussenAnlagenDialog(ORMIKBBW2Document* document, CWnd* parent)
    : CTDialog("*WP1.RRC", parent) {
  SetDocument(document);
}

// After OnOK or OnCancel m_neue is empty, so the loop only finds records when the dialog goes away
// by another path.
ORMIKAussenAnlagenDialog::~ORMIKAussenAnlagenDialog() {
  for (ORMIKAussenAnlagen* neu : m_neue) Verwerfen(neu);
  m_setAussenAnlagen.RemoveAll();
  delete m_pData;
  delete m_pGrid;
}

ORMIKBBW2Document* ORMIKAussenAnlagenDialog::Dokument() const {
  return dynamic_cast<ORMIKBBW2Document*>(GetDocument());
}

ORMIKBBW2* ORMIKAussenAnlagenDialog::Grundstueck() const {
  ORMIKBBW2Document* doc = Dokument();
  return doc ? doc->GetORMIKBBW2() : nullptr;
}

void ORMIKAussenAnlagenDialog::Verwerfen(ORMIKAussenAnlagen* neu) {
  neu->Delete();
  neu->Forget();
  delete neu;
}

int ORMIKAussenAnlagenDialog::CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id,
                                         DWORD style) {
  if (id != kGrid) return CTDialog::CreateItem(item, name, rect, parent, id, style);
  return ErzeugeGridNeu(m_pGrid, m_pData, item, style, rect, parent, id);
}

BOOL ORMIKAussenAnlagenDialog::OnInitDialog() {
  UpdateDocViews(TRUE);
  BOOL ok = CTDialog::OnInitDialog();
  FindItemOfKind(kGrid, ItemKind::Grid);
  SendMessage(DM_SETDEFID, IDOK, 0);
  SetWindowText("Auf dem Grundstück befindliche, besonders werthaltige Aussenanlagen");
  CGXGridCombo::RegisterClass();
  ORMIKBBW2* b = Grundstueck();
  if (ok && b && m_pGrid) {
    m_setAussenAnlagen.RemoveAll();
    ORMIKAussenAnlagen* a = nullptr;
    // The loop ends at the first index that yields no record. Each successful baseGet is paired
    // with a baseUnget once the copy has taken the entry.
    for (long i = 0; b->m_setAussenAnlagen.baseGet(a, i, MapSet::SeekFromStart) == 0 && a; ++i) {
      m_setAussenAnlagen.Append(a);
      b->m_setAussenAnlagen.baseUnget(a);
    }
    m_pData = new ORMIKAussenAnlagenData(m_setAussenAnlagen);
    m_pGrid->Initialize();
    ZeigeDatenImGrid(*m_pGrid, m_pData, 0x81);
    m_pGrid->SelectRange(CGXRange().SetRows(1, 1), TRUE, TRUE);
  }
  // With nothing to delete the command is off; OnNew turns it on again.
  if (!b || b->m_setAussenAnlagen.GetNum() == 0) EnableFormItem(kLoeschen, FALSE);
  return FALSE;
}

void ORMIKAussenAnlagenDialog::OnNew() {
  ORMIKBBW2Document* doc = Dokument();
  if (doc && m_pData && doc->GetProjectBase()) {
    auto* neu = new ORMIKAussenAnlagen(doc->GetProjectBase());
    m_neue.push_back(neu);
    m_setAussenAnlagen.Append(neu);
    ZeileAnhaengen(*m_pGrid, *m_pData);
  }
  EnableFormItem(kLoeschen, TRUE);
}

void ORMIKAussenAnlagenDialog::OnDelete() {
  if (!m_pGrid || !m_pData) return;
  CRowColArray rows;
  if (m_pGrid->GetSelectedRows(rows, FALSE, TRUE) == 0) return;
  // Grid rows count from 1 and list entries from 0, so row 3 is entry 2. Only the first selected
  // row is removed.
  ROWCOL row = rows.GetAt(0);
  ORMIKAussenAnlagen* a = nullptr;
  // Only a row that stands for a facility of the copy is removed.
  if (row < 1 || m_pData->GetORMIKAussenAnlagen(a, static_cast<int>(row) - 1) != 0 || !a) return;
  // This gives back the pin of baseGet. The pointer is still compared with m_neue below, and a
  // record found there is kept alive by its creation pin.
  m_setAussenAnlagen.baseUnget(a);
  m_pGrid->RemoveRows(row, row, 2, nullptr);
  // The grid row and the list entry go together, otherwise later rows would point at the wrong
  // facility.
  m_setAussenAnlagen.RemoveAt(static_cast<long>(row) - 1);
  // A facility made in this dialog never reached the property: nothing of it stays behind.
  if (auto it = std::find(m_neue.begin(), m_neue.end(), a); it != m_neue.end()) {
    m_neue.erase(it);
    Verwerfen(a);
  }
  m_pGrid->Redraw(2, 1);
  if (m_pData->GetRowCount() == 0) EnableFormItem(kLoeschen, FALSE);
}

void ORMIKAussenAnlagenDialog::OnOK() {
  CTDialog::OnOK();
  ORMIKBBW2* b = Grundstueck();
  // If the base class refused to close, nothing is merged and the dialog goes on with its copy.
  if (!HasEnded() || !b || !m_pData) return;
  KopieZusammenfuehren(b->m_setAussenAnlagen, m_setAussenAnlagen);
  // The new records now belong to the property: the creation pin is dropped, and emptying m_neue
  // keeps the destructor from deleting them.
  for (ORMIKAussenAnlagen* neu : m_neue) neu->Forget();
  m_neue.clear();
  // This must follow the merge, because row r is looked up as entry r - 1 of the property's own
  // list.
  for (ROWCOL r = 1; r <= m_pData->GetRowCount(); ++r) {
    ORMIKAussenAnlagen* a = nullptr;
    if (b->m_setAussenAnlagen.baseGet(a, static_cast<long>(r) - 1, MapSet::SeekFromStart) != 0 || !a) continue;
    // Only cells with a cached style are read; for the others the record keeps its value.
    for (ROWCOL c = 1; c <= 3; ++c)
      if (const CGXStyle* zelle = m_pData->CachedStyle(r, c)) ORMIKAussenAnlagenData::Lies(c, *zelle, a);
    a->Store(1, 0);
    b->m_setAussenAnlagen.baseUnget(a);
  }
  // The property's list changed: it is stored and the document marked.
  GeaendertenSatzSpeichern(Dokument(), b);
  UpdateDocViews(FALSE);
}

void ORMIKAussenAnlagenDialog::OnCancel() {
  m_setAussenAnlagen.RemoveAll();
  for (ORMIKAussenAnlagen* neu : m_neue) Verwerfen(neu);
  // Without this the destructor would discard the same records a second time.
  m_neue.clear();
  CTDialog::OnCancel();
}

int ORMIKAussenAnlagenDialog::UpdateDocViews(int save) {
  return AnsichtenAustauschen(Dokument(), save);
}
