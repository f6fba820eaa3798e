/*
 * Runs the pages of a property sheet: a page's window and items are built when it is first
 * activated, and the page being left must save and validate before the next one takes over. The
 * sheet holds plain pointers to its pages and does not delete them.
 */
#include "kvform32/CNPropertySheet.h"

#include "kvform32/CNPropertyPage.h"
#include "mfc/UserAgent.h"

IMPLEMENT_DYNAMIC(CNPropertySheet, CWnd)
IMPLEMENT_DYNAMIC(CNPropertyPage, CDialog)

CNPropertyPage::CNPropertyPage(const char* layout, CWnd* parent) : CNFormBase(layout) { SetParent(parent); }

CNPropertyPage::~CNPropertyPage() = default;

// The chain stops at the first refusal, so OnValidate is not asked when UpdateData fails.
BOOL CNPropertyPage::OnKillActive() { return UpdateData(TRUE) && OnValidate() && OnValidateDone() != 0 ? TRUE : FALSE; }

void CNPropertyPage::CreatePage(CNPropertySheet* sheet) {
  m_pSheet = sheet;
  // The flag is set before OnInitDialog runs, so a page is initialised once even if that handler
  // activates it again.
  if (m_bCreated) return;
  m_bCreated = true;
  CreateHandle();
  CreateDeclaredItems(this);
  OnInitDialog();
}

CNPropertySheet::CNPropertySheet(LPCTSTR caption, CWnd* parent, int) {
  SetWindowText(caption);
  SetParent(parent);
}

CNPropertySheet::~CNPropertySheet() = default;

BOOL CNPropertySheet::CreateItem(void*, CRect rect, CWnd* parent, UINT, DWORD) {
  SetParent(parent);
  m_rect = rect;
  CreateHandle();
  return TRUE;
}

void CNPropertySheet::AddPage(CNPropertyPage* page) {
  if (page) m_pages.push_back(page);
}

CNPropertyPage* CNPropertySheet::GetPage(int i) const {
  return (i >= 0 && i < GetPageCount()) ? m_pages[static_cast<size_t>(i)] : nullptr;
}

BOOL CNPropertySheet::SetActivePage(int i, int) {
  CNPropertyPage* page = GetPage(i);
  if (!page) return FALSE;
  if (i == m_nActive) return TRUE;
  if (CString fault = page->GetOpenFault(); !fault.IsEmpty()) {
    AfxMessageBox(fault, MB_OK | MB_ICONHAND);
    return FALSE;
  }
  // Asked only after the new page's layout was found good, so a page that cannot open does not
  // make the old one save.
  if (CNPropertyPage* old = GetActivePage(); old && !old->OnKillActive()) return FALSE;
  page->CreatePage(this);
  if (!page->OnSetActive()) return FALSE;
  m_nActive = i;
  return TRUE;
}
