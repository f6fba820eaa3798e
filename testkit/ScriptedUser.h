// A person who follows a script: each dialog and message box must be expected, in order.
#pragma once
#include <deque>
#include <functional>
#include <string>

#include "mfc/CDialog.h"
#include "mfc/UserAgent.h"

class ScriptedUser : public UserAgent {
 public:
  using DialogScript = std::function<void(CDialog&)>;

  ~ScriptedUser() override;

  // The next dialog must carry this title; the script acts in it and ends it with a button.
  void ExpectDialog(const std::string& title, DialogScript script);
  // The next message box must show exactly this text; the person answers with `answer`.
  void ExpectMessageBox(const std::string& text, int answer);
  // Fails the test for every expectation that was not met.
  void VerifyDone();

  void OnDialog(CDialog& dialog) override;
  int OnMessageBox(const CString& text, const CString& caption, UINT type) override;

 private:
  struct Step {
    bool dialog;
    std::string text;
    DialogScript script;
    int answer;
  };
  std::deque<Step> m_steps;
};
