/*
 * Stores the drawing state for a derived writer and measures text for the base class's line
 * breaking.
 */
#include "platform/utility/TRStringDisplay.h"

#include <cstdlib>

#include "platform/afx/CDC.h"

TRStringDisplay::TRStringDisplay(const CString& text, const CString& separators, CDC* dc,
                                 int width, int x, int y, int lineStep, int firstLine, int write,
                                 int clip, int lowestY)
    : TRStringSplitt(text, separators, width),
      m_pDC(dc),
      m_nX(x),
      m_nY(y),
      m_nLineStep(lineStep),
      m_nFirstLine(firstLine),
      m_nWrite(write),
      m_nClip(clip),
      m_nLowestY(lowestY) {}

int TRStringDisplay::SplittWidth(const CString& text) {
  if (m_pDC->m_hAttribDC != nullptr) return m_pDC->GetTextExtent(text).cx;
  LOGFONT font{};
  CFont* current = m_pDC->GetCurrentFont();
  // Zero width makes any text fit, so without a usable font lines are not wrapped.
  if (current == nullptr || current->GetLogFont(&font) == 0) return 0;
  // The character width is truncated first: height -20 gives 14, so five characters measure 70.
  return text.GetLength() * static_cast<int>(std::abs(font.lfHeight) / 1.4);
}
