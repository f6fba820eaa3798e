#include "esst13/src/ORMIKSt13ListenDialog.h"

#include "esst13/src/ORMIKSt13Document.h"
#include "esst13/src/St13Liste.h"
#include "esst13/src/St13ListenData.h"
#include "esst13/src/St13ListenGrid.h"
#include "frame/grid/GridImItem.h"
#include "mfc/CView.h"
#include "mfc/Messages.h"
#include "records/ORMIKVermoegensgegenstand.h"
#include "records/ORMIKVermoegensgegenstandSet.h"
#include "frame/grid/GridDaten.h"
#include "frame/AnsichtenAustauschen.h"

namespace {
constexpr UINT kGrid = 16100;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;
// What a person may select: cells and whole rows.
constexpr unsigned kAuswahl = 169;
}  // namespace

BEGIN_MESSAGE_MAP(ORMIKSt13ListenDialog, CTSteuerDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
END_MESSAGE_MAP()

ORMIKSt13ListenDialog::ORMIKSt13ListenDialog(const St13Liste& art, ORMIKSt13Document* doc, CWnd* parent,
                                             ORMIKVermoegensgegenstandSet* set)
    : ORMIKDialog("*AUF2.RRC", parent), m_pSet(set), m_Summe(0.0), m_Art(art) {
  SetDocument(doc);
}

ORMIKSt13ListenDialog::~ORMIKSt13ListenDialog() {
  delete m_pData;
  delete m_pGrid;
}

ORMIKSt13Document* ORMIKSt13ListenDialog::Dokument() const {
  return dynamic_cast<ORMIKSt13Document*>(GetDocument());
}

int ORMIKSt13ListenDialog::CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id,
                                      DWORD style) {
  if (id != kGrid) return ORMIKDialog::CreateItem(item, name, rect, parent, id, style);
  return ErzeugeGridNeu(m_pGrid, m_pData, m_Art.m_NeuesGrid, item, style, rect, parent, id);
}

BOOL ORMIKSt13ListenDialog::OnInitDialog() {
  UpdateDocViews(TRUE);
  if (!CTSteuerDialog::OnInitDialog()) return FALSE;
  FindItemOfKind(kGrid, ItemKind::Grid);
  // The set comes from the caller; without one, or without the grid, there is nothing to show.
  if (m_pSet && m_pGrid) {
    m_pData = m_Art.m_NeueDaten(*m_pSet);
    m_pGrid->Initialize();
    ZeigeDatenImGrid(*m_pGrid, m_pData, kAuswahl);
  }
  SendMessage(DM_SETDEFID, IDOK, 0);
  SetWindowText(m_Art.m_Fenstertitel);
  return FALSE;
}

void ORMIKSt13ListenDialog::OnNew() {
  if (!m_pData || !m_pGrid) return;
  ZeileAnhaengen(*m_pGrid, *m_pData);
}

// Only whole rows chosen through the row header, in one range, are removed; there is no question.
void ORMIKSt13ListenDialog::OnDelete() {
  if (m_pData && m_pGrid) m_pData->AusgewaehlteZeilenLoeschen(*m_pGrid);
}

void ORMIKSt13ListenDialog::OnOK() {
  CTDialog::OnOK();
  if (!HasEnded() || !m_pData || !m_pSet) return;
  ORMIKSt13Document* doc = Dokument();
  PtBase* base = doc ? doc->GetProjectBase() : nullptr;
  // The rows take their records: removed rows' records are deleted, rows made with Neu get new ones.
  m_pData->InSatzUebernehmen([base]() -> FormularDimensionMapBase* {
    return base ? new ORMIKVermoegensgegenstand(base) : nullptr;
  });
  m_Summe = 0.0;
  for (ROWCOL r = 1; r <= m_pData->GetRowCount(); ++r) {
    ORMIKVermoegensgegenstand* g = m_pData->ZeilenGegenstand(r);
    if (!g) continue;
    m_pData->InGegenstand(r, *g);
    m_Summe += g->m_Wert;
    g->Store(0, 0);
  }
  UpdateDocViews(FALSE);
}

void ORMIKSt13ListenDialog::OnCancel() { CTDialog::OnCancel(); }

int ORMIKSt13ListenDialog::UpdateDocViews(int bSaveAndValidate) {
  return AnsichtenAustauschen(Dokument(), bSaveAndValidate);
}
