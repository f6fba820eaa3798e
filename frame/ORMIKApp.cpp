/*
 * Links the host to the module's forms. Menu commands and work ids are looked up among the
 * registered rows and run by MenueDispatch, and the printable forms are registered through
 * DruckRegister. The rest answers for the library itself, with its instance, resources and file
 * version, or gives plain defaults for the concrete module class to override.
 */
#include "frame/ORMIKApp.h"

#include <cstdio>
#include <vector>

#include "frame/DruckRegister.h"
#include "frame/MenueDispatch.h"
#include "frame/TORMIKDLL.h"
#include "mfc/AfxModule.h"
#include "win/ModuleRegistry.h"

// No record is current at first. The building and Einlageblatt indexes start at 0, which stands
// for none because both count from 1.
ORMIKApp::ORMIKApp(unsigned int modulId, int flags, PtBase* projectBase)
    : SteuerModul(modulId, flags, projectBase),
      m_objMandant(nullptr),
      m_pReserved1(nullptr),
      m_pReserved2(nullptr),
      m_pReserved3(nullptr),
      m_objMandantenProjektVj(nullptr),
      m_objAktSt12(nullptr),
      m_objAktSt13(nullptr),
      m_objAktSt18(nullptr),
      m_objAktBBW1(nullptr),
      m_objAktBBW2(nullptr),
      m_objAktBBW20(nullptr),
      m_objAktBBW20a(nullptr),
      m_objAktBV2009(nullptr),
      m_objAktSW2009(nullptr),
      m_objAktEW2009(nullptr),
      m_objAktBBW202009(nullptr),
      m_objAktBBW70(nullptr),
      m_nReserved1(0),
      m_AktGebaeudeIndex(0),
      m_AktBBW20bIndex(0),
      m_nReserved2(0),
      m_nReserved3(0) {}

ORMIKApp::~ORMIKApp() = default;

int ORMIKApp::HandleMainMenu(Mandant*, CNMDIFrameWnd*, UINT id) {
  const DispatchZeile* zeile = MenueDispatch::Finde(DispatchZeile::Art::Menue, id);
  // 1 means the id is not the module's; a handled id gives 0, even when the person cancels the
  // selection.
  return zeile ? MenueDispatch::Ausfuehren(*this, *zeile) : 1;
}

int ORMIKApp::HandleMainMenuUI(Mandant*, CNMDIFrameWnd*, UINT, CCmdUI*) { return 1; }

int ORMIKApp::HandleWorkId(Mandant* mandant, CNMDIFrameWnd* frame, unsigned long workId, PtStringCSet& texte) {
  const DispatchZeile* zeile = MenueDispatch::Finde(DispatchZeile::Art::WorkId, workId);
  if (zeile) return MenueDispatch::Ausfuehren(*this, *zeile);
  // Unlike a menu command, a work id without a row goes on to the base class.
  return SteuerModul::HandleWorkId(mandant, frame, workId, texte);
}

void ORMIKApp::AddBaseClassFormulare() { DruckRegister::MeldeAlle(*this); }

HINSTANCE ORMIKApp::GetORMIKInstanceHandle() const { return ORMIKDLL.m_hInstance; }

// The default knows no Erwerber and leaves the out pointer untouched.
bool ORMIKApp::EnumErwerber(long, ORMIKErwerber*&) { return false; }

void ORMIKApp::UpdateOpenViews() {}

// Returns the handle in force before, so a caller can switch with SetResource(nullptr) to the
// library's own resources and later pass the returned handle to switch back.
HINSTANCE ORMIKApp::SetResource(HINSTANCE h) {
  HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(h ? h : ORMIKDLL.m_hInstance);
  return previous;
}

int ORMIKApp::DoProjektSpeichern(bool) { return -1; }

// Each failure on the way returns early and leaves `out` as it was, so the caller should preset
// it.
void ORMIKApp::GetFileVersion(PtString& out) const {
  HMODULE module = GetModuleHandleA("tormik.dll");
  // The extra zero byte keeps the path terminated even when it fills all MAX_PATH characters.
  char path[MAX_PATH + 1] = {0};
  if (!module || GetModuleFileNameA(module, path, MAX_PATH) == 0) return;
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(path, &handle);
  if (size == 0) return;
  std::vector<char> block(size);
  VS_FIXEDFILEINFO* info = nullptr;
  UINT length = 0;
  if (!GetFileVersionInfoA(path, handle, size, block.data())) return;
  // `info` points into `block`, so the buffer must live until the text is formatted.
  if (!VerQueryValueA(block.data(), "\\", reinterpret_cast<LPVOID*>(&info), &length) || !info) return;
  char text[255];
  std::snprintf(text, sizeof text, "%d.%d.%d.%d", int(HIWORD(info->dwFileVersionMS)), int(LOWORD(info->dwFileVersionMS)),
                int(HIWORD(info->dwFileVersionLS)), int(LOWORD(info->dwFileVersionLS)));
  out = text;
}
