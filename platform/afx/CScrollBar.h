// A scroll-bar control, a child window of the system's "ScrollBar" class:
// its range, page, position and arrows.
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/win32/ScrollInfo.h"

class CScrollBar : public CWnd {
public:
  // A child of `parent` with control id `id`; style holds WS_CHILD and
  // SBS_VERT or SBS_HORZ, with an alignment (SBS_RIGHTALIGN, ...) to take
  // the system's bar width at that edge of `rect`. FALSE when the parent has
  // no window.
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  int GetScrollPos() const;
  // Returns the previous position; the position stays within the range.
  int SetScrollPos(int pos, BOOL redraw = TRUE);
  void GetScrollRange(int* minPos, int* maxPos) const;
  void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
  BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE);
  BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL);
  // The highest position: max - max(page - 1, 0).
  int GetScrollLimit();
  void ShowScrollBar(BOOL show = TRUE);
  BOOL EnableScrollBar(UINT arrows = ESB_DISABLE_BOTH);

  // The bar object of a window: the attached one when it is a CScrollBar,
  // else a temporary that lives until the window is destroyed.
  static CScrollBar* FromHandle(HWND hwnd);
};
