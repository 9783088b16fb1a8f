// Camplify::Draw: a bracket with the factor over every amplified range.
#include <algorithm>
#include <cmath>

#include "engine/Camplify.h"
#include "engine/CfontAttributes.h"
#include "engine/Cclashbox.h"
#include "engine/Ccollision.h"
#include "platform/afx/CDC.h"

namespace {

constexpr double kDegreesToRadians = 0.017453292519444445;

CString FactorText(double factor) {
  CString text;
  // Whole factors lose the decimal point: 5.0 gives "x5", while 2.54 gives "x2.5".
  if (factor == std::trunc(factor))
    text.Format(L"x%d", static_cast<int>(factor));
  else
    text.Format(L"x%.1f", factor);
  return text;
}

}  // namespace

void Camplify::Draw(CDC* dc) {
  // Also keeps the scale below from dividing by zero or turning negative.
  if (!m_pFont || !(m_dHigh > m_dLow)) return;
  dc->SetTextAlign(TA_TOP | TA_CENTER);
  const RECT& rect = *GetRectPtr();
  const double scale = (rect.right - rect.left) / (m_dHigh - m_dLow);
  for (const Range& range : m_ranges) {
    if (range.end <= m_dLow) continue;
    if (range.start >= m_dHigh) break;
    DrawRange(dc, range, scale);
  }
}

void Camplify::DrawRange(CDC* dc, const Range& range, double scale) {
  const RECT& rect = *GetRectPtr();
  const int h = m_pFont->GetSize().cy;
  const int c = m_pFont->GetSize().cx;
  const int barOffset = (2 * h) / 5;
  const int legLength = h / 2;
  const int margin = c / 5;
  // Both ends are cut to the visible x range. With 10..20 shown over pixels 100..300 the scale is
  // 20, so a range 8..12 is drawn from 100 to 140.
  const int x1 = rect.left + static_cast<int>((std::max(range.start, m_dLow) - m_dLow) * scale);
  const int x2 = rect.left + static_cast<int>((std::min(range.end, m_dHigh) - m_dLow) * scale);

  int textY = rect.top;  // top of the factor text
  int barY = 0;          // height of the bar
  int legY = 0;          // where the legs start
  int shift = 0;         // sideways lean of the bar over skewed traces
  if (m_dSkew != 0.0) {
    barY = rect.top + barOffset;
    legY = rect.bottom - legLength;
    // The sides lean by the tangent of the skew: at 30 degrees a height of 100 pixels moves the
    // bar 57 pixels sideways. The legs below stay upright at x1 and x2.
    shift = static_cast<int>(std::tan(m_dSkew * kDegreesToRadians) * (legY - barY));
    dc->MoveTo(x1 + shift, barY);
    dc->LineTo(x1, legY);
    dc->MoveTo(x2 + shift, barY);
    dc->LineTo(x2, legY);
  } else {
    if (m_pCollision && m_pClashbox) {
      // The smaller y is the higher one on the page, so the text is placed with its lower edge on
      // whichever obstacle reaches further up.
      int y = m_pCollision->Above(x1, x2);
      int boxTop = 0;
      if (m_pClashbox->Above(x1, x2, &boxTop)) y = std::min(y, boxTop);
      textY = y - h;
    }
    barY = textY + barOffset;
    legY = barY;
  }
  dc->MoveTo(x1, legY);
  dc->LineTo(x1, legY + legLength);
  dc->MoveTo(x2, legY);
  dc->LineTo(x2, legY + legLength);

  const int barLeft = x1 + shift;
  const int barRight = x2 + shift;
  const CString text = FactorText(range.factor);
  const int textWidth = m_pFont->GetTextExtent(dc, text).cx;
  // The bar is broken around the text only if the text and both margins fit. With a text of 20
  // pixels and a margin of 2, the range must be wider than 24 pixels and the gap reaches 12 to
  // each side of the middle. A narrower range gets an unbroken bar and no factor.
  if (textWidth + 2 * margin < x2 - x1) {
    const int middle = (barLeft + barRight) / 2;
    const int gap = textWidth / 2 + margin;
    dc->TextOut(middle, textY, text);
    dc->MoveTo(barLeft, barY);
    dc->LineTo(middle - gap, barY);
    dc->MoveTo(barRight, barY);
    dc->LineTo(middle + gap, barY);
  } else {
    dc->MoveTo(barLeft, barY);
    dc->LineTo(barRight, barY);
  }
}
