/*
 * Wraps a scroll bar control, passing SB_CTL so that calls address the control itself rather than
 * a window's built-in bars. FromHandle maps a window handle to its permanent object or to a cached
 * temporary one.
 */
#include "platform/afx/CScrollBar.h"

#include "platform/afx/WndMap.h"
#include "platform/win32/ScrollBarClass.h"
#include "platform/win32/Window.h"

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (!parent || !parent->m_hWnd) return FALSE;
  return CWnd::Create(kScrollBarClassName, nullptr, style | WS_CHILD, rect, parent, id);
}

int CScrollBar::GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }

int CScrollBar::SetScrollPos(int pos, BOOL redraw) { return ::SetScrollPos(m_hWnd, SB_CTL, pos, redraw); }

void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const { ::GetScrollRange(m_hWnd, SB_CTL, minPos, maxPos); }

void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL redraw) {
  ::SetScrollRange(m_hWnd, SB_CTL, minPos, maxPos, redraw);
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL redraw) {
  // Checked here because the Win32 call returns a scroll position, not a success flag.
  if (!info || !IsWindow(m_hWnd)) return FALSE;
  ::SetScrollInfo(m_hWnd, SB_CTL, info, redraw);
  return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask) {
  if (!info) return FALSE;
  // The size and mask are overwritten, so the caller need not fill them in.
  info->cbSize = sizeof(SCROLLINFO);
  info->fMask = mask;
  return ::GetScrollInfo(m_hWnd, SB_CTL, info);
}

int CScrollBar::GetScrollLimit() {
  SCROLLINFO info{};
  if (!GetScrollInfo(&info, SIF_RANGE | SIF_PAGE)) return 0;
  // The highest position leaves the last page in view: a maximum of 100 with page size 10 gives
  // 91, while page size 0 or 1 gives 100.
  return info.nMax - (info.nPage > 1 ? static_cast<int>(info.nPage) - 1 : 0);
}

void CScrollBar::ShowScrollBar(BOOL show) { ::ShowScrollBar(m_hWnd, SB_CTL, show); }

BOOL CScrollBar::EnableScrollBar(UINT arrows) { return ::EnableScrollBar(m_hWnd, SB_CTL, arrows); }

CScrollBar* CScrollBar::FromHandle(HWND hwnd) {
  if (!hwnd || !IsWindow(hwnd)) return nullptr;
  // A permanent object of another type fails the cast, and the handle then gets a temporary
  // wrapper.
  if (auto* bar = dynamic_cast<CScrollBar*>(FromHandlePermanent(hwnd))) return bar;
  // The map owns the wrapper, so callers must not delete it; while the entry remains, asking again
  // for the same handle returns the same object.
  auto& temp = WndMap::Instance().temporaryBars[hwnd];
  if (!temp) {
    temp = std::make_unique<CScrollBar>();
    temp->m_hWnd = hwnd;
  }
  return temp.get();
}
