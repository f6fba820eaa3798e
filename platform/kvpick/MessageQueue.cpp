/*
 * Collects message text piece by piece in one shared queue and shows it as a single box. Text goes
 * to an open line until endl closes it; ShowMessage then joins the lines, empties the queue and
 * returns what the message box returns.
 */
#include "kvpick/MessageQueue.h"

#include "mfc/UserAgent.h"

MessageQueue& MessageQueue::operator<<(const char* text) {
  m_open += text;
  return *this;
}

MessageQueue& MessageQueue::operator<<(MessageQueue& (*manipulator)(MessageQueue&)) { return manipulator(*this); }

void MessageQueue::EndLine() {
  m_lines.push_back(m_open);
  m_open.Empty();
}

std::vector<CString> MessageQueue::Lines() const {
  std::vector<CString> lines = m_lines;
  if (!m_open.IsEmpty()) lines.push_back(m_open);
  return lines;
}

void MessageQueue::Clear() {
  m_lines.clear();
  m_open.Empty();
}

MessageQueue& GetMessageQueue() {
  static MessageQueue queue;
  return queue;
}

MessageQueue& endl(MessageQueue& queue) {
  queue.EndLine();
  return queue;
}

int ShowMessage(CWnd*, const char* kind, const char* closing, int) {
  MessageQueue& queue = GetMessageQueue();
  CString text;
  // Each line brings its own line break, so the closing text starts on a new line.
  for (const CString& line : queue.Lines()) text += line + "\n";
  text += closing;
  // Emptied before the person answers, so a message shown from the answer starts afresh.
  queue.Clear();
  return AfxMessageBoxCaption(text, kind, MB_OK | MB_ICONEXCLAMATION);
}
