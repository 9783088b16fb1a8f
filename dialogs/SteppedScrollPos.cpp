#include "dialogs/SteppedScrollPos.h"

#include <algorithm>

#include "platform/afx/CScrollBar.h"

int SteppedScrollPos(const CScrollBar& bar, UINT code, UINT pos, int page) {
  const int p = bar.GetScrollPos();
  int low = 0, high = 0;
  bar.GetScrollRange(&low, &high);
  switch (code) {
    case SB_LINELEFT: return p > low ? p - 1 : p;
    case SB_LINERIGHT: return p < high ? p + 1 : p;
    case SB_PAGELEFT: return p > low ? std::max(p - page, low) : p;
    case SB_PAGERIGHT: return p < high ? std::min(p + page, high) : p;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return static_cast<int>(pos);
    default: return p;
  }
}
