/*
 * Opens the four dialogs behind the form's buttons in one way: each is built on the view's
 * document with the view as its parent, runs until it is closed, and its result code goes unused
 * here.
 */
#include "esst18/src/ORMIKAbschlagOrgantraegerDialog.h"
#include "esst18/src/ORMIKAusstattungAnteileDialog.h"
#include "esst18/src/ORMIKErwerber18Dialog.h"
#include "esst18/src/ORMIKSt18FormView.h"
#include "esst18/src/ORMIKVerkaufDialog.h"

namespace {
template <class D>
void Modal(ORMIKSt18FormView& view) {
  D dlg(view.GetSt18Document(), &view);
  dlg.DoModal();
}
}  // namespace

void ORMIKSt18FormView::OnErwerber() { Modal<ORMIKErwerber18Dialog>(*this); }

void ORMIKSt18FormView::OnAnteile() { Modal<ORMIKAusstattungAnteileDialog>(*this); }

void ORMIKSt18FormView::OnVerkaeufe() { Modal<ORMIKVerkaufDialog>(*this); }

void ORMIKSt18FormView::OnOrgantraeger() { Modal<ORMIKAbschlagOrgantraegerDialog>(*this); }
