// MFC's extension-library mechanism: the module state, extension modules and the chain of libraries.
#pragma once
#include <vector>
#include "mfc/CObject.h"

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized = FALSE;
  HMODULE hModule = nullptr;
  HMODULE hResource = nullptr;
  CRuntimeClass* pFirstSharedClass = nullptr;
};

class CDynLinkLibrary;

struct AFX_MODULE_STATE {
  ~AFX_MODULE_STATE();
  HINSTANCE m_hCurrentInstanceHandle = nullptr;
  HINSTANCE m_hCurrentResourceHandle = nullptr;
  std::vector<CDynLinkLibrary*> m_libraryList;
};

AFX_MODULE_STATE* AfxGetModuleState();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE h);
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);

namespace afx {
// Makes the next AfxInitExtensionModule calls fail (as on a broken installation).
void SetInitExtensionModuleFails(bool fails);
}

// One link of the chain through which the host finds a library's classes and resources.
class CDynLinkLibrary : public CObject {
 public:
  CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
  ~CDynLinkLibrary() override;

  HMODULE m_hModule;
  HMODULE m_hResource;
  CRuntimeClass* m_pFirstSharedClass;
  BOOL m_bSystem;
};
