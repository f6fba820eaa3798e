/*
 * Opens and closes documents together with their frame and view, and keeps one entry for each open
 * frame. Opening builds and links the three objects, lists them, then runs the view's first update
 * and the posted messages. Closing calls the document's OnCloseDocument, which comes back to
 * CloseFramesOf to delete views and frames before the document deletes itself.
 */
#include "mfc/DocumentRegistry.h"

#include <algorithm>

#include "mfc/CDocument.h"
#include "mfc/CFrameWnd.h"
#include "mfc/CView.h"
#include "mfc/UserAgent.h"

DocumentRegistry& AfxDocumentRegistry() {
  static DocumentRegistry registry;
  return registry;
}

// Returns three linked objects that are not yet listed, or an empty OpenFrame. The document and
// view classes must be creatable, while a missing or unsuitable frame class falls back to
// CMDIChildWnd.
OpenFrame DocumentRegistry::Build(CRuntimeClass* docClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass,
                                  const std::function<void(CDocument&)>& prepare) {
  if (!docClass || !viewClass) return {};
  auto* doc = dynamic_cast<CDocument*>(docClass->CreateObject());
  if (!doc) return {};
  CObject* frameObj = frameClass ? frameClass->CreateObject() : nullptr;
  auto* frame = dynamic_cast<CFrameWnd*>(frameObj);
  if (!frame) {
    delete frameObj;
    frame = new CMDIChildWnd;
  }
  auto* view = dynamic_cast<CView*>(viewClass->CreateObject());
  if (!view) {
    delete frame;
    delete doc;
    return {};
  }
  frame->CreateHandle();
  view->CreateHandle();
  doc->AddView(view);
  view->m_pFrame = frame;
  view->SetParent(frame);
  frame->SetActiveView(view);
  frame->SetDocument(doc);
  // Runs once view and frame are linked but before OnNewDocument, which can therefore use what was
  // prepared.
  if (prepare) prepare(*doc);
  OpenFrame built{frame, view, doc, CString(doc->GetRuntimeClass()->m_lpszClassName)};
  if (!doc->OnNewDocument()) {
    Destroy(built);
    return {};
  }
  return built;
}

void DocumentRegistry::Destroy(OpenFrame& built) {
  // The view is detached and deleted before the document, because a view that still had its
  // document would call into it from its destructor.
  if (built.document && built.view) built.document->RemoveView(built.view);
  delete built.view;
  delete built.frame;
  delete built.document;
  built = {};
}

CDocument* DocumentRegistry::OpenDocument(CRuntimeClass* docClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass,
                                          const std::function<void(CDocument&)>& prepare) {
  OpenFrame built = Build(docClass, frameClass, viewClass, prepare);
  if (!built.document) return nullptr;
  // Listed before the first update, so code run by the view or by posted messages already finds
  // the document open.
  m_frames.push_back(built);
  m_pActive = built.frame;
  built.view->OnInitialUpdate();
  AfxPumpMessages();
  // The view chooses its layout as it opens; a form whose layout is missing closes again unstored.
  CString fault = built.view->GetOpenFault();
  if (!fault.IsEmpty()) {
    // The entry leaves the list before its objects are deleted, so the list holds no dead
    // pointers. The message box comes last and shows `fault`, a copy that outlives the view.
    m_frames.erase(std::remove_if(m_frames.begin(), m_frames.end(),
                                  [&built](const OpenFrame& f) { return f.document == built.document; }),
                   m_frames.end());
    if (m_pActive == built.frame) m_pActive = nullptr;
    Destroy(built);
    AfxMessageBox(fault, MB_OK | MB_ICONHAND);
    return nullptr;
  }
  return built.document;
}

// Adds a frame to a document, which must not be null, without making it active. The registry takes
// over frame and view: CloseFramesOf deletes them.
void DocumentRegistry::AddFrame(CFrameWnd* frame, CView* view, CDocument* doc) {
  m_frames.push_back({frame, view, doc, CString(doc->GetRuntimeClass()->m_lpszClassName)});
}

void DocumentRegistry::CloseFramesOf(CDocument* doc) {
  // The entries are copied out and unlisted first, so a destructor that asks the registry no
  // longer finds the document open. The document itself is left to the caller.
  std::vector<OpenFrame> closing;
  for (const OpenFrame& f : m_frames)
    if (f.document == doc) closing.push_back(f);
  m_frames.erase(std::remove_if(m_frames.begin(), m_frames.end(), [doc](const OpenFrame& f) { return f.document == doc; }),
                 m_frames.end());
  for (const OpenFrame& f : closing) {
    if (m_pActive == f.frame) m_pActive = nullptr;
    delete f.view;
    delete f.frame;
  }
}

bool DocumentRegistry::CloseDocument(CDocument* doc) {
  // IsOpen compares addresses only, so a pointer to a document already closed gives false without
  // being followed. After a true result `doc` must not be used.
  if (!IsOpen(doc)) return false;
  if (!doc->SaveModified()) return false;
  doc->OnCloseDocument();
  return true;
}

void DocumentRegistry::CloseAll() {
  // Documents() is a snapshot, since closing changes m_frames. The IsOpen check skips documents
  // that went with an earlier one; those whose SaveModified refuses stay open.
  for (CDocument* doc : Documents())
    if (IsOpen(doc)) CloseDocument(doc);
}

// Closes without asking SaveModified. The front document loses its entries in each pass, so the
// loop ends.
void DocumentRegistry::DiscardAll() {
  while (!m_frames.empty()) {
    CDocument* doc = m_frames.front().document;
    doc->OnCloseDocument();
    if (IsOpen(doc)) CloseFramesOf(doc);  // a document that stayed alive loses its frames all the same
  }
}

// Gives each document once, in the order of its first frame: entries for A, B, A give A, B.
std::vector<CDocument*> DocumentRegistry::Documents() const {
  std::vector<CDocument*> docs;
  for (const OpenFrame& f : m_frames)
    if (std::find(docs.begin(), docs.end(), f.document) == docs.end()) docs.push_back(f.document);
  return docs;
}

bool DocumentRegistry::IsOpen(const CDocument* doc) const {
  return std::any_of(m_frames.begin(), m_frames.end(), [doc](const OpenFrame& f) { return f.document == doc; });
}

// With several frames the last one listed becomes active; a document that is not listed changes
// nothing.
void DocumentRegistry::Activate(CDocument* doc) {
  for (const OpenFrame& f : m_frames)
    if (f.document == doc) m_pActive = f.frame;
}
