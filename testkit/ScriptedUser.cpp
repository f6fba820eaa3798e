/*
 * Plays the person at the screen from one queue in which dialogs and message boxes share a single
 * order. What comes up is compared with the front step only, and a match removes that step. A
 * mismatch fails the test but leaves the step in place, so the next dialog or box is held against
 * it too.
 */
#include "testkit/ScriptedUser.h"

#include <gtest/gtest.h>

ScriptedUser::~ScriptedUser() = default;

void ScriptedUser::ExpectDialog(const std::string& title, DialogScript script) {
  m_steps.push_back({true, title, std::move(script), 0});
}

void ScriptedUser::ExpectMessageBox(const std::string& text, int answer) { m_steps.push_back({false, text, {}, answer}); }

void ScriptedUser::VerifyDone() {
  for (const Step& s : m_steps)
    ADD_FAILURE() << (s.dialog ? "expected dialog \"" : "expected message box \"") << s.text << "\" never came";
  m_steps.clear();
}

void ScriptedUser::OnDialog(CDialog& dialog) {
  std::string title = dialog.GetTitle().str();
  if (m_steps.empty() || !m_steps.front().dialog || m_steps.front().text != title) {
    ADD_FAILURE() << "unexpected dialog \"" << title << "\" (" << dialog.GetRuntimeClass()->m_lpszClassName << ")"
                  << (m_steps.empty() ? std::string() : ", expected \"" + m_steps.front().text + "\"");
    dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
    return;
  }
  // The script is moved out and its step removed before it runs, because the script may itself
  // bring up a dialog or box, which must then match the following step.
  DialogScript script = std::move(m_steps.front().script);
  m_steps.pop_front();
  if (script) script(dialog);
  if (!dialog.HasEnded()) ADD_FAILURE() << "the script left dialog \"" << title << "\" open";
}

int ScriptedUser::OnMessageBox(const CString& text, const CString&, UINT type) {
  if (m_steps.empty() || m_steps.front().dialog || m_steps.front().text != text.str()) {
    ADD_FAILURE() << "unexpected message box \"" << text.str() << "\""
                  << (m_steps.empty() ? std::string() : ", expected \"" + m_steps.front().text + "\"");
    return IDCANCEL;
  }
  int answer = m_steps.front().answer;
  m_steps.pop_front();
  // An answer without a matching button fails the test but is still returned.
  if (!IsAnswerOf(type, answer))
    ADD_FAILURE() << "the script answers " << answer << " to \"" << text.str() << "\", which has no such button";
  return answer;
}
