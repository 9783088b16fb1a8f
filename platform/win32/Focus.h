// The keyboard focus without a display: one window at a time.  Moving it
// sends WM_KILLFOCUS to the window that loses it (wParam: the one that gains
// it) and then WM_SETFOCUS to the one that gains it (wParam: the one that
// lost it), as the platform does.
#pragma once

#include "platform/win32/gdihandles.h"

// Gives the focus to hwnd (null: to no window) and returns the window that
// had it; a handle that is not a window, or a disabled one, is refused (null
// returned, the focus unchanged).
HWND SetFocus(HWND hwnd);
// The window with the focus; null when it has none or it was destroyed.
HWND GetFocus();

namespace win32 {
// Puts the focus on hwnd without telling either window and returns the one
// that had it: a modal dialog takes the focus away from its owner this way
// and gives it back when it ends.
HWND SwapFocusQuietly(HWND hwnd);
}  // namespace win32
