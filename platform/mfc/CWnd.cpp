/*
 * Runs windows inside the process, with one message queue, one focus and one set of live windows
 * shared by them all. Posted messages wait until AfxPumpMessages passes them to SendMessage, which
 * calls WindowProc. From there commands go to OnCommand and other messages to the message map. The
 * shared state has no lock, so everything must stay on one thread.
 */
#include "mfc/CWnd.h"

#include "mfc/CWinThread.h"

#include <algorithm>
#include <deque>
#include <set>

namespace {
struct Posted {
  CWnd* wnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
std::deque<Posted>& Queue() {
  static std::deque<Posted> q;
  return q;
}
// The windows that have a handle. Membership is tested by address alone, so a pointer to a deleted
// window can be looked up without being followed.
std::set<CWnd*>& LiveWindows() {
  static std::set<CWnd*> live;
  return live;
}
CWnd* g_focus = nullptr;
intptr_t g_nextHandle = 0x10000;
}  // namespace

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::CWnd() = default;

CWnd::~CWnd() { DestroyHandle(); }

void CWnd::CreateHandle() {
  if (m_hWnd) return;
  m_hWnd = reinterpret_cast<HWND>(g_nextHandle++);
  LiveWindows().insert(this);
}

// Clears the pointers kept here to this window: main window, focus, live set and waiting messages.
// The destructor relies on it, and repeating it or calling it without a handle does no harm.
void CWnd::DestroyHandle() {
  if (AfxGetThread()->m_pMainWnd == this) AfxGetThread()->m_pMainWnd = nullptr;
  if (g_focus == this) g_focus = nullptr;
  LiveWindows().erase(this);
  auto& q = Queue();
  q.erase(std::remove_if(q.begin(), q.end(), [this](const Posted& p) { return p.wnd == this; }), q.end());
  m_hWnd = nullptr;
}

// The result is the former disabled state: disabling an enabled window gives FALSE, enabling it
// again gives TRUE.
BOOL CWnd::EnableWindow(BOOL enable) {
  BOOL wasDisabled = !m_enabled;
  m_enabled = enable ? TRUE : FALSE;
  return wasDisabled;
}

CWnd* CWnd::SetFocus() {
  CWnd* previous = g_focus;
  g_focus = this;
  return previous;
}

CWnd* CWnd::GetFocus() { return g_focus; }

CFrameWnd* CWnd::GetParentFrame() const { return m_pParent ? m_pParent->GetParentFrame() : nullptr; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return 0;
  return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return FALSE;
  Queue().push_back({this, message, wParam, lParam});
  return TRUE;
}

void AfxPumpMessages() {
  while (!Queue().empty()) {
    // Copied and taken off before delivery, because the handler may post messages or destroy
    // windows and so change the queue. Messages it posts are delivered in this same run.
    Posted p = Queue().front();
    Queue().pop_front();
    if (LiveWindows().count(p.wnd)) p.wnd->SendMessage(p.message, p.wParam, p.lParam);
  }
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  // CDialog::OnOK relies on this result: FALSE keeps the dialog open.
  return !dx.m_bFailed;
}

void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos) {
  if (bar != SB_VERT) return;
  m_scrollMin = minPos;
  m_scrollMax = maxPos;
  // std::clamp needs its upper bound not below the lower one, so a reversed range shrinks to
  // minPos. A position of 80 under a new range of 0 to 50 becomes 50.
  m_scrollPos = std::clamp(m_scrollPos, minPos, std::max(minPos, maxPos));
}

void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const {
  if (minPos) *minPos = bar == SB_VERT ? m_scrollMin : 0;
  if (maxPos) *maxPos = bar == SB_VERT ? m_scrollMax : 0;
}

void CWnd::OnVScroll(UINT code) {
  m_lastScrollCode = static_cast<int>(code);
  const int page = 100;
  switch (code) {
    case SB_PAGEDOWN: m_scrollPos += page; break;
    case SB_PAGEUP: m_scrollPos -= page; break;
    case SB_TOP: m_scrollPos = m_scrollMin; break;
    case SB_BOTTOM: m_scrollPos = m_scrollMax; break;
    default: break;
  }
  // In a range of 0 to 250, a page down from 200 reaches 300 and is brought back to 250.
  m_scrollPos = std::clamp(m_scrollPos, m_scrollMin, std::max(m_scrollMin, m_scrollMax));
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) { return OnCmdMsg(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) return OnCommand(wParam, lParam);
  LRESULT result = 0;
  // A WM_VSCROLL that the message map handles ends here, so OnVScroll does not run for it.
  if (DispatchMessageEntry(message, wParam, lParam, result)) return result;
  if (message == WM_VSCROLL) OnVScroll(LOWORD(wParam));
  return 0;
}

CWinThread* AfxGetThread() {
  static CWinThread thread;
  return &thread;
}
CWnd* AfxGetMainWnd() { return AfxGetThread()->GetMainWnd(); }
void AfxSetMainWnd(CWnd* wnd) { AfxGetThread()->m_pMainWnd = wnd; }
