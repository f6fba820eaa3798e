/*
 * Keeps three things in step while the person edits a Feststellungserklärung's acquirers: the set
 * m_setErwerber, the row data and the grid. CreateItem makes the grid, OnInitDialog then gives it
 * the data, and the command handlers rely on both. Additions, deletions and takeovers are stored
 * as they happen through GeaendertenSatzSpeichern, so OK has only the document's views left to
 * deal with. Grid rows count from 1 and set positions from 0, hence the "- 1" wherever a row
 * reaches the set.
 */
#include "esbbw1/src/ORMIKErwerberAuswahlDialog.h"

#include <memory>

#include "esbbw1/src/ORMIKBBW1Document.h"
#include "frame/GeaenderterSatz.h"
#include "frame/GeholtesElement.h"
#include "frame/ORMIKApp.h"
#include "frame/betrieb/ORMIKBBW1ErwerberData.h"
#include "frame/betrieb/ORMIKBBW1ErwerberDialog.h"
#include "frame/betrieb/ORMIKBBW1ErwerberGrid.h"
#include "mfc/CView.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKErwerber.h"
#include "records/Rechtsstand.h"
#include "frame/grid/GridDaten.h"
#include "frame/AnsichtenAustauschen.h"

namespace {
constexpr UINT kGrid = 20010;
constexpr UINT kBearbeiten = 11200;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;
constexpr UINT kUebernahme = 11205;
}  // namespace

// Notification code 2 from the grid runs the same handler as the Bearbeiten button.
BEGIN_MESSAGE_MAP(ORMIKErwerberAuswahlDialog, ORMIKDialog)
ON_COMMAND(kBearbeiten, OnBearbeiten)
ON_CONTROL(2, kGrid, OnBearbeiten)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
ON_COMMAND(kUebernahme, OnUebernahme)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

ORMIKErwerberAuswahlDialog::ORMIKErwerberAuswahlDialog() : ORMIKDialog("*4F.RRC", nullptr) {}

ORMIKErwerberAuswahlDialog::ORMIKErwerberAuswahlDialog(ORMIKBBW1Document* document, CWnd* parent)
    : ORMIKDialog("*4F.RRC", parent), m_pDoc(document) {
  SetDocument(document);
}

// Grid and data belong to the dialog; both are still null if it never ran, which delete accepts.
ORMIKErwerberAuswahlDialog::~ORMIKErwerberAuswahlDialog() {
  delete m_pData;
  delete m_pGrid;
}

ORMIKBBW1Document* ORMIKErwerberAuswahlDialog::Dokument() const { return m_pDoc; }

ORMIKBBW1* ORMIKErwerberAuswahlDialog::Feststellung() const { return m_pDoc ? m_pDoc->GetORMIKBBW1() : nullptr; }

int ORMIKErwerberAuswahlDialog::CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id,
                                           DWORD style) {
  if (id != kGrid) return ORMIKDialog::CreateItem(item, name, rect, parent, id, style);
  // Every run of the dialog builds its window anew.
  delete m_pData;
  // OnInitDialog can return before it makes new data; a pointer left standing here would then be
  // deleted a second time.
  m_pData = nullptr;
  return ORMIKBBW1ErwerberGrid::ErzeugeIn(m_pGrid, item, style, rect, parent, kGrid);
}

BOOL ORMIKErwerberAuswahlDialog::OnInitDialog() {
  BOOL ok = ORMIKDialog::OnInitDialog();
  // On a layout that declares no grid item, the grid comes into being with its item now.
  FindItemOfKind(kGrid, ItemKind::Grid);
  ORMIKBBW1* fest = Feststellung();
  if (!ok || !fest || !m_pGrid) return FALSE;
  m_pData = new ORMIKBBW1ErwerberData(fest->m_setErwerber);
  m_pGrid->Einrichten(m_pData);
  // Enter now triggers Bearbeiten, not OK.
  SendMessage(DM_SETDEFID, kBearbeiten, 0);
  SetWindowText("Auswahl Erwerber");
  SetLayer(4, 1);
  if (m_pData->GetRowCount() > 0) m_pGrid->SelectRange(CGXRange().SetRows(1, 1), TRUE, TRUE);
  EnableListenButtons();
  // In MFC, FALSE tells the framework not to set the focus itself; it does not end the dialog.
  return FALSE;
}

void ORMIKErwerberAuswahlDialog::EnableListenButtons() {
  ORMIKBBW1* fest = Feststellung();
  BOOL voll = fest && fest->m_setErwerber.GetNum() > 0 ? TRUE : FALSE;
  EnableFormItem(kLoeschen, voll);
  EnableFormItem(kBearbeiten, voll);
}

const char* ORMIKErwerberAuswahlDialog::DetailLayout() const {
  // The newest law is tested first, because a date in 2010 also passes the 2007 comparison. A date
  // in 2008 fails the first test and gets "*bbw1_1AN.RRC".
  PtDate stichtag = m_pDoc ? m_pDoc->m_Stamm.m_Stichtag : PtDate();
  if (IstRechtAb(stichtag, DatumAb2009)) return "*bbw1_1A09.RRC";
  if (stichtag >= DatumAb2007) return "*bbw1_1AN.RRC";
  return "*bbw1_1A.RRC";
}

unsigned long ORMIKErwerberAuswahlDialog::ErsteZeile() {
  if (!m_pGrid) return 0;
  CRowColArray rows;
  // 0 can stand for "no selection" because data rows begin at 1.
  return m_pGrid->GetSelectedRows(rows, FALSE, TRUE) > 0 ? rows.GetAt(0) : 0;
}

void ORMIKErwerberAuswahlDialog::OnBearbeiten() {
  ORMIKBBW1* fest = Feststellung();
  unsigned long row = ErsteZeile();
  if (!fest || row == 0) return;
  GeholtesElement<ORMIKErwerber> e(fest->m_setErwerber, static_cast<long>(row) - 1);
  if (!e) return;
  ORMIKBBW1ErwerberDialog detail(e.get(), DetailLayout(), this);
  detail.DoModal();
  // The rows are reread whichever button ended the detail dialog.
  m_pData->RefreshBuffer();
  m_pGrid->Redraw(2, 1);
}

void ORMIKErwerberAuswahlDialog::OnNew() {
  ORMIKBBW1* fest = Feststellung();
  if (!fest || !m_objApp || !m_objApp->GetProjectBase()) return;
  auto* neu = new ORMIKErwerber(m_objApp->GetProjectBase());
  ORMIKBBW1ErwerberDialog detail(neu, DetailLayout(), this);
  if (detail.DoModal() != IDOK) {
    // Not kept: nothing of the new acquirer stays behind.
    neu->Delete();
    neu->Forget();
    delete neu;
    return;
  }
  fest->m_setErwerber.Append(neu);
  // From here on the acquirer belongs to the list; only the cancelled path above frees the object.
  neu->Forget();
  GeaendertenSatzSpeichern(m_pDoc, fest);
  ZeileAnhaengen(*m_pGrid, *m_pData);
  EnableListenButtons();
}

void ORMIKErwerberAuswahlDialog::LetzteZeileWaehlen() {
  // Reads the row count of the data, so callers must have updated it with StoreRowCount first.
  ROWCOL n = m_pData->GetRowCount();
  if (n == 0) return;
  CGXRangeList* list = m_pGrid->GetParam()->GetRangeList();
  list->DeleteAll();
  list->AddTail(CGXRange());
  m_pGrid->SetSelection(0, n, 0, n, 0);
}

void ORMIKErwerberAuswahlDialog::OnDelete() {
  ORMIKBBW1* fest = Feststellung();
  unsigned long row = ErsteZeile();
  if (!fest || row == 0) return;
  ORMIKErwerber* e = nullptr;
  if (fest->m_setErwerber.baseGet(e, static_cast<long>(row) - 1, MapSet::SeekFromStart) != 0 || !e) return;
  fest->m_setErwerber.baseUnget(e);
  if (AfxMessageBox("Soll der Erwerber wirklich gelöscht werden?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // An acquirer the database cannot remove stays in the list.
  if (e->Delete() != 0) {
    AfxMessageBox("Der Erwerber konnte nicht gelöscht werden.", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  fest->m_setErwerber.RemoveAt(static_cast<long>(row) - 1);
  // The stored set must never point at the deleted acquirer.
  GeaendertenSatzSpeichern(m_pDoc, fest);
  // The count goes down before the buffer is refreshed, so the grid does not ask for a row that is
  // gone.
  m_pData->StoreRowCount(m_pData->GetRowCount() - 1);
  m_pData->RefreshBuffer();
  m_pGrid->Redraw(2, 1);
  EnableListenButtons();
  // With three acquirers and row 3 deleted, 3 > 2 selects the new last row. Deleting row 2 gives 2
  // > 2, and nothing is reselected. After the last acquirer 1 > 0 holds, but LetzteZeileWaehlen
  // returns on the empty list.
  if (row > static_cast<unsigned long>(fest->m_setErwerber.GetNum())) LetzteZeileWaehlen();
}

// Takes over the acquirers that EnumErwerber delivers, leaving out those whose name text already
// stands in column 1. The comparison covers the rows shown before the takeover, since the grid is
// refreshed only after the loop.
void ORMIKErwerberAuswahlDialog::OnUebernahme() {
  ORMIKBBW1* fest = Feststellung();
  if (!fest || !m_objApp) return;
  ROWCOL vorher = m_pData->GetRowCount();
  int neu = 0;
  ORMIKErwerber* copy = nullptr;
  // The pointer is reset each round, so a call that delivers nothing ends the loop instead of
  // reusing the last copy.
  for (long i = 0; m_objApp->EnumErwerber(i, copy) && copy; ++i, copy = nullptr) {
    CString name = ORMIKBBW1ErwerberData::NameText(*copy);
    bool gelistet = false;
    for (ROWCOL r = 1; r <= vorher && !gelistet; ++r) gelistet = m_pGrid->GetValueRowCol(r, 1) == name;
    if (!gelistet) {
      // Stored before it is appended, so the set refers to a record that already exists.
      copy->Store(1, 0);
      fest->m_setErwerber.Append(copy);
      ++neu;
    }
    copy->Forget();
    // A copy not taken is no record of the case.
    if (gelistet) {
      copy->Delete();
      delete copy;
    }
  }
  // Without a new acquirer nothing is stored and the selection stays where it was.
  if (neu == 0) return;
  GeaendertenSatzSpeichern(m_pDoc, fest);
  m_pData->StoreRowCount(vorher + static_cast<ROWCOL>(neu));
  m_pData->RefreshBuffer();
  m_pGrid->Redraw(2, 1);
  LetzteZeileWaehlen();
  EnableListenButtons();
}

int ORMIKErwerberAuswahlDialog::UpdateDocViews(int save) {
  return AnsichtenAustauschen(m_pDoc, save);
}

void ORMIKErwerberAuswahlDialog::OnOK() {
  ORMIKDialog::OnOK();
  UpdateDocViews(FALSE);
}
