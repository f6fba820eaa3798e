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
  if (show == 0) m_strDruckSchluessel = key.c_str();
  if (page < 1) return 0;
  // The set-up of a print page points the print document (mode 1) at the printed record only until it returns:
  // the page is loaded now, and nothing is saved from the views into another record. A document a person works
  // in keeps its page and entries.
  if (show == 0 && m_Modus != 1) return 1;
  if (show == 0) m_AktSeite = page;
  int ok = 1;
  for (CView* v : GetViews()) {
    auto* view = dynamic_cast<CTSteuerFormView*>(v);
    if (!view) continue;
    if (view->IsDeclared() && page > view->GetPageCount()) {
      ok = 0;
      continue;
    }
    if (show == 0) {
      // A print page starts blank: nothing that the page showed of the record printed before stays on it.
      view->ResetItems();
      view->ShowPage(page);
      continue;
    }
    view->UpdateData(TRUE);
    view->PostMessage(CTSteuerFormView::WM_SHOWPAGE, static_cast<WPARAM>(page), 0);
  }
  return ok;
}
