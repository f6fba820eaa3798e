#include "mfc/CDialog.h"

#include "mfc/UserAgent.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;
CDialog::CDialog(UINT templateId, CWnd* parent) : m_nTemplateId(templateId) { SetParent(parent); }
CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
  m_bEnded = false;
  m_nResult = -1;
  // A dialog that cannot be built does not run, as the host's DoModal then answers -1; the person is told why.
  CString fault = GetOpenFault();
  if (!fault.IsEmpty()) {
    AfxMessageBox(fault, MB_OK | MB_ICONHAND);
    return -1;
  }
  CreateHandle();
  CreateItems();
  m_bRunning = true;
  OnInitDialog();
  AfxPumpMessages();
  if (!m_bEnded) AfxGetUserAgent()->OnDialog(*this);
  // A person always ends a modal dialog; one left open counts as closed with the window's cross.
  if (!m_bEnded) SendMessage(WM_COMMAND, IDCANCEL, 0);
  if (!m_bEnded) EndDialog(IDCANCEL);
  m_bRunning = false;
  DestroyHandle();
  return m_nResult;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) {
  m_nResult = result;
  m_bEnded = true;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == DM_SETDEFID) {
    m_nDefID = static_cast<UINT>(wParam);
    return TRUE;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
