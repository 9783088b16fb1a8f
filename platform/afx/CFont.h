// CFont: a logical font, created from its fourteen fields or a LOGFONT.
#pragma once

#include "platform/afx/CGdiObject.h"

class CDC;

class CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)

public:
  static CFont* FromHandle(HFONT handle) { return static_cast<CFont*>(CGdiObject::FromHandle(ToGdiObject(handle))); }
  operator HFONT() const { return reinterpret_cast<HFONT>(m_hObject); }

  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                  BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                  BYTE pitchAndFamily, LPCTSTR faceName) {
    return Attach(ToGdiObject(::CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                                           charSet, outPrecision, clipPrecision, quality, pitchAndFamily, faceName)));
  }
  BOOL CreateFontIndirect(const LOGFONT* font) { return Attach(ToGdiObject(::CreateFontIndirect(font))); }
  // A font of `pointSize` tenths of a point for the device (96 dpi without one).
  BOOL CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc = nullptr);
  int GetLogFont(LOGFONT* font) const { return GetObject(sizeof(LOGFONT), font); }
};
