// System colours of the classic Windows scheme, and the stock brushes that
// paint them.
#pragma once

#include <optional>

#include "platform/win32/gdihandles.h"
#include "platform/win32/wintypes.h"

constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_DESKTOP = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_INACTIVECAPTION = 3;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_ACTIVEBORDER = 10;
constexpr int COLOR_INACTIVEBORDER = 11;
constexpr int COLOR_APPWORKSPACE = 12;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_3DFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_3DSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_BTNHILIGHT = 20;
constexpr int COLOR_3DHIGHLIGHT = 20;
constexpr int COLOR_3DHILIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;

// The colour of an index from COLOR_SCROLLBAR to COLOR_INFOBK; 0 otherwise.
COLORREF GetSysColor(int index);
// A stock brush of the colour, the same handle on every call; null for an
// index without a colour. The graphics layer resolves it with
// win32::SysColorBrushColor. Stock brushes are never deleted.
HBRUSH GetSysColorBrush(int index);

namespace win32 {
// The colour a brush handle paints when it is a system-colour brush: one of
// GetSysColorBrush, or the class-background form (HBRUSH)(index + 1).
std::optional<COLORREF> SysColorBrushColor(HBRUSH brush);
}  // namespace win32
