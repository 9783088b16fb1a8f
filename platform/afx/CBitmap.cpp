/*
 * Gives a bitmap object its handle, either by decoding a PNG resource into pixel data that the new
 * GDI object takes over, or by creating a bitmap of a given size.
 */
#include "platform/afx/CBitmap.h"

#include <memory>
#include <string>

#include "platform/afx/BitmapResources.h"
#include "platform/win32/gdi/GdiObject.h"
#include "platform/win32/gdi/PngFile.h"
#include "platform/win32/gdi/RasterBackend.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

BOOL CBitmap::LoadBitmap(UINT id) {
  const BitmapResource* resource = AfxFindBitmapResource(id);
  if (!resource) return FALSE;
  auto pixels = std::make_shared<gdi::BitmapData>();
  if (!gdi::DecodePng(resource->data, resource->size, *pixels)) return FALSE;
  return Attach(ToGdiObject(gdi::CreateBitmapFrom(std::move(pixels))));
}

// The context is ignored: the result has one plane of 32 bits per pixel whatever the device's
// depth.
BOOL CBitmap::CreateCompatibleBitmap(CDC* /*dc*/, int width, int height) {
  return CreateBitmap(width, height, 1, 32, nullptr);
}
