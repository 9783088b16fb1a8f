#include "platform/win32/ScrollBarClass.h"

#include "platform/win32/ScrollInfo.h"
#include "platform/win32/SystemMetrics.h"
#include "platform/win32/Window.h"
#include "platform/win32/WindowRecord.h"

namespace {

void Align(HWND__* w) {
  RECT& r = w->rect;
  const bool vertical = (w->style & SBS_VERT) != 0;
  if (vertical) {
    const LONG width = GetSystemMetrics(SM_CXVSCROLL);
    if (w->style & SBS_RIGHTALIGN)
      r.left = r.right - width;
    else if (w->style & SBS_LEFTALIGN)
      r.right = r.left + width;
  } else {
    const LONG height = GetSystemMetrics(SM_CYHSCROLL);
    if (w->style & SBS_BOTTOMALIGN)
      r.top = r.bottom - height;
    else if (w->style & SBS_TOPALIGN)
      r.bottom = r.top + height;
  }
}

}  // namespace

LRESULT ScrollBarWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    if (HWND__* w = win32::Live(hwnd)) Align(w);
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}
