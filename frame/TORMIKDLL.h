// The library's task table: the processes registered through InitORMIKDLL, and the library's instance.
#pragma once
#include "frame/TORMIKTask.h"
#include "mfc/AfxModule.h"

class TORMIKDLL {
 public:
  constexpr TORMIKDLL() : m_pTasks(nullptr), m_nTasks(0), m_hInstance(nullptr) {}
  ~TORMIKDLL();

  void InitNewTask();
  void DeinitNewTask(HTASK hTask);
  TORMIKTask* LookUpCurrent() const;

  TORMIKTask** m_pTasks;
  int m_nTasks;
  HINSTANCE m_hInstance;
};

// The library's one task table and its extension-module record.
extern TORMIKDLL ORMIKDLL;
extern AFX_EXTENSION_MODULE ORMIKExtensionDLL;

extern "C" {
BOOL DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved);
void InitORMIKDLL();
}
