// The colours of a highlight panel: a fill a little lighter than a dark
// background (or darker than a light one) and an outline further that way.
#pragma once

#include "platform/win32/wintypes.h"

struct HighlightColors {
  COLORREF fill;     // plain RGB
  COLORREF outline;  // palette-relative
};

// Colours of the panel behind a highlighted trace on `background`.
HighlightColors HighlightColorsOn(COLORREF background);
