// The application's user-interface thread: the one thread the module runs on, with the main window.
#pragma once

class CWnd;

class CWinThread {
 public:
  virtual ~CWinThread() = default;
  virtual CWnd* GetMainWnd() { return m_pMainWnd; }

  CWnd* m_pMainWnd = nullptr;
};

// The thread of the running code; its main window is what AfxGetMainWnd answers.
CWinThread* AfxGetThread();
