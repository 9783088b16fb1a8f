// CPen: a pen (style PS_..., width in logical units, 0 = one device pixel).
#pragma once

#include "platform/afx/CGdiObject.h"

class CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)

public:
  CPen() = default;
  // The result of CreatePen is dropped here, so a caller that must detect failure
  // default-constructs and calls CreatePen itself.
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

  // The downcast is unchecked: the handle must belong to a pen.
  static CPen* FromHandle(HPEN handle) { return static_cast<CPen*>(CGdiObject::FromHandle(ToGdiObject(handle))); }
  operator HPEN() const { return reinterpret_cast<HPEN>(m_hObject); }

  // The leading :: reaches the Win32 function; without it the name would find this member.
  BOOL CreatePen(int style, int width, COLORREF color) { return Attach(ToGdiObject(::CreatePen(style, width, color))); }
  BOOL CreatePenIndirect(LPLOGPEN pen) { return Attach(ToGdiObject(::CreatePenIndirect(pen))); }
  int GetLogPen(LOGPEN* pen) const { return GetObject(sizeof(LOGPEN), pen); }
};
