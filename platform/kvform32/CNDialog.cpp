/*
 * Builds a form dialog from a template, a document or a layout name, and hides single items
 * through the item lookup of the form base.
 */
#include "kvform32/CNDialog.h"

#include "kvform32/CNFrameDesc.h"

IMPLEMENT_DYNAMIC(CNDialog, CDialog)

CNDialog::CNDialog() = default;
CNDialog::CNDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}
CNDialog::CNDialog(CNFrameDesc*, CNDocument* doc, CWnd* parent) : m_pDocument(doc) { SetParent(parent); }
CNDialog::CNDialog(const char* layout, CWnd* parent) : CNFormBase(layout) { SetParent(parent); }
CNDialog::~CNDialog() = default;

// An id for which the lookup gives no item is passed over.
void CNDialog::HideItem(UINT id) {
  if (CNItemBase* item = FindItem(id)) item->Show(false);
}
