// A message-box sink that records every box and answers from a script, for
// tests and for hosts that run without a user. Installed for its lifetime.
#pragma once

#include <deque>
#include <vector>

#include "platform/afx/MessageBox.h"

class CMessageBoxRecorder {
public:
  CMessageBoxRecorder();
  ~CMessageBoxRecorder();
  CMessageBoxRecorder(const CMessageBoxRecorder&) = delete;
  CMessageBoxRecorder& operator=(const CMessageBoxRecorder&) = delete;

  // Answers for the coming boxes, in order; once they run out, each box is
  // answered with its default button.
  void Script(std::initializer_list<int> answers) { m_answers.insert(m_answers.end(), answers); }
  const std::vector<MessageBoxRequest>& Boxes() const { return m_boxes; }
  void Reset() {
    m_boxes.clear();
    m_answers.clear();
  }

private:
  int Answer(const MessageBoxRequest& box);

  std::vector<MessageBoxRequest> m_boxes;
  std::deque<int> m_answers;
  MessageBoxSink m_previous;
};
