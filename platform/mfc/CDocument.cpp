/*
 * Keeps a document and its views pointing at each other, whichever of the two is destroyed first.
 * Change notices run from the document to its views, while commands a view does not handle run
 * from the view to its document. Closing goes through the document registry, which deletes the
 * views while the document still exists.
 */
#include "mfc/CDocument.h"

#include <algorithm>

#include "mfc/CFrameWnd.h"
#include "mfc/CView.h"
#include "mfc/DocumentRegistry.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CScrollView, CView)
IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CMDIChildWnd, CFrameWnd)

CDocument::CDocument() = default;

CDocument::~CDocument() {
  for (CView* v : m_views) v->m_pDocument = nullptr;
}

BOOL CDocument::OnNewDocument() {
  m_bModified = FALSE;
  return TRUE;
}

BOOL CDocument::SaveModified() { return TRUE; }

void CDocument::OnCloseDocument() {
  // Each view's destructor calls RemoveView on this document, so the views must go before the
  // delete. After it no member may be touched, and the document must have come from new.
  AfxDocumentRegistry().CloseFramesOf(this);
  delete this;
}

void CDocument::AddView(CView* view) {
  if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end()) return;
  m_views.push_back(view);
  view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
  m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
  if (view) view->m_pDocument = nullptr;
}

// A position is the view's one-based index, which leaves null free to mean the end. With two views
// GetNextView gets 1 and sets 2, then gets 2 and sets null.
POSITION CDocument::GetFirstViewPosition() const {
  return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

CView* CDocument::GetNextView(POSITION& pos) const {
  size_t i = reinterpret_cast<uintptr_t>(pos);
  if (i == 0 || i > m_views.size()) {
    pos = nullptr;
    return nullptr;
  }
  CView* v = m_views[i - 1];
  pos = i < m_views.size() ? reinterpret_cast<POSITION>(static_cast<uintptr_t>(i + 1)) : nullptr;
  return v;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* pHint) {
  // A view's update may close another view; only views still on the document get the update.
  auto views = m_views;
  for (CView* v : views)
    if (v != sender && std::find(m_views.begin(), m_views.end(), v) != m_views.end()) v->OnUpdate(sender, hint, pHint);
}

CView::CView() = default;

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

// As the host's view does: the whole view is repainted.
void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

bool CView::OnCmdMsg(UINT nID, int nCode) {
  if (CWnd::OnCmdMsg(nID, nCode)) return true;
  return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode);
}

bool CView::HasCommand(UINT nID) const {
  return CWnd::HasCommand(nID) || (m_pDocument && m_pDocument->HasCommand(nID));
}
