/*
 * Leads a dialog to its St18 document, record and views through one checked cast, so a dialog on
 * another kind of document finds no record instead of a wrong one.
 */
#include "esst18/src/St18DialogDokument.h"

#include "esst18/src/ORMIKSt18Document.h"
#include "kvform32/CNDialog.h"
#include "mfc/CView.h"
#include "frame/AnsichtenAustauschen.h"

ORMIKSt18Document* St18Dokument(const CNDialog& dlg) { return dynamic_cast<ORMIKSt18Document*>(dlg.GetDocument()); }

ORMIKSt18* St18Datensatz(const CNDialog& dlg) {
  ORMIKSt18Document* doc = St18Dokument(dlg);
  return doc ? doc->GetORMIKSt18() : nullptr;
}

int St18AnsichtenAustauschen(const CNDialog& dlg, int bSaveAndValidate) {
  return AnsichtenAustauschen(St18Dokument(dlg), bSaveAndValidate);
}
