// The application's main window. The host sets its own; until then, and
// whenever it sets none, the main window is the library's recorder, which
// keeps every message it receives so a test can read message, wParam and
// lParam.
#pragma once

#include <functional>
#include <vector>

#include "platform/afx/CWnd.h"

class CMainWndRecorder : public CWnd {
public:
  struct Record {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };

  CMainWndRecorder();

  const std::vector<Record>& Messages() const { return m_messages; }
  void ClearMessages() { m_messages.clear(); }
  // Answers each message after it is recorded (lParam may point at data that
  // lives only for the call); without one the answer is 0.
  void SetHandler(std::function<LRESULT(UINT, WPARAM, LPARAM)> handler) { m_handler = std::move(handler); }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  std::vector<Record> m_messages;
  std::function<LRESULT(UINT, WPARAM, LPARAM)> m_handler;
  bool m_recording = false;
};

// The host's main window, or the recorder.
CWnd* AfxGetMainWnd();
// Null returns to the recorder. The host keeps its window alive while set.
void AfxSetMainWnd(CWnd* wnd);
CMainWndRecorder& AfxGetMainWndRecorder();
