/*
 * Shows the returns of both laws in one grid and hands the caller the chosen, or a newly made,
 * record. The grid is one continuous list, so a position is first compared with the number of
 * records until 2008 to decide which set it belongs to. OnInitDialog builds the data object over
 * both sets, and the actions then turn the selected row into a position through Position(). Both
 * the data object and the grid may be missing, so the methods test them before use.
 */
#include "esbbw202009/src/ORMIKBBW202009AuswahlDialog.h"

#include "esbbw202009/src/ORMIKBBW20Data.h"
#include "esbbw202009/src/ORMIKBBW20Grid.h"
#include "esbbw202009/src/ORMIKBBW202009Document.h"
#include "esbbw202009/src/ORMIKBBW202009StammDialog.h"
#include "frame/Loeschfrage.h"
#include "frame/ORMIKApp.h"
#include "frame/betrieb/ErwerberUebernahme.h"
#include "frame/grid/GridDaten.h"
#include "frame/grid/GridImItem.h"
#include "mfc/Messages.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20Set.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKBBW202009Set.h"

namespace {
constexpr UINT kListe = 20010;
constexpr UINT kOK = 11200;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;
constexpr UINT kLoeschfrage = 31220;
// Every selection kind but whole columns.
constexpr unsigned kAuswahl = 0xfd;
}  // namespace

IMPLEMENT_DYNCREATE(ORMIKBBW202009AuswahlDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKBBW202009AuswahlDialog, ORMIKDialog)
ON_COMMAND(kOK, OnOK)
ON_CONTROL(2, kListe, OnOK)
ON_COMMAND(kNeu, OnNeu)
ON_COMMAND(kLoeschen, OnDelete)
ON_COMMAND(IDCANCEL, OnClose)
END_MESSAGE_MAP()

ORMIKBBW202009AuswahlDialog::ORMIKBBW202009AuswahlDialog() = default;

// The two sets are only pointed to: the destructor frees the grid and its data, not the sets, so
// they must outlive the dialog.
ORMIKBBW202009AuswahlDialog::ORMIKBBW202009AuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW20Set* setBBW20,
                                                         ORMIKBBW202009Set* setBBW202009, bool bVerwalten)
    : ORMIKDialog(templateId, parent),
      m_setBBW20(setBBW20),
      m_setBBW202009(setBBW202009),
      m_bVerwalten(bVerwalten) {}

ORMIKBBW202009AuswahlDialog::ORMIKBBW202009AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                                         ORMIKBBW20Set* setBBW20, ORMIKBBW202009Set* setBBW202009,
                                                         bool bVerwalten)
    : ORMIKDialog(frame, document, parent),
      m_setBBW20(setBBW20),
      m_setBBW202009(setBBW202009),
      m_bVerwalten(bVerwalten) {}

ORMIKBBW202009AuswahlDialog::ORMIKBBW202009AuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW20Set* setBBW20,
                                                         ORMIKBBW202009Set* setBBW202009, bool bVerwalten)
    : ORMIKDialog(layout, parent),
      m_setBBW20(setBBW20),
      m_setBBW202009(setBBW202009),
      m_bVerwalten(bVerwalten) {}

ORMIKBBW202009AuswahlDialog::~ORMIKBBW202009AuswahlDialog() {
  delete m_objData;
  delete m_objGrid;
}

// Only the list item is built here, as a grid of its own kind; the other ids go to the base class.
int ORMIKBBW202009AuswahlDialog::CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id,
                                            DWORD style) {
  if (id != kListe) return ORMIKDialog::CreateItem(item, name, rect, parent, id, style);
  ErzeugeGridNeu(m_objGrid, m_objData, item, style, rect, parent, id);
  return 1;
}

BOOL ORMIKBBW202009AuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  if (!m_bVerwalten) {
    HideItem(kNeu);
    HideItem(kLoeschen);
  }
  // When the base fails, no data object is made; Position() then gives -1 and the buttons have no
  // rows to act on.
  if (!result) return 0;
  if (m_objGrid) {
    m_objData = new ORMIKBBW20Data(m_setBBW20, m_setBBW202009);
    m_objGrid->Initialize();
    m_objGrid->EnableGridToolTips(TRUE);
    ZeigeDatenImGrid(*m_objGrid, m_objData, kAuswahl);
    m_objGrid->GetParam()->SetSpecialMode(1);
  }
  SendMessage(DM_SETDEFID, IDOK, 0);
  SetWindowText("Auswahl des land- und forstw. Grundbesitzwerts");
  // Selects the first row so that OK has a target at once; an empty list stays without a
  // selection.
  if (m_objGrid && m_objData && m_objData->GetRowCount() > 0)
    m_objGrid->SelectRange(CGXRange().SetRows(1, 1), TRUE, TRUE);
  KnoepfeFreigeben();
  return result;
}

// Grid rows count from 1 and list positions from 0, so row 1 gives position 0.
long ORMIKBBW202009AuswahlDialog::Position() const {
  if (!m_objGrid || !m_objData) return -1;
  CRowColArray rows;
  if (m_objGrid->GetSelectedRows(rows, FALSE, TRUE) == 0) return -1;
  return static_cast<long>(rows.GetAt(0)) - 1;
}

void ORMIKBBW202009AuswahlDialog::KnoepfeFreigeben() {
  BOOL zeilen = m_objData && m_objData->Anzahl() > 0 ? TRUE : FALSE;
  EnableFormItem(kOK, zeilen);
  EnableFormItem(kLoeschen, zeilen);
}

// With three returns until 2008, position 4 lies past them and becomes index 4 - 3 = 1, the second
// record from 2009. Without a selected row neither pointer is set, yet the dialog still closes
// with OK.
void ORMIKBBW202009AuswahlDialog::OnOK() {
  long p = Position();
  long alt = m_objData ? m_objData->AnzahlBBW20() : 0;
  // The record stays the set's: the caller keeps it as its current record.
  if (p >= 0 && p < alt) m_objBBW20 = m_setBBW20->At(p);
  else if (p >= alt && m_setBBW202009 && p - alt < m_setBBW202009->GetNum()) m_objBBW202009 = m_setBBW202009->At(p - alt);
  ORMIKDialog::OnOK();
}

void ORMIKBBW202009AuswahlDialog::OnClose() {
  // Open forms show what Neu and Löschen changed.
  MeldeAllenDokumenten();
  ORMIKDialog::OnCancel();
}

// The new record belongs to this method until NewBBW202009 returns 0. After that it must not be
// deleted here, and the pointer stays set for the caller. On cancel or refusal it is deleted and
// the pointer cleared, so that the getter returns no dead record, and the list stays open.
void ORMIKBBW202009AuswahlDialog::OnNeu() {
  if (!m_bVerwalten || !m_objApp || !m_objApp->GetProjectBase()) return;
  m_objBBW202009 = new ORMIKBBW202009(m_objApp->GetProjectBase());
  ORMIKBBW202009StammDialog stamm(m_objBBW202009, this);
  if (stamm.DoModal() == IDOK) {
    ErwerberAnhaengen(m_objApp, m_objBBW202009->m_objBBW1.m_setErwerber);
    // A record the case could not take is told by the case and not listed: it is gone again, as one cancelled.
    if (m_objApp->NewBBW202009(m_objBBW202009) == 0) {
      m_objBBW202009->Forget();
      // Calls the base directly, because this class's own OnOK would read the selected row and
      // could set a second record beside the new one.
      ORMIKDialog::OnOK();
      return;
    }
  }
  m_objBBW202009->Forget();
  delete m_objBBW202009;
  m_objBBW202009 = nullptr;
}

// A position of 0 or more proves that grid and data exist, so they are used without a further
// test.
void ORMIKBBW202009AuswahlDialog::OnDelete() {
  long p = Position();
  if (!m_bVerwalten || p < 0 || !m_objApp) return;
  CString zeile = m_objGrid->GetValueRowCol(static_cast<ROWCOL>(p + 1), 1);
  if (AfxMessageBox(Loeschfrage(kLoeschfrage, zeile), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // Taken before deleting, since the count decides which set the position belongs to and a
  // deletion may change it.
  long alt = m_objData->AnzahlBBW20();
  if (p < alt) m_objApp->DeleteBBW20(p, CRuntimeClass::FromName("ORMIKBBW20Document"));
  else m_objApp->DeleteBBW202009(p - alt, RUNTIME_CLASS(ORMIKBBW202009Document));
  // What the case holds now, whether it deleted the record or not.
  m_objData->StoreRowCount(static_cast<ROWCOL>(m_objData->Anzahl()));
  m_objData->RefreshBuffer();
  m_objGrid->Redraw(2, TRUE);
  KnoepfeFreigeben();
}
