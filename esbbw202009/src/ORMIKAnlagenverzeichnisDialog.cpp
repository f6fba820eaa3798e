/*
 * Runs the editing of one asset register, from the form's command to the stored record.
 * AusFormular finds the register for a command, opens the dialog over its list and then updates
 * two marks on the form. CreateItem makes the grid, OnInitDialog binds the data to it, and OnOK
 * moves the rows into the list's elements and stores them. The data object exists only after a
 * successful start, so the handlers test for it first.
 */
#include "esbbw202009/src/ORMIKAnlagenverzeichnisDialog.h"

#include <vector>

#include "esbbw202009/src/ORMIKAnlagenverzeichnisData.h"
#include "esbbw202009/src/ORMIKAnlagenverzeichnisGrid.h"
#include "esbbw202009/src/ORMIKBBW202009Document.h"
#include "esbbw202009/src/ORMIKBBW202009FormView.h"
#include "frame/AnsichtenAustauschen.h"
#include "frame/GeaenderterSatz.h"
#include "frame/grid/GridDaten.h"
#include "frame/grid/GridImItem.h"
#include "mfc/Messages.h"
#include "records/ORMIKAnlagenverzeichnis.h"
#include "records/ORMIKAnlagenverzeichnisSet.h"
#include "records/ORMIKBBW202009.h"

namespace {
constexpr const char* kLayout = "*WP1.RRC";
constexpr UINT kGrid = 16100;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;
// Whole rows through their header and single cells.
constexpr unsigned kAuswahl = 0x81;
}  // namespace

// The mark for a filled register comes before the one for an empty register: for command 11210,
// 15409 is set with rows and 15408 without.
const ORMIKAnlagenverzeichnisDialog::Verzeichnis ORMIKAnlagenverzeichnisDialog::Verzeichnisse[3] = {
    {11210, "Wirtschaftsgebäude", &ORMIKBBW202009::m_setWirtschaftsgebaeude, 15409, 15408, true},
    {11211, "Betriebsmittel", &ORMIKBBW202009::m_setBetriebsmittel, 15411, 15410, false},
    {11212, "Immaterielle Wirtschaftsgüter", &ORMIKBBW202009::m_setImmaterielleWirtschaftsgueter, 15413, 15412,
     false},
};

IMPLEMENT_DYNCREATE(ORMIKAnlagenverzeichnisDialog, CTDialog)

BEGIN_MESSAGE_MAP(ORMIKAnlagenverzeichnisDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_COMMAND(kNeu, OnNew)
ON_COMMAND(kLoeschen, OnDelete)
END_MESSAGE_MAP()

ORMIKAnlagenverzeichnisDialog::ORMIKAnlagenverzeichnisDialog() : CTDialog(kLayout, nullptr) {}

// The list stays the caller's and must outlive the dialog. Without a document the record is null,
// and OnInitDialog then binds no data.
ORMIKAnlagenverzeichnisDialog::ORMIKAnlagenverzeichnisDialog(ORMIKBBW202009Document* document,
                                                             ORMIKAnlagenverzeichnisSet* list, CWnd* parent)
    : CTDialog(kLayout, parent),
      m_Title("Wirtschaftsteil des Betriebs"),
      m_objBBW202009(document ? document->GetORMIKBBW202009() : nullptr),
      m_setAnlagen(list) {
  SetDocument(document);
}

// The dialog owns its data and grid, but neither the record nor the list.
ORMIKAnlagenverzeichnisDialog::~ORMIKAnlagenverzeichnisDialog() {
  delete m_objData;
  delete m_objGrid;
}

ORMIKBBW202009Document* ORMIKAnlagenverzeichnisDialog::Dokument() const {
  return dynamic_cast<ORMIKBBW202009Document*>(GetDocument());
}

int ORMIKAnlagenverzeichnisDialog::UpdateDocViews(int save) { return AnsichtenAustauschen(Dokument(), save); }

int ORMIKAnlagenverzeichnisDialog::CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id,
                                              DWORD style) {
  if (id != kGrid) return CTDialog::CreateItem(item, name, rect, parent, id, style);
  return ErzeugeGridNeu(
      m_objGrid, m_objData, [this] { return new ORMIKAnlagenverzeichnisGrid(this); }, item, style, rect, parent, id);
}

BOOL ORMIKAnlagenverzeichnisDialog::OnInitDialog() {
  // What the open form holds goes into the record before the grid reads it.
  UpdateDocViews(TRUE);
  // m_objGrid is tested only after this call, because CreateItem has to have made the grid by
  // then.
  BOOL ok = CTDialog::OnInitDialog();
  FindItemOfKind(kGrid, ItemKind::Grid);
  // Makes OK the default button, the one Enter presses.
  SendMessage(DM_SETDEFID, IDOK, 0);
  SetWindowText(m_Title);
  if (ok && m_objBBW202009 && m_setAnlagen && m_objGrid) {
    m_objData = new ORMIKAnlagenverzeichnisData(*m_setAnlagen);
    m_objGrid->Initialize();
    ZeigeDatenImGrid(*m_objGrid, m_objData, kAuswahl);
    m_objGrid->SelectRange(CGXRange().SetRows(1, 1), TRUE, TRUE);
  }
  // Löschen needs a row to work on; OnNew enables it again.
  if (!m_objData || m_objData->GetRowCount() == 0) EnableFormItem(kLoeschen, FALSE);
  return FALSE;
}

void ORMIKAnlagenverzeichnisDialog::OnNew() {
  if (!m_objData || !m_objGrid) return;
  // The new row has no element until OnOK gives it one.
  ZeileAnhaengen(*m_objGrid, *m_objData);
  EnableFormItem(kLoeschen, TRUE);
}

void ORMIKAnlagenverzeichnisDialog::OnDelete() {
  if (!m_objData || !m_objGrid) return;
  m_objData->AusgewaehlteZeilenLoeschen(*m_objGrid);
  if (m_objData->GetRowCount() == 0) EnableFormItem(kLoeschen, FALSE);
}

void ORMIKAnlagenverzeichnisDialog::OnOK() {
  ORMIKBBW202009Document* doc = Dokument();
  // With no record, data or document there is nothing to write to, so OK just closes the dialog.
  if (!m_objBBW202009 || !m_objData || !doc) {
    CTDialog::OnOK();
    return;
  }
  // Every row is read before an element changes.
  std::vector<ORMIKAnlagenverzeichnisData::Zeile> zeilen;
  for (ROWCOL r = 1; r <= m_objData->GetRowCount(); ++r) zeilen.push_back(m_objData->ZeileLesen(r));
  PtBase* base = doc->GetProjectBase();
  // The callback makes the elements for rows added with Neu. Without a project base it returns
  // null, and the loop below skips a row that has no element.
  m_objData->InSatzUebernehmen(
      [base]() -> FormularDimensionMapBase* { return base ? new ORMIKAnlagenverzeichnis(base) : nullptr; });
  bool gespeichert = true;
  // Grid rows count from 1 and the vector from 0, so row 1 is written from zeilen[0].
  for (ROWCOL r = 1; r <= zeilen.size(); ++r) {
    ORMIKAnlagenverzeichnis* a = m_objData->Anlage(r);
    if (!a) continue;
    ORMIKAnlagenverzeichnisData::Schreiben(zeilen[r - 1], *a);
    // A failure is only noted, so the remaining rows are still stored.
    if (a->Store(1, 0) != 0) gespeichert = false;
  }
  // The record's store stands first in the condition, so it runs even if an element failed.
  if (GeaendertenSatzSpeichern(doc, m_objBBW202009) != 0 || !gespeichert) return;
  CTDialog::OnOK();
  // Comes after the stores so that the views show the new state of the record.
  UpdateDocViews(FALSE);
}

void ORMIKAnlagenverzeichnisDialog::OnCancel() { CTDialog::OnCancel(); }

bool ORMIKAnlagenverzeichnisDialog::AusFormular(ORMIKBBW202009FormView& view, UINT befehl) {
  for (const Verzeichnis& v : Verzeichnisse) {
    if (v.m_Befehl != befehl) continue;
    ORMIKBBW202009Document* doc = view.GetBBW202009Document();
    ORMIKBBW202009* r = doc ? doc->GetORMIKBBW202009() : nullptr;
    // True means that the command belongs to a register, not that a dialog was shown.
    if (!r) return true;
    ORMIKAnlagenverzeichnisSet& liste = r->*v.m_Liste;
    ORMIKAnlagenverzeichnisDialog dlg(doc, &liste, &view);
    dlg.SetTitle(v.m_Titel);
    // Must be set before DoModal, since the grid reads the flag once, while it is being
    // initialized.
    dlg.HideNutzflaeche(!v.m_Nutzflaeche);
    dlg.DoModal();
    // Runs after Cancel as well, because the marks follow the list's count and not the dialog's
    // result.
    view.SetXItemMark(v.m_MitZeilen, liste.GetNum() > 0);
    view.SetXItemMark(v.m_OhneZeilen, liste.GetNum() == 0);
    return true;
  }
  return false;
}
