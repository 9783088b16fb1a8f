/*
 * Tracks one bounding rectangle of unpainted area per window and records requests in a shared log.
 * InvalidateRect grows the rectangle, UpdateWindow sends WM_PAINT for it, and BeginPaint hands it
 * to the handler and clears it through ValidateRect.
 */
#include "platform/win32/WindowPaint.h"

#include <algorithm>

#include "platform/win32/Window.h"
#include "platform/win32/WindowGeometry.h"
#include "platform/win32/WindowMessages.h"
#include "platform/win32/WindowRecord.h"

namespace win32 {

namespace {
std::vector<PaintEvent>& Log() {
  static std::vector<PaintEvent> log;
  return log;
}
}  // namespace

// Refers to the live log, so a later invalidation may move its elements.
const std::vector<PaintEvent>& PaintLog() { return Log(); }

void ClearPaintLog() { Log().clear(); }

}  // namespace win32

namespace {

using win32::Live;

RECT Union(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

bool Covers(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

}  // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  if (!hwnd) {
    win32::Log().push_back({win32::PaintEvent::Kind::Invalidate, nullptr, rect ? *rect : RECT{}, erase});
    return TRUE;
  }
  HWND__* w = Live(hwnd);
  if (!w) return FALSE;
  RECT area{};
  GetClientRect(hwnd, &area);
  if (rect) area = *rect;
  win32::Log().push_back({win32::PaintEvent::Kind::Invalidate, hwnd, area, erase});
  // With nothing pending the old rectangle is empty at (0, 0) and must not be merged: (20, 20, 30,
  // 30) would grow to (0, 0, 30, 30).
  w->updateRect = w->updatePending ? Union(w->updateRect, area) : area;
  w->updatePending = true;
  w->updateErase = w->updateErase || erase;
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  HWND__* w = Live(hwnd);
  if (!w) return FALSE;
  // Only whole validation is tracked: a part leaves the bounding box waiting.
  if (!rect || Covers(*rect, w->updateRect)) {
    w->updatePending = false;
    w->updateErase = false;
    w->updateRect = RECT{};
  }
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  HWND__* w = Live(hwnd);
  if (!w) return FALSE;
  // A hidden window keeps its pending area for a later call.
  if (!w->updatePending || !IsWindowVisible(hwnd)) return TRUE;
  // Logged before sending, because the handler normally clears these fields and may even destroy
  // the window.
  win32::Log().push_back({win32::PaintEvent::Kind::Update, hwnd, w->updateRect, w->updateErase});
  SendMessage(hwnd, WM_PAINT, 0, 0);
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
  const HWND__* w = Live(hwnd);
  if (!w || !w->updatePending) {
    if (rect) *rect = RECT{};
    return FALSE;
  }
  if (rect) *rect = w->updateRect;
  return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
  HWND__* w = Live(hwnd);
  if (!w || !paint) return nullptr;
  *paint = PAINTSTRUCT{};
  if (w->updatePending) {
    paint->rcPaint = w->updateRect;
    paint->fErase = w->updateErase;
  } else {
    GetClientRect(hwnd, &paint->rcPaint);
  }
  // Must follow the copying above, since it resets the pending rectangle and erase flag.
  ValidateRect(hwnd, nullptr);
  return nullptr;
}

// BeginPaint has already validated the window, so nothing is left to do but check the handle.
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT*) { return Live(hwnd) ? TRUE : FALSE; }
