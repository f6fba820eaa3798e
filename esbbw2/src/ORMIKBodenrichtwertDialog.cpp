/*
 * Opens one land parcel in a sheet whose three pages all work on the same ORMIKGrundstueck. The
 * document taken over from the parent supplies the valuation date, which selects the third page's
 * layout and, after OK, the law for recalculating the parcel.
 */
#include "esbbw2/src/ORMIKBodenrichtwertDialog.h"

#include "esbbw2/src/ORMIKBBW2Document.h"
#include "esbbw2/src/ORMIKBodenrichtwertPage1.h"
#include "esbbw2/src/ORMIKBodenrichtwertPage2.h"
#include "esbbw2/src/ORMIKBodenrichtwertPage4.h"
#include "frame/ORMIKApp.h"
#include "kvform32/CNPropertySheet.h"
#include "mfc/CView.h"
#include "mfc/Messages.h"
#include "records/ORMIKGrundstueck.h"
#include "records/Rechtsstand.h"
#include "frame/AnsichtenAustauschen.h"

IMPLEMENT_DYNCREATE(ORMIKBodenrichtwertDialog, ORMIKBlattDialog)

BEGIN_MESSAGE_MAP(ORMIKBodenrichtwertDialog, ORMIKBlattDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

ORMIKBodenrichtwertDialog::ORMIKBodenrichtwertDialog() : ORMIKBlattDialog("*PAGES.RRC", nullptr, 3) {}

ORMIKBodenrichtwertDialog::ORMIKBodenrichtwertDialog(ORMIKGrundstueck* grundstueck, CNDialog* parent)
    : ORMIKBlattDialog("*PAGES.RRC", parent, 3), m_pGrundstueck(grundstueck) {
  // Without this BBW2Dokument would find no document, and Stichtag would stay empty.
  if (parent) SetDocument(parent->GetDocument());
}

ORMIKBodenrichtwertDialog::~ORMIKBodenrichtwertDialog() {
  // The sheet is closed before its pages are deleted, so it does not outlive pages it still refers
  // to.
  BlattSchliessen();
  for (CNPropertyPage*& seite : m_apSeiten) {
    delete seite;
    seite = nullptr;
  }
}

// The cast gives null for a missing document as well as for one of another type, so callers have
// to test it.
ORMIKBBW2Document* ORMIKBodenrichtwertDialog::BBW2Dokument() const {
  return dynamic_cast<ORMIKBBW2Document*>(GetDocument());
}

PtDate ORMIKBodenrichtwertDialog::Stichtag() const {
  ORMIKBBW2Document* doc = BBW2Dokument();
  return doc ? doc->m_Stamm.m_Stichtag : PtDate();
}

BOOL ORMIKBodenrichtwertDialog::OnInitDialog() {
  ORMIKBBW2Document* doc = BBW2Dokument();
  if (doc) UpdateDocViews(TRUE);
  ORMIKBlattDialog::OnInitDialog();
  FindItemOfKind(kSheet, ItemKind::Sheet);
  SendMessage(DM_SETDEFID, IDOK, 0);
  SetWindowText("Angaben zum Grund und Boden");
  if (!m_pSheet) return FALSE;

  const char* layout1 = "*bbwd.RRC";
  const char* layout2 = "*bbwd1.RRC";
  std::vector<int> version;
  ORMIKDocument::GetMatchVersion(version);
  // A match index of 0 or more selects the _12 layouts for the first two pages; the third depends
  // on the date alone.
  if (m_objApp && m_objApp->IsVersionMatch(version) >= 0) {
    layout1 = "*bbwd_12.RRC";
    layout2 = "*bbwd1_12.RRC";
  }
  // An empty valuation date counts as the law from 2009.
  PtDate stichtag = Stichtag();
  const char* layout4 = doc && !stichtag.IsEmpty() && stichtag < DatumAb2009 ? "*bbwd3.RRC" : "*bbwd3a.RRC";

  m_apSeiten[0] = new ORMIKBodenrichtwertPage1(layout1, this, m_pGrundstueck);
  m_apSeiten[1] = new ORMIKBodenrichtwertPage2(layout2, this, m_pGrundstueck, doc);
  m_apSeiten[2] = new ORMIKBodenrichtwertPage4(layout4, this, m_pGrundstueck);
  for (CNPropertyPage* seite : m_apSeiten) m_pSheet->AddPage(seite);
  m_pSheet->SetActivePage(0, 1);
  return FALSE;
}

void ORMIKBodenrichtwertDialog::OnOK() {
  ORMIKBlattDialog::OnOK();
  // Recalculates only once the dialog has really ended, not when the base class keeps it open.
  if (HasEnded() && m_pGrundstueck) m_pGrundstueck->Berechnen(Stichtag());
}

int ORMIKBodenrichtwertDialog::UpdateDocViews(int save) {
  return AnsichtenAustauschen(BBW2Dokument(), save);
}
