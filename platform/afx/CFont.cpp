/*
 * Builds a font from a size in tenths of a point.
 */
#include "platform/afx/CFont.h"

#include <cmath>
#include <cwchar>

#include "platform/afx/CDC.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc) {
  const int dpi = dc && dc->m_hAttribDC ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
  LOGFONT f{};
  // 720 is tenths of a point per inch: 120 at 96 dpi gives 16, stored as -16 because a negative
  // height means character height, not cell height.
  f.lfHeight = -static_cast<LONG>(std::lround(pointSize * dpi / 720.0));
  f.lfWeight = FW_NORMAL;
  // The zeroed structure keeps the last place as terminator when a long name is cut.
  if (faceName) std::wcsncpy(f.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirect(&f);
}
