/*
 * Edits three amounts directly in the Erbbaurecht embedded in the document's property. The views
 * are saved before the dialog fills its items and reloaded after OK, so form and dialog work on
 * the same values. Dokument and Grundstueck look the objects up on each use and yield null when
 * there is none, in which case no item is exchanged.
 */
#include "esbbw2/src/ORMIKErbbaurecht2009Dialog.h"

#include "esbbw2/src/ORMIKBBW2Document.h"
#include "frame/GanzzahlBetrag.h"
#include "kvdoc/TDX.h"
#include "mfc/CView.h"
#include "mfc/Messages.h"
#include "records/ORMIKBBW2.h"
#include "frame/AnsichtenAustauschen.h"

IMPLEMENT_DYNCREATE(ORMIKErbbaurecht2009Dialog, CTDialog)

BEGIN_MESSAGE_MAP(ORMIKErbbaurecht2009Dialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

ORMIKErbbaurecht2009Dialog::ORMIKErbbaurecht2009Dialog() : CTDialog("*ERBBAU.RRC", nullptr) {}

ORMIKErbbaurecht2009Dialog::ORMIKErbbaurecht2009Dialog(ORMIKBBW2Document* document, CWnd* parent)
    : CTDialog("*ERBBAU.RRC", parent) {
  SetDocument(document);
}

ORMIKBBW2Document* ORMIKErbbaurecht2009Dialog::Dokument() const {
  // The cast gives null for a document of another class, so callers must check.
  return dynamic_cast<ORMIKBBW2Document*>(GetDocument());
}

ORMIKBBW2* ORMIKErbbaurecht2009Dialog::Grundstueck() const {
  ORMIKBBW2Document* doc = Dokument();
  return doc ? doc->GetORMIKBBW2() : nullptr;
}

BOOL ORMIKErbbaurecht2009Dialog::OnInitDialog() {
  UpdateDocViews(TRUE);
  BOOL ok = CTDialog::OnInitDialog();
  if (ok && Grundstueck()) SendMessage(DM_SETDEFID, IDOK, 0);
  // FALSE tells Windows not to place the focus itself.
  return FALSE;
}

void ORMIKErbbaurecht2009Dialog::DoDataExchange(CDataExchange* pDX) {
  ORMIKBBW2* b = Grundstueck();
  if (!b) return;
  ORMIKErbbaurecht& e = b->m_objErbbaurecht;
  TDX_BetragNichtNegativ(pDX, 20600, e.m_Erbbauzins);
  TDX_BetragNichtNegativ(pDX, 20602, e.m_EntgeltNutzungsrecht);
  _TDX_Prozent(pDX, 20604, e.m_LiegenschaftszinsEingabe);
}

void ORMIKErbbaurecht2009Dialog::OnOK() {
  CTDialog::OnOK();
  // The base OnOK returns nothing, so HasEnded is the sign whether the entries were taken. Marking
  // the document before this check would flag a refused entry as a change.
  if (!HasEnded()) return;
  if (ORMIKBBW2Document* doc = Dokument(); doc && Grundstueck()) doc->SetModifiedFlag(TRUE);
  UpdateDocViews(FALSE);
}

int ORMIKErbbaurecht2009Dialog::UpdateDocViews(int save) {
  return AnsichtenAustauschen(Dokument(), save);
}
