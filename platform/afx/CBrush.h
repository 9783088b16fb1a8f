// CBrush: a brush (solid colour, hollow, or hatched).
#pragma once

#include "platform/afx/CGdiObject.h"

class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)

public:
  // Holds no brush until one of the Create methods attaches a handle.
  CBrush() = default;
  // The creation result is dropped here, so a caller who must know of a failure should check the
  // handle afterwards.
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }

  // The cast is unchecked, so the handle must belong to a brush.
  static CBrush* FromHandle(HBRUSH handle) { return static_cast<CBrush*>(CGdiObject::FromHandle(ToGdiObject(handle))); }
  operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }

  // The leading :: picks the platform function; without it the name would resolve to this method.
  BOOL CreateSolidBrush(COLORREF color) { return Attach(ToGdiObject(::CreateSolidBrush(color))); }
  BOOL CreateHatchBrush(int hatch, COLORREF color) { return Attach(ToGdiObject(::CreateHatchBrush(hatch, color))); }
  BOOL CreateBrushIndirect(const LOGBRUSH* brush) { return Attach(ToGdiObject(::CreateBrushIndirect(brush))); }
  int GetLogBrush(LOGBRUSH* brush) const { return GetObject(sizeof(LOGBRUSH), brush); }
};
