#include "frame/TORMIKDLL.h"

#include <new>

#include "win/Process.h"

// Constant-initialised, so the table is zero before any entry point runs.
TORMIKDLL ORMIKDLL;
AFX_EXTENSION_MODULE ORMIKExtensionDLL;

// The table lives until the process ends.
TORMIKDLL::~TORMIKDLL() {}

void TORMIKDLL::InitNewTask() {
  HTASK hTask = GetCurrentProcess();
  if (!hTask) return;
  if (LookUpCurrent()) return;
  for (int i = 0; i < m_nTasks; ++i) {
    if (m_pTasks[i]) continue;
    m_pTasks[i] = new (std::nothrow) TORMIKTask(hTask);
    return;
  }
  TORMIKTask** grown = new (std::nothrow) TORMIKTask*[m_nTasks + 4]();
  if (!grown) return;
  for (int i = 0; i < m_nTasks; ++i) grown[i] = m_pTasks[i];
  if (m_nTasks != 0) delete[] m_pTasks;
  m_pTasks = grown;
  m_pTasks[m_nTasks] = new (std::nothrow) TORMIKTask(hTask);
  m_nTasks += 4;
}

void TORMIKDLL::DeinitNewTask(HTASK hTask) {
  if (!hTask || m_nTasks == 0) return;
  for (int i = 0; i < m_nTasks; ++i) {
    if (!m_pTasks[i] || m_pTasks[i]->m_hTask != hTask) continue;
    delete m_pTasks[i];
    m_pTasks[i] = nullptr;
  }
}

TORMIKTask* TORMIKDLL::LookUpCurrent() const {
  HTASK hTask = GetCurrentProcess();
  if (!hTask || m_nTasks == 0) return nullptr;
  for (int i = 0; i < m_nTasks; ++i)
    if (m_pTasks[i] && m_pTasks[i]->m_hTask == hTask) return m_pTasks[i];
  return nullptr;
}

extern "C" BOOL DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
  if (dwReason != DLL_PROCESS_ATTACH) return TRUE;
  ORMIKDLL.m_hInstance = hInstance;
  return AfxInitExtensionModule(ORMIKExtensionDLL, hInstance) ? TRUE : FALSE;
}

extern "C" void InitORMIKDLL() {
  // MFC keeps the link in its chain; the library holds no pointer to it.
  new CDynLinkLibrary(ORMIKExtensionDLL, FALSE);
  ORMIKDLL.InitNewTask();
}
