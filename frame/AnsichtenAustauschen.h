// How a dialog has the views of its document exchange their items, as every dialog on a form does.
#pragma once
#include "mfc/CDocument.h"
#include "mfc/CView.h"

// Every view of the document exchanges its items (save: from the items into the record); no document, nothing.
inline int AnsichtenAustauschen(CDocument* doc, int save) {
  if (doc)
    for (CView* view : doc->GetViews()) view->UpdateData(save);
  return 0;
}
