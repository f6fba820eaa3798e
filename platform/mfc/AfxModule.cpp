/*
 * Keeps one module state for the process, with the current resource handle and the chain of
 * extension libraries. A CDynLinkLibrary joins the chain when constructed and leaves it when
 * destroyed. It copies the handles of its AFX_EXTENSION_MODULE at that moment, so
 * AfxInitExtensionModule has to fill them first.
 */
#include "mfc/AfxModule.h"

#include <algorithm>

namespace {
bool g_initFails = false;
}

// The host frees the links still in its chain when it ends; the libraries never undo their own.
AFX_MODULE_STATE::~AFX_MODULE_STATE() {
  // Each link's destructor erases from m_libraryList, so the loop runs over a swapped-out copy.
  // Links left here must come from new.
  std::vector<CDynLinkLibrary*> links;
  links.swap(m_libraryList);
  for (CDynLinkLibrary* link : links) delete link;
}

AFX_MODULE_STATE* AfxGetModuleState() {
  static AFX_MODULE_STATE state;
  return &state;
}

HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }

void AfxSetResourceHandle(HINSTANCE h) { AfxGetModuleState()->m_hCurrentResourceHandle = h; }

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
  if (g_initFails) return FALSE;
  state.bInitialized = TRUE;
  state.hModule = hModule;
  state.hResource = hModule;
  return TRUE;
}

namespace afx {
void SetInitExtensionModuleFails(bool fails) { g_initFails = fails; }
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule),
      m_hResource(state.hResource),
      m_pFirstSharedClass(state.pFirstSharedClass),
      m_bSystem(bSystem) {
  AfxGetModuleState()->m_libraryList.push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  auto& list = AfxGetModuleState()->m_libraryList;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}
