/*
 * Sets up the main window and the person who answers dialogs for as long as a Desk lives, and
 * hands the opening and closing of documents to the current module or the document registry. It
 * keeps no document list of its own; the registry holds that state.
 */
#include "host/Desk.h"

#include "kvdoc/CTMDIChildWnd.h"
#include "kvtax/SteuerModul.h"
#include "mfc/CDocument.h"
#include "mfc/CView.h"
#include "mfc/DocumentRegistry.h"

Desk::Desk(UserAgent* agent) : m_previous(AfxSetUserAgent(agent)) {
  m_mainWnd.CreateHandle();
  m_mainWnd.SetWindowText("Steuerkanzlei");
  AfxSetMainWnd(&m_mainWnd);
}

Desk::~Desk() {
  // The order matters: a document that refuses in CloseAll is still open afterwards, and
  // DiscardAll then removes it without asking.
  CloseAll();
  DiscardAll();
  // The main window goes with the desk: nothing later reads a window that is gone.
  AfxSetMainWnd(nullptr);
  AfxSetUserAgent(m_previous);
}

CDocument* Desk::Open(CRuntimeClass* docClass, CRuntimeClass* viewClass, CRuntimeClass* frameClass,
                      const ToolBarProperties* toolBar) {
  if (!frameClass) frameClass = RUNTIME_CLASS(CTMDIChildWnd);
  // The cast gives null without a module or with one of another type; the registry then opens the
  // document directly, without toolbar properties.
  auto* modul = dynamic_cast<SteuerModul*>(GetCurrentModul());
  if (modul) return modul->OpenDocumentSpecial(0, docClass, viewClass, frameClass, 0, toolBar, nullptr);
  return AfxDocumentRegistry().OpenDocument(docClass, frameClass, viewClass);
}

bool Desk::Close(CDocument* doc) { return AfxDocumentRegistry().CloseDocument(doc); }

void Desk::CloseAll() { AfxDocumentRegistry().CloseAll(); }

void Desk::DiscardAll() { AfxDocumentRegistry().DiscardAll(); }

std::vector<CDocument*> Desk::OpenDocuments() const { return AfxDocumentRegistry().Documents(); }

CView* Desk::FirstView(CDocument* doc) { return doc && !doc->GetViews().empty() ? doc->GetViews().front() : nullptr; }
