// The device-independent state of a device context: the objects selected,
// colours, modes, clip and mapping.  Back ends never see it; the device
// resolves it into a Paint for each primitive.  SaveDC pushes a copy.
#pragma once

#include "platform/win32/gdihandles.h"
#include "platform/win32/gdistruct.h"

namespace gdi {

struct DcState {
  HPEN hPen = nullptr;
  LOGPEN pen{PS_SOLID, POINT{0, 0}, RGB(0, 0, 0)};
  HBRUSH hBrush = nullptr;
  LOGBRUSH brush{BS_SOLID, RGB(255, 255, 255), 0};
  HFONT hFont = nullptr;
  LOGFONT font{};
  HBITMAP hBitmap = nullptr;  // memory device contexts only

  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int rop2 = R2_COPYPEN;
  int polyFillMode = ALTERNATE;
  int arcDirection = AD_COUNTERCLOCKWISE;

  bool hasClip = false;   // without a clip the whole surface is visible
  RECT clip{0, 0, 0, 0};  // device units, right and bottom excluded

  POINT position{0, 0};  // current position, logical units
  int mapMode = MM_TEXT;
  POINT windowOrg{0, 0};
  SIZE windowExt{1, 1};
  POINT viewportOrg{0, 0};
  SIZE viewportExt{1, 1};
};

// Logical to device units and back (truncating toward zero as GDI does
// after rounding to the nearest device unit).
POINT LogicalToDevice(const DcState& s, POINT p);
POINT DeviceToLogical(const DcState& s, POINT p);
// Device size of a logical length along x and y (absolute value).
int LogicalToDeviceX(const DcState& s, int length);
int LogicalToDeviceY(const DcState& s, int length);
bool IsIdentityMapping(const DcState& s);
// Extents of the fixed mapping modes for a device of the given resolution.
void ApplyMapModeExtents(DcState& s, int mode, int dpiX, int dpiY);
// In MM_ISOTROPIC one logical unit has the same physical size on both axes:
// the viewport extent of the axis with the larger unit is reduced.
void KeepIsotropic(DcState& s, int dpiX, int dpiY);

}  // namespace gdi
