// Window rectangles and coordinate conversion. A window's client area is
// its rectangle less the non-client insets its style gives: borders (1 for
// WS_BORDER, 3 for WS_DLGFRAME, 4 for WS_THICKFRAME), 2 for WS_EX_CLIENTEDGE,
// 1 for WS_EX_STATICEDGE, the caption for WS_CAPTION and a bar's width for
// WS_VSCROLL / WS_HSCROLL.
#pragma once

#include "platform/win32/gdihandles.h"
#include "platform/win32/wintypes.h"

// The window's rectangle in screen coordinates.
BOOL GetWindowRect(HWND hwnd, LPRECT rect);
// The client area: (0, 0) to its width and height.
BOOL GetClientRect(HWND hwnd, LPRECT rect);
// Moves and sizes the window (relative to the parent's client area for a
// child), then sends WM_MOVE and WM_SIZE; `repaint` invalidates it.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL ScreenToClient(HWND hwnd, LPPOINT point);
BOOL ClientToScreen(HWND hwnd, LPPOINT point);
