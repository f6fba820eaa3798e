/*
 * Puts a property sheet into one item of a dialog layout and leaves the exchange to the sheet's
 * pages. CreateItem makes the sheet, and until it has succeeded DoDataExchange does nothing. The
 * base dialog's own exchange is not called.
 */
#include "frame/ORMIKBlattDialog.h"

#include "kvform32/CNItemBase.h"
#include "kvform32/CNPropertyPage.h"
#include "kvform32/CNPropertySheet.h"

IMPLEMENT_DYNAMIC(ORMIKBlattDialog, ORMIKDialog)

ORMIKBlattDialog::ORMIKBlattDialog() = default;

ORMIKBlattDialog::ORMIKBlattDialog(const char* layout, CWnd* parent, int32_t seiten)
    : ORMIKDialog(layout, parent), m_nSeiten(seiten) {}

ORMIKBlattDialog::~ORMIKBlattDialog() = default;

// Derived members are destroyed before this base's m_pSheet, so a class that holds the pages as
// members needs this call in its destructor.
void ORMIKBlattDialog::BlattSchliessen() { m_pSheet.reset(); }

int ORMIKBlattDialog::CreateItem(CNItemBase* item, const char* name, CRect rect, CWnd* parent, UINT id,
                                 DWORD style) {
  if (id != kSheet) return ORMIKDialog::CreateItem(item, name, rect, parent, id, style);
  CRect ort = rect;
  if (parent) ort.OffsetRect(-parent->GetScrollPos(SB_HORZ), -parent->GetScrollPos(SB_VERT));
  auto sheet = std::make_unique<CNPropertySheet>("", this, -1);
  // A sheet that fails here is still owned by the local pointer and is destroyed on return;
  // m_pSheet takes over only a created one.
  if (!sheet->CreateItem(nullptr, ort, parent, id, style)) {
    m_pSheet.reset();
    return ORMIKDialog::CreateItem(item, name, ort, parent, id, style);
  }
  sheet->MoveWindow(ort);
  if (item) item->LinkWnd(sheet.get());
  m_pSheet = std::move(sheet);
  return 1;
}

void ORMIKBlattDialog::DoDataExchange(CDataExchange* pDX) {
  if (!m_pSheet) return;
  if (pDX->m_bSaveAndValidate) {
    if (CNPropertyPage* aktiv = m_pSheet->GetActivePage(); aktiv && !aktiv->UpdateData(TRUE)) pDX->Fail();
    return;
  }
  CNPropertyPage* erste = m_pSheet->GetPage(0);
  if (!erste) return;
  CNTabCtrl* tabs = m_pSheet->GetTabControl();
  tabs->SetEnableTab(0, 1);
  m_pSheet->SetActivePage(0, 1);
  for (int i = 0; i < m_nSeiten; ++i) tabs->SetEnableTab(i, 1);
  erste->UpdateData(FALSE);
}
