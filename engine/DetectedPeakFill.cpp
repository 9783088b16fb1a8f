/*
 * Shades a peak by building one GDI path. Records are merged into pixel columns, ShadeWalk turns
 * the columns into figures that open and close on the baseline, and FillPath paints them under a
 * clip. The walk keeps no previous point of its own: it reads the DC's current position, so
 * nothing else may move the pen between its calls.
 */
#include "engine/DetectedPeakFill.h"

#include "engine/Camplify.h"
#include "engine/PeakColumns.h"
#include "platform/afx/CDC.h"

namespace {

// The walk along the trace inside one path: figures run along the trace
// while it lies on the fill side and are closed on the baseline y = s x + c.
class ShadeWalk {
public:
  ShadeWalk(CDC* dc, double s, double c, bool fillAbove, int firstBaseY)
      : m_pDC(dc), m_s(s), m_c(c), m_bAbove(fillAbove), m_nFirstBaseY(firstBaseY) {}

  void Point(int x, int y, int yb) {
    if (m_bFirst) {
      // The path's pen already stands on the baseline's start, so a first point at or above it
      // continues the figure from there.
      m_bInside = m_nFirstBaseY >= y;
      m_bFirst = false;
    }
    const bool fillSide = m_bAbove ? y <= yb : y >= yb;
    const bool otherSide = m_bAbove ? y >= yb : y <= yb;
    if (m_bInside && fillSide) {
      m_pDC->LineTo(x, y);
    } else if (m_bInside) {
      // Crossing must see the previous point, so it is evaluated before the pen moves. The MoveTo
      // then leaves the pen on the trace for the next crossing.
      m_pDC->LineTo(Crossing(x, y));
      m_pDC->MoveTo(x, y);
      m_bInside = false;
    } else if (otherSide) {
      m_pDC->MoveTo(x, y);
    } else {
      m_pDC->MoveTo(Crossing(x, y));
      m_pDC->LineTo(x, y);
      m_bInside = true;
    }
  }

private:
  // Where the segment from the current position to (x, y) crosses the baseline.
  POINT Crossing(int x, int y) const {
    const POINT p = m_pDC->GetCurrentPosition();
    // A vertical step has no slope, and a step parallel to the baseline has no single crossing;
    // both fall back to the new point.
    if (p.x == x) return {x, y};
    const double t = double(y - p.y) / (x - p.x);
    if (t == m_s) return {x, y};
    const double c2 = y - t * x;
    // Solves s x + c = t x + c2. A step from (0, 10) to (10, 0) has t = -1 and c2 = 10; against a
    // level baseline at 4 it crosses at x = 6, y = 4.
    const double xc = (c2 - m_c) / (m_s - t);
    return {TruncToPixel(xc + 0.5), TruncToPixel(t * xc + c2 + 0.5)};
  }

  CDC* m_pDC;
  double m_s, m_c;
  bool m_bAbove;
  int m_nFirstBaseY;
  bool m_bFirst = true;
  bool m_bInside = false;
};

}  // namespace

void FillDetectedPeak(CDC* dc, const _vx_data_peak* start, const _vx_data_peak* end, double y1, double y2,
                      double xFrom, double xTo, Camplify* amplifier, double low, double high, CRect rect,
                      eFillDirection direction) {
  // start and end must point into one array, as the loop walks from one to the other. The negated
  // comparison also rejects a NaN limit.
  if (!dc || !start || !end || end < start || !(xTo > xFrom)) return;
  Camplify* amp = amplifier && amplifier->Filled() ? amplifier : nullptr;
  if (amp) amp->BeginPlot();
  const double xScale = (rect.right - rect.left) / (xTo - xFrom);
  const double yScale = high != low ? (rect.top - rect.bottom) / (high - low) : 0.0;
  const POINT b1{rect.left + PeakColumnOf(start->position, xFrom, xScale), PeakRowOf(y1, low, yScale, rect.bottom)};
  const POINT b2{rect.left + PeakColumnOf(end->position, xFrom, xScale), PeakRowOf(y2, low, yScale, rect.bottom)};
  // Besides skipping invisible peaks, this keeps the divisor of the baseline slope at 2 or more.
  if (start->position > xTo || end->position < xFrom || b2.x - b1.x <= 1) {
    if (amp) amp->BeginPlot();
    return;
  }

  CBrush grey(kDetectedPeakShade);
  CBrush* oldBrush = dc->SelectObject(&grey);
  dc->MoveTo(b1);
  // Saved with the grey brush already selected: RestoreDC takes back the clip, and the old brush
  // is selected separately before the local one is destroyed.
  const int saved = dc->SaveDC();
  CRect clip = rect;
  clip.InflateRect(2, 2);
  dc->IntersectClipRect(&clip);
  const double s = double(b2.y - b1.y) / (b2.x - b1.x);
  const double c = b1.y - s * b1.x;
  dc->BeginPath();
  ShadeWalk walk(dc, s, c, direction == eFillAbove, b1.y);
  for (const _vx_data_peak* r = start; r <= end && r->position <= xTo;) {
    const PeakColumn col = MergePeakColumn(r, end, xTo, false, xFrom, xScale, amp);
    const int x = rect.left + col.px;
    const int yb = TruncToPixel(x * s + c);
    const int yMax = PeakRowOf(col.maxValue, low, yScale, rect.bottom);
    if (col.Single()) {
      walk.Point(x, yMax, yb);
    } else {
      const int yMin = PeakRowOf(col.minValue, low, yScale, rect.bottom);
      // A column of several records becomes a vertical stroke, walked low to high when its last
      // record exceeds its first, so it joins its neighbours in trace order.
      const bool rising = col.first->intensity < col.last->intensity;
      walk.Point(x, rising ? yMin : yMax, yb);
      walk.Point(x, rising ? yMax : yMin, yb);
    }
    r = col.last + 1;
  }
  // Ends on the baseline; FillPath closes the open figure with a straight line back to its start.
  dc->LineTo(b2);
  dc->EndPath();
  dc->FillPath();
  dc->RestoreDC(saved);
  dc->SelectObject(oldBrush);
  if (amp) amp->BeginPlot();
}
