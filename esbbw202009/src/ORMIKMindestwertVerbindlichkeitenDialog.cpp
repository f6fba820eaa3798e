/*
 * Edits eight amounts directly in the record and derives their sum. Opening first brings the
 * views' pages into the record, so the dialog starts from what was typed there; a completed OK
 * sums the amounts and then exchanges the views the other way, so they pick up the new total.
 */
#include "esbbw202009/src/ORMIKMindestwertVerbindlichkeitenDialog.h"

#include "esbbw202009/src/ORMIKBBW202009Document.h"
#include "frame/AnsichtenAustauschen.h"
#include "kvdoc/TDX.h"
#include "kvform32/CNFormView.h"
#include "records/ORMIKBBW202009.h"

IMPLEMENT_DYNCREATE(ORMIKMindestwertVerbindlichkeitenDialog, CTDialog)

BEGIN_MESSAGE_MAP(ORMIKMindestwertVerbindlichkeitenDialog, CTDialog)
ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

ORMIKMindestwertVerbindlichkeitenDialog::ORMIKMindestwertVerbindlichkeitenDialog() = default;

ORMIKMindestwertVerbindlichkeitenDialog::ORMIKMindestwertVerbindlichkeitenDialog(ORMIKBBW202009Document* document,
                                                                                 CNFormView* parent)
    : CTDialog(kLayout, parent), m_objBBW202009(document ? document->GetORMIKBBW202009() : nullptr) {
  SetDocument(document);
}

ORMIKMindestwertVerbindlichkeitenDialog::~ORMIKMindestwertVerbindlichkeitenDialog() = default;

void ORMIKMindestwertVerbindlichkeitenDialog::DoDataExchange(CDataExchange* pDX) {
  CTDialog::DoDataExchange(pDX);
  if (!pDX || !m_objBBW202009) return;
  for (int k = 0; k < 8; ++k) _TDX_Betrag(pDX, kNutzungen[k], m_objBBW202009->m_VerbindlichkeitenNutzung[k]);
}

BOOL ORMIKMindestwertVerbindlichkeitenDialog::OnInitDialog() {
  // Runs before the base initialisation, so the record is current before the items are filled from
  // it.
  UpdateDocViews(1);
  BOOL result = CTDialog::OnInitDialog();
  SendMessage(DM_SETDEFID, IDOK, 0);
  SetWindowText("Verbindlichkeiten des Wirtschaftsteils");
  return result;
}

void ORMIKMindestwertVerbindlichkeitenDialog::OnOK() {
  CTDialog::OnOK();
  // If the base OK left the dialog open, the sum and the views stay untouched.
  if (!HasEnded() || !m_objBBW202009) return;
  double summe = 0;
  // Summed afresh from zero: 100 and 250 with six zeros give 350, however often OK runs.
  for (double betrag : m_objBBW202009->m_VerbindlichkeitenNutzung) summe += betrag;
  m_objBBW202009->m_SummeVerbindlichkeiten = summe;
  UpdateDocViews(0);
}

int ORMIKMindestwertVerbindlichkeitenDialog::UpdateDocViews(int save) {
  return AnsichtenAustauschen(GetDocument(), save);
}
