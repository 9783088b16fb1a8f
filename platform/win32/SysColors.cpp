#include "platform/win32/SysColors.h"

#include <cstdint>

namespace {

constexpr int kCount = COLOR_INFOBK + 1;

constexpr COLORREF kColors[kCount] = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),        // COLOR_3DDKSHADOW
    RGB(223, 223, 223),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
};

// The stock brushes are the addresses of these bytes: distinct, stable and
// never a real object.
unsigned char g_brushes[kCount];

}  // namespace

COLORREF GetSysColor(int index) { return index >= 0 && index < kCount ? kColors[index] : 0; }

HBRUSH GetSysColorBrush(int index) {
  return index >= 0 && index < kCount ? reinterpret_cast<HBRUSH>(&g_brushes[index]) : nullptr;
}

namespace win32 {

std::optional<COLORREF> SysColorBrushColor(HBRUSH brush) {
  const auto address = reinterpret_cast<uintptr_t>(brush);
  const auto first = reinterpret_cast<uintptr_t>(&g_brushes[0]);
  if (address >= first && address < first + kCount) return kColors[address - first];
  if (address >= 1 && address <= static_cast<uintptr_t>(kCount)) return kColors[address - 1];
  return std::nullopt;
}

}  // namespace win32
