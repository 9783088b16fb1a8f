// The object behind a pen, brush, font, bitmap or region handle, and the
// lookups by which device contexts read them.
#pragma once

#include <memory>
#include <variant>

#include "platform/win32/gdi/BitmapData.h"
#include "platform/win32/gdiobjects.h"

namespace gdi {

struct GdiObject {
  DWORD type = 0;      // OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_REGION
  bool stock = false;  // stock objects are never deleted
  std::variant<LOGPEN, LOGBRUSH, LOGFONT, std::shared_ptr<BitmapData>, RECT> data;
};

// The live object behind a handle; null for a null, deleted or foreign handle.
const GdiObject* LookupObject(HGDIOBJ handle);
bool GetPen(HGDIOBJ handle, LOGPEN& pen);
bool GetBrush(HGDIOBJ handle, LOGBRUSH& brush);
bool GetFont(HGDIOBJ handle, LOGFONT& font);
std::shared_ptr<BitmapData> GetBitmapData(HGDIOBJ handle);
bool GetRegion(HGDIOBJ handle, RECT& box);

// Wraps pixels as a new bitmap object (the caller owns the handle).
HBITMAP CreateBitmapFrom(std::shared_ptr<BitmapData> pixels);

}  // namespace gdi
