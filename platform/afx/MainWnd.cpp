/*
 * Supplies a main window at all times: the host's pointer if one is set, otherwise a recorder
 * built on first request, which logs each message before answering it.
 */
#include "platform/afx/MainWnd.h"

#include "platform/win32/Window.h"

namespace {

constexpr const wchar_t* kMainWndClass = L"KstrlMainWnd";

CWnd*& HostMainWnd() {
  static CWnd* wnd = nullptr;
  return wnd;
}

}  // namespace

CMainWndRecorder::CMainWndRecorder() {
  WNDCLASS wndClass{};
  wndClass.lpfnWndProc = ::DefWindowProc;
  wndClass.lpszClassName = kMainWndClass;
  AfxRegisterClass(&wndClass);
  CreateEx(0, kMainWndClass, L"kstrl", WS_OVERLAPPEDWINDOW, RECT{0, 0, 1024, 768}, nullptr, 0);
  // Set last, so messages that arrive while the window is being created take the base class path
  // and stay out of the record.
  m_recording = true;
}

LRESULT CMainWndRecorder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_recording) return CWnd::WindowProc(message, wParam, lParam);
  m_messages.push_back({message, wParam, lParam});
  // A handler takes precedence over the cases below, destruction messages included.
  if (m_handler) return m_handler(message, wParam, lParam);
  // Closing and destroying are the platform's business.
  if (message == WM_NCDESTROY || message == WM_DESTROY) return CWnd::WindowProc(message, wParam, lParam);
  return 0;
}

CMainWndRecorder& AfxGetMainWndRecorder() {
  static CMainWndRecorder recorder;
  return recorder;
}

CWnd* AfxGetMainWnd() { return HostMainWnd() ? HostMainWnd() : &AfxGetMainWndRecorder(); }

void AfxSetMainWnd(CWnd* wnd) { HostMainWnd() = wnd; }
