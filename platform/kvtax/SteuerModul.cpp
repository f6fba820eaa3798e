/*
 * Supplies the default behaviour of a tax module, from which concrete modules derive.
 * OpenDocumentSpecial does the main work: it logs the request, has the document registry build
 * document, frame and view, passes on the document mode and then adds the toolbars.
 * GetOpenDocuments searches that same registry by class. The remaining operations are plain
 * defaults that return a fixed value, some of them after a log entry.
 */
#include "kvtax/SteuerModul.h"

#include <string>

#include "kvmodule/HostLog.h"
#include "kvtax/CTSteuerDocument.h"
#include "kvtax/TAuswahlComboBox.h"
#include "kvtax/TJumpComboBox.h"
#include "ptdb/PtStringCSet.h"
#include "mfc/CView.h"
#include "mfc/CDocument.h"
#include "mfc/DocumentRegistry.h"

SteuerModul::SteuerModul(UINT modulId, int flags, PtBase* projectBase) : TModulDll(modulId, flags, projectBase) {}
SteuerModul::~SteuerModul() = default;

int SteuerModul::HandleWorkId(Mandant* mandant, CNMDIFrameWnd* frame, unsigned long workId, PtStringCSet& texte) {
  // Missing objects are logged as "-": work id 7 with a client, no frame and two texts gives
  // "SteuerModul::HandleWorkId 7 Mandant - 2".
  HostLog::Add("SteuerModul::HandleWorkId " + std::to_string(workId) + (mandant ? " Mandant" : " -") +
               (frame ? " Rahmen" : " -") + " " + std::to_string(texte.m_Texte.size()));
  return 1;
}

// Defined by hand rather than through the macro below, because it also logs the call.
int SteuerModul::ResetProjektTree() {
  HostLog::Add("ResetProjektTree");
  return 0;
}

CDocument* SteuerModul::OpenDocumentSpecial(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* viewClass,
                                             CRuntimeClass* frameClass, int, const ToolBarProperties* toolBar,
                                             PtString*) {
  std::string entry = "OpenDocumentSpecial " + std::to_string(resourceId);
  // The log names the classes in the order document, view, frame, with "-" for a null one.
  for (CRuntimeClass* c : {docClass, viewClass, frameClass}) entry += std::string(" ") + (c ? c->m_lpszClassName : "-");
  if (toolBar) entry += std::string(" ") + (toolBar->m_ToolbarLayout ? toolBar->m_ToolbarLayout : "-");
  HostLog::Add(entry);
  int mode = m_nDocumentMode;
  // The registry takes the frame class before the view class, the reverse of this method's own
  // parameters. All three have the same type, so the compiler would not notice a swap. The
  // callback carries its own copy of the mode, and a document that is not a CTSteuerDocument is
  // left without one.
  CDocument* doc = AfxDocumentRegistry().OpenDocument(docClass, frameClass, viewClass, [mode](CDocument& d) {
    if (auto* steuer = dynamic_cast<CTSteuerDocument*>(&d)) steuer->m_Modus = mode;
  });
  // A refused opening, or one without toolbar properties, builds no bars, and the document (or
  // null) is returned as it is.
  if (doc && toolBar) BuildToolBars(*doc, *toolBar);
  return doc;
}

void SteuerModul::BuildToolBars(CDocument& doc, const ToolBarProperties& toolBar) {
  // The frame is reached through the document's first view; without a view or a parent frame there
  // is nothing to attach the bars to, and the method returns.
  CView* view = doc.GetViews().empty() ? nullptr : doc.GetViews().front();
  CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
  if (!frame) return;
  frame->AddControlBar(toolBar.m_ToolbarId).AddControl(kAuswahlComboId, std::make_unique<TAuswahlComboBox>());
  auto jump = std::make_unique<TJumpComboBox>(toolBar.m_JumpList);
  // The document gets its plain pointer before the move below, since jump is null afterwards. The
  // control bar takes over the combo, so the document must not delete it.
  if (auto* steuer = dynamic_cast<CTSteuerDocument*>(&doc)) steuer->m_pJumpCombo = jump.get();
  frame->AddControlBar(toolBar.m_JumpToolbarId).AddControl(0, std::move(jump));
}

int SteuerModul::GetOpenDocuments(LPCTSTR className, CPtrArray& out) {
  HostLog::Add(std::string("GetOpenDocuments ") + (className ? className : "-"));
  CRuntimeClass* wanted = CRuntimeClass::FromName(className);
  int n = 0;
  for (CDocument* doc : AfxDocumentRegistry().Documents()) {
    // A class name that resolves to no runtime class matches nothing, so the result is 0 and the
    // array stays untouched.
    if (!wanted || !doc->IsKindOf(wanted)) continue;
    // Matches are appended without emptying the array first, so the returned count can be smaller
    // than the array's size.
    out.Add(doc);
    ++n;
  }
  return n;
}

// Defines a method without parameters that does nothing and returns 0, for operations a module may
// override.
#define STEUERMODUL_DEFAULT(name) \
  int SteuerModul::name() { return 0; }
// A name in this list needs a matching int declaration without parameters in the header.
// PureOperation1 to PureOperation4 are absent because the header leaves them pure, which obliges a
// concrete module to implement them.
STEUERMODUL_DEFAULT(StartFormular)
STEUERMODUL_DEFAULT(ShowFormular)
STEUERMODUL_DEFAULT(OnTerminate)
STEUERMODUL_DEFAULT(ActivateProjekt)
STEUERMODUL_DEFAULT(DeActivateProjekt)
STEUERMODUL_DEFAULT(InitTreeManager)
STEUERMODUL_DEFAULT(DeInitTreeManager)
STEUERMODUL_DEFAULT(ChangeMandant)
STEUERMODUL_DEFAULT(OnRenameMandantenNr)
STEUERMODUL_DEFAULT(GetIEmbedded)
STEUERMODUL_DEFAULT(RefreshEmbeddedUI)
STEUERMODUL_DEFAULT(GetAktAlternative)
STEUERMODUL_DEFAULT(FillTree)
STEUERMODUL_DEFAULT(SetModulResourcen)
STEUERMODUL_DEFAULT(SetModulResourcen2)
STEUERMODUL_DEFAULT(ResetModulResourcen)
STEUERMODUL_DEFAULT(LoadSteuerMenu)
STEUERMODUL_DEFAULT(LoadSteuerAccelTable)
STEUERMODUL_DEFAULT(DeletePrevMainToolbar)
STEUERMODUL_DEFAULT(LoadSteuerToolbar)
STEUERMODUL_DEFAULT(DockControlBarAt)
STEUERMODUL_DEFAULT(LoadSteuerWordToolbar)
STEUERMODUL_DEFAULT(LoadSteuerPageToolbar)
STEUERMODUL_DEFAULT(LoadSteuerComboToolbar)
STEUERMODUL_DEFAULT(LoadSteuerAlternativenToolbar)
STEUERMODUL_DEFAULT(LoadSteuerNextPrevFieldToolbar)
STEUERMODUL_DEFAULT(UnLoadSteuerWordToolbar)
STEUERMODUL_DEFAULT(UnLoadSteuerPageToolbar)
STEUERMODUL_DEFAULT(UnLoadSteuerComboToolbar)
STEUERMODUL_DEFAULT(UnLoadSteuerAlternativenToolbar)
STEUERMODUL_DEFAULT(UnLoadSteuerNextPrevFieldToolbar)
STEUERMODUL_DEFAULT(PrintWindow)
STEUERMODUL_DEFAULT(GetTemplate)
STEUERMODUL_DEFAULT(GetCTKDXProtokollInfo)
STEUERMODUL_DEFAULT(GetNewCTKDXProtokoll)
STEUERMODUL_DEFAULT(ShowListenDlg)
STEUERMODUL_DEFAULT(ExcelErlaeuterungen)
STEUERMODUL_DEFAULT(OpenDocument)
STEUERMODUL_DEFAULT(OpenDocumentWithFormParams)
STEUERMODUL_DEFAULT(OpenDocumentWithFormParamsSpecial)
STEUERMODUL_DEFAULT(SpezProjJahr)
STEUERMODUL_DEFAULT(IsMantelbogen)
STEUERMODUL_DEFAULT(SupportFarbig)
STEUERMODUL_DEFAULT(SupportExtLink)
STEUERMODUL_DEFAULT(GetLoadedMapObjects)
STEUERMODUL_DEFAULT(GetMandAllgInfos)
STEUERMODUL_DEFAULT(GetAbwSammlung)
STEUERMODUL_DEFAULT(SelbstverwalterLoadedMapObjectsList)
STEUERMODUL_DEFAULT(GetFuncGebuehrenvorschlag)
STEUERMODUL_DEFAULT(GetFuncGebuehrenvorschlagParam)
STEUERMODUL_DEFAULT(HaveToDoXALISUebernahme)
STEUERMODUL_DEFAULT(DoXALISUebernahme)
STEUERMODUL_DEFAULT(PreStartJob)
STEUERMODUL_DEFAULT(GetProperty)
STEUERMODUL_DEFAULT(ValueChanged)
STEUERMODUL_DEFAULT(GetFormularZusatzInfo)
STEUERMODUL_DEFAULT(OnBeginAuswertungsTransaction)
STEUERMODUL_DEFAULT(OnEndAuswertungsTransaction)
STEUERMODUL_DEFAULT(ActivateProjekt2)
STEUERMODUL_DEFAULT(DeActivateProjekt2)
STEUERMODUL_DEFAULT(GetModulRRCPath2)
STEUERMODUL_DEFAULT(SetModuleInstance)
STEUERMODUL_DEFAULT(OnCloseAllDocuments)
STEUERMODUL_DEFAULT(GetID_HILFE_EXTRA)
STEUERMODUL_DEFAULT(PrepareForPlivonImport)
#undef STEUERMODUL_DEFAULT
