/*
 * Holds the geometry, data range and label settings of an axis and maps data values to points on
 * it. The setters keep derived values such as the signed extents, the slope flags and the range in
 * step with their inputs, and the drawing code reads these without recomputing them. Name and
 * label format are kept as bare pointers, so their text must stay alive as long as the axis uses
 * it.
 */
#include "engine/Caxis.h"

#include <cstdlib>

#include "engine/CaxisSteps.h"
#include "engine/PixelTrunc.h"
#include "platform/win32/gdiconst.h"

Caxis::Caxis(int x1, int y1, int x2, int y2, double min, double max, int decimals, int fractional,
             double labelGap, double rowGap, int above, int left, const wchar_t* name, double nameDistance,
             CfontAttributes* font, int labelEnd, double minorSpacing)
    : m_dLabelGap(labelGap),
      m_dRowGap(rowGap),
      m_bFractional(fractional),
      m_bAbove(above),
      m_bLeft(left),
      m_pName(name),
      m_dNameDistance(nameDistance),
      m_pFont(font),
      m_nFirstStepIndex(CaxisSteps::FirstIndex(decimals)),
      m_dMinorSpacing(minorSpacing) {
  SetAxisPlace(x1, y1, x2, y2);
  SetDataRange(min, max, 0);
  // SetDataRange has just written 0 to this flag, so the argument is stored after that call.
  m_bLabelEnd = labelEnd;
}

Caxis::Caxis(int x1, int y1, int x2, int y2, int min, int max, int decimals, int fractional, double labelGap,
             double rowGap, int above, int left, const wchar_t* name, double nameDistance, CfontAttributes* font,
             int labelEnd, double minorSpacing)
    : Caxis(x1, y1, x2, y2, static_cast<double>(min), static_cast<double>(max), decimals, fractional, labelGap,
            rowGap, above, left, name, nameDistance, font, labelEnd, minorSpacing) {}

// Extents keep their sign, so an axis may run left or up. An axis at exactly 45 degrees counts as
// shallow, because the steep test is strict.
void Caxis::SetAxisPlace(int x1, int y1, int x2, int y2) {
  m_nStartX = x1;
  m_nStartY = y1;
  m_nEndX = x2;
  m_nEndY = y2;
  m_nExtentX = x2 - x1;
  m_nExtentY = y2 - y1;
  m_bHorizontal = y1 == y2;
  m_bVertical = x1 == x2;
  m_bSteep = std::abs(m_nExtentY) > std::abs(m_nExtentX);
}

void Caxis::GetAxisPlace(int* x1, int* y1, int* x2, int* y2) const {
  if (x1) *x1 = m_nStartX;
  if (y1) *y1 = m_nStartY;
  if (x2) *x2 = m_nEndX;
  if (y2) *y2 = m_nEndY;
}

void Caxis::SetDataRange(double min, double max, int labelEnd) {
  m_dMin = min;
  m_dMax = max;
  m_dRange = max - min;
  m_bLabelEnd = labelEnd;
}

void Caxis::GetDataRange(double* min, double* max) const {
  if (min) *min = m_dMin;
  if (max) *max = m_dMax;
}

void Caxis::SetName(const wchar_t* name, double distance, int share) {
  m_pName = name;
  m_dNameDistance = distance;
  m_nNameShare = share;
}

void Caxis::SetSkew(double degrees) {
  m_bSkewSet = 1;
  m_dSkewAngle = degrees;
}

void Caxis::SetLabelFormat(const wchar_t* format, int use) {
  m_pLabelFormat = format;
  m_bUseLabelFormat = use;
}

int Caxis::GetLabelFormat(const wchar_t*& format) const {
  format = m_pLabelFormat;
  return m_bUseLabelFormat;
}

// Both values are 0 until a Draw has found a step.
void Caxis::GetTickMarks(double* first, double* step) const {
  if (first) *first = m_dFirstMajorTick;
  if (step) *step = m_dMajorStep;
}

CPoint Caxis::DataToPoint(double v) const {
  // A zero range puts every value at the start.
  if (m_dRange == 0.0) return CPoint(m_nStartX, m_nStartY);
  // The signed extents carry the direction: if the end lies above the start, y falls as v rises.
  // From x 100 to 300 with data 0..50, the value 12.6 lands 50.4 pixels along, which is cut to x
  // 150.
  return CPoint(m_nStartX + TruncToPixel((v - m_dMin) * m_nExtentX / m_dRange),
                m_nStartY + TruncToPixel((v - m_dMin) * m_nExtentY / m_dRange));
}

// Returns the sign that tick lengths are multiplied by, and as a side effect sets m_nDirection,
// which the tick, label and minor spacing code reads.
int Caxis::GetTickDirection() {
  if (!m_bVertical && !m_bSteep) {
    m_nDirection = ALONG_Y;
    return m_bAbove ? -1 : 1;
  }
  m_nDirection = ALONG_X;
  return m_bLeft ? -1 : 1;
}

// For slanted axes the choice depends on whether x and y grow together from start to end. A
// shallow axis from (0, 0) to (100, 50) with m_bAbove set gets left-aligned text on its baseline.
UINT Caxis::GetTextAlign() const {
  if (m_bHorizontal) return m_bAbove ? TA_BOTTOM | TA_CENTER : TA_TOP | TA_CENTER;
  if (m_bVertical) return m_bLeft ? TA_BASELINE | TA_RIGHT : TA_BASELINE | TA_LEFT;
  const bool together = (m_nExtentX > 0) == (m_nExtentY > 0);
  const bool flag = m_bSteep ? m_bLeft != 0 : m_bAbove != 0;
  if (together && !m_bSteep) return flag ? TA_BASELINE | TA_LEFT : TA_TOP | TA_RIGHT;
  if (together) return flag ? TA_TOP | TA_RIGHT : TA_BASELINE | TA_LEFT;
  return flag ? TA_BASELINE | TA_RIGHT : TA_TOP | TA_LEFT;
}
