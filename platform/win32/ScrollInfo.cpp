#include "platform/win32/ScrollInfo.h"

#include <algorithm>

#include "platform/win32/Window.h"
#include "platform/win32/WindowPaint.h"
#include "platform/win32/WindowRecord.h"

namespace {

using win32::Live;

// The stored state of one bar, or null for a bad window or bar.
SCROLLINFO* Bar(HWND hwnd, int bar) {
  HWND__* w = Live(hwnd);
  if (!w || bar < SB_HORZ || bar > SB_CTL) return nullptr;
  return &w->scroll[static_cast<size_t>(bar)];
}

void Clamp(SCROLLINFO& s) {
  if (s.nMax >= s.nMin) {
    const auto span = static_cast<int64_t>(s.nMax) - s.nMin + 1;
    s.nPage = static_cast<UINT>(std::min<int64_t>(s.nPage, span));
  } else {
    s.nPage = 0;
  }
  const int64_t top = static_cast<int64_t>(s.nMax) - std::max<int64_t>(static_cast<int64_t>(s.nPage) - 1, 0);
  s.nPos = static_cast<int>(std::clamp<int64_t>(s.nPos, s.nMin, std::max<int64_t>(top, s.nMin)));
  s.nTrackPos = s.nPos;
}

void Redraw(HWND hwnd, int bar, BOOL redraw) {
  if (redraw && bar == SB_CTL) InvalidateRect(hwnd, nullptr, TRUE);
}

}  // namespace

int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
  SCROLLINFO* s = Bar(hwnd, bar);
  if (!s || !info) return 0;
  if (info->fMask & SIF_RANGE) {
    s->nMin = info->nMin;
    s->nMax = info->nMax;
  }
  if (info->fMask & SIF_PAGE) s->nPage = info->nPage;
  if (info->fMask & SIF_POS) s->nPos = info->nPos;
  Clamp(*s);
  Redraw(hwnd, bar, redraw);
  return s->nPos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
  const SCROLLINFO* s = Bar(hwnd, bar);
  if (!s || !info || !(info->fMask & SIF_ALL)) return FALSE;
  if (info->fMask & SIF_RANGE) {
    info->nMin = s->nMin;
    info->nMax = s->nMax;
  }
  if (info->fMask & SIF_PAGE) info->nPage = s->nPage;
  if (info->fMask & SIF_POS) info->nPos = s->nPos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s->nTrackPos;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  SCROLLINFO* s = Bar(hwnd, bar);
  if (!s) return 0;
  const int previous = s->nPos;
  s->nPos = pos;
  Clamp(*s);
  Redraw(hwnd, bar, redraw);
  return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
  const SCROLLINFO* s = Bar(hwnd, bar);
  return s ? s->nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  SCROLLINFO* s = Bar(hwnd, bar);
  if (!s) return FALSE;
  s->nMin = minPos;
  s->nMax = maxPos;
  Clamp(*s);
  Redraw(hwnd, bar, redraw);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
  const SCROLLINFO* s = Bar(hwnd, bar);
  if (!s || !minPos || !maxPos) return FALSE;
  *minPos = s->nMin;
  *maxPos = s->nMax;
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  HWND__* w = Live(hwnd);
  if (!w) return FALSE;
  if (bar == SB_CTL) {
    ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
    return TRUE;
  }
  DWORD bits = 0;
  if (bar == SB_HORZ || bar == SB_BOTH) bits |= WS_HSCROLL;
  if (bar == SB_VERT || bar == SB_BOTH) bits |= WS_VSCROLL;
  if (!bits) return FALSE;
  if (show)
    w->style |= bits;
  else
    w->style &= ~bits;
  return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  HWND__* w = Live(hwnd);
  if (!w || bar > SB_BOTH) return FALSE;
  bool changed = false;
  for (UINT b = SB_HORZ; b <= SB_CTL; ++b) {
    const bool selected = b == bar || (bar == SB_BOTH && b != SB_CTL);
    if (!selected) continue;
    changed = changed || w->scrollDisabled[b] != (arrows & ESB_DISABLE_BOTH);
    w->scrollDisabled[b] = arrows & ESB_DISABLE_BOTH;
  }
  return changed ? TRUE : FALSE;
}

namespace win32 {
UINT GetScrollBarArrowsDisabled(HWND hwnd, int bar) {
  const HWND__* w = Live(hwnd);
  if (!w || bar < SB_HORZ || bar > SB_CTL) return ESB_ENABLE_BOTH;
  return w->scrollDisabled[static_cast<size_t>(bar)];
}
}  // namespace win32
