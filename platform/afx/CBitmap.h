// CBitmap: a 32-bit bitmap, loaded from the resource folder or made blank.
#pragma once

#include "platform/afx/CGdiObject.h"

class CDC;

class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)

public:
  static CBitmap* FromHandle(HBITMAP handle) {
    return static_cast<CBitmap*>(CGdiObject::FromHandle(ToGdiObject(handle)));
  }
  operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }

  // Loads resources/bitmaps/<id>.png; FALSE when there is no such bitmap.
  BOOL LoadBitmap(UINT id);
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    return Attach(ToGdiObject(::CreateBitmap(width, height, planes, bitsPerPixel, bits)));
  }
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  int GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }
};
