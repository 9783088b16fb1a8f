#include "platform/afx/CBitmap.h"

#include <memory>
#include <string>

#include "platform/win32/gdi/GdiObject.h"
#include "platform/win32/gdi/RasterBackend.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

BOOL CBitmap::LoadBitmap(UINT id) {
  const std::string path = std::string(KSTRL_SOURCE_DIR) + "/resources/bitmaps/" + std::to_string(id) + ".png";
  auto pixels = std::make_shared<gdi::BitmapData>();
  if (!gdi::ReadPng(path, *pixels)) return FALSE;
  return Attach(ToGdiObject(gdi::CreateBitmapFrom(std::move(pixels))));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* /*dc*/, int width, int height) {
  return CreateBitmap(width, height, 1, 32, nullptr);
}
