#include "kvtax/CTSteuerDocument.h"

#include <cstring>
#include <string>

#include "kvmodule/HostLog.h"
#include "kvtax/CTSteuerFormView.h"

IMPLEMENT_DYNAMIC(CTDocBasis, CTDocument)
IMPLEMENT_DYNAMIC(CTSteuerDocument, CTDocBasis)

int CTDocBasis::OnStoreObject() { return 0; }

int CTSteuerDocument::ChangePage(const char* pageKey, int show) {
  std::string key = pageKey ? pageKey : "";
  HostLog::Add("ChangePage " + key + " " + std::to_string(show));
  size_t comma = key.rfind(',');
  int page = comma == std::string::npos ? 0 : std::atoi(key.c_str() + comma + 1);
  if (page < 1) return 0;
  // A print page (show 0) takes the record's values into the print; the open views keep their page and entries.
  if (show == 0) return 1;
  int ok = 1;
  for (CView* v : GetViews()) {
    auto* view = dynamic_cast<CTSteuerFormView*>(v);
    if (!view) continue;
    if (view->IsDeclared() && page > view->GetPageCount()) {
      ok = 0;
      continue;
    }
    view->UpdateData(TRUE);
    view->PostMessage(CTSteuerFormView::WM_SHOWPAGE, static_cast<WPARAM>(page), 0);
  }
  return ok;
}
