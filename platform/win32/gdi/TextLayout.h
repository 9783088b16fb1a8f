// Breaks text into the lines DrawText draws: at line breaks, and with
// DT_WORDBREAK between words where a line would pass the width.  A word wider
// than the width keeps a line of its own.  Widths come from `advance`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win32/wintypes.h"

namespace gdi {

struct TextLine {
  size_t start = 0;
  size_t length = 0;
  int width = 0;
};

// The text as DrawText shows it: '&' prefixes taken out (unless
// DT_NOPREFIX; "&&" is one '&'), tabs expanded to eight-space stops with
// DT_EXPANDTABS.
std::wstring DisplayText(const wchar_t* text, int count, UINT format);

std::vector<TextLine> BreakLines(const std::wstring& text, UINT format, int width,
                                 const std::function<int(wchar_t)>& advance);

}  // namespace gdi
