/*
 * Converts between pixels and data values for one drawn rectangle. The outer rectangle serves hit
 * tests, clashes and clamping of the mouse, while the inner one carries the linear scales, with
 * low x at the left and high y at the top. Values and pixels beyond the inner edges give the end
 * of the range. XValue takes the skew out but XAtValue does not put it back, so on skewed regions
 * the two are inverses only at the bottom row.
 */
#include "engine/CcursorRegion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegreesToRadians = 0.017453292519444445;

}  // namespace

CcursorRegion::CcursorRegion(CursorInputType xType, CursorInputType yType, RECT outer, RECT inner,
                             double xLow, double xHigh, double yLow, double yHigh, double skew,
                             TraceType traceType, double yScale, const CFilter* filter, int traceIndex)
    : m_xType(xType),
      m_yType(yType),
      m_outer(outer),
      m_inner(inner),
      m_dXLow(xLow),
      m_dXHigh(xHigh),
      m_dYLow(yLow),
      m_dYHigh(yHigh),
      m_dSkew(skew),
      m_dYScale(yScale),
      m_traceType(traceType),
      m_nTraceIndex(traceIndex) {
  if (xType != CURSOR_NONE) m_dwFlags |= HAS_X;
  if (yType != CURSOR_NONE) m_dwFlags |= HAS_Y;
  if (filter) {
    m_filter = *filter;
    m_dwFlags |= HAS_FILTER;
  }
  if (traceIndex != -1) m_dwFlags |= HAS_TRACE;
}

// Both axis types stay none, so a search that asks for HAS_X or HAS_Y passes this region over.
CcursorRegion::CcursorRegion(RECT rect, const CFilter* filter, int /*traceIndex*/)
    : m_outer(rect), m_inner(rect), m_dwFlags(DRAG_SOURCE) {
  if (filter) {
    m_filter = *filter;
    m_dwFlags |= HAS_FILTER;
  }
}

BOOL CcursorRegion::Within(int x, int y) const {
  return x >= m_outer.left && x <= m_outer.right && y >= m_outer.top && y <= m_outer.bottom;
}

BOOL CcursorRegion::WithinDataValues(double x, double y) const {
  return m_dXLow <= x && x <= m_dXHigh && m_dYLow <= y && y <= m_dYHigh;
}

BOOL CcursorRegion::Clash(const CcursorRegion* other) const {
  // Strict comparisons: a right edge and a left edge both at 100 do not clash, though Within
  // accepts column 100 for both regions.
  const RECT& o = other->m_outer;
  return m_outer.left < o.right && o.left < m_outer.right && m_outer.top < o.bottom && o.top < m_outer.bottom;
}

void CcursorRegion::Restrain(CPoint& p) const {
  // The inner max keeps the upper bound from falling below the lower one, for which std::clamp is
  // undefined.
  p.x = std::clamp<LONG>(p.x, m_outer.left, std::max(m_outer.left, m_outer.right));
  p.y = std::clamp<LONG>(p.y, m_outer.top, std::max(m_outer.top, m_outer.bottom));
}

int CcursorRegion::Lean(int y) const {
  if (m_dSkew == 0.0) return 0;
  // Rows above the bottom shift right for a positive skew: 100 rows up at 30 degrees gives 57
  // pixels.
  return static_cast<int>((m_inner.bottom - y) * std::tan(m_dSkew * kDegreesToRadians));
}

void CcursorRegion::RestrainInner(CPoint& p) const {
  // The row is settled first, because the allowed columns depend on it.
  p.y = std::clamp<LONG>(p.y, m_inner.top, std::max(m_inner.top, m_inner.bottom));
  const int d = Lean(p.y);
  p.x = std::clamp<LONG>(p.x, m_inner.left + d, std::max(m_inner.left, m_inner.right) + d);
}

double CcursorRegion::XValue(int x, int y, CursorInputType* type) const {
  if (type) *type = m_xType;
  if (m_xType == CURSOR_NONE) return m_dXLow;
  if (m_dSkew != 0.0 && y < m_inner.bottom) {
    // Above the inner rectangle the lean stops growing, as the height is capped at that of the
    // rectangle.
    const int h = std::min(m_inner.bottom - y, m_inner.bottom - m_inner.top);
    x -= static_cast<int>(std::tan(m_dSkew * kDegreesToRadians) * h);
  }
  // These two returns also rule out a zero width in the division. With columns 100 to 300 showing
  // 400 to 800, column 150 gives 400 + 400 * 50 / 200 = 500.
  if (x <= m_inner.left) return m_dXLow;
  if (x >= m_inner.right) return m_dXHigh;
  return m_dXLow + (m_dXHigh - m_dXLow) * (x - m_inner.left) / (m_inner.right - m_inner.left);
}

double CcursorRegion::YValue(int y, CursorInputType* type, double* yScale) const {
  if (type) *type = m_yType;
  if (m_yType == CURSOR_NONE) return m_dYLow;
  if (yScale) *yScale = m_dYScale;
  if (y <= m_inner.top) return m_dYHigh;
  if (y >= m_inner.bottom) return m_dYLow;
  return m_dYHigh + (m_dYLow - m_dYHigh) * (y - m_inner.top) / (m_inner.bottom - m_inner.top);
}

int CcursorRegion::XAtValue(double v) const {
  if (v <= m_dXLow) return m_inner.left;
  if (v >= m_dXHigh) return m_inner.right;
  if (m_dXLow == m_dXHigh) return m_inner.left;
  return m_inner.left + static_cast<int>((m_inner.right - m_inner.left) * (v - m_dXLow) / (m_dXHigh - m_dXLow));
}

int CcursorRegion::YAtValue(double v) const {
  if (v >= m_dYHigh) return m_inner.top;
  if (v <= m_dYLow) return m_inner.bottom;
  if (m_dYLow == m_dYHigh) return m_inner.bottom;
  // Both differences are negative, so the offset runs down from the top: rows 50 to 250 showing
  // 100 down to 0 put 75 at row 100.
  return m_inner.top + static_cast<int>((m_inner.bottom - m_inner.top) * (v - m_dYHigh) / (m_dYLow - m_dYHigh));
}

void CcursorRegion::GetInnerLimits(double& xLow, double& yHigh, double& xHigh, double& yLow) const {
  xLow = m_dXLow;
  yHigh = m_dYHigh;
  xHigh = m_dXHigh;
  yLow = m_dYLow;
}

DWORD CcursorRegion::GetFilter(CFilter* filter) const {
  // The result is the flag bit itself, 8 rather than 1; without a filter *filter is left alone.
  const DWORD has = m_dwFlags & HAS_FILTER;
  if (has && filter) *filter = m_filter;
  return has;
}
