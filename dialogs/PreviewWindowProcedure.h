// The window procedure that a registered preview window class shares: on
// WM_NCCREATE it builds the class's preview object and attaches it to the
// new window (the object deletes itself with the window); every other
// message before that gets the platform's default handling.
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/win32/Window.h"

template <class Preview>
LRESULT PreviewWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE && !CWnd::FromHandlePermanent(hwnd)) {
    auto* preview = new Preview;  // owns itself: deleted in PostNcDestroy
    if (!preview->SubclassWindow(hwnd)) {
      delete preview;
      return FALSE;
    }
    return TRUE;
  }
  return ::DefWindowProc(hwnd, message, wParam, lParam);
}
