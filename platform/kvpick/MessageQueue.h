// The host's message queue: lines written with << and each closed with endl, shown together by ShowMessage.
#pragma once
#include <vector>

#include "mfc/CString.h"

class CWnd;

class MessageQueue {
 public:
  MessageQueue& operator<<(const char* text);
  MessageQueue& operator<<(MessageQueue& (*manipulator)(MessageQueue&));
  // Closes the line written so far (also an empty one).
  void EndLine();
  // The closed lines, then the one still open when it holds text.
  std::vector<CString> Lines() const;
  void Clear();

 private:
  std::vector<CString> m_lines;
  CString m_open;
};

// The one queue of the host.
MessageQueue& GetMessageQueue();
// Closes the queue's current line.
MessageQueue& endl(MessageQueue& queue);

// Shows the queued lines to the person as one message: the caption `kind`, the lines one under the other and the
// closing text beneath them; the queue is empty afterwards. Returns the button the person pressed (OK).
int ShowMessage(CWnd* parent, const char* kind, const char* closing, int flags);
