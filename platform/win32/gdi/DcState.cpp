/*
 * Converts points and lengths between logical and device units and derives the extents that set
 * the scale. MM_TEXT shifts by the two origins only; the other modes also scale by viewport extent
 * over window extent. The mapping lives in the DcState passed in, so its extents have to be
 * settled (ApplyMapModeExtents on a mode change, KeepIsotropic after an extent change) before
 * points are converted.
 */
#include "platform/win32/gdi/DcState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gdi {
namespace {

// Rounds to nearest, halves away from zero; the product is formed in double so that it cannot
// overflow LONG. A zero divisor leaves the value unscaled.
LONG Scale(LONG value, LONG num, LONG den) {
  if (den == 0) return value;
  return static_cast<LONG>(std::lround(static_cast<double>(value) * num / den));
}

}  // namespace

// Extents are not compared because the MM_TEXT conversions ignore them.
bool IsIdentityMapping(const DcState& s) {
  return s.mapMode == MM_TEXT && s.windowOrg.x == 0 && s.windowOrg.y == 0 && s.viewportOrg.x == 0 &&
         s.viewportOrg.y == 0;
}

POINT LogicalToDevice(const DcState& s, POINT p) {
  if (s.mapMode == MM_TEXT) return POINT{p.x - s.windowOrg.x + s.viewportOrg.x, p.y - s.windowOrg.y + s.viewportOrg.y};
  return POINT{Scale(p.x - s.windowOrg.x, s.viewportExt.cx, s.windowExt.cx) + s.viewportOrg.x,
               Scale(p.y - s.windowOrg.y, s.viewportExt.cy, s.windowExt.cy) + s.viewportOrg.y};
}

POINT DeviceToLogical(const DcState& s, POINT p) {
  if (s.mapMode == MM_TEXT) return POINT{p.x - s.viewportOrg.x + s.windowOrg.x, p.y - s.viewportOrg.y + s.windowOrg.y};
  // Rounding both ways is not exact: 100 units of MM_LOMETRIC at 96 dpi become 38 pixels, which
  // come back as 101.
  return POINT{Scale(p.x - s.viewportOrg.x, s.windowExt.cx, s.viewportExt.cx) + s.windowOrg.x,
               Scale(p.y - s.viewportOrg.y, s.windowExt.cy, s.viewportExt.cy) + s.windowOrg.y};
}

int LogicalToDeviceX(const DcState& s, int length) {
  if (s.mapMode == MM_TEXT) return std::abs(length);
  return std::abs(Scale(length, s.viewportExt.cx, s.windowExt.cx));
}

int LogicalToDeviceY(const DcState& s, int length) {
  if (s.mapMode == MM_TEXT) return std::abs(length);
  return std::abs(Scale(length, s.viewportExt.cy, s.windowExt.cy));
}

void ApplyMapModeExtents(DcState& s, int mode, int dpiX, int dpiY) {
  s.mapMode = mode;
  // Logical units per inch of each fixed mode; y grows upward in all of them.
  int perInch = 0;
  switch (mode) {
    case MM_LOMETRIC:
      perInch = 254;
      break;
    case MM_HIMETRIC:
      perInch = 2540;
      break;
    case MM_LOENGLISH:
      perInch = 100;
      break;
    case MM_HIENGLISH:
      perInch = 1000;
      break;
    case MM_TWIPS:
      perInch = 1440;
      break;
    default:
      break;
  }
  // MM_ISOTROPIC and MM_ANISOTROPIC match neither branch and start from the extents already in
  // place.
  if (perInch) {
    s.windowExt = SIZE{perInch, perInch};
    s.viewportExt = SIZE{dpiX, -dpiY};
  } else if (mode == MM_TEXT) {
    s.windowExt = SIZE{1, 1};
    s.viewportExt = SIZE{1, 1};
  }
}

void KeepIsotropic(DcState& s, int dpiX, int dpiY) {
  if (s.mapMode != MM_ISOTROPIC || !s.windowExt.cx || !s.windowExt.cy || !s.viewportExt.cx || !s.viewportExt.cy)
    return;
  // Physical size of one logical unit along each axis; the larger one is
  // shrunk to the smaller, keeping the viewport's directions.
  const double wx = std::fabs(double(s.windowExt.cx)), wy = std::fabs(double(s.windowExt.cy));
  const double ux = std::fabs(double(s.viewportExt.cx)) / wx / std::max(1, dpiX);
  const double uy = std::fabs(double(s.viewportExt.cy)) / wy / std::max(1, dpiY);
  if (ux < uy) {
    // At least 1, since a zero extent would map the whole axis onto one device row.
    const LONG cy = std::max<LONG>(1, static_cast<LONG>(std::lround(wy * ux * std::max(1, dpiY))));
    s.viewportExt.cy = s.viewportExt.cy < 0 ? -cy : cy;
  } else if (uy < ux) {
    // With window 100 x 100, viewport 300 x -200 and 96 dpi on both axes, cx becomes 200 and cy
    // stays -200.
    const LONG cx = std::max<LONG>(1, static_cast<LONG>(std::lround(wx * uy * std::max(1, dpiX))));
    s.viewportExt.cx = s.viewportExt.cx < 0 ? -cx : cx;
  }
}

}  // namespace gdi
