/*
 * Edits three amounts directly in the record of the document it was opened for. The views' pages
 * go into the record before the dialog fills its items, and after a completed OK the views are
 * exchanged in the other direction; nothing is computed from the amounts here.
 */
#include "esbbw202009/src/ORMIKVerkehrswertGutachtenDialog.h"

#include "esbbw202009/src/ORMIKBBW202009Document.h"
#include "frame/AnsichtenAustauschen.h"
#include "kvdoc/TDX.h"
#include "kvform32/CNFormView.h"
#include "records/ORMIKBBW202009.h"

IMPLEMENT_DYNCREATE(ORMIKVerkehrswertGutachtenDialog, CTDialog)

BEGIN_MESSAGE_MAP(ORMIKVerkehrswertGutachtenDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

ORMIKVerkehrswertGutachtenDialog::ORMIKVerkehrswertGutachtenDialog() = default;

ORMIKVerkehrswertGutachtenDialog::ORMIKVerkehrswertGutachtenDialog(ORMIKBBW202009Document* document,
                                                                   CNFormView* parent)
    : CTDialog(kLayout, parent), m_objBBW202009(document ? document->GetORMIKBBW202009() : nullptr) {
  SetDocument(document);
}

ORMIKVerkehrswertGutachtenDialog::~ORMIKVerkehrswertGutachtenDialog() = default;

void ORMIKVerkehrswertGutachtenDialog::DoDataExchange(CDataExchange* pDX) {
  CTDialog::DoDataExchange(pDX);
  // Without a document there is no record, and the items are then not bound to data.
  if (!pDX || !m_objBBW202009) return;
  _TDX_Betrag(pDX, 22980, m_objBBW202009->m_VerkehrswertGutachten1);
  _TDX_Betrag(pDX, 15465, m_objBBW202009->m_VerkehrswertGutachten2);
  _TDX_Betrag(pDX, 20644, m_objBBW202009->m_NachgewiesenerGemeinerWert);
}

BOOL ORMIKVerkehrswertGutachtenDialog::OnInitDialog() {
  // Has to precede the base initialisation; otherwise the items could show amounts older than
  // those on the open pages.
  UpdateDocViews(1);
  BOOL result = CTDialog::OnInitDialog();
  SendMessage(DM_SETDEFID, IDOK, 0);
  SetWindowText("Nachweis der niedrigeren gemeinen Werts");
  return result;
}

void ORMIKVerkehrswertGutachtenDialog::OnOK() {
  CTDialog::OnOK();
  // An OK that did not end the dialog leaves the views as they are.
  if (HasEnded()) UpdateDocViews(0);
}

int ORMIKVerkehrswertGutachtenDialog::UpdateDocViews(int save) { return AnsichtenAustauschen(GetDocument(), save); }
