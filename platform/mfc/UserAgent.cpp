/*
 * Routes the program's message boxes to the agent in charge and records each with its answer.
 * AfxGetUserAgent picks the agent set through AfxSetUserAgent, or a built-in one that cancels and
 * declines. AfxMessageBox goes through AfxMessageBoxCaption, so one place keeps the record.
 */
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

// Without a person nothing is confirmed: a question gets No or Cancel, a notice its OK.
int NonInteractiveAgent::OnMessageBox(const CString&, const CString&, UINT type) {
  // The mask drops the icon bits: MB_YESNO | MB_ICONQUESTION is 0x0024, the mask leaves 4, and the
  // answer is IDNO.
  switch (type & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_YESNO: return IDNO;
    default: return IDCANCEL;
  }
}

bool IsAnswerOf(UINT type, int answer) {
  switch (type & MB_TYPEMASK) {
    case MB_OK: return answer == IDOK;
    case MB_OKCANCEL: return answer == IDOK || answer == IDCANCEL;
    case MB_YESNOCANCEL: return answer == IDYES || answer == IDNO || answer == IDCANCEL;
    case MB_YESNO: return answer == IDYES || answer == IDNO;
    default: return true;
  }
}

// The agent is not owned here and must outlive its use; null brings back the default.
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
