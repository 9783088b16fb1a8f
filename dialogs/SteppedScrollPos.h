// Where a dialog's horizontal scroll bar moves on a scroll message: the line
// arrows by 1 within the range, the page areas by a page clamped to the
// range, the thumb to the position given; any other code leaves it.
#pragma once

#include "platform/win32/wintypes.h"

class CScrollBar;

int SteppedScrollPos(const CScrollBar& bar, UINT code, UINT pos, int page);
