#include "mfc/UserAgent.h"

#include "mfc/CDialog.h"
#include "mfc/Messages.h"

namespace {
NonInteractiveAgent g_default;
UserAgent* g_agent = nullptr;
std::vector<ShownMessageBox>& Shown() {
  static std::vector<ShownMessageBox> shown;
  return shown;
}
}  // namespace

void NonInteractiveAgent::OnDialog(CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDCANCEL, 0); }

int NonInteractiveAgent::OnMessageBox(const CString&, const CString&, UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_YESNO: return IDYES;
    default: return IDOK;
  }
}

UserAgent* AfxSetUserAgent(UserAgent* agent) {
  UserAgent* previous = g_agent;
  g_agent = agent;
  return previous;
}

UserAgent* AfxGetUserAgent() { return g_agent ? g_agent : &g_default; }

const std::vector<ShownMessageBox>& AfxShownMessageBoxes() { return Shown(); }
void AfxClearShownMessageBoxes() { Shown().clear(); }

int AfxMessageBoxCaption(LPCTSTR text, LPCTSTR caption, UINT type) {
  CString t(text), c(caption);
  int answer = AfxGetUserAgent()->OnMessageBox(t, c, type);
  Shown().push_back({t, c, type, answer});
  return answer;
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT) { return AfxMessageBoxCaption(text, "", type); }
