// The pixels of a bitmap: 32 bits a pixel, 0x00RRGGBB, rows top to bottom
// without padding, the layout the raster back end and PNG writer share.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win32/wintypes.h"

namespace gdi {

struct BitmapData {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  BitmapData() = default;
  BitmapData(int w, int h, uint32_t fill = 0x00FFFFFFu)
      : width(w > 0 ? w : 0),
        height(h > 0 ? h : 0),
        pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}
  uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
  const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
};

// COLORREF (0x00BBGGRR, flags in the top byte) to a pixel and back.
constexpr uint32_t ColorToPixel(COLORREF c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }
constexpr COLORREF PixelToColor(uint32_t p) { return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16); }

}  // namespace gdi
