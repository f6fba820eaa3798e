/*
 * Shows the acquirers of the document's St18 record in a grid and writes them back on OK.
 * CreateItem has to have built the grid before OnInitDialog creates the data object over the
 * record's set and joins the two; the buttons then work on that pair. OnOK has the data object
 * write its rows into the record and the views refresh.
 */
#include "esst18/src/ORMIKErwerber18Dialog.h"

#include "esst18/src/ORMIKErwerber18Data.h"
#include "esst18/src/ORMIKErwerber18Grid.h"
#include "esst18/src/ORMIKSt18Document.h"
#include "esst18/src/St18DialogDokument.h"
#include "frame/grid/GridImItem.h"
#include "mfc/Messages.h"
#include "records/ORMIKSt18.h"
#include "frame/grid/GridDaten.h"

namespace {
constexpr const char* kLayout = "*BVA.RRC";
constexpr UINT kGrid = 16100;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;
constexpr UINT kUebernahme = 11205;
// Whole rows, single cells and ranges; no columns.
constexpr unsigned kAuswahl = 169;
// More acquirers than this at the opening give the grid its vertical scroll bar.
constexpr long kOhneScrollBar = 6;
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKErwerber18Dialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKErwerber18Dialog, CTSteuerDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
ON_COMMAND(kUebernahme, OnUebernahme)
END_MESSAGE_MAP()

ORMIKErwerber18Dialog::ORMIKErwerber18Dialog() : ORMIKDialog(kLayout, nullptr) {}

ORMIKErwerber18Dialog::ORMIKErwerber18Dialog(ORMIKSt18Document* document, CWnd* parent)
    : ORMIKDialog(kLayout, parent) {
  SetDocument(document);
}

// The dialog owns both objects. Either may still be null if the opening stopped early, which
// delete accepts.
ORMIKErwerber18Dialog::~ORMIKErwerber18Dialog() {
  delete m_pData;
  delete m_pGrid;
}

int ORMIKErwerber18Dialog::CreateItem(CNItemBase* item, const char* className, CRect rect, CWnd* parent, UINT id,
                                      DWORD style) {
  // Only the grid's item is built here; every other item of the layout is left to the base.
  if (id != kGrid) return ORMIKDialog::CreateItem(item, className, rect, parent, id, style);
  return ErzeugeGridNeu(m_pGrid, m_pData, item, style, rect, parent, id);
}

BOOL ORMIKErwerber18Dialog::OnInitDialog() {
  // What the open form holds goes into the record before the grid reads it.
  UpdateDocViews(TRUE);
  BOOL ok = CTSteuerDialog::OnInitDialog();
  FindItemOfKind(kGrid, ItemKind::Grid);
  SetWindowText("Erwerber der Anteile");
  ORMIKSt18* rec = St18Datensatz(*this);
  // On this exit m_pData stays null, which is why the button handlers and OnOK test it.
  if (!ok || !rec || !m_pGrid) return FALSE;
  m_pData = new ORMIKErwerber18Data(rec->m_setErwerber);
  m_pGrid->Initialize();
  m_pGrid->EnableGridToolTips(TRUE);
  // Six acquirers open without the bar, seven with it. This comes before the column widths because
  // they are computed from the client width, which a scroll bar can reduce. The count is taken
  // only here, so rows added later do not switch the bar on.
  if (rec->m_setErwerber.GetNum() > kOhneScrollBar) m_pGrid->SetScrollBarMode(1, 1, TRUE);
  m_pGrid->SetWidthOfColumns();
  ZeigeDatenImGrid(*m_pGrid, m_pData, kAuswahl);
  SendMessage(DM_SETDEFID, IDOK, 0);
  return FALSE;
}

void ORMIKErwerber18Dialog::OnNew() {
  if (!m_pData || !m_pGrid) return;
  ZeileAnhaengen(*m_pGrid, *m_pData);
}

void ORMIKErwerber18Dialog::OnDelete() {
  if (m_pData && m_pGrid) m_pData->AusgewaehlteZeilenLoeschen(*m_pGrid);
}

void ORMIKErwerber18Dialog::OnUebernahme() {
  if (!m_pData || !m_pGrid) return;
  m_pData->ErwerberUebernehmen(m_objApp, *m_pGrid, St18Dokument(*this), St18Datensatz(*this));
}

void ORMIKErwerber18Dialog::OnOK() {
  // The dialog is ended first, and nothing is written if it stayed open. The rows can still be
  // read afterwards because the data object lives until the destructor. They must reach the record
  // before the views are refreshed.
  CTDialog::OnOK();
  ORMIKSt18Document* doc = St18Dokument(*this);
  ORMIKSt18* rec = St18Datensatz(*this);
  if (!HasEnded() || !rec || !m_pData) return;
  m_pData->InSatzSchreiben(doc->GetProjectBase(), doc, rec);
  UpdateDocViews(FALSE);
}

// The rows are not written to the record here, but what the views exchanged into it at the opening
// stays.
void ORMIKErwerber18Dialog::OnCancel() { CTDialog::OnCancel(); }

int ORMIKErwerber18Dialog::UpdateDocViews(int bSaveAndValidate) {
  return St18AnsichtenAustauschen(*this, bSaveAndValidate);
}
