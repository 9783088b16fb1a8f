/*
 * Swaps itself in as the message box sink, logging boxes and using up scripted answers.
 */
#include "platform/afx/MessageBoxRecorder.h"

#include <utility>

CMessageBoxRecorder::CMessageBoxRecorder()
    : m_previous(AfxSetMessageBoxSink([this](const MessageBoxRequest& box) { return Answer(box); })) {}

// Puts back the sink found at construction, so nested recorders must end in reverse order.
CMessageBoxRecorder::~CMessageBoxRecorder() { AfxSetMessageBoxSink(std::move(m_previous)); }

int CMessageBoxRecorder::Answer(const MessageBoxRequest& box) {
  m_boxes.push_back(box);
  if (m_answers.empty()) return MessageBoxDefaultAnswer(box.type);
  const int answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}
