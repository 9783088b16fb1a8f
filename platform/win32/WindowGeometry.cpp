/*
 * Derives screen positions and client areas from the rectangle, parent and style in a window's
 * record. Results are worked out on each call, so a changed style or parent shows in the next
 * query. Two mutually recursive helpers climb the parent chain, and the public calls refuse a
 * handle that is not live. MoveWindow writes the rectangle and then notifies the window.
 */
#include "platform/win32/WindowGeometry.h"

#include <algorithm>

#include "platform/win32/SystemMetrics.h"
#include "platform/win32/Window.h"
#include "platform/win32/WindowPaint.h"
#include "platform/win32/WindowRecord.h"

namespace win32 {

RECT NonClientInsets(DWORD style, DWORD exStyle) {
  LONG frame = 0;
  if (style & WS_THICKFRAME)
    frame = GetSystemMetrics(SM_CXFRAME);
  else if (style & WS_DLGFRAME)
    frame = GetSystemMetrics(SM_CXDLGFRAME);
  else if (style & WS_BORDER)
    frame = GetSystemMetrics(SM_CXBORDER);
  if (exStyle & WS_EX_CLIENTEDGE) frame += GetSystemMetrics(SM_CXEDGE);
  if (exStyle & WS_EX_STATICEDGE) frame += GetSystemMetrics(SM_CXBORDER);
  RECT insets{frame, frame, frame, frame};
  // Both caption bits must be set, since WS_BORDER alone is part of the mask. With a frame of 3, a
  // WS_CAPTION window gets 3 on each side and 3 plus the caption height at the top.
  if ((style & WS_CAPTION) == WS_CAPTION) insets.top += GetSystemMetrics(SM_CYCAPTION);
  if (style & WS_VSCROLL) insets.right += GetSystemMetrics(SM_CXVSCROLL);
  if (style & WS_HSCROLL) insets.bottom += GetSystemMetrics(SM_CYHSCROLL);
  return insets;
}

}  // namespace win32

namespace {

using win32::Live;

// Screen position of the window's top-left corner and of its client area's.
POINT WindowOrigin(const HWND__* w);

POINT ClientOrigin(const HWND__* w) {
  const POINT origin = WindowOrigin(w);
  const RECT insets = win32::NonClientInsets(w->style, w->exStyle);
  return POINT{origin.x + insets.left, origin.y + insets.top};
}

POINT WindowOrigin(const HWND__* w) {
  POINT origin{w->rect.left, w->rect.top};
  // The climb ends at a window without WS_CHILD or with no live parent. A child at (10, 20) in a
  // top-level parent at (100, 50) with insets of 1 comes out at (111, 71).
  if (const HWND__* parent = (w->style & WS_CHILD) ? Live(w->parent) : nullptr) {
    const POINT base = ClientOrigin(parent);
    origin.x += base.x;
    origin.y += base.y;
  }
  return origin;
}

}  // namespace

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  const HWND__* w = Live(hwnd);
  if (!w || !rect) return FALSE;
  const POINT origin = WindowOrigin(w);
  *rect = RECT{origin.x, origin.y, origin.x + (w->rect.right - w->rect.left),
               origin.y + (w->rect.bottom - w->rect.top)};
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  const HWND__* w = Live(hwnd);
  if (!w || !rect) return FALSE;
  const RECT insets = win32::NonClientInsets(w->style, w->exStyle);
  const LONG width = w->rect.right - w->rect.left - insets.left - insets.right;
  // A frame larger than the window makes these negative; they are clamped to 0 below.
  const LONG height = w->rect.bottom - w->rect.top - insets.top - insets.bottom;
  *rect = RECT{0, 0, std::max<LONG>(width, 0), std::max<LONG>(height, 0)};
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  HWND__* w = Live(hwnd);
  if (!w) return FALSE;
  w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  RECT client{};
  // This looks the window up again, because its WM_MOVE handler may have destroyed it; then no
  // WM_SIZE is sent.
  if (GetClientRect(hwnd, &client))
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  if (repaint) InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  const HWND__* w = Live(hwnd);
  if (!w || !point) return FALSE;
  const POINT origin = ClientOrigin(w);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  const HWND__* w = Live(hwnd);
  if (!w || !point) return FALSE;
  const POINT origin = ClientOrigin(w);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}
