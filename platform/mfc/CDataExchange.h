// The direction and window of one data exchange between a form and its fields.
#pragma once
#include "win/WinTypes.h"

class CWnd;
class CNFormBase;

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
  // An item refused what was typed: the exchange goes on, UpdateData then answers FALSE.
  void Fail() { m_bFailed = TRUE; }
  BOOL m_bSaveAndValidate;  // TRUE: items into fields; FALSE: fields into items
  CWnd* m_pDlgWnd;
  BOOL m_bFailed = FALSE;
  // The form engine's side of the window, found once for the whole exchange by its first exchange function.
  CNFormBase* m_pForm = nullptr;
  bool m_bFormFound = false;
};
