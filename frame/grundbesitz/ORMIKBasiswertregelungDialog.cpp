/*
 * Edits the amount of one ORMIKBasiswert and derives its regulation flag from it. The record is
 * shared with the views of an open document, so these are exchanged before the dialog loads and
 * again after an accepted OK.
 */
#include "frame/grundbesitz/ORMIKBasiswertregelungDialog.h"

#include "frame/ORMIKDocument.h"
#include "kvdoc/TDX.h"
#include "mfc/CView.h"
#include "records/ORMIKBasiswert.h"
#include "frame/AnsichtenAustauschen.h"

IMPLEMENT_DYNCREATE(ORMIKBasiswertregelungDialog, ORMIKDialog)

BEGIN_MESSAGE_MAP(ORMIKBasiswertregelungDialog, ORMIKDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

ORMIKBasiswertregelungDialog::ORMIKBasiswertregelungDialog() : m_pBasiswert(nullptr) {}

ORMIKBasiswertregelungDialog::ORMIKBasiswertregelungDialog(ORMIKDocument* doc, CWnd* parent, ORMIKBasiswert* basiswert)
    : ORMIKDialog("*BV_BASISWERT12.RRC", parent), m_pBasiswert(basiswert) {
  SetDocument(doc);
}

ORMIKBasiswertregelungDialog::~ORMIKBasiswertregelungDialog() = default;

int ORMIKBasiswertregelungDialog::UpdateDocViews(int save) {
  return AnsichtenAustauschen(dynamic_cast<ORMIKDocument*>(GetDocument()), save);
}

BOOL ORMIKBasiswertregelungDialog::OnInitDialog() {
  // Must come before the base OnInitDialog, so that entries still in the views reach the record
  // before the dialog shows it.
  UpdateDocViews(TRUE);
  BOOL result = ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  SetWindowText("Basiswertregelung");
  return result;
}

void ORMIKBasiswertregelungDialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKDialog::DoDataExchange(pDX);
  if (!pDX || !m_pBasiswert) return;
  _TDX_Betrag(pDX, 20992, m_pBasiswert->m_Basiswert);
  // Follows the amount's exchange and so sees the new value: 0 stores 0, 2500 stores 1. Loading
  // leaves the flag alone.
  if (pDX->m_bSaveAndValidate) m_pBasiswert->m_Basiswertregelung = m_pBasiswert->m_Basiswert == 0.0 ? 0 : 1;
}

void ORMIKBasiswertregelungDialog::OnOK() {
  ORMIKDialog::OnOK();
  if (!HasEnded()) return;  // a refused entry keeps the dialog open
  auto* doc = dynamic_cast<ORMIKDocument*>(GetDocument());
  // An accepted OK marks the document even when the amount is unchanged.
  if (doc && m_pBasiswert) doc->UserModified(1);
  UpdateDocViews(FALSE);
}
