// The person at the desk: answers every modal dialog and message box the program shows.
#pragma once
#include <vector>
#include "mfc/CString.h"
#include "mfc/Messages.h"

class CDialog;

class UserAgent {
 public:
  virtual ~UserAgent() = default;
  // Acts in the running dialog (types, ticks, selects, presses) until a button ends it.
  virtual void OnDialog(CDialog& dialog) = 0;
  // The button id (IDOK, IDCANCEL, IDYES, IDNO) with which the person answers the box.
  virtual int OnMessageBox(const CString& text, const CString& caption, UINT type) = 0;
};

// Whether the answer is one of the buttons the box of that type shows.
bool IsAnswerOf(UINT type, int answer);

// Answers without a person: dialogs are cancelled, questions get No or Cancel, notices OK.
class NonInteractiveAgent : public UserAgent {
 public:
  void OnDialog(CDialog& dialog) override;
  int OnMessageBox(const CString& text, const CString& caption, UINT type) override;
};

// The agent in charge (the non-interactive one when none was set); returns the previous one.
UserAgent* AfxSetUserAgent(UserAgent* agent);
UserAgent* AfxGetUserAgent();

// A message box as the person saw and answered it.
struct ShownMessageBox {
  CString text;
  CString caption;
  UINT type;
  int answer;
};
const std::vector<ShownMessageBox>& AfxShownMessageBoxes();
void AfxClearShownMessageBoxes();

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBoxCaption(LPCTSTR text, LPCTSTR caption, UINT type);
