/*
 * Works out the data range of a pan from pointer positions, which its own copy of the region turns
 * into data values. The ranges are set first; PanBegin then fixes mode and start, and PanToPoint
 * derives each range from that state, not from the previous step. Markers invert the pixels under
 * them, so a second drawing at the same place erases them.
 */
#include "engine/CpanCursor.h"

#include "engine/CursorGeometry.h"
#include "platform/afx/CDC.h"

void CpanCursor::SetValidRange(double low, double high) {
  m_dValidLow = low;
  m_dValidHigh = high < low ? low + 1.0 : high;
}

void CpanCursor::SetInitialRange(double low, double high) {
  m_dInitialLow = low;
  m_dInitialHigh = high;
  m_dWidth = high - low;
}

void CpanCursor::PanBegin(Mode mode, const CcursorRegion* region, const CPoint& p) {
  m_Mode = mode;
  if (region != nullptr) m_Region = *region;
  m_bMarkersShown = 0;
  if (mode == centre) {
    m_nMarkerTop = m_Region.GetInner().top;
    m_nMarkerBottom = m_Region.GetInner().bottom;
  } else {
    m_dStartValue = m_Region.XValue(p.x, p.y, nullptr);
  }
}

void CpanCursor::PanToPoint(CDC* dc, const CPoint& p, CursorInputType* type, double* low, double* high,
                            int* filterValid, CFilter* filter) {
  const double x = m_Region.XValue(p.x, p.y, type);
  if (filterValid != nullptr) *filterValid = m_Region.GetFilter(filter) != 0 ? 1 : 0;
  const bool markers = m_Mode == centre && m_bShowMarkers != 0;
  // Erasing redraws at the stored columns, so it must come before m_nMarkerX changes.
  if (markers && m_bMarkersShown != 0) DrawMarkers(dc);

  double from = 0.0, to = 0.0;
  if (m_Mode == drag) {
    // Range 100 to 200, grabbed at 150 and pulled to 140, becomes 110 to 210.
    from = m_dInitialLow + (m_dStartValue - x);
    to = m_dInitialHigh + (m_dStartValue - x);
  } else {
    from = x - m_dWidth / 2;
    to = x + m_dWidth / 2;
  }
  // The range is shifted, not cut, to keep its width.
  if (m_dValidLow > from) {
    from = m_dValidLow;
    to = m_dValidLow + m_dWidth;
  }
  if (m_dValidHigh < to) {
    to = m_dValidHigh;
    from = m_dValidHigh - m_dWidth;
  }
  if (low != nullptr) *low = from;
  if (high != nullptr) *high = to;

  if (!markers) return;
  m_nMarkerX[0] = m_Region.XAtValue(from);
  m_nMarkerX[1] = m_Region.XAtValue(to);
  DrawMarkers(dc);
}

void CpanCursor::PanEnd(CDC* dc) {
  if (m_bMarkersShown != 0) DrawMarkers(dc);
}

void CpanCursor::DrawMarkers(CDC* dc) {
  cursor::RasterOp rop(dc, R2_NOT);
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* old = dc->SelectObject(&pen);
  for (int i = 0; i < 2; ++i) {
    // Inverting the same column twice would leave no marker.
    if (i == 1 && m_nMarkerX[1] == m_nMarkerX[0]) break;
    dc->MoveTo(m_nMarkerX[i], m_nMarkerTop);
    dc->LineTo(m_nMarkerX[i], m_nMarkerBottom);
  }
  dc->SelectObject(old);
  m_bMarkersShown = m_bMarkersShown != 0 ? 0 : 1;
}
