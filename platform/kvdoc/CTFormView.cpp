#include "kvdoc/CTFormView.h"

IMPLEMENT_DYNAMIC(CTFormView, CNFormView)

BOOL CTFormView::Create(LPCTSTR, LPCTSTR, DWORD, CWnd* parent, UINT) {
  SetParent(parent);
  CreateHandle();
  return TRUE;
}

int CTFormView::DoAction(LPCTSTR, LPCTSTR, CNActionKeyDesc*) { return 0; }
