/*
 * Runs the dialog in which the acquirers of one record are edited as grid rows. OnInitDialog first
 * brings the open form's entries into the record, then connects the grid made by CreateItem with a
 * new data object. The buttons work on that data object, and OnOK has it write into the record
 * before the form's views load again. The record is always fetched through the document, so
 * without a document of the right type the handlers do nothing.
 */
#include "esst12/src/ORMIKErwerberDialog.h"

#include "esst12/src/ORMIKErwerberData.h"
#include "esst12/src/ORMIKErwerberGrid.h"
#include "esst12/src/ORMIKSt12Document.h"
#include "frame/grid/GridImItem.h"
#include "frame/ORMIKApp.h"
#include "mfc/CView.h"
#include "mfc/Messages.h"
#include "records/ORMIKSt12.h"
#include "frame/grid/GridDaten.h"
#include "frame/AnsichtenAustauschen.h"

namespace {
constexpr UINT kGrid = 16100;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;
constexpr UINT kUebernahme = 11205;
// Whole rows, single cells and ranges; no columns.
constexpr unsigned kAuswahl = 169;
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKErwerberDialog, CTDialog)

BEGIN_MESSAGE_MAP(ORMIKErwerberDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
ON_COMMAND(kUebernahme, OnUebernahme)
END_MESSAGE_MAP()

ORMIKErwerberDialog::ORMIKErwerberDialog() : ORMIKDialog("*BVA.RRC", nullptr) {}

ORMIKErwerberDialog::ORMIKErwerberDialog(ORMIKSt12Document* doc, CWnd* parent) : ORMIKDialog("*BVA.RRC", parent) {
  SetDocument(doc);
}

// The dialog owns both objects. Either may still be null if the dialog was never initialised,
// which delete accepts.
ORMIKErwerberDialog::~ORMIKErwerberDialog() {
  delete m_pData;
  delete m_pGrid;
}

ORMIKSt12Document* ORMIKErwerberDialog::Dokument() const { return dynamic_cast<ORMIKSt12Document*>(GetDocument()); }

ORMIKSt12* ORMIKErwerberDialog::Datensatz() const {
  ORMIKSt12Document* doc = Dokument();
  return doc ? doc->GetORMIKSt12() : nullptr;
}

// Item 16100 alone becomes this dialog's own grid, kept in m_pGrid; other items take the base
// class's way.
int ORMIKErwerberDialog::CreateItem(CNItemBase* item, const char* className, CRect rect, CWnd* parent, UINT id,
                                    DWORD style) {
  if (id != kGrid) return ORMIKDialog::CreateItem(item, className, rect, parent, id, style);
  return ErzeugeGridNeu(m_pGrid, m_pData, item, style, rect, parent, id);
}

BOOL ORMIKErwerberDialog::OnInitDialog() {
  // What the open form holds goes into the record before the grid reads it.
  UpdateDocViews(TRUE);
  BOOL ok = CTDialog::OnInitDialog();
  FindItemOfKind(kGrid, ItemKind::Grid);
  SetWindowText("Erwerber des Betriebsvermögens");
  ORMIKSt12* rec = Datensatz();
  // The data object is built only when record and grid are both there. Otherwise m_pData stays
  // null, and the button handlers and OnOK test for that.
  if (!ok || !rec || !m_pGrid) return FALSE;
  m_pData = new ORMIKErwerberData(rec->m_setErwerber);
  m_pGrid->Initialize();
  ZeigeDatenImGrid(*m_pGrid, m_pData, kAuswahl);
  // Makes OK the default button, so Enter confirms the dialog.
  SendMessage(DM_SETDEFID, IDOK, 0);
  return FALSE;
}

void ORMIKErwerberDialog::OnNew() {
  if (!m_pData || !m_pGrid) return;
  ZeileAnhaengen(*m_pGrid, *m_pData);
}

void ORMIKErwerberDialog::OnDelete() {
  if (m_pData && m_pGrid) m_pData->AusgewaehlteZeilenLoeschen(*m_pGrid);
}

void ORMIKErwerberDialog::OnUebernahme() {
  ORMIKSt12* rec = Datensatz();
  if (rec && m_pData && m_pGrid) m_pData->ErwerberUebernehmen(m_objApp, *m_pGrid, Dokument(), rec);
}

void ORMIKErwerberDialog::OnOK() {
  CTDialog::OnOK();
  ORMIKSt12* rec = Datensatz();
  ORMIKSt12Document* doc = Dokument();
  // The base call may leave the dialog open; HasEnded is then false and nothing may be written
  // yet.
  if (!HasEnded() || !rec || !m_pData || !doc) return;
  m_pData->InSatzSchreiben(doc->GetProjectBase(), doc, rec);
  // The views load again after the writing, otherwise the open page would go on showing the old
  // acquirers.
  UpdateDocViews(FALSE);
}

void ORMIKErwerberDialog::OnCancel() { CTDialog::OnCancel(); }

int ORMIKErwerberDialog::UpdateDocViews(int bSaveAndValidate) {
  return AnsichtenAustauschen(Dokument(), bSaveAndValidate);
}
