// A window: title, enabled state, focus, messages sent and posted, data exchange and scroll range.
#pragma once
#include "mfc/CCmdTarget.h"
#include "mfc/CDataExchange.h"
#include "mfc/CString.h"

class CFrameWnd;

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)
 public:
  CWnd();
  ~CWnd() override;

  HWND m_hWnd = nullptr;

  // Gives the window a handle; a window without one receives no messages.
  void CreateHandle();
  void DestroyHandle();
  HWND GetSafeHwnd() const { return m_hWnd; }

  void SetWindowText(LPCTSTR text) { m_title = text ? text : ""; }
  void GetWindowText(CString& out) const { out = m_title; }
  const CString& GetTitle() const { return m_title; }
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const { return m_enabled; }
  CWnd* SetFocus();
  static CWnd* GetFocus();

  CWnd* GetParent() const { return m_pParent; }
  void SetParent(CWnd* parent) { m_pParent = parent; }
  virtual CFrameWnd* GetParentFrame() const;
  // Why the window cannot open, empty when it can (a form whose layout is missing cannot).
  virtual CString GetOpenFault() const { return CString(); }

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  // Asks for a repaint (with the background when `erase`); the window counts the requests.
  void Invalidate(BOOL erase = TRUE) {
    ++m_nRepaints;
    if (erase) ++m_nRepaintsMitHintergrund;
  }
  int GetRepaintCount() const { return m_nRepaints; }
  int GetBackgroundRepaintCount() const { return m_nRepaintsMitHintergrund; }

  void SetScrollRange(int bar, int minPos, int maxPos);
  void GetScrollRange(int bar, int* minPos, int* maxPos) const;
  int GetScrollPos(int bar) const { return bar == SB_VERT ? m_scrollPos : 0; }
  // The scroll request of the last WM_VSCROLL (SB_PAGEDOWN …), -1 before any.
  int GetLastScrollCode() const { return m_lastScrollCode; }

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual void DoDataExchange(CDataExchange* pDX);
  virtual void OnVScroll(UINT code);

 private:
  CString m_title;
  BOOL m_enabled = TRUE;
  CWnd* m_pParent = nullptr;
  int m_scrollMin = 0;
  int m_scrollMax = 0;
  int m_scrollPos = 0;
  int m_lastScrollCode = -1;
  int m_nRepaints = 0;
  int m_nRepaintsMitHintergrund = 0;
};

// The application's main window (null before the host made one).
// The main window of the application's thread (AfxGetThread), null while there is none.
CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* wnd);

// Delivers every posted message, as the message loop does once a handler has returned.
void AfxPumpMessages();
