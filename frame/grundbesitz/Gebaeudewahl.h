// The selection of a building form: runs the family's dialog over the case's properties and on OK writes the chosen
// property and building position into the module object's current records.
#pragma once
#include "frame/ORMIKApp.h"
#include "mfc/CWnd.h"

template <class Dialog>
INT_PTR Gebaeudewahl(ORMIKApp& app, CWnd* parent) {
  Dialog dlg("*ERB12AW.RRC", parent, app.GetBBW2Set());
  INT_PTR rc = dlg.DoModal();
  if (rc == IDOK) {
    app.m_objAktBBW2 = dlg.m_objBBW2;
    app.m_AktGebaeudeIndex = dlg.m_nGebaeudeIndex;
  }
  return rc;
}
