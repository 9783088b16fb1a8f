#include "platform/win32/Focus.h"

#include "platform/win32/Window.h"

namespace {
HWND g_focus = nullptr;
}

HWND GetFocus() {
  if (g_focus && !IsWindow(g_focus)) g_focus = nullptr;
  return g_focus;
}

HWND SetFocus(HWND hwnd) {
  if (hwnd && (!IsWindow(hwnd) || !IsWindowEnabled(hwnd))) return nullptr;
  HWND old = GetFocus();
  if (old == hwnd) return old;
  g_focus = hwnd;
  if (old) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // The window that lost the focus may have moved it on meanwhile.
  if (hwnd && g_focus == hwnd) SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

namespace win32 {
HWND SwapFocusQuietly(HWND hwnd) {
  HWND old = GetFocus();
  g_focus = hwnd;
  return old;
}
}  // namespace win32
