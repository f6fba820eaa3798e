/*
 * Tracks the current module object, supplies the default answers of the module's hooks and
 * broadcasts messages to open documents. Constructing a module makes it current, and destroying it
 * clears that pointer if it still refers to it. The hooks ignore their arguments and return
 * constants, so a module's own behaviour comes from overriding them.
 */
#include "kvmodule/TModulDll.h"

#include "kvmodule/HostLog.h"

#include <string>

#include "kvdoc/CTDocMsg.h"
#include "mfc/CDocument.h"
#include "mfc/DocumentRegistry.h"

namespace {
TModulDll* g_current = nullptr;
}

TModulDll* GetCurrentModul() { return g_current; }
void SetCurrentModul(TModulDll* modul) { g_current = modul; }

TModulDll::TModulDll(UINT modulId, int flags, PtBase* projectBase)
    : m_nModulId(modulId), m_nFlags(flags), m_pProjectBase(projectBase) {
  // The newest module replaces the one before it, which is not remembered.
  g_current = this;
}

TModulDll::~TModulDll() {
  // With A built before B, destroying A leaves B current; destroying B leaves null, even while A
  // lives.
  if (g_current == this) g_current = nullptr;
}

int TModulDll::GetName() { return 0; }
int TModulDll::GetVersionInfo() { return 0; }
int TModulDll::StartFormular() { return 0; }
int TModulDll::ShowFormular() { return 0; }
int TModulDll::OnTerminate() { return 0; }
int TModulDll::ActivateProjekt() { return 0; }
int TModulDll::DeActivateProjekt() { return 0; }
int TModulDll::InitTreeManager() { return 0; }
int TModulDll::DeInitTreeManager() { return 0; }
// This hook and the next three answer 1 by default, unlike the others, which answer 0.
int TModulDll::HandleWorkId(Mandant*, CNMDIFrameWnd*, unsigned long, PtStringCSet&) { return 1; }
int TModulDll::IsCommandAllowed(UINT) { return 1; }
int TModulDll::HandleMainMenu(Mandant*, CNMDIFrameWnd*, UINT) { return 1; }
int TModulDll::HandleMainMenuUI(Mandant*, CNMDIFrameWnd*, UINT, CCmdUI*) { return 1; }
int TModulDll::ChangeMandant() { return 0; }
int TModulDll::OnAppMessage(UINT, WPARAM, LPARAM) { return 0; }
int TModulDll::OnRenameMandantenNr() { return 0; }
int TModulDll::OnPrepareObj() { return 0; }
int TModulDll::HandleLink() { return 0; }
int TModulDll::GetGUIObject() { return 0; }
int TModulDll::DoCommand(UINT) { return 0; }
int TModulDll::OnStammdatenAktion() { return 0; }
int TModulDll::GetNumDDEItem() { return 0; }
int TModulDll::CreateDDEItem() { return 0; }
int TModulDll::OnGetToolbarIds() { return 0; }
int TModulDll::OnGetMenuTree() { return 0; }
int TModulDll::OnWirtschaftsjahrChange() { return 0; }
int TModulDll::OnVeranlagungsjahrChange() { return 0; }
int TModulDll::OnBarPropertyChange(LPCSTR, void*) { return 0; }
int TModulDll::OnBarPropertyChange(LPCSTR, LPCSTR) { return 0; }
int TModulDll::HandleScheduledLink() { return 0; }

void TModulDll::NotifyAllDocs(CTDocMsg* msg) {
  if (!msg) return;
  // Logged before the loop, so the entry appears even when no document is open.
  HostLog::Add("NotifyAllDocs " + std::to_string(msg->m_nEvent));
  // IsOpen is asked right before each update; the null sender means no view is left out.
  for (CDocument* doc : AfxDocumentRegistry().Documents())
    if (AfxDocumentRegistry().IsOpen(doc)) doc->UpdateAllViews(nullptr, msg->m_nEvent, msg);
}
