// CRgn: a clip region (a rectangle; the empty rectangle is the null region).
#pragma once

#include "platform/afx/CGdiObject.h"

class CRgn : public CGdiObject {
  DECLARE_DYNAMIC(CRgn)

public:
  // The downcast is unchecked: the handle must belong to a region.
  static CRgn* FromHandle(HRGN handle) { return static_cast<CRgn*>(CGdiObject::FromHandle(ToGdiObject(handle))); }
  operator HRGN() const { return reinterpret_cast<HRGN>(m_hObject); }

  BOOL CreateRectRgn(int left, int top, int right, int bottom) {
    return Attach(ToGdiObject(::CreateRectRgn(left, top, right, bottom)));
  }
  BOOL CreateRectRgnIndirect(LPCRECT rect) { return Attach(ToGdiObject(::CreateRectRgnIndirect(rect))); }
  // Changes the region already attached, keeping its handle, so one of the create methods must
  // have succeeded before.
  void SetRectRgn(int left, int top, int right, int bottom) { ::SetRectRgn(*this, left, top, right, bottom); }
  void SetRectRgn(LPCRECT r) { ::SetRectRgn(*this, r->left, r->top, r->right, r->bottom); }
  int GetRgnBox(LPRECT rect) const { return ::GetRgnBox(*this, rect); }
  BOOL PtInRegion(int x, int y) const { return ::PtInRegion(*this, x, y); }
  BOOL PtInRegion(POINT p) const { return PtInRegion(p.x, p.y); }
  // This object receives the result and must already hold a region. A null operand is passed on as
  // a null handle, which suits RGN_COPY, where the second source is not used. The returned value
  // is the Win32 region type or ERROR.
  int CombineRgn(CRgn* a, CRgn* b, int mode) {
    return ::CombineRgn(*this, a ? static_cast<HRGN>(*a) : nullptr, b ? static_cast<HRGN>(*b) : nullptr, mode);
  }
};
