#include "platform/win32/gdi/DcState.h"

#include <cmath>
#include <cstdlib>

namespace gdi {
namespace {

LONG Scale(LONG value, LONG num, LONG den) {
  if (den == 0) return value;
  return static_cast<LONG>(std::lround(static_cast<double>(value) * num / den));
}

}  // namespace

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
  if (perInch) {
    s.windowExt = SIZE{perInch, perInch};
    s.viewportExt = SIZE{dpiX, -dpiY};
  } else if (mode == MM_TEXT) {
    s.windowExt = SIZE{1, 1};
    s.viewportExt = SIZE{1, 1};
  }
}

}  // namespace gdi
