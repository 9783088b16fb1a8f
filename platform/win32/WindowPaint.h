// Painting without a display: invalidations are kept per window and written
// to a log that tests read; UpdateWindow sends WM_PAINT to a visible window
// with something to paint.
#pragma once

#include <vector>

#include "platform/win32/gdihandles.h"
#include "platform/win32/wintypes.h"

// Adds the rectangle (client coordinates; null for the whole client area)
// to the part waiting to be painted. A null window stands for the screen.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
// Sends WM_PAINT when the window is visible and has something to paint.
BOOL UpdateWindow(HWND hwnd);
// The bounding rectangle waiting to be painted; FALSE when there is none.
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

// Fills the paint record with what waits to be painted (the whole client area
// when nothing does) and validates the window. The device context is the
// host's and comes through the class library's window (CWnd::BeginPaint), so
// hdc is null here.
HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);

namespace win32 {

// One entry of the paint log.
struct PaintEvent {
  enum class Kind {
    Invalidate,  // InvalidateRect: rect and erase as given (whole client area for null)
    Update,      // UpdateWindow that sent WM_PAINT: rect is what waited
  };
  Kind kind;
  HWND hwnd;
  RECT rect;
  BOOL erase;
};

const std::vector<PaintEvent>& PaintLog();
void ClearPaintLog();

}  // namespace win32
