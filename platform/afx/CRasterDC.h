// CRasterDC: a device context that draws into its own 32-bit pixel buffer
// at 96 dpi (the screen of the headless host), with PNG output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/afx/CDC.h"

class CRasterDC : public CDC {
  DECLARE_DYNAMIC(CRasterDC)

public:
  CRasterDC() = default;
  CRasterDC(int width, int height) { Create(width, height); }

  // A white width x height canvas.
  BOOL Create(int width, int height);
  BOOL SavePng(const std::string& path) const;
  int Width() const { return GetDeviceCaps(HORZRES); }
  int Height() const { return GetDeviceCaps(VERTRES); }
  // Pixel (x, y), 0x00RRGGBB, in device units.
  uint32_t PixelAt(int x, int y) const;
  // Every pixel, rows top to bottom.
  const std::vector<uint32_t>& Pixels() const;
};
