/*
 * Loads a form view's fields when it opens and whenever its page changes. Both paths call
 * OnInitialPageUpdate first and UpdateData(FALSE) second, so a derived view can prepare the page
 * before its data arrives.
 */
#include "kvtax/CTSteuerFormView.h"

#include "kvdoc/TDX.h"
#include "kvtax/StFormularDatum.h"

IMPLEMENT_DYNAMIC(CTSteuerFormView, CTFormView)
IMPLEMENT_DYNAMIC(CTSteuerAccelFormView, CTSteuerFormView)

void CTSteuerFormView::OnInitialUpdate() {
  OnInitialPageUpdate();
  UpdateData(FALSE);
}

void CTSteuerFormView::OnInitialPageUpdate() {}

void CTSteuerFormView::ShowPage(int page) {
  // If SetPage refuses the page, neither the hook nor the load runs.
  if (!SetPage(page)) return;
  OnInitialPageUpdate();
  UpdateData(FALSE);
}

void CTSteuerFormView::SetFormularInfo(const std::vector<UINT>& pageCommands, int number) {
  m_pageCommands = pageCommands;
  m_nPages = number;
}

BOOL CTSteuerFormView::OnCommand(WPARAM wParam, LPARAM lParam) { return CTFormView::OnCommand(wParam, lParam); }

void CTSteuerFormView::DoDataExchange(CDataExchange* pDX) { CTFormView::DoDataExchange(pDX); }

LRESULT CTSteuerFormView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SHOWPAGE) {
    ShowPage(static_cast<int>(wParam));
    return 0;
  }
  return CTFormView::WindowProc(message, wParam, lParam);
}

void CTSteuerAccelFormView::OnInitialUpdate() {
  // Form info and menu are set up first, so both are there when the base class runs the page hook
  // and loads the fields.
  InitFormularInfo();
  OnGetMenuTree(m_menu, 0);
  CTSteuerFormView::OnInitialUpdate();
}

void CTSteuerFormView::ExchangeFormularDatum(CDataExchange* pDX, StFormularDatum* datum, UINT dateItem, UINT markItem) {
  if (!pDX || !datum) return;
  _TDX_Datum(pDX, dateItem, datum->m_Datum);
  // The mark follows the date only on loading; on saving it is left alone.
  if (!pDX->m_bSaveAndValidate) SetXItemMark(markItem, datum->m_Datum.IsEmpty() ? FALSE : TRUE);
}
